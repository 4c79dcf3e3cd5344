#include "table/table_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "rules/card_names.h"
#include "rules/hand_sort.h"
#include "rules/kontra_click.h"
#include "rules/text_ids.h"
#include "rules/trump_coding.h"
#include "stencil_box.h"
#include "table/card_layer.h"
#include "table/hand_focus.h"
#include "table/obvious_card.h"
#include "table/score_board.h"
#include "table/table_background.h"
#include "table/table_geometry.h"
#include "table/table_menus.h"
#include "table/table_surface.h"
#include "ui/program_fonts.h"
#include "ui/qt_text.h"

namespace skat::table {

namespace {

using ui::qt;

constexpr const char* kCaption = "Skat from Brindle Software";
// The Kontra and Options buttons: grey, with a dark blue edge while they
// have the keyboard's focus.
constexpr const char* kTableButtonStyle =
    "QPushButton { background: rgb(192,192,192); } QPushButton:focus { border: 2px solid rgb(0,0,160); }";

// Design places of the labels and buttons (twips).
constexpr DesignPoint kMessageLabelPlace[5] = {{0, 0}, {0, 1515}, {5655, 0}, {9420, 1515}, {4610, 5160}};
constexpr DesignPoint kScoreBoardPlace = {6600, 0};
constexpr int kScoreRowTop[4] = {0, 245, 480, 715};
constexpr int kScoreRowHeight = 225;
constexpr DesignPoint kBidLabelPlace = {100, 0};
constexpr DesignRect kKontraButton = {8280, 1080, 975, 375};
constexpr int kFKeyTop = 5650;
constexpr int kDesignRightEdge = 9600;  // 640 pixels
// The seats' red bid panels of the bids review: left, top, right, the human.
constexpr DesignRect kBidPanelPlace[5] = {
    {0, 0, 0, 0}, {240, 1680, 1970, 1860}, {3870, 300, 1970, 1860}, {7440, 1680, 1970, 1860}, {3870, 4680, 1970, 1860}};

// A card's name: in German as a player says it ("Kreuz-Bube",
// "Eichel-Unter"), in English "Jack of Clubs".
QString cardTooltip(const GameState& s, int card) {
  if (s.language == 1) return qt(cardName(s, card));
  const CardCode natural = cardOfNumber(card);
  QString suit = qt(suitName(s, natural.suit));
  if (!suit.isEmpty()) suit[0] = suit[0].toUpper();
  return qt(rankName(s, natural.rank)) + " " + qt(s.text(kTextOf)) + " " + suit;
}

}  // namespace

// The keyboard's mark on the focused card of the human's hand (or on the
// skat pocket): a thick yellow frame edged in black, which shows on every
// table colour and card design, as thick as the card is large.
class FocusMark : public QWidget {
 public:
  explicit FocusMark(QWidget* parent) : QWidget(parent) {
    setObjectName("focusMark");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }
  // Frames `target` (the card's rect in the parent) with a line `thickness`
  // pixels wide.
  void frame(QRect target, int thickness) {
    thickness_ = thickness;
    const int out = thickness_ / 2 + 2;
    setGeometry(target.adjusted(-out, -out, out, out));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double edge = (thickness_ + 2) / 2.0;
    const QRectF line = QRectF(rect()).adjusted(edge, edge, -edge, -edge);
    const double radius = thickness_ * 1.5;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0), thickness_ + 2));
    painter.drawRoundedRect(line, radius, radius);
    painter.setPen(QPen(QColor(255, 214, 0), thickness_));
    painter.drawRoundedRect(line, radius, radius);
  }

 private:
  int thickness_ = 3;
};

TableWindow::TableWindow(GameState& state, std::string programFolder, QWidget* parent)
    : QMainWindow(parent), state_(state), programFolder_(std::move(programFolder)) {
  setWindowTitle(kCaption);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  surface_ = new TableSurface(this);
  setCentralWidget(surface_);
  surface_->dropped = [this](int card) { proposeCard(card); };
  surface_->rightReleased = [this](QPoint at) { popUpReviewMenu(at); };
  surface_->setFocusPolicy(Qt::StrongFocus);
  surface_->keyPressed = [this](int key) { return handKey(key); };
  surface_->tabbed = [this](bool next) { return tabFocus(next); };
  surface_->focusEntered = [this](Qt::FocusReason reason) { focusEntered(reason); };
  surface_->focusLeft = [this] { placeFocusMark(); };
  layer_ = std::make_unique<CardLayer>(state_, surface_);
  connect(layer_.get(), &CardLayer::cardPlaced, this, [this](int card) { cardPlaceChanged(card); });
  buildMenus();
  buildControls();
  qApp->installEventFilter(this);
}

TableWindow::~TableWindow() { qApp->removeEventFilter(this); }

QWidget* TableWindow::surface() const { return surface_; }

void TableWindow::buildMenus() {
  actions_ = new TableActions(this);
  connect(actions_, &TableActions::chosen, this, &TableWindow::runCommand);
  menus_ = new TableMenus(this, *actions_);
  connect(menus_, &TableMenus::quickOptions, this, [this] { popUpReviewMenu(reviewMenuPlace()); });
  updateViewChecks();
}

void TableWindow::retranslate() {
  if (kontraButton_ == nullptr) return;  // not built yet
  menus_->retranslate();
  if (isVisible()) menus_->fitMenuBar();
  kontraButton_->setText(kontraText());
  kontraButton_->setToolTip(tr("Press the Kontra button to double the bid"));
  optionsButton_->setText(tr("&Options"));
  applyNamesAndToolTips();
  if (!scoreLabels_[0][0]->isHidden()) updateScoreBoard();
}

QAction* TableWindow::commandAction(TableCommand command) const { return actions_->action(command); }

void TableWindow::buildControls() {
  for (int card = 1; card <= kCardsInDeck; ++card) {
    auto* box = layer_->picture(card);
    connect(box, &stencilbox::StencilBox::Click, this, [this, card] { cardClicked(card); });
    connect(box, &stencilbox::StencilBox::MouseDown, this, [this, card](int button, int, double, double) {
      if (button == 1) {
        dragCard_ = card;
        dragStart_ = QCursor::pos();
      }
    });
    connect(box, &stencilbox::StencilBox::MouseMove, this, [this, box, card](int buttons, int, double, double) {
      if ((buttons & 1) == 0 || dragCard_ != card) return;
      if ((QCursor::pos() - dragStart_).manhattanLength() < QApplication::startDragDistance()) return;
      dragCard_ = 0;
      auto* drag = new QDrag(box);
      auto* data = new QMimeData;
      data->setData(kCardMime, QByteArray::number(card));
      drag->setMimeData(data);
      drag->setPixmap(QPixmap::fromImage(ui::withTransparency(box->Picture(), ui::kCardMaskColour)));
      drag->setHotSpot(box->mapFromGlobal(QCursor::pos()));
      drag->exec(Qt::MoveAction);
    });
    connect(box, &stencilbox::StencilBox::MouseUp, this, [this](int button, int, double, double) {
      if (button == 2) {
        rightButtonFlag_ = true;
        popUpReviewMenu(QCursor::pos());
      } else {
        rightButtonFlag_ = false;
      }
    });
  }
  for (int seat = 1; seat <= 4; ++seat) {
    auto* label = new QLabel(surface_);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    messageLabels_[static_cast<std::size_t>(seat)] = label;
  }
  for (int seat = 1; seat <= 3; ++seat) {
    auto* label = new QLabel(surface_);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    nameLabels_[static_cast<std::size_t>(seat)] = label;
  }
  for (int seat = 1; seat <= 4; ++seat) {
    auto* panel = new QLabel(surface_);
    panel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    panel->setWordWrap(true);
    panel->setStyleSheet("background: rgb(255,0,0); color: white; border: 6px solid rgb(255,0,0)");
    panel->hide();
    bidPanels_[static_cast<std::size_t>(seat)] = panel;
  }
  for (std::size_t row = 0; row < scoreLabels_.size(); ++row)
    for (std::size_t group = 0; group < 3; ++group) {
      QLabel*& label = scoreLabels_[row][group];
      label = new QLabel(surface_);
      label->setObjectName(QString("score%1-%2").arg(row).arg(group));
      label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
  bidLabel_ = new QLabel(surface_);
  bidLabel_->setObjectName("bidLine");
  bidLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (int i = 0; i < 10; ++i) {
    fKeyLabels_[static_cast<std::size_t>(i)] = new QLabel(QString("F%1").arg(i + 1), surface_);
    fKeyLabels_[static_cast<std::size_t>(i)]->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  for (int slot = 1; slot <= 2; ++slot) {
    auto* label = new QLabel(slot == 1 ? "Y" : "Z", surface_);
    label->hide();
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    skatKeyLabels_[static_cast<std::size_t>(slot)] = label;
  }
  for (auto& marker : markers_) {
    marker = new stencilbox::StencilBox(surface_);
    marker->hide();
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  focusMark_ = new FocusMark(surface_);

  kontraButton_ = new QPushButton(kontraText(), surface_);
  kontraButton_->hide();
  kontraButton_->setToolTip(tr("Press the Kontra button to double the bid"));
  kontraButton_->setStyleSheet(kTableButtonStyle);
  kontraButton_->setAutoDefault(true);  // Enter presses it when it has the focus, as Space does
  connect(kontraButton_, &QPushButton::clicked, this, &TableWindow::sayKontra);
  relayoutTimer_ = new QTimer(this);
  relayoutTimer_->setSingleShot(true);
  relayoutTimer_->setInterval(50);
  connect(relayoutTimer_, &QTimer::timeout, this, [this] { relayout(); });
  resortTimer_ = new QTimer(this);
  resortTimer_->setSingleShot(true);
  resortTimer_->setInterval(30);
  connect(resortTimer_, &QTimer::timeout, this, [this] { resortHand(); });
  kontraBlink_ = new QTimer(this);
  kontraBlink_->setInterval(300);
  connect(kontraBlink_, &QTimer::timeout, this, [this] {
    QFont font = kontraButton_->font();
    font.setBold(!font.bold());
    kontraButton_->setFont(font);
  });
  optionsButton_ = new QPushButton(tr("&Options"), surface_);
  optionsButton_->setToolTip(tr("Show the OPTIONS available, or press the right mouse button"));
  optionsButton_->setStyleSheet(kTableButtonStyle);
  optionsButton_->setAutoDefault(true);
  connect(optionsButton_, &QPushButton::clicked, this,
          [this] { popUpReviewMenu(optionsButton_->mapToGlobal(QPoint(optionsButton_->width(), 0))); });
  describeControls();
}

void TableWindow::applyLayout(const ui::LayoutScale& layout) {
  layout_ = layout;
  placeControls();
  reloadCardPictures();
  applyNamesAndToolTips();
  applyTableColour();
}

void TableWindow::placeControls() {
  const ui::LayoutScale& l = layout_;
  using ui::FontFace;
  const QFont messageFont = ui::programFont(FontFace::TimesNewRoman, l.fontPixels(15.75), {true, false, true});
  for (int seat = 1; seat <= 4; ++seat) {
    QLabel* label = messageLabels_[static_cast<std::size_t>(seat)];
    label->setFont(messageFont);
    const DesignPoint p = kMessageLabelPlace[seat];
    int top = l.y(p.y);
    if (seat == kHumanSeat) top -= ui::LayoutScale::toPixels(1.5 * l.layoutShift);
    label->move(l.x(p.x), top);
  }
  const QFont nameFont = ui::programFont(FontFace::TimesNewRoman, l.fontPixels(11.25, l.scaleX), {true});
  for (int seat = 1; seat <= 3; ++seat) {
    QLabel* label = nameLabels_[static_cast<std::size_t>(seat)];
    label->setFont(nameFont);
    label->move(l.x(kNameLabelPlace[seat].x), l.y(kNameLabelPlace[seat].y));
  }
  const QFont scoreFont = ui::programFont(FontFace::CourierNew, l.fontPixels(9), {true});
  QFont scoreItalic = scoreFont;
  scoreItalic.setItalic(true);
  for (int row = 0; row < 4; ++row)
    for (auto* label : scoreLabels_[static_cast<std::size_t>(row)]) {
      label->setFont(row == 0 ? scoreItalic : scoreFont);
      label->move(scoreBoardLeft(), l.y(kScoreRowTop[row]));
    }
  bidLabel_->setFont(ui::programFont(FontFace::TimesNewRoman, l.fontPixels(9.75, l.scaleX), {true, true}));
  bidLabel_->move(l.x(kBidLabelPlace.x), l.y(kBidLabelPlace.y));
  bidLabel_->adjustSize();  // the line as it reads, in the new font
  const QFont keyFont = ui::programFont(FontFace::MsSerif, l.fontPixels(6.75));
  for (auto* label : fKeyLabels_) label->setFont(keyFont);
  for (int slot = 1; slot <= 2; ++slot) skatKeyLabels_[static_cast<std::size_t>(slot)]->setFont(keyFont);
  const QFont buttonFont = ui::programFont(FontFace::Arial, l.fontPixels(8.25, l.scaleX), {true});
  for (auto* button : {kontraButton_, optionsButton_}) {
    button->setFont(buttonFont);
    button->setGeometry(l.x(kKontraButton.left), l.y(kKontraButton.top), std::max(40, l.x(kKontraButton.width)),
                        std::max(18, l.y(kKontraButton.height)));
  }
}

void TableWindow::reloadCardPictures() {
  finishAnimations();
  cardSize_ = fittingCardSize(layout_);
  ui::CardPictures pictures = ui::loadCardPictures(programFolder_, layout_.standardSize, cardSize_, state_.cardFaces);
  if (!pictures.problem.empty()) problem_ = pictures.problem;
  const int topDrop = topSeatDrop(layout_, QFontMetrics(nameLabels_[2]->font()).height());
  layer_->setPictures(layout_, std::move(pictures), topDrop, optionsButton_->geometry());
  const ui::CardPictures& loaded = layer_->pictures();
  const QImage* markerPictures[2] = {&loaded.senior, &loaded.junior};
  for (int i = 0; i < 2; ++i) {
    markers_[static_cast<std::size_t>(i)]->setMaskColor(0xFF0000);  // blue in the control's BGR order
    markers_[static_cast<std::size_t>(i)]->setPicture(*markerPictures[i]);
    markers_[static_cast<std::size_t>(i)]->setMaskPicture(*markerPictures[i]);
  }
  placeKeyLabels();
  applyNamesAndToolTips();
  placeFocusMark();
}

void TableWindow::placeKeyLabels() {
  // Just under the human's cards; where the table ends too soon for that,
  // just above them, so that they never cover a card.
  const int handTop = handPlace(layout_, 1).y();
  const int labelHeight = fKeyLabels_[0]->sizeHint().height();
  int keyTop = handTop + pictures().cardHeight() + 2;
  if (keyTop + labelHeight > tableHeight()) keyTop = std::max(0, handTop - labelHeight - 1);
  for (int i = 0; i < 10; ++i) {
    QLabel* label = fKeyLabels_[static_cast<std::size_t>(i)];
    label->adjustSize();
    label->move(layout_.x(kFKeyLeft[i]), keyTop);
  }
}

int TableWindow::tableHeight() const {
  if (surface_->isVisible() && surface_->height() > 0) return surface_->height();
  return layout_.heightPixels() - menuBar()->sizeHint().height();
}

ui::CardSizeOption TableWindow::fittingCardSize(const ui::LayoutScale& layout) const {
  // The chosen size, stepping down (EXTRA LARGE, standard, extra small)
  // until the human's hand fits above the table's lower edge.
  using ui::CardSizeOption;
  const CardSizeOption chosen = ui::cardSizeOption(state_.sizeBits);
  std::vector<CardSizeOption> sizes;
  if (chosen == CardSizeOption::ExtraLarge) sizes.push_back(CardSizeOption::ExtraLarge);
  if (chosen != CardSizeOption::ExtraSmall) sizes.push_back(CardSizeOption::Standard);
  sizes.push_back(CardSizeOption::ExtraSmall);
  const int handTop = handPlace(layout, 1).y();
  const int height = tableHeight();
  for (const CardSizeOption size : sizes)
    if (handTop + ui::cardSetFor(layout.standardSize, size).cardH <= height) return size;
  return CardSizeOption::ExtraSmall;
}

void TableWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  menus_->fitMenuBar();
  placeKeyLabels();
  if (relayoutTimer_) relayoutTimer_->start();
}

void TableWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!screenWatched_ && windowHandle()) {
    screenWatched_ = true;
    connect(windowHandle(), &QWindow::screenChanged, relayoutTimer_, qOverload<>(&QTimer::start));
  }
}

void TableWindow::relayout() {
  if (layout_.screenWidth == 0 || isMinimized()) return;
  ui::LayoutScale next = layout_;
  if (followWindow_) {
    const QSize size = frameGeometry().size();
    next = ui::layoutForScreen(std::max(size.width(), ui::kMinResolution), std::max(size.height(), ui::kMinResolution));
  }
  const bool newScale = next.screenWidth != layout_.screenWidth || next.screenHeight != layout_.screenHeight;
  if (newScale || fittingCardSize(next) != cardSize_) {
    relayoutTo(next);
    return;
  }
  if (surface_->background.width() < surface_->width() || surface_->background.height() < surface_->height())
    applyTableColour();
}

void TableWindow::relayoutTo(const ui::LayoutScale& next) {
  finishAnimations();
  const ui::LayoutScale old = layout_;
  const std::vector<CardLayer::ShownCard> shown = layer_->shownCards();
  const bool pocketShown = layer_->pocketShown();
  std::array<bool, 5> panelsShown{};
  for (int seat = 1; seat <= 4; ++seat)
    panelsShown[static_cast<std::size_t>(seat)] = bidPanels_[static_cast<std::size_t>(seat)]->isVisibleTo(surface_);

  layout_ = next;
  placeControls();
  reloadCardPictures();
  applyTableColour();
  layer_->showAgain(shown, old);
  layer_->showOpenHands();
  relayingOut_ = true;  // the same messages in new places are not news
  for (int seat = 1; seat <= 4; ++seat)
    setMessageLabel(seat, ui::utf8(messageLabels_[static_cast<std::size_t>(seat)]->text()));
  relayingOut_ = false;
  updateScoreBoard();
  for (int i = 0; i < 2; ++i)
    if (markerSeat_[static_cast<std::size_t>(i)] != 0)
      setBiddingMarkers(markerSeat_[static_cast<std::size_t>(i)], i == 0);
  std::array<std::string, 5> panels{};
  for (int seat = 1; seat <= 4; ++seat)
    if (panelsShown[static_cast<std::size_t>(seat)])
      panels[static_cast<std::size_t>(seat)] = bidPanelTexts_[static_cast<std::size_t>(seat)];
  if (std::any_of(panels.begin(), panels.end(), [](const std::string& t) { return !t.empty(); })) showBidPanels(panels);
  if (pocketShown) buildSkatPocket();
  for (int i = 0; i < 10; ++i) fKeyLabels_[static_cast<std::size_t>(i)]->raise();
  refreshFocus();
  emit layoutChanged();
}

void TableWindow::applyTableColour() {
  std::string problem;
  const QImage tile = loadTextureTile(programFolder_, state_.textureIndex, problem);
  if (!problem.empty()) problem_ = problem;
  const QSize size = surface_->size().expandedTo(QSize(layout_.widthPixels(), layout_.heightPixels()));
  surface_->background =
      paintBackground(size, ui::settingsColour(state_.tableColour), tile, state_.textureIndex, decorationRandom_);
  surface_->update();
  const LabelScheme scheme = labelScheme(state_.textureIndex);
  auto colour = [](QLabel* label, QColor c) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, c);
    label->setPalette(palette);
  };
  for (int seat = 1; seat <= 4; ++seat) colour(messageLabels_[static_cast<std::size_t>(seat)], scheme.text);
  for (auto* label : fKeyLabels_) colour(label, scheme.text);
  for (int slot = 1; slot <= 2; ++slot) colour(skatKeyLabels_[static_cast<std::size_t>(slot)], scheme.text);
  for (int row = 0; row < 4; ++row)
    for (int group = 0; group < 3; ++group)
      colour(scoreLabels_[static_cast<std::size_t>(row)][static_cast<std::size_t>(group)],
             group == 1 ? QColor(128, 128, 128) : scheme.text);
  for (int seat = 1; seat <= 3; ++seat) colour(nameLabels_[static_cast<std::size_t>(seat)], scheme.names);
  colour(bidLabel_, scheme.bidLine);
  layer_->pocketOutdated();
}

void TableWindow::applyNamesAndToolTips() {
  for (int seat = 1; seat <= 3; ++seat) {
    nameLabels_[static_cast<std::size_t>(seat)]->setText(qt(state_.playerNames[static_cast<std::size_t>(seat)]));
    nameLabels_[static_cast<std::size_t>(seat)]->adjustSize();
    if (seat == 3) {  // right aligned, ending at the table's right edge
      QLabel* label = nameLabels_[3];
      const int right = std::min(layout_.x(kDesignRightEdge), layout_.widthPixels()) - 8;
      label->move(std::max(0, right - label->width()), label->y());
    }
  }
  const bool tips = (state_.ruleBits & kRuleToolTips) != 0;
  for (int card = 1; card <= kCardsInDeck; ++card)
    layer_->picture(card)->setToolTip(tips ? cardTooltip(state_, card) : QString());
  optionsButton_->setToolTip(tips ? tr("Show the OPTIONS available, or press the right mouse button") : QString());
  describeSeats();
}

void TableWindow::updateViewChecks() { actions_->showHandOrder(state_.handOrder); }

void TableWindow::setScoreTableChecked(bool checked) {
  actions_->action(TableCommand::ToggleScoreTable)->setChecked(checked);
}

std::string TableWindow::takeProblem() { return std::exchange(problem_, std::string()); }

QPoint TableWindow::reviewMenuPlace() const {
  return surface_->mapToGlobal(QPoint(nameLabels_[2]->x(), optionsButton_->y()));
}

void TableWindow::popUpReviewMenu(QPoint globalPos) { menus_->popup()->popup(globalPos); }

void TableWindow::execReviewMenu(QPoint globalPos) { menus_->popup()->exec(globalPos); }

void TableWindow::showBidPanels(const std::array<std::string, 5>& texts) {
  for (int seat = 1; seat <= 4; ++seat) {
    QLabel* panel = bidPanels_[static_cast<std::size_t>(seat)];
    const std::string& text = texts[static_cast<std::size_t>(seat)];
    if (text.empty() || seat == state_.sitOutSeat) {
      panel->hide();
      continue;
    }
    bidPanelTexts_[static_cast<std::size_t>(seat)] = text;
    const DesignRect place = kBidPanelPlace[seat];
    panel->setFont(ui::programFont(ui::FontFace::Arial, layout_.fontPixels(9.75, layout_.scaleX), {true}));
    panel->setGeometry(layout_.x(place.left), layout_.y(place.top), layout_.x(place.width), layout_.y(place.height));
    panel->setText(qt(text));
    panel->show();
    panel->raise();
  }
}

void TableWindow::hideBidPanels() {
  for (int seat = 1; seat <= 4; ++seat) bidPanels_[static_cast<std::size_t>(seat)]->hide();
}

void TableWindow::runCommand(TableCommand command) {
  switch (command) {
    case TableCommand::ReturnToMainMenu:
      state_.mainMenuRequested = true;
      emit requestMade();
      return;
    case TableCommand::LoadHand:
      state_.loadRequested = true;
      emit requestMade();
      return;
    case TableCommand::AbortHand:
    case TableCommand::ReplayThisHand: {
      // Both give the hand in progress up: the last chance to keep it.
      const auto answer = QMessageBox::question(this, tr("last chance here!"), qt(state_.text(kTextAbortQuestion)),
                                                QMessageBox::Yes | QMessageBox::No);
      if (answer != QMessageBox::Yes) return;
      for (auto* label : skatKeyLabels_)
        if (label) label->hide();
      if (command == TableCommand::AbortHand) {
        state_.abortRequested = true;
        state_.mainMenuRequested = false;
        state_.loadRequested = false;
      }
      // The program closes the score table and the score card; for the
      // replay it keeps the hand and asks for it to be loaded.
      emit commandChosen(command);
      emit requestMade();
      return;
    }
    case TableCommand::SortLeftToRight:
    case TableCommand::TrumpsStandard:
    case TableCommand::TrumpsLeft:
    case TableCommand::TrumpsRight: changeHandOrder(command); return;
    default: emit commandChosen(command); return;
  }
}

void TableWindow::changeHandOrder(TableCommand command) {
  int order = state_.handOrder;
  switch (command) {
    case TableCommand::SortLeftToRight: order ^= kOrderLowToHigh; break;
    case TableCommand::TrumpsStandard: order &= kOrderLowToHigh; break;
    case TableCommand::TrumpsLeft: order = (order & ~kOrderTrumpPositionMask) | kOrderTrumpsLeft; break;
    case TableCommand::TrumpsRight: order = (order & ~kOrderTrumpPositionMask) | kOrderTrumpsRight; break;
    default: return;
  }
  state_.handOrder = order;
  updateViewChecks();
  // The hand is sorted only while no card of it is being chosen or moved;
  // otherwise as soon as that is over.
  if (!state_.cardInputLocked && !animationRunning()) {
    sortHand(state_, kHumanSeat);
    redrawTable(RedrawMode::HandAndTrick, 1);
  } else {
    resortHand();
  }
  emit handOrderChanged();
}

void TableWindow::resortHand() {
  if (state_.cardInputLocked || animationRunning() || state_.tableMode == kModeTableReview) {
    resortTimer_->start();
    return;
  }
  // The cards that lie at their hand places move with their slots.
  const std::array<int, kSlots + 1> shown = layer_->handCardsAtPlaces();
  sortHand(state_, kHumanSeat);
  layer_->placeHandCards(shown);
  refreshFocus();
  for (int i = 0; i < 10; ++i) fKeyLabels_[static_cast<std::size_t>(i)]->raise();
}

bool TableWindow::event(QEvent* event) {
  // Sent when the language of the captions changes (Playing Rules).
  if (event->type() == QEvent::LanguageChange) retranslate();
  if (event->type() == QEvent::WindowActivate) {
    // Activation: the View check marks and the hand in the order chosen.
    updateViewChecks();
    resortHand();
  }
  return QMainWindow::event(event);
}

// --- Cards ---

const ui::CardPictures& TableWindow::pictures() const { return layer_->pictures(); }

int TableWindow::slotPicture(int holder, int slot) const { return cardOfSlot(state_, holder, slot); }

stencilbox::StencilBox* TableWindow::cardPicture(int card) const { return layer_->picture(card); }

QLabel* TableWindow::messageLabelWidget(int seat) const {
  return seat >= 1 && seat <= 4 ? messageLabels_[static_cast<std::size_t>(seat)] : nullptr;
}

int TableWindow::backsShown(int seat) const { return layer_->backsShown(seat); }

QRect TableWindow::fanBounds(int seat) const { return layer_->fanBounds(seat); }

void TableWindow::showFans(bool show) {
  layer_->showFans(show);
  for (int seat = 1; seat <= 3; ++seat)
    nameLabels_[static_cast<std::size_t>(seat)]->setVisible(seat != state_.sitOutSeat);
}

int TableWindow::scoreBoardLeft() const {
  // On a portrait screen the board's left edge shrinks with the font scale.
  if (layout_.portraitScreen && layout_.fontScale > 0)
    return ui::LayoutScale::toPixels(kScoreBoardPlace.x / layout_.fontScale);
  return layout_.x(kScoreBoardPlace.x);
}

void TableWindow::updateScoreBoard() {
  const ScoreBoardText board = scoreBoardText(state_);
  // A row's height scales with the screen's height, or on a portrait screen
  // with its width; never below the font's own line.
  const double rowFactor = layout_.portraitScreen ? layout_.scaleX : layout_.scaleY;
  const int rowHeight = ui::LayoutScale::toPixels(kScoreRowHeight * rowFactor);
  for (int row = 0; row < 4; ++row) {
    int x = scoreBoardLeft();
    for (int group = 0; group < 3; ++group) {
      QLabel* label = scoreLabels_[static_cast<std::size_t>(row)][static_cast<std::size_t>(group)];
      label->setText(qt(board.groups[static_cast<std::size_t>(group)][static_cast<std::size_t>(row)]));
      label->adjustSize();
      label->resize(label->width(), std::max(label->height(), rowHeight));
      label->move(x, label->y());
      label->show();
      x += label->width();
    }
  }
  // The bid line is the game's only once it has a declarer and a leader;
  // before that it keeps what the bidding wrote (the series, the bids).
  if (state_.leaderSeat == 0) return;
  const std::string line = bidLineText(state_);
  if (line.empty()) return;
  setBidLine(line, BidLineColour::Normal);
}

void TableWindow::redrawTable(RedrawMode mode, int) {
  if (mode == RedrawMode::Clear) {
    finishAnimations();
    layer_->hideAll();
    focusMark_->hide();
    showFans(false);
    layer_->forgetOpenHands();
    for (int seat = 1; seat <= 4; ++seat) messageLabels_[static_cast<std::size_t>(seat)]->clear();
    return;
  }
  updateScoreBoard();
  switch (mode) {
    case RedrawMode::Full:
    case RedrawMode::HideTrick:
      layer_->hideAll();
      if (!endOfHandOpen_) showFans(true);
      layer_->showOpenHands();
      layer_->showHumanHand();
      if (mode == RedrawMode::Full) layer_->showTrick();
      break;
    case RedrawMode::HideAllFirst:
      layer_->hideAll();
      showFans(false);
      layer_->forgetOpenHands();
      break;
    case RedrawMode::ScoresOnly: break;
    case RedrawMode::HandAndTrick:
      layer_->hidePlayedHandCards();
      layer_->showHumanHand();
      layer_->showTrick();
      break;
    case RedrawMode::FansAndHand:
      layer_->hideAll();
      if (!endOfHandOpen_) showFans(true);
      layer_->showOpenHands();
      layer_->showHumanHand();
      layer_->hideTrickMarks();
      break;
    case RedrawMode::Clear: break;
  }
  refreshFocus();
  for (int i = 0; i < 10; ++i) fKeyLabels_[static_cast<std::size_t>(i)]->raise();
}

void TableWindow::setMessageLabel(int seat, const std::string& text) {
  if (seat < 1 || seat > 4) return;
  QLabel* label = messageLabels_[static_cast<std::size_t>(seat)];
  const bool news = label->text() != qt(text);
  label->setText(qt(text));
  // The human's messages are told even when they repeat (a second card
  // that does not follow suit).
  if (!relayingOut_ && (news || seat == kHumanSeat)) announceMessage(seat, label->text());
  label->adjustSize();
  // Left, centred, right and centred, as the seats sit; always inside the table.
  const DesignPoint p = kMessageLabelPlace[seat];
  int x = layout_.x(p.x);
  if (seat == 2 || seat == 4) x -= label->width() / 2;
  if (seat == 3) x = layout_.x(p.x + 3000) - label->width();
  x = std::clamp(x, 0, std::max(0, surface_->width() - label->width()));
  label->move(x, label->y());
  label->raise();
}

std::string TableWindow::messageLabel(int seat) const {
  return seat >= 1 && seat <= 4 ? ui::utf8(messageLabels_[static_cast<std::size_t>(seat)]->text()) : "";
}

bool TableWindow::messageLabelStartsWith(int seat, std::string_view prefix) const {
  return seat >= 1 && seat <= 4 &&
         messageLabels_[static_cast<std::size_t>(seat)]->text().startsWith(
             QString::fromUtf8(prefix.data(), static_cast<qsizetype>(prefix.size())));
}

void TableWindow::setBidLine(const std::string& text, BidLineColour colour) {
  // The bids are told by the seats' messages; the deal, the game declared
  // and the series by the line.
  const bool news = bidLabel_->text() != qt(text);
  bidLabel_->setText(qt(text));
  if (news && !state_.biddingInProgress) announce(bidLabel_->text());
  bidLabel_->adjustSize();
  QPalette palette = bidLabel_->palette();
  palette.setColor(QPalette::WindowText,
                   colour == BidLineColour::Black ? QColor(0, 0, 0) : labelScheme(state_.textureIndex).bidLine);
  bidLabel_->setPalette(palette);
}

void TableWindow::setTrickMarkVisible(int seat, bool visible) { layer_->setTrickMarkVisible(seat, visible); }

bool TableWindow::trickMarkVisible(int seat) const { return layer_->trickMarkVisible(seat); }

void TableWindow::showCardAtTrickPlace(int seat, int card) {
  layer_->showCardAtTrickPlace(seat, card);
  announceCardPlayed(seat, card);
}

void TableWindow::moveHumanCardToTrick(int card) {
  if (!cardPicture(card)) return;
  layer_->moveHumanCardToTrick(card);
  refreshFocus();
}

void TableWindow::showOpenHand(int seat, OpenHandRequest request) { layer_->showOpenHand(seat, request); }

void TableWindow::clearTrickPlaces() { layer_->clearTrickPlaces(); }

bool TableWindow::animationRunning() const { return layer_->moving(); }

void TableWindow::finishAnimations() { layer_->finishMoving(); }

// --- The skat pocket ---

void TableWindow::buildSkatPocket() {
  layer_->buildPocket(surface_->background);
  for (int slot = 1; slot <= 2; ++slot) {
    QLabel* key = skatKeyLabels_[static_cast<std::size_t>(slot)];
    const DesignPoint p = kSkatKeyLabel[slot];
    key->move(layout_.x(p.x), ui::LayoutScale::toPixels(p.y * layout_.scaleY - layout_.layoutShift));
    key->show();
  }
}

void TableWindow::hideSkatPocket() {
  layer_->hidePocket();
  for (int slot = 1; slot <= 2; ++slot) skatKeyLabels_[static_cast<std::size_t>(slot)]->hide();
  refreshFocus();
}

void TableWindow::showSkatCard(int slot, int card) {
  layer_->showSkatCard(slot, card);
  if (slot >= 1 && slot <= 2 && card != 0) refreshFocus();
}

void TableWindow::setSkatMenuRecall(bool recall) { actions_->setSkatRecall(recall); }

void TableWindow::dropIntoPocket(int card) {
  if (!cardPicture(card)) return;
  if (!layer_->pocketBuilt()) buildSkatPocket();
  layer_->dropIntoPocket(card);
  refreshFocus();
}

// --- Kontra ---

void TableWindow::offerKontra(const std::string& caption) {
  kontraCaption_ = caption;
  kontraButton_->setText(kontraText());
  kontraButton_->setEnabled(true);
  kontraButton_->show();
  kontraButton_->raise();
  const bool optionsFocused = optionsButton_->hasFocus();
  optionsButton_->hide();
  // The keyboard goes on from the button in the Options button's place.
  if (optionsFocused) kontraButton_->setFocus(Qt::OtherFocusReason);
  kontraBlink_->start();
  announce(tr("You may say %1").arg(kontraButton_->text()));
}

QString TableWindow::kontraText() const {
  // The driver offers "Kontra" or, to the declarer, "ReKontra".
  return kontraCaption_ == "ReKontra" ? tr("ReKontra") : tr("Kontra");
}

bool TableWindow::kontraOfferOpen() const { return kontraButton_->isVisible() && kontraButton_->isEnabled(); }

void TableWindow::sayKontra() {
  if (!kontraOfferOpen() || !kontraClicked(state_)) return;
  kontraButton_->setEnabled(false);
  kontraBlink_->stop();
  bidLabel_->setText(qt(bidLineText(state_)));
  bidLabel_->adjustSize();
  emit kontraSaid(state_.kontraState);
}

void TableWindow::closeKontraOffer() {
  kontraBlink_->stop();
  QFont font = kontraButton_->font();
  font.setBold(true);
  kontraButton_->setFont(font);
  const bool kontraFocused = kontraButton_->hasFocus();
  kontraButton_->hide();
  optionsButton_->show();
  // Never left on the hidden button: the keys go on working on the table.
  if (kontraFocused) optionsButton_->setFocus(Qt::OtherFocusReason);
}

// --- Input ---

void TableWindow::setHumanTurn(HumanTurn turn) {
  turn_ = turn;
  if (turn == HumanTurn::PlayCard) playTurnTrick_ = state_.trickNumber;
  waitingForCard_ = turn == HumanTurn::PlayCard || turn == HumanTurn::Discard;
  if (turn == HumanTurn::PlayCard) {
    // A new turn (not the same one asked again after a refused card) starts
    // on the first card that may be played.
    const int key = state_.trickNumber * 16 + countCards(state_, kHumanSeat);
    if (key != focusTurn_) {
      focusTurn_ = key;
      focusedStop_ = firstPlayableCard(state_);
      shownStops_ = focusStops(state_, false);
      surface_->setFocus(Qt::OtherFocusReason);
    }
  } else {
    focusTurn_ = -1;
    // A new hand's skat exchange starts at its first card.
    if (turn == HumanTurn::Bid || turn == HumanTurn::TakeSkat || turn == HumanTurn::EndOfHand) focusedStop_ = 0;
    if (turn == HumanTurn::Discard) {
      if (focusedStop_ == 0) focusedStop_ = firstPlayableCard(state_);
      surface_->setFocus(Qt::OtherFocusReason);
    }
  }
  refreshFocus();
  for (int card = 1; card <= kCardsInDeck; ++card) cardPlaceChanged(card);
}

void TableWindow::setBiddingMarkers(int seat, bool listener) {
  auto* marker = markers_[listener ? 0 : 1];
  markerSeat_[listener ? 0 : 1] = seat >= 1 && seat <= 4 ? seat : 0;
  if (seat < 1 || seat > 4) {
    marker->hide();
    return;
  }
  marker->move(biddingMarkerPlace(seat, marker->size()));
  marker->show();
  marker->raise();
  markers_[listener ? 1 : 0]->raise();
}

QPoint TableWindow::biddingMarkerPlace(int seat, QSize marker) const {
  // Below the computer seats' fans of backs; the human's below the bidding
  // panel, which stands on the human's trick place, left of that place.
  constexpr int kSideTop = 2750;                       // twips, above the side fans' last back
  constexpr double kTopFanLow = 270 + 10 * 4.5 * 4.5;  // twips, the top fan's lowest back
  constexpr int kTopMiddle = 4530;                     // twips
  constexpr int kPanelHeight = 2400;                   // twips, the bidding panel's full height
  const auto round = [](double v) { return static_cast<int>(std::lround(v)); };
  const int w = marker.width();
  const int h = marker.height();
  QPoint at;
  switch (seat) {
    case 1: at = {round(0.05 * w), layout_.y(kSideTop) + round(1.2 * pictures().leftBack.height())}; break;
    case 2: at = {layout_.x(kTopMiddle) - w / 2, layout_.y(kTopFanLow) + round(1.2 * pictures().back.height())}; break;
    case 3:
      at = {surface_->width() - round(1.05 * w), layout_.y(kSideTop) + round(1.2 * pictures().leftBack.height())};
      break;
    default: {
      const QPoint trick = trickPlace(layout_, kHumanSeat);
      at = {trick.x() - round(1.05 * w), trick.y() + layout_.y(kPanelHeight) + round(0.1 * h)};
      break;
    }
  }
  at.setX(std::clamp(at.x(), 0, std::max(0, surface_->width() - w)));
  at.setY(std::clamp(at.y(), 0, std::max(0, surface_->height() - h)));
  return at;
}

QRect TableWindow::seatLabelRect(int seat) const {
  if (seat >= 1 && seat <= 3) {
    const QLabel* label = nameLabels_[static_cast<std::size_t>(seat)];
    return QRect(label->pos(), label->sizeHint());
  }
  const QLabel* label = messageLabels_[kHumanSeat];
  const int width = std::max(label->width(), 40);
  return QRect(layout_.x(kMessageLabelPlace[4].x) - width / 2, label->y(), width, label->sizeHint().height());
}

bool TableWindow::humanMayChooseCard() const { return !state_.cardInputLocked && !rightButtonFlag_; }

void TableWindow::proposeCard(int card) {
  if (state_.cardInputLocked) return;
  state_.clickedCard = card;
}

void TableWindow::cardClicked(int card) {
  if (!humanMayChooseCard()) return;
  state_.clickedCard = card;
}

// --- The keyboard in the hand ---

bool TableWindow::exchangeTurn() const { return turn_ == HumanTurn::Discard && state_.tableMode == kModeSkatExchange; }

bool TableWindow::handKeysActive() const {
  return waitingForCard_ && state_.tableMode != kModeTableReview && !endOfHandOpen_;
}

void TableWindow::refreshFocus() {
  std::vector<int> stops = focusStops(state_, exchangeTurn());
  focusedStop_ = keptFocus(shownStops_, stops, focusedStop_);
  shownStops_ = std::move(stops);
  placeFocusMark();
}

QRect TableWindow::stopRect(int stop) const {
  if (stop == kPocketStop) {
    return layer_->pocketRect();
  }
  const auto* box = cardPicture(stop);
  if (!box || !box->isVisibleTo(surface_)) return {};
  return box->geometry();
}

bool TableWindow::focusMarkShown() const { return focusMark_->isVisibleTo(surface_); }

void TableWindow::placeFocusMark() {
  const QRect target =
      focusedStop_ != 0 && handKeysActive() && focusWidget() == surface_ ? stopRect(focusedStop_) : QRect();
  if (target.isEmpty()) {
    focusMark_->hide();
    return;
  }
  focusMark_->frame(target, std::max(3, pictures().cardWidth() / 18));
  focusMark_->show();
  focusMark_->raise();
  for (auto* label : fKeyLabels_) label->raise();
}

bool TableWindow::moveFocus(int step) {
  if (!handKeysActive() || shownStops_.empty()) return false;
  focusedStop_ = stepFocus(shownStops_, focusedStop_, step);
  placeFocusMark();
  return true;
}

bool TableWindow::tabFocus(bool next) {
  refreshFocus();
  if (!handKeysActive() || shownStops_.empty()) return false;
  // Past the last stop (or before the first) the focus goes on to the
  // table's buttons.
  if (focusedStop_ == (next ? shownStops_.back() : shownStops_.front())) return false;
  return moveFocus(next ? 1 : -1);
}

void TableWindow::focusEntered(Qt::FocusReason reason) {
  refreshFocus();
  if (!shownStops_.empty() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
    focusedStop_ = reason == Qt::TabFocusReason ? shownStops_.front() : shownStops_.back();
    placeFocusMark();
  }
}

bool TableWindow::handKey(int key) {
  switch (key) {
    case Qt::Key_Left: return moveFocus(-1);
    case Qt::Key_Right: return moveFocus(1);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (!handKeysActive()) return false;
      activateFocus();
      return true;
    default: return false;
  }
}

void TableWindow::activateFocus() {
  refreshFocus();
  if (focusedStop_ == 0) return;
  if (focusedStop_ == kPocketStop) {
    // The laid-away cards come back, as by "Recall Skat Cards".
    if (exchangeTurn() && !state_.cardInputLocked) runCommand(TableCommand::PeekOrRecallSkat);
    return;
  }
  cardClicked(focusedStop_);
}

bool TableWindow::escapeTakenByPanel() const {
  // A panel on the table that closes with Escape (the replay's) has it while
  // the focus is in it.
  for (const QWidget* w = QApplication::focusWidget(); w != nullptr && w != this; w = w->parentWidget())
    if (w->property("takesEscape").toBool()) return true;
  return false;
}

bool TableWindow::eventFilter(QObject* watched, QEvent* event) {
  // The mark follows its card wherever the card goes.
  if (focusedStop_ != 0 && watched == cardPicture(focusedStop_) &&
      (event->type() == QEvent::Move || event->type() == QEvent::Show || event->type() == QEvent::Hide))
    placeFocusMark();
  if (event->type() != QEvent::KeyRelease || QApplication::activeWindow() != this) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->isAutoRepeat()) return false;
  // Only the first receiver of the event acts on it.
  if (watched != this && watched != QApplication::focusWidget() && watched->isWidgetType()) return false;
  rightButtonFlag_ = false;
  const int k = key->key();
  const bool bidding = state_.biddingInProgress;
  bool panelTook = false;
  if (bidding && biddingKeys_) panelTook = biddingKeys_(k);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F10 && !bidding) {
    const int slot = k - Qt::Key_F1 + 1;
    if (state_.handRank[static_cast<std::size_t>(slot)][kHumanSeat] != 0)
      cardClicked(cardOfSlot(state_, kHumanSeat, slot));
    return true;
  }
  if (k == Qt::Key_Y || k == Qt::Key_Z) {
    const int slot = k == Qt::Key_Y ? 1 : 2;
    if (state_.handRank[static_cast<std::size_t>(slot)][kSkatHolder] != 0)
      cardClicked(cardOfSlot(state_, kSkatHolder, slot));
    return panelTook;
  }
  if (k == Qt::Key_Escape && !bidding && turn_ == HumanTurn::PlayCard && state_.tableMode != kModeTableReview &&
      !escapeTakenByPanel()) {
    const auto trick = static_cast<std::size_t>(std::clamp(state_.trickNumber, 1, kTricks));
    bool leading = true;
    for (int seat = 1; seat <= 4; ++seat)
      if (state_.playedRank[trick][static_cast<std::size_t>(seat)] != 0) leading = false;
    if (const int card = obviousCard(state_, leading); card != 0) cardClicked(card);
    return true;
  }
  return panelTook;
}

void TableWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  emit closeRequested();
}

}  // namespace skat::table
