/*
 * Holds the parts of the table window together: layer_ shows the cards, labels_ the texts, input_
 * takes the card keys, menus_ and actions_ bring the commands, and kontra_ runs the Kontra offer.
 * The game is read through state_ and changed only through human_; what the rest of the program
 * must act on leaves as signals. A new layout runs through the controls, the card pictures and the
 * background in that order, since later steps read what earlier ones set. Most drawing ends with
 * refreshFocus(), so that the keyboard's mark follows the cards.
 */
#include "table/table_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "rules/card_names.h"
#include "rules/hand_sort.h"
#include "rules/tables.h"
#include "rules/text_ids.h"
#include "rules/trump_coding.h"
#include "stencil_box.h"
#include "table/card_input.h"
#include "table/card_layer.h"
#include "table/kontra_offer.h"
#include "table/score_board.h"
#include "table/table_background.h"
#include "table/table_geometry.h"
#include "table/table_labels.h"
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

// A card's name: in German as a player says it ("Kreuz-Bube",
// "Eichel-Unter"), in English "Jack of Clubs".
QString cardTooltip(const GameState& s, int card) {
  // The card's whole name comes ready in this language; the other branch puts it together from
  // rank, "of" and suit.
  if (s.language == 1) return qt(cardName(s, card));
  const CardCode natural = cardOfNumber(card);
  QString suit = qt(suitName(s, natural.suit));
  // An empty name has no first letter to change, hence the test.
  if (!suit.isEmpty()) suit[0] = suit[0].toUpper();
  return qt(rankName(s, natural.rank)) + " " + qt(s.text(kTextOf)) + " " + suit;
}

}  // namespace

// The order matters: the layer is built on the surface, and the card input made in buildControls()
// takes the layer.
TableWindow::TableWindow(const GameState& state, HumanActions& actions, std::string programFolder, QWidget* parent)
    : QMainWindow(parent), state_(state), human_(actions), programFolder_(std::move(programFolder)) {
  setWindowTitle(kCaption);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  surface_ = new TableSurface(this);
  setCentralWidget(surface_);
  connect(surface_, &TableSurface::rightReleased, this, [this](QPoint at) { popUpReviewMenu(at); });
  surface_->setFocusPolicy(Qt::StrongFocus);
  layer_ = std::make_unique<CardLayer>(state_, surface_);
  connect(layer_.get(), &CardLayer::cardPlaced, this, [this](int card) { cardPlaceChanged(card); });
  buildMenus();
  buildControls();
}

// Defined here, where the headers of the parts held by unique_ptr are included, because destroying
// them needs their full types.
TableWindow::~TableWindow() = default;

QWidget* TableWindow::surface() const { return surface_; }

void TableWindow::buildMenus() {
  actions_ = new TableActions(this);
  connect(actions_, &TableActions::chosen, this, &TableWindow::runCommand);
  menus_ = new TableMenus(this, *actions_);
  connect(menus_, &TableMenus::quickOptions, this, [this] { popUpReviewMenu(reviewMenuPlace()); });
  updateViewChecks();
}

void TableWindow::retranslate() {
  // The labels, the menus and both buttons are made before kontra_, so this one test covers them
  // all.
  if (kontra_ == nullptr) return;  // not built yet
  menus_->retranslate();
  // A hidden window has its titles fitted by the resize event instead.
  if (isVisible()) menus_->fitMenuBar();
  kontraButton_->setText(kontra_->caption());
  kontraButton_->setToolTip(tr("Press the Kontra button to double the bid"));
  optionsButton_->setText(tr("&Options"));
  applyNamesAndToolTips();
  if (labels_->scoreBoardShown()) updateScoreBoard();
}

QAction* TableWindow::commandAction(TableCommand command) const { return actions_->action(command); }

void TableWindow::buildControls() {
  labels_ = std::make_unique<TableLabels>(state_, surface_);
  input_ = std::make_unique<CardInput>(state_, human_, *layer_, surface_, this);
  connect(input_.get(), &CardInput::reviewMenuRequested, this, [this](QPoint at) { popUpReviewMenu(at); });
  connect(input_.get(), &CardInput::recallSkatRequested, this, [this] { runCommand(TableCommand::PeekOrRecallSkat); });
  for (auto& marker : markers_) {
    marker = new stencilbox::StencilBox(surface_);
    marker->hide();
    // The bidding markers let clicks through to what lies under them.
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  buildButtons();
  buildTimers();
  describeControls();
}

void TableWindow::buildButtons() {
  kontraButton_ = new QPushButton(surface_);
  kontraButton_->hide();
  kontraButton_->setToolTip(tr("Press the Kontra button to double the bid"));
  kontraButton_->setStyleSheet(kTableButtonStyle);
  kontraButton_->setAutoDefault(true);  // Enter presses it when it has the focus, as Space does
  connect(kontraButton_, &QPushButton::clicked, this, &TableWindow::sayKontra);
  optionsButton_ = new QPushButton(tr("&Options"), surface_);
  optionsButton_->setToolTip(tr("Show the OPTIONS available, or press the right mouse button"));
  optionsButton_->setStyleSheet(kTableButtonStyle);
  optionsButton_->setAutoDefault(true);
  // The menu opens at the button's upper right corner.
  connect(optionsButton_, &QPushButton::clicked, this,
          [this] { popUpReviewMenu(optionsButton_->mapToGlobal(QPoint(optionsButton_->width(), 0))); });
  kontra_ = new KontraOffer(kontraButton_, optionsButton_, this);
  // The caption is the offer's to give, so the button gets its text only after kontra_ is made.
  kontraButton_->setText(kontra_->caption());
}

// Both timers fire once per start. A start while one is running begins its time anew, so a window
// being dragged larger is laid out again only after 50 ms of rest; the other one repeats a sort of
// the hand that had to be put off.
void TableWindow::buildTimers() {
  relayoutTimer_ = new QTimer(this);
  relayoutTimer_->setSingleShot(true);
  relayoutTimer_->setInterval(50);
  connect(relayoutTimer_, &QTimer::timeout, this, [this] { relayout(); });
  resortTimer_ = new QTimer(this);
  resortTimer_->setSingleShot(true);
  resortTimer_->setInterval(30);
  connect(resortTimer_, &QTimer::timeout, this, [this] { resortHand(); });
}

// --- Layout ---

void TableWindow::applyLayout(const ui::LayoutScale& layout) {
  layout_ = layout;
  // The controls come first: the card pictures' layout reads the font of seat 2's name and the
  // place of the Options button.
  placeControls();
  reloadCardPictures();
  applyNamesAndToolTips();
  applyTableColour();
}

void TableWindow::placeControls() {
  const ui::LayoutScale& l = layout_;
  using ui::FontFace;
  labels_->place(l);
  input_->setKeyFont(ui::programFont(FontFace::MsSerif, l.fontPixels(6.75)));
  const QFont buttonFont = ui::programFont(FontFace::Arial, l.fontPixels(8.25, l.scaleX), {true});
  // Both buttons get the same rectangle; the Kontra button starts hidden.
  for (auto* button : {kontraButton_, optionsButton_}) {
    button->setFont(buttonFont);
    button->setGeometry(tableButtonRect(l));
  }
}

void TableWindow::reloadCardPictures() {
  // Cards in motion are brought to an end before their pictures are exchanged.
  finishAnimations();
  // Kept so that relayout() can tell whether another size fits now.
  cardSize_ = fittingCardSize(layout_);
  ui::CardPictures pictures = ui::loadCardPictures(programFolder_, layout_.standardSize, cardSize_, state_.cardFaces);
  // Only a new problem replaces the stored one; a clean load does not wipe out what has not been
  // fetched yet.
  if (!pictures.problem.empty()) problem_ = pictures.problem;
  const int topDrop = topSeatDrop(layout_, QFontMetrics(labels_->name(2)->font()).height());
  // The pictures are moved into the layer, so from here on they are read back from there.
  layer_->setPictures(layout_, std::move(pictures), topDrop, optionsButton_->geometry());
  const ui::CardPictures& loaded = layer_->pictures();
  // The order matches markers_: index 0 is the listener's marker, index 1 the other one's, as in
  // setBiddingMarkers().
  const QImage* markerPictures[2] = {&loaded.senior, &loaded.junior};
  for (int i = 0; i < 2; ++i) {
    at(markers_, i)->setMaskColor(0xFF0000);  // blue in the control's BGR order
    at(markers_, i)->setPicture(*markerPictures[i]);
    at(markers_, i)->setMaskPicture(*markerPictures[i]);
  }
  placeKeyLabels();
  applyNamesAndToolTips();
  input_->placeFocusMark();
}

void TableWindow::placeKeyLabels() { input_->placeKeyLabels(layout_, tableHeight()); }

// Until the surface shows it has no height to rely on, so the height is worked out from the layout
// less the menu bar.
int TableWindow::tableHeight() const {
  if (surface_->isVisible() && surface_->height() > 0) return surface_->height();
  return layout_.heightPixels() - menuBar()->sizeHint().height();
}

ui::CardSizeOption TableWindow::fittingCardSize(const ui::LayoutScale& layout) const {
  // The chosen size, stepping down (EXTRA LARGE, standard, extra small)
  // until the human's hand fits above the table's lower edge.
  using ui::CardSizeOption;
  // An extra large choice tries three sizes, the standard one two, extra small just itself; a
  // larger size than the chosen one is never tried.
  const CardSizeOption chosen = ui::cardSizeOption(state_.sizeBits);
  std::vector<CardSizeOption> sizes;
  if (chosen == CardSizeOption::ExtraLarge) sizes.push_back(CardSizeOption::ExtraLarge);
  if (chosen != CardSizeOption::ExtraSmall) sizes.push_back(CardSizeOption::Standard);
  sizes.push_back(CardSizeOption::ExtraSmall);
  // With the hand's top at 500 and a table 600 high, a card of up to 100 fits.
  const int handTop = handPlace(layout, 1).y();
  const int height = tableHeight();
  for (const CardSizeOption size : sizes)
    if (handTop + ui::cardSetFor(layout.standardSize, size).cardH <= height) return size;
  // Nothing fits, so the smallest size is used and the hand runs past the edge.
  return CardSizeOption::ExtraSmall;
}

void TableWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  menus_->fitMenuBar();
  // The key labels move at once; the rest waits for the timer.
  placeKeyLabels();
  if (relayoutTimer_) relayoutTimer_->start();
}

void TableWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The native window need not exist before the first show, so the screen is watched from here,
  // and the flag keeps a later show from connecting twice.
  if (!screenWatched_ && windowHandle()) {
    screenWatched_ = true;
    connect(windowHandle(), &QWindow::screenChanged, relayoutTimer_, qOverload<>(&QTimer::start));
  }
}

void TableWindow::relayout() {
  // A width of 0 means that no layout has been applied yet, and a minimized window has no size
  // worth following.
  if (layout_.screenWidth == 0 || isMinimized()) return;
  ui::LayoutScale next = layout_;
  // Without followWindow_ the scale stays, but the card size is still checked below.
  if (followWindow_) {
    const QSize size = frameGeometry().size();
    next = ui::layoutForScreen(std::max(size.width(), ui::kMinResolution), std::max(size.height(), ui::kMinResolution));
  }
  const bool newScale = next.screenWidth != layout_.screenWidth || next.screenHeight != layout_.screenHeight;
  // Only another scale or another fitting card size calls for the full work.
  if (newScale || fittingCardSize(next) != cardSize_) {
    relayoutTo(next);
    return;
  }
  // Otherwise the background is painted anew only when the surface has outgrown it; a smaller
  // surface just shows less of it.
  if (surface_->background.width() < surface_->width() || surface_->background.height() < surface_->height())
    applyTableColour();
}

// Notes what shows, lays everything out for the new scale, and then shows it again. All the notes
// must be taken before layout_ changes.
void TableWindow::relayoutTo(const ui::LayoutScale& next) {
  finishAnimations();
  const ui::LayoutScale old = layout_;
  // These places belong to the old layout, which is why showAgain() is given the old scale too.
  const std::vector<CardLayer::ShownCard> shown = layer_->shownCards();
  const bool pocketShown = layer_->pocketShown();
  const std::array<std::string, 5> panels = labels_->bidPanelsShown();

  layout_ = next;
  placeControls();
  reloadCardPictures();
  applyTableColour();
  layer_->showAgain(shown, old);
  layer_->showOpenHands();
  relayingOut_ = true;  // the same messages in new places are not news
  // Setting a seat's own text again runs it through the label code under the new layout;
  // relayingOut_ also silences the human's line, which is otherwise told even when it repeats.
  for (int seat = 1; seat <= 4; ++seat) setMessageLabel(seat, messageLabel(seat));
  relayingOut_ = false;
  updateScoreBoard();
  // Index 0 is the listener's marker; seat 0 means that the marker is hidden and stays so.
  for (int i = 0; i < 2; ++i)
    if (at(markerSeat_, i) != 0) setBiddingMarkers(at(markerSeat_, i), i == 0);
  // Five empty texts mean that no panel was open.
  if (std::any_of(panels.begin(), panels.end(), [](const std::string& t) { return !t.empty(); })) showBidPanels(panels);
  // Built only now because the pocket is made from the new background.
  if (pocketShown) buildSkatPocket();
  input_->raiseKeyLabels();
  refreshFocus();
  // Sent last, when everything is in its new place.
  emit layoutChanged();
}

void TableWindow::applyTableColour() {
  std::string problem;
  const QImage tile = loadTextureTile(programFolder_, state_.textureIndex, problem);
  if (!problem.empty()) problem_ = problem;
  // The larger of surface and layout in each direction: a surface of 800 by 500 under a layout of
  // 1024 by 700 gets 1024 by 700, so growing up to that needs no new painting.
  const QSize size = surface_->size().expandedTo(QSize(layout_.widthPixels(), layout_.heightPixels()));
  surface_->background =
      paintBackground(size, ui::settingsColour(state_.tableColour), tile, state_.textureIndex, decorationRandom_);
  // The background is a plain member, so setting it repaints nothing by itself.
  surface_->update();
  const LabelScheme scheme = labelScheme(state_.textureIndex);
  labels_->colour(scheme);
  input_->setKeyColour(scheme.text);
  // The pocket was made from the old background.
  layer_->pocketOutdated();
}

void TableWindow::applyNamesAndToolTips() {
  labels_->showNames();
  // With the rule off, empty texts take away tool tips set earlier.
  const bool tips = (state_.ruleBits & kRuleToolTips) != 0;
  for (int card = 1; card <= kCardsInDeck; ++card)
    layer_->picture(card)->setToolTip(tips ? cardTooltip(state_, card) : QString());
  optionsButton_->setToolTip(tips ? tr("Show the OPTIONS available, or press the right mouse button") : QString());
  describeSeats();
}

// --- Menus and their commands ---

void TableWindow::updateViewChecks() { actions_->showHandOrder(state_.handOrder); }

void TableWindow::setScoreTableChecked(bool checked) {
  // Sets the check mark without triggering the action.
  actions_->action(TableCommand::ToggleScoreTable)->setChecked(checked);
}

// Hands the problem out and empties it, so that it is reported once.
std::string TableWindow::takeProblem() { return std::exchange(problem_, std::string()); }

QPoint TableWindow::reviewMenuPlace() const {
  return surface_->mapToGlobal(QPoint(labels_->name(2)->x(), optionsButton_->y()));
}

// Returns at once, while execReviewMenu() comes back only when the menu has closed.
void TableWindow::popUpReviewMenu(QPoint globalPos) { menus_->popup()->popup(globalPos); }

void TableWindow::execReviewMenu(QPoint globalPos) { menus_->popup()->exec(globalPos); }

void TableWindow::showBidPanels(const std::array<std::string, 5>& texts) { labels_->showBidPanels(texts); }

void TableWindow::hideBidPanels() { labels_->hideBidPanels(); }

// Requests are entered through human_ first and announced by requestMade() after that, so a
// receiver finds them already set. Commands this window does not carry out itself go on as
// commandChosen().
void TableWindow::runCommand(TableCommand command) {
  switch (command) {
    case TableCommand::ReturnToMainMenu:
      human_.requestMainMenu();
      emit requestMade();
      return;
    case TableCommand::LoadHand:
      human_.requestLoad();
      emit requestMade();
      return;
    case TableCommand::AbortHand:
    case TableCommand::ReplayThisHand: {
      // Both give the hand in progress up: the last chance to keep it.
      const auto answer = QMessageBox::question(this, tr("last chance here!"), qt(state_.text(kTextAbortQuestion)),
                                                QMessageBox::Yes | QMessageBox::No);
      // Closing the box counts as No, and the hand goes on.
      if (answer != QMessageBox::Yes) return;
      input_->hideSkatKeys();
      if (command == TableCommand::AbortHand) {
        human_.requestAbort();
      }
      // The program closes the score table and the score card; for the
      // replay it keeps the hand and asks for it to be loaded.
      emit commandChosen(command);
      // Comes after commandChosen(), so that what its receivers ask for is in place by then.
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
  // The order is made of bits: one for the direction, the others for the trumps' position. The
  // first command flips the direction alone; the others set the position and keep the direction,
  // so a low-to-high hand with trumps left becomes low-to-high with trumps right.
  int order = state_.handOrder;
  switch (command) {
    case TableCommand::SortLeftToRight: order ^= kOrderLowToHigh; break;
    case TableCommand::TrumpsStandard: order &= kOrderLowToHigh; break;
    case TableCommand::TrumpsLeft: order = (order & ~kOrderTrumpPositionMask) | kOrderTrumpsLeft; break;
    case TableCommand::TrumpsRight: order = (order & ~kOrderTrumpPositionMask) | kOrderTrumpsRight; break;
    default: return;
  }
  // Written before the check marks are updated, as these read the order from the state.
  human_.settings().handOrder = order;
  updateViewChecks();
  // The hand is sorted only while no card of it is being chosen or moved;
  // otherwise as soon as that is over.
  if (!state_.cardInputLocked && !animationRunning()) {
    human_.sortHumanHand();
    redrawTable(RedrawMode::HandAndTrick, 1);
  } else {
    // It finds the same obstacle and starts the timer.
    resortHand();
  }
  emit handOrderChanged();
}

// While card input is locked, cards move or a review covers the table, it tries again every 30 ms.
// Otherwise it sorts the hand and moves only the cards that lie at their hand places.
void TableWindow::resortHand() {
  if (state_.cardInputLocked || animationRunning() || state_.tableMode == kModeTableReview) {
    resortTimer_->start();
    return;
  }
  // The cards that lie at their hand places move with their slots.
  const std::array<int, kSlots + 1> shown = layer_->handCardsAtPlaces();
  human_.sortHumanHand();
  layer_->placeHandCards(shown);
  refreshFocus();
  input_->raiseKeyLabels();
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

// --- Cards and labels ---

const ui::CardPictures& TableWindow::pictures() const { return layer_->pictures(); }

int TableWindow::slotPicture(int holder, int slot) const { return cardOfSlot(state_, holder, slot); }

stencilbox::StencilBox* TableWindow::cardPicture(int card) const { return layer_->picture(card); }

QLabel* TableWindow::messageLabelWidget(int seat) const { return labels_->message(seat); }

int TableWindow::backsShown(int seat) const { return layer_->backsShown(seat); }

QRect TableWindow::fanBounds(int seat) const { return layer_->fanBounds(seat); }

void TableWindow::showFans(bool show) {
  layer_->showFans(show);
  // The names follow the fans, whether these were shown or hidden.
  labels_->showNamesOfSeatsPlaying();
}

void TableWindow::updateScoreBoard() {
  labels_->showScores();
  // The bid line is the game's only once it has a declarer and a leader;
  // before that it keeps what the bidding wrote (the series, the bids).
  if (state_.leaderSeat == 0) return;
  const std::string line = bidLineText(state_);
  // An empty line leaves the present one standing.
  if (line.empty()) return;
  setBidLine(line, BidLineColour::Normal);
}

void TableWindow::redrawTable(RedrawMode mode, int) {
  // Clearing returns early: the score board and the focus are not brought up to date on an empty
  // table.
  if (mode == RedrawMode::Clear) {
    finishAnimations();
    layer_->hideAll();
    input_->hideFocusMark();
    showFans(false);
    layer_->forgetOpenHands();
    for (int seat = 1; seat <= 4; ++seat) labels_->message(seat)->clear();
    return;
  }
  updateScoreBoard();
  switch (mode) {
    case RedrawMode::Full:
    case RedrawMode::HideTrick:
      layer_->hideAll();
      // While the end-of-hand window is open the fans are not shown again.
      if (!endOfHandOpen_) showFans(true);
      layer_->showOpenHands();
      layer_->showHumanHand();
      // The trick is all that tells Full from HideTrick; a replay uses the latter to lay the
      // tricks itself.
      if (mode == RedrawMode::Full) layer_->showTrick();
      break;
    case RedrawMode::HideAllFirst:
      layer_->hideAll();
      showFans(false);
      // Hands laid open are forgotten too, so a later redraw does not bring them back.
      layer_->forgetOpenHands();
      break;
    case RedrawMode::ScoresOnly: break;
    case RedrawMode::HandAndTrick:
      // Nothing else is hidden here, so the fans and the open hands stay as they are.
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
    // Already handled above; named so that the switch covers the mode.
    case RedrawMode::Clear: break;
  }
  refreshFocus();
  input_->raiseKeyLabels();
}

void TableWindow::setMessageLabel(int seat, const std::string& text) {
  // Other seats are ignored, which also keeps the label lookups below in range.
  if (seat < 1 || seat > 4) return;
  const bool news = labels_->setMessage(seat, text);
  // The human's messages are told even when they repeat (a second card
  // that does not follow suit).
  if (!relayingOut_ && (news || seat == kHumanSeat)) announceMessage(seat, labels_->message(seat)->text());
}

std::string TableWindow::messageLabel(int seat) const {
  return seat >= 1 && seat <= 4 ? ui::utf8(labels_->message(seat)->text()) : "";
}

// The prefix is converted with its length, because a string_view need not end in a zero. A seat
// out of range gives false.
bool TableWindow::messageLabelStartsWith(int seat, std::string_view prefix) const {
  return seat >= 1 && seat <= 4 &&
         labels_->message(seat)->text().startsWith(
             QString::fromUtf8(prefix.data(), static_cast<qsizetype>(prefix.size())));
}

// The label is set in any case and only the telling depends on the bidding, so the call must stay
// first in the condition.
void TableWindow::setBidLine(const std::string& text, BidLineColour colour) {
  // The bids are told by the seats' messages; the deal, the game declared
  // and the series by the line.
  if (labels_->setBidLine(text, colour) && !state_.biddingInProgress) announce(labels_->bidLine()->text());
}

void TableWindow::setTrickMarkVisible(int seat, bool visible) { layer_->setTrickMarkVisible(seat, visible); }

bool TableWindow::trickMarkVisible(int seat) const { return layer_->trickMarkVisible(seat); }

void TableWindow::showCardAtTrickPlace(int seat, int card) {
  layer_->showCardAtTrickPlace(seat, card);
  // Told to a screen reader here; moveHumanCardToTrick() does not announce the card.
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
  // The keys for the skat go with the pocket: shown with it here and hidden with it in
  // hideSkatPocket().
  input_->showSkatKeys(layout_);
}

void TableWindow::hideSkatPocket() {
  layer_->hidePocket();
  input_->hideSkatKeys();
  refreshFocus();
}

void TableWindow::showSkatCard(int slot, int card) {
  layer_->showSkatCard(slot, card);
  // Card 0 or another slot puts no new card on the table, so the focus is left alone.
  if (slot >= 1 && slot <= 2 && card != 0) refreshFocus();
}

void TableWindow::setSkatMenuRecall(bool recall) { actions_->setSkatRecall(recall); }

void TableWindow::dropIntoPocket(int card) {
  if (!cardPicture(card)) return;
  // A card can be dropped before the pocket shows; it is then built on the spot.
  if (!layer_->pocketBuilt()) buildSkatPocket();
  layer_->dropIntoPocket(card);
  refreshFocus();
}

// --- Kontra ---

void TableWindow::offerKontra(const std::string& caption) {
  // The offer comes first, since the announcement reads the caption from the button.
  kontra_->offer(caption);
  announce(tr("You may say %1").arg(kontraButton_->text()));
}

bool TableWindow::kontraOfferOpen() const { return kontra_->isOpen(); }

void TableWindow::sayKontra() {
  // A closed offer or a refusal by human_ changes nothing and emits nothing.
  if (!kontraOfferOpen() || !human_.sayKontra()) return;
  kontra_->said();
  // The line is made from the state after Kontra was said, so it must follow sayKontra().
  labels_->refreshBidLine(bidLineText(state_));
  emit kontraSaid(state_.kontraState);
}

void TableWindow::closeKontraOffer() { kontra_->close(); }

// --- The human's turn, the bidding markers, the keyboard ---

void TableWindow::setHumanTurn(HumanTurn turn) {
  // The turn is set first; then each card is handled as if it had just been placed, now under the
  // new turn.
  input_->setTurn(turn);
  for (int card = 1; card <= kCardsInDeck; ++card) cardPlaceChanged(card);
}

void TableWindow::setBiddingMarkers(int seat, bool listener) {
  auto* marker = markers_[listener ? 0 : 1];
  // Kept for relayoutTo(), which places the markers again; a seat outside 1 to 4 is stored as 0
  // and hides the marker.
  markerSeat_[listener ? 0 : 1] = seat >= 1 && seat <= 4 ? seat : 0;
  if (seat < 1 || seat > 4) {
    marker->hide();
    return;
  }
  marker->move(biddingMarkerPlace(seat, marker->size()));
  marker->show();
  marker->raise();
  // The other marker is raised last and so lies on top where the two overlap.
  markers_[listener ? 1 : 0]->raise();
}

QPoint TableWindow::biddingMarkerPlace(int seat, QSize marker) const {
  // The namespace is needed: without it the name would find this method and not the function of
  // table_geometry.h.
  return table::biddingMarkerPlace(layout_, seat, marker, surface_->size(), pictures().leftBack.height(),
                                   pictures().back.height());
}

QRect TableWindow::seatLabelRect(int seat) const { return labels_->seatLabelRect(seat); }

void TableWindow::refreshFocus() { input_->refreshFocus(); }

int TableWindow::focusedStop() const { return input_->focusedStop(); }

bool TableWindow::focusMarkShown() const { return input_->focusMarkShown(); }

void TableWindow::setEndOfHandOpen(bool open) {
  // Needed in both places: here it holds back the fans in redrawTable(), and the card input keeps
  // its own copy.
  endOfHandOpen_ = open;
  input_->setEndOfHandOpen(open);
}

void TableWindow::setBiddingKeyHandler(std::function<bool(int key)> handler) {
  input_->setBiddingKeyHandler(std::move(handler));
}

void TableWindow::closeEvent(QCloseEvent* event) {
  // The window never closes itself; the receiver of closeRequested() decides what happens.
  event->ignore();
  emit closeRequested();
}

}  // namespace skat::table
