/*
 * Lets the declarer pick a game and its announcements, shows what the choice would score, and
 * hands the result to the HumanActions port. A click on an option or a box first brings the other
 * boxes into agreement, then rebuilds the score text from the boxes as they now stand. OK turns
 * the option and the ticked boxes into a trump suit and flag bits, and declares them before the
 * dialog is accepted. The game state is only read here; what changes goes through the port. An
 * option's number is its button id and its place in the tables, and for the suits that number plus
 * one is the suit.
 */
#include "dialogs/declaration_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "dialogs/button_keys.h"
#include "rules/card_names.h"
#include "rules/game_value.h"
#include "rules/text_ids.h"
#include "ui/card_pictures.h"
#include "ui/design_pixels.h"
#include "ui/program_fonts.h"
#include "ui/qt_text.h"

namespace skat::dialogs {
namespace {

using ui::DesignRect;
// The dialog's place on the table and its inside, in design twips: high
// enough for the Spitze box at the bottom.
constexpr DesignRect kDialog{1095, 1485, 5265, 4620};
// Only the left and top are used: the heading label sizes itself to its text.
constexpr DesignRect kHeading{240, 120, 3000, 300};
constexpr int kOptionLeft = 600;
// Indexed by option number, so the order must stay that of kOptionDiamonds to kOptionNull.
constexpr std::array<DesignRect, kGameOptions> kOptions{{
    {kOptionLeft, 600, 1335, 255},
    {kOptionLeft, 960, 1335, 255},
    {kOptionLeft, 1320, 1335, 255},
    {kOptionLeft, 1680, 1335, 255},
    {kOptionLeft, 2040, 1572, 255},
    {kOptionLeft, 2400, 1572, 255},
}};
// Indexed by Announcement, as are the three box tables below.
constexpr std::array<DesignRect, kBoxes> kBoxPlaces{{
    {kOptionLeft, 3120, 1692, 255},
    {kOptionLeft, 3480, 1572, 255},
    {kOptionLeft, 3840, 2055, 255},
    {kOptionLeft, 4200, 2055, 255},
}};
constexpr DesignRect kOkButton{3120, 840, 855, 375};
// The score label has only a corner, no size, because it is fitted to its text after every change.
constexpr int kScoreLeft = 2640;
constexpr int kIndicatorTwips = 180;
constexpr int kScoreTop = 1560;

// Screen widths (pixels) up to which each smaller symbol set is taken.
constexpr int kSymbolWidths[] = {700, 900, 1100, 1400};

// The fixed Null values.
constexpr int kNullValue = 23;
constexpr int kNullHandValue = 35;
constexpr int kNullOuvertValue = 46;
constexpr int kNullOuvertHandValue = 59;
// Replaces the 59 when ruleBits has kRuleNullOuvertHand69 set; the other three Null values do not
// depend on the rules.
constexpr int kNullOuvertHandValue69 = 69;

// Schwarz carries the Schneider bit as well, so a declared Schwarz cannot lack it. Ouvert carries
// only its own bit, because Null can be played Ouvert without the other two; for a trump game
// okClicked() ticks them first.
constexpr int kAnnouncementBits[kBoxes] = {kFlagOuvert, kFlagSchneider, kFlagSchneider | kFlagSchwarz, kFlagSpitze};

// QT_TRANSLATE_NOOP only marks the text for translation; the constructor's tr() looks it up, so
// the context here must remain the full class name. The null entries are never passed to tr(),
// since the suits build their tip from the suit name.
const char* const kOptionTips[kGameOptions] = {nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,  // the suits: "<suit> are trumps"
                                               QT_TRANSLATE_NOOP("skat::dialogs::DeclarationDialog", "Grand"),
                                               QT_TRANSLATE_NOOP("skat::dialogs::DeclarationDialog", "Null")};
const char* const kBoxCaptions[kBoxes] = {QT_TRANSLATE_NOOP("skat::dialogs::DeclarationDialog", "Ouvert"),
                                          QT_TRANSLATE_NOOP("skat::dialogs::DeclarationDialog", "Schneider"),
                                          QT_TRANSLATE_NOOP("skat::dialogs::DeclarationDialog", "Schwarz"),
                                          QT_TRANSLATE_NOOP("skat::dialogs::DeclarationDialog", "Spitze")};
const char* const kBoxTips[kBoxes] = {
    QT_TRANSLATE_NOOP("skat::dialogs::DeclarationDialog", "tick to play Ouvert"),
    QT_TRANSLATE_NOOP("skat::dialogs::DeclarationDialog", "tick to play Schneider"),
    QT_TRANSLATE_NOOP("skat::dialogs::DeclarationDialog", "tick to play Schwarz"),
    QT_TRANSLATE_NOOP("skat::dialogs::DeclarationDialog",
                      "tick to play Spitze - you must win the last trick with the lowest trump")};

// The number is padded to three places, so 23 and 120 end in the same column of the fixed-width
// font.
QString valueLine(const QString& caption, int value) { return caption + QString::asprintf("%3d ", value); }

}  // namespace

// Each limit is inclusive: 900 pixels still takes the second size, 901 the third. The index is
// cast straight to StandardSize, so the limits must stay in step with the first values of that
// enum.
ui::StandardSize symbolSizeForWidth(int widthPixels) {
  for (int i = 0; i < 4; ++i)
    if (widthPixels <= kSymbolWidths[i]) return static_cast<ui::StandardSize>(i);
  return ui::StandardSize::S1600x1200;
}

// Builds the heading and up to three value rows. With no option chosen only the heading comes
// back. Null has a single fixed value and notes nothing through the port; a suit game or Grand is
// calculated and its values are noted on every call, so this is more than a formatting function.
QString gameScoreText(const GameState& state, HumanActions& actions, int option,
                      const std::array<bool, kBoxes>& ticked) {
  QString text = QCoreApplication::translate("skat::dialogs::DeclarationDialog", " Successful Game Scores ") + "\n\n";
  // The captions are padded to one width: the values stand in a column.
  const QString standard = QCoreApplication::translate("skat::dialogs::DeclarationDialog", "  standard             ");
  // Every ticked box, Spitze included, raises the shown values by one step. With a value of 20 and
  // a next value of 30 the step is 10, so one ticked Spitze shows 30 as standard and 40 for
  // achieved Schneider.
  int c = 0;
  for (bool box : ticked) c += box ? 1 : 0;
  const bool hand = (state.gameFlags & kFlagHand) != 0;
  if (option == kOptionNull) {
    int value = hand ? kNullHandValue : kNullValue;
    if (ticked[kBoxOuvert]) {
      // With Ouvert ticked, a game without Hand is 46 whatever the rules say; with Hand it is 59,
      // or 69 under the rule bit.
      value = !hand                                           ? kNullOuvertValue
              : (state.ruleBits & kRuleNullOuvertHand69) != 0 ? kNullOuvertHandValue69
                                                              : kNullOuvertHandValue;
    }
    // The two line ends stand for the Schneider and Schwarz rows, so the text has as many lines as
    // that of a trump game.
    return text + valueLine(standard, value) + "\n\n";
  }
  if (option < 0 || option > kOptionGrand) return text;
  const GameValue v =
      calcGameValue(state, state.declarerSeat, !hand, option + 1, !hand, (state.gameFlags & kFlagSchneider) != 0,
                    (state.gameFlags & kFlagSchwarz) != 0, state.bidValue);
  // The values are noted as calculated, before the steps for the ticked boxes are added.
  actions.noteGameValues(v.nextValue, v.secondValue);
  const int step = v.nextValue - v.value;
  // A row below the announced level is left out, as it could no longer win the game. Its line end
  // is still written, so the Schwarz row keeps its place: with Schwarz ticked, two empty rows
  // stand above it.
  if (!ticked[kBoxSchneider] && !ticked[kBoxSchwarz]) text += valueLine(standard, v.value + c * step);
  if (!ticked[kBoxSchwarz]) {
    text += "\n" + valueLine(QCoreApplication::translate("skat::dialogs::DeclarationDialog", "  achieved Schneider   "),
                             v.nextValue + c * step);
  } else {
    text += "\n";
  }
  text += "\n" + valueLine(QCoreApplication::translate("skat::dialogs::DeclarationDialog", "  achieved Schwartz    "),
                           v.secondValue + c * step);
  return text;
}

DeclarationDialog::DeclarationDialog(const GameState& state, HumanActions& actions, const ui::LayoutScale& layout,
                                     const std::string& programFolder, QWidget* table)
    : QDialog(table, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      actions_(actions),
      layout_(layout) {
  enterPressesFocusedButton(*this);
  setWindowTitle(tr("What is your bid?"));
  setModal(true);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0, 255, 255));
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  const QFont font = ui::programFont(ui::FontFace::Arial, layout.fontPixels(8.25, layout.scaleX), {true});
  setFont(font);
  const QRect place = ui::pixelRect(layout, kDialog);
  setFixedSize(place.size());
  // The dialog is a window of its own, so its place on the table has to be turned into screen
  // coordinates.
  if (table) move(table->mapToGlobal(place.topLeft()));

  auto* heading = new QLabel(tr("Choose the bid --"), this);
  heading->setFont(ui::programFont(ui::FontFace::Arial, layout.fontPixels(11.25, layout.scaleX), {true, true}));
  heading->move(layout.x(kHeading.left), layout.y(kHeading.top));
  heading->adjustSize();

  // The suit symbols of the sheet the screen's width chooses.
  const ui::CardPictures pictures = ui::loadCardPictures(programFolder, symbolSizeForWidth(layout.widthPixels()),
                                                         ui::CardSizeOption::Standard, state.cardFaces);

  // Option and box indicators grow with the screen as their captions do.
  setStyleSheet(QString("QRadioButton::indicator, QCheckBox::indicator { width: %1px; height: %1px; }")
                    .arg(std::max(13, layout.y(kIndicatorTwips))));

  group_ = new QButtonGroup(this);
  group_->setExclusive(true);
  for (int i = 0; i < kGameOptions; ++i) {
    auto* option = new QRadioButton(this);
    option->setGeometry(ui::pixelRect(layout, kOptions[static_cast<std::size_t>(i)]));
    option->setStyleSheet("QRadioButton { color: rgb(128,0,0); }");
    // A suit's tip names it as the bid line does ("diamonds are trumps").
    option->setToolTip(i < 4 ? tr("%1 are trumps").arg(ui::qt(suitName(state, i + 1))) : tr(kOptionTips[i]));
    option->setText(i < 4 ? ui::qt(suitCaption(state, i + 1)) : (i == kOptionGrand ? tr("Grand") : tr("Null")));
    // The id is the option number, which makes checkedId() the chosen option, or -1 while none is
    // checked.
    group_->addButton(option, i);
    options_[static_cast<std::size_t>(i)] = option;
    if (i < 4) {
      // The symbols are counted by suit, 1 to 4, so entry 0 of symbols_ stays null.
      const QImage& symbol = pictures.dialogSymbols[static_cast<std::size_t>(i + 1)];
      auto* picture = new QLabel(this);
      // A symbol that could not be loaded gives a label of size 0, and the option works without
      // its picture.
      const int size = symbol.isNull() ? 0 : symbol.width();
      picture->setPixmap(QPixmap::fromImage(ui::withTransparency(symbol, ui::kCardMaskColour)));
      // Starts two symbol widths left of the option, which leaves a gap of one width: for an
      // option at 100 and a 32 pixel symbol it covers 36 to 68. Vertically it is centred on the
      // option, even when it is the taller of the two.
      picture->setGeometry(option->x() - 2 * size, option->y() + (option->height() - size) / 2, size, size);
      symbols_[static_cast<std::size_t>(i + 1)] = picture;
    }
  }
  connect(group_, &QButtonGroup::idClicked, this, [this](int id) { optionClicked(id); });

  for (int i = 0; i < kBoxes; ++i) {
    auto* box = new QCheckBox(tr(kBoxCaptions[i]), this);
    box->setGeometry(ui::pixelRect(layout, kBoxPlaces[static_cast<std::size_t>(i)]));
    box->setToolTip(tr(kBoxTips[i]));
    boxes_[static_cast<std::size_t>(i)] = box;
    // The clicked signal comes from the player only, not from setChecked(), so the handlers can
    // tick and untick other boxes without calling each other.
    connect(box, &QCheckBox::clicked, this, [this, i] { boxClicked(i); });
  }
  boxes_[kBoxSpitze]->setVisible(spitzeAllowed());
  // Ouvert opens later: with Null, with any trump game played from the hand, or once Schneider or
  // Schwarz is ticked.
  boxes_[kBoxOuvert]->setEnabled(false);
  // Schneider and Schwarz can be announced only in a hand game; without Hand no later click
  // enables them.
  boxes_[kBoxSchneider]->setEnabled(handGame());
  boxes_[kBoxSchwarz]->setEnabled(handGame());

  ok_ = new QPushButton(tr("&OK"), this);
  ok_->setGeometry(ui::pixelRect(layout, kOkButton));
  ok_->setDefault(true);
  ok_->setAutoDefault(true);
  ok_->setEnabled(false);
  ok_->setToolTip(tr("Choose a game first"));
  connect(ok_, &QPushButton::clicked, this, [this] { okClicked(); });

  score_ = new QLabel(this);
  score_->setFont(ui::programFont(ui::FontFace::CourierNew, layout.fontPixels(6, layout.scaleX), {false, true}));
  score_->setStyleSheet("QLabel { color: rgb(0,0,255); background: transparent; border: 1px solid black; }");
  score_->move(layout.x(kScoreLeft), layout.y(kScoreTop));
  showGameScore();
}

int DeclarationDialog::chosenOption() const { return group_->checkedId(); }

// Fits the boxes to the new game in three cases: Null allows Ouvert alone, a trump game with the
// skat allows Spitze alone, and a hand game with trumps allows all four. Ticks that are no longer
// allowed are removed, so they count neither in the score nor in the declaration.
void DeclarationDialog::optionClicked(int index) {
  auto untickAndDisable = [this](int box) {
    boxes_[static_cast<std::size_t>(box)]->setChecked(false);
    boxes_[static_cast<std::size_t>(box)]->setEnabled(false);
  };
  if (index == kOptionNull) {
    untickAndDisable(kBoxSchneider);
    untickAndDisable(kBoxSchwarz);
    untickAndDisable(kBoxSpitze);
    boxes_[kBoxOuvert]->setEnabled(true);
  } else if (!handGame()) {
    untickAndDisable(kBoxOuvert);
    boxes_[kBoxSpitze]->setEnabled(true);  // Spitze is open to a game with the skat too
  } else {
    for (QCheckBox* box : boxes_) box->setEnabled(true);
    if (boxes_[kBoxSchwarz]->isChecked()) boxes_[kBoxSchneider]->setChecked(true);
    // An Ouvert tick may come over from Null, where it stands alone; in a trump game it brings
    // Schneider and Schwarz with it.
    if (boxes_[kBoxOuvert]->isChecked()) {
      boxes_[kBoxSchneider]->setChecked(true);
      boxes_[kBoxSchwarz]->setChecked(true);
    }
  }
  ok_->setEnabled(true);
  ok_->setToolTip({});
  showGameScore();
}

// Keeps the chain Ouvert, Schwarz, Schneider whole in trump games: ticking one also ticks those it
// implies. Unticking any of the three clears them all. Spitze, and Ouvert in a Null game, change
// nothing else.
void DeclarationDialog::boxClicked(int index) {
  const bool ticked = boxes_[static_cast<std::size_t>(index)]->isChecked();
  if (index == kBoxOuvert && chosenOption() != kOptionNull) {
    boxes_[kBoxSchneider]->setChecked(ticked);
    boxes_[kBoxSchwarz]->setChecked(ticked);
  }
  if (index == kBoxSchneider || index == kBoxSchwarz) {
    if (ticked) {
      boxes_[kBoxOuvert]->setEnabled(true);
      boxes_[kBoxSchneider]->setChecked(true);
    } else {
      boxes_[kBoxOuvert]->setChecked(false);
      boxes_[kBoxSchneider]->setChecked(false);
      boxes_[kBoxSchwarz]->setChecked(false);
    }
  }
  showGameScore();
}

// Must run after the boxes have been adjusted, as it reads their ticks afresh. The label is fitted
// again because the number of lines varies with the choice.
void DeclarationDialog::showGameScore() {
  std::array<bool, kBoxes> ticked{};
  for (std::size_t i = 0; i < ticked.size(); ++i) ticked[i] = boxes_[i]->isChecked();
  score_->setText(gameScoreText(state_, actions_, chosenOption(), ticked));
  score_->adjustSize();
}

bool DeclarationDialog::holds(int rank, int suit) const {
  for (int slot = 1; slot <= kSlots; ++slot)
    if (state_.handRank[slot][state_.declarerSeat] == rank && state_.handSuit[slot][state_.declarerSeat] == suit)
      return true;
  return false;
}

// Spitze needs the lowest trump: the seven of the trump suit, or the jack of diamonds in Grand. If
// the declarer holds it, this returns true without a word; otherwise the player is asked and the
// answer decides.
bool DeclarationDialog::spitzeAccepted(int trumpSuit) {
  QString question;
  if (trumpSuit >= kDiamonds && trumpSuit <= kClubs) {
    if (holds(kSeven, trumpSuit)) return true;
    // In English the suit's plain name, whatever the card faces.
    const std::string suit =
        state_.language == 1 ? suitName(state_, trumpSuit) : state_.text(kTextSuitNames + trumpSuit - 1);
    question = ui::qt(state_.text(kTextSpitzeSuit) + suit + ")!!!!");
  } else {
    if (holds(kJack, kDiamonds)) return true;
    const bool traditional = state_.cardFaces == 2;
    if (state_.language == 1) {
      question = ui::qt(state_.text(traditional ? kTextSpitzeGrandTraditional : kTextSpitzeGrand) + " !!!!");
    } else {
      question = ui::qt(state_.text(kTextSpitzeGrand) + state_.text(kTextJack) + " " + state_.text(kTextOf) + " " +
                        suitCaption(state_, kDiamonds) + ")!!!!");
    }
  }
  const QString title = ui::qt(state_.text(kTextSpitzeTitle));
  return messageBoxes_->ask(this, {NoticeIcon::Warning, title.toStdString(), question.toStdString()},
                            AskButtons::YesNo);
}

// Nothing is declared until all checks have passed, so a refused Spitze can return to the open
// dialog.
void DeclarationDialog::okClicked() {
  const int option = chosenOption();
  if (option < 0) return;  // OK is disabled until a game is chosen
  const bool null = option == kOptionNull;
  if (boxes_[kBoxOuvert]->isChecked() && !null) {
    boxes_[kBoxSchneider]->setChecked(true);
    boxes_[kBoxSchwarz]->setChecked(true);
  }
  int trumpSuit = 0;
  int kind = kKindSuit;
  // Options 0 to 3 become suits 1 to 4; Null keeps trump suit 0 and is told apart by its kind.
  if (option <= kOptionDiamonds + 3) {
    trumpSuit = option + 1;
  } else if (option == kOptionGrand) {
    trumpSuit = kGameGrand;
    kind = kKindGrand;
  } else {
    kind = boxes_[kBoxOuvert]->isChecked() ? kKindNullOuvert : kKindNull;
  }
  // The box is unticked before the check below, so a Null game goes on without the Spitze
  // question.
  if (null && boxes_[kBoxSpitze]->isChecked()) {
    const QString text = tr("I'm sorry, you cannot have Spitze with Null.  I have removed the Spitze.");
    messageBoxes_->tell(this, {NoticeIcon::Information, tr("No problems").toStdString(), text.toStdString()});
    boxes_[kBoxSpitze]->setChecked(false);
  }
  if (boxes_[kBoxSpitze]->isChecked() && !spitzeAccepted(trumpSuit)) {
    actions_.withdrawTrumpSuit();
    showGameScore();
    return;  // the dialog stays open for a new choice
  }
  // Only the Hand bit survives from the old flags; kind and announcements are set anew, so nothing
  // is left over from an earlier choice.
  int flags = (state_.gameFlags & kFlagHand) | kind;
  for (int i = 0; i < kBoxes; ++i)
    if (boxes_[static_cast<std::size_t>(i)]->isChecked()) flags |= kAnnouncementBits[i];
  // Declared before accept(), so the game is in place when exec() returns to the table.
  actions_.declare(trumpSuit, flags);
  accept();
}

void DeclarationDialog::closeForRequest() {
  actions_.leaveDeclarationForRequest();
  // Set before done(), so that closeEvent() lets a resulting close through. done() is called
  // directly because reject() is overridden to do nothing.
  closingForRequest_ = true;
  done(QDialog::Rejected);
}

void DeclarationDialog::closeEvent(QCloseEvent* event) {
  if (closingForRequest_ || result() == QDialog::Accepted) {
    QDialog::closeEvent(event);
    return;
  }
  event->ignore();  // only OK leaves the dialog
}

// A right click is passed on as a signal with its screen position and goes no further; other
// buttons get the usual handling.
void DeclarationDialog::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    emit reviewMenuRequested(event->globalPosition().toPoint());
    return;
  }
  QDialog::mouseReleaseEvent(event);
}

}  // namespace skat::dialogs
