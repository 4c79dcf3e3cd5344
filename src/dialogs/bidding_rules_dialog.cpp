#include "dialogs/bidding_rules_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/option_frame.h"
#include "storage/strength_file.h"
#include "ui/qt_text.h"

namespace skat::dialogs {

namespace {

// The computer players' group speaks the program's language.
struct StrengthWords {
  const char* heading;
  const char* standard;
  const char* expert;
  const char* standardTip;
  const char* expertTip;
  const char* note;
  const char* saveFailed;  // %1: the file
};

constexpr StrengthWords kEnglishStrengthWords{
    "Computer players",
    "Standard",
    "Expert",
    "plays at once, by its rules of thumb",
    "thinks ahead over many possible deals (takes longer)",
    "A change takes effect from the next deal.",
    "The computer players' strength could not be saved in %1.\n\n"
    "The new choice applies until the program ends; the file keeps the old one.",
};

constexpr StrengthWords kGermanStrengthWords{
    "Computerspieler",
    "Standard",
    "Experte",
    "spielt sofort, nach seinen Faustregeln",
    "denkt viele mögliche Verteilungen durch (dauert länger)",
    "Eine Änderung gilt ab dem nächsten Spiel.",
    "Die Spielstärke der Computerspieler konnte nicht in %1 gespeichert werden.\n\n"
    "Die neue Wahl gilt, bis das Programm endet; die Datei behält die alte.",
};

const StrengthWords& strengthWords(int language) {
  return language == 1 ? kGermanStrengthWords : kEnglishStrengthWords;
}

bool sameComputerStrengths(const SeatStrengths& a, const SeatStrengths& b) {
  for (int seat = kFirstComputerSeat; seat <= kLastComputerSeat; ++seat)
    if (a[static_cast<std::size_t>(seat)] != b[static_cast<std::size_t>(seat)]) return false;
  return true;
}

}  // namespace

BiddingRulesChoice biddingRulesOf(const Settings& settings, const SeatStrengths& strengths) {
  BiddingRulesChoice choice;
  choice.ouvertDisplay = std::clamp(settings.ouvertDisplay, 0, 2);
  choice.bidStyle = std::clamp(settings.bidStyle, 0, 2);
  choice.nullEnthusiasm = std::clamp(settings.nullEnthusiasm, 0, 4);
  choice.talkBubbles = settings.talkBubblesOff == 0;
  choice.showAcceptUpTo = (settings.sizeBits & kSizeHideAcceptUpTo) == 0;
  choice.nullOuvertHand69 = (settings.ruleBits & kRuleNullOuvertHand69) != 0;
  choice.spitze = (settings.ruleBits & kRuleSpitzeAllowed) != 0;
  choice.strengths = strengths;
  return choice;
}

void applyBiddingRules(Settings& settings, const BiddingRulesChoice& choice) {
  settings.talkBubblesOff = choice.talkBubbles ? 0 : 1;
  settings.sizeBits = (settings.sizeBits & ~kSizeHideAcceptUpTo) | (choice.showAcceptUpTo ? 0 : kSizeHideAcceptUpTo);
  settings.ruleBits = (settings.ruleBits & ~(kRuleNullOuvertHand69 | kRuleSpitzeAllowed)) |
                      (choice.nullOuvertHand69 ? kRuleNullOuvertHand69 : 0) | (choice.spitze ? kRuleSpitzeAllowed : 0);
  settings.ouvertDisplay = choice.ouvertDisplay;
  settings.bidStyle = choice.bidStyle;
  settings.nullEnthusiasm = choice.nullEnthusiasm;
}

BiddingRulesDialog::BiddingRulesDialog(Settings& settings, SeatStrengths& strengths, const ui::LayoutScale& layout,
                                       QWidget* parent)
    : OptionDialog(settings, true, parent), strengths_(strengths) {
  setWindowTitle(QStringLiteral("Bidding Rules"));
  styleOptionDialog(*this, layout);
  auto* grid = new QGridLayout(this);
  const int gap = std::max(4, font().pixelSize() / 3);
  grid->setSpacing(gap);
  grid->setContentsMargins(gap, gap, gap, gap);

  QVBoxLayout* panel = addOptionPanel(
      *grid, 0, 0,
      QStringLiteral("When you did Ouvert, you can choose when you want your cards to be displayed for all to see :"));
  ouvert_ = addOptionButtons(
      *panel, this,
      {{"Show your cards before the first lead", "When playing Ouvert, show the cards before the first lead"},
       {"Show your cards after the first lead", "When playing Ouvert, show the cards after the first lead"},
       {"Show your cards after the first trick is complete",
        "When playing Ouvert, show the cards after the first trick"}});

  panel = addOptionPanel(
      *grid, 1, 0, QStringLiteral("Your opponent's bidding style can be altered to match your own.    They can be"));
  style_ = addOptionButtons(
      *panel, this,
      {{"conservative", "a careful bidder"}, {"standard", "a wise bidder"}, {"a cowboy", "a crazy bidder"}});

  panel = addOptionPanel(*grid, 2, 0,
                         QStringLiteral("Do you want to show the \"talking bubble\" when each bidder makes a bid?"));
  bubbles_ = addOptionButtons(*panel, this,
                              {{"yes, show the talk bubbles", "yes"}, {"no, don't show the talk bubbles", "no"}});

  panel = addOptionPanel(*grid, 0, 1,
                         QStringLiteral("You can control the enthusiasm with which the computer players bid Null."
                                        "                             Do you want them to bid Null :"));
  null_ = addOptionButtons(*panel, this,
                           {{"very reluctantly", "very reluctantly"},
                            {"reluctantly", "reluctantly"},
                            {"wisely     (standard)", "OK, I'll be serious about this"},
                            {"enthusiastically", "let's go"},
                            {"crazy person", "let me loose"}});

  panel = addOptionPanel(*grid, 1, 1,
                         QStringLiteral("When you are bidding, you can choose to OFFER or ACCEPT up to a certain "
                                        "limit, rather than having to enter a bid each time"));
  acceptUpTo_ = addOptionButtons(
      *panel, this,
      {{"Show 'Accept Up To'  button", "Show the button which allows you to place ACEPT UP TO limits"},
       {"Do not show 'Accept Up To'  button", "Do not show the button which allows you to place ACEPT UP TO limits"}});

  panel = addOptionPanel(*grid, 2, 1, QString());
  null69_ = new QCheckBox(QStringLiteral("Pay 69 points for a Null Hand Ouvert rather than the standard 59?"));
  spitze_ = new QCheckBox(QStringLiteral("Allow the option of Spitze?"));
  panel->addWidget(null69_);
  panel->addWidget(spitze_);

  const StrengthWords& words = strengthWords(settings.language);
  panel = addOptionPanel(*grid, 3, 0, QString::fromUtf8(words.heading));
  auto* seats = new QGridLayout;
  seats->setHorizontalSpacing(gap * 2);
  seats->setVerticalSpacing(1);
  for (int seat = kFirstComputerSeat; seat <= kLastComputerSeat; ++seat) {
    const std::string& stored = settings.playerNames[static_cast<std::size_t>(seat)];
    const int row = seat - kFirstComputerSeat;
    seats->addWidget(new QLabel(stored.empty() ? QString::number(seat) : ui::qt(stored)), row, 0);
    auto* group = new QButtonGroup(this);
    const std::pair<const char*, const char*> captions[] = {{words.standard, words.standardTip},
                                                            {words.expert, words.expertTip}};
    int id = 0;
    for (const auto& [caption, tip] : captions) {
      auto* button = new QRadioButton(QString::fromUtf8(caption));
      button->setToolTip(QString::fromUtf8(tip));
      group->addButton(button, id);
      seats->addWidget(button, row, 1 + id);
      ++id;
    }
    strength_[static_cast<std::size_t>(row)] = group;
  }
  seats->setColumnStretch(3, 1);
  panel->addLayout(seats);
  panel->addWidget(makeOptionNote(QString::fromUtf8(words.note)));

  // "Continue" in the corner beside the computer players.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  continue_->setMinimumWidth(font().pixelSize() * 8);
  buttons->addWidget(continue_, 0, Qt::AlignBottom);
  grid->addLayout(buttons, 3, 1);
  grid->setColumnMinimumWidth(0, font().pixelSize() * 19);
  grid->setColumnMinimumWidth(1, font().pixelSize() * 19);

  showChoice(biddingRulesOf(settings, strengths));
  finishOptionDialog(*this);
}

BiddingRulesChoice BiddingRulesDialog::choice() const {
  BiddingRulesChoice choice;
  choice.ouvertDisplay = checkedIndex(*ouvert_);
  choice.bidStyle = checkedIndex(*style_);
  choice.nullEnthusiasm = checkedIndex(*null_);
  choice.talkBubbles = checkedIndex(*bubbles_) == 0;
  choice.showAcceptUpTo = checkedIndex(*acceptUpTo_) == 0;
  choice.nullOuvertHand69 = null69_->isChecked();
  choice.spitze = spitze_->isChecked();
  choice.strengths = strengths_;  // the human's seat passes through
  for (int seat = kFirstComputerSeat; seat <= kLastComputerSeat; ++seat) {
    const bool expert = checkedIndex(*strength_[static_cast<std::size_t>(seat - kFirstComputerSeat)]) == 1;
    choice.strengths[static_cast<std::size_t>(seat)] = expert ? Strength::Expert : Strength::Standard;
  }
  return choice;
}

void BiddingRulesDialog::showChoice(const BiddingRulesChoice& choice) {
  checkIndex(*ouvert_, choice.ouvertDisplay);
  checkIndex(*style_, choice.bidStyle);
  checkIndex(*null_, choice.nullEnthusiasm);
  checkIndex(*bubbles_, choice.talkBubbles ? 0 : 1);
  checkIndex(*acceptUpTo_, choice.showAcceptUpTo ? 0 : 1);
  null69_->setChecked(choice.nullOuvertHand69);
  spitze_->setChecked(choice.spitze);
  for (int seat = kFirstComputerSeat; seat <= kLastComputerSeat; ++seat)
    checkIndex(strengthButtons(seat), choice.strengths[static_cast<std::size_t>(seat)] == Strength::Expert ? 1 : 0);
}

bool BiddingRulesDialog::store() {
  const BiddingRulesChoice chosen = choice();
  applyBiddingRules(settings_, chosen);
  if (sameComputerStrengths(chosen.strengths, strengths_)) return true;
  strengths_ = chosen.strengths;
  if (!strengthPath_.empty() && !writeStrengthFile(strengthPath_, strengths_)) {
    const StrengthWords& words = strengthWords(settings_.language);
    boxes().tell(this, {NoticeIcon::Warning, ui::utf8(windowTitle()),
                        ui::utf8(QString::fromUtf8(words.saveFailed).arg(ui::qt(strengthPath_)))});
  }
  return true;
}

}  // namespace skat::dialogs
