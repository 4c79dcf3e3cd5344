/*
 * Lets the user change the bidding options and the computer players' strengths. BiddingRulesChoice
 * is the form in between: biddingRulesOf() reads it from the settings, showChoice() puts it on the
 * buttons, choice() reads it back and applyBiddingRules() writes it to the settings. The strengths
 * travel in the same choice but are kept apart from the settings, in their own file, which store()
 * writes only when a computer seat has changed. A button's position in its group is the stored
 * number, so the order of the captions is part of the data.
 */
#include "dialogs/bidding_rules_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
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

// Compares the computer seats only; the human's entry has no buttons here and cannot count as a
// change.
bool sameComputerStrengths(const SeatStrengths& a, const SeatStrengths& b) {
  for (int seat = kFirstComputerSeat; seat <= kLastComputerSeat; ++seat)
    if (a[static_cast<std::size_t>(seat)] != b[static_cast<std::size_t>(seat)]) return false;
  return true;
}

}  // namespace

// Turns stored numbers and bits into values the dialog can show. Clamping gives every group an
// index that has a button: a stored ouvertDisplay of 7 becomes 2, the last of its three.
BiddingRulesChoice biddingRulesOf(const Settings& settings, const SeatStrengths& strengths) {
  BiddingRulesChoice choice;
  choice.ouvertDisplay = std::clamp(settings.ouvertDisplay, 0, 2);
  choice.bidStyle = std::clamp(settings.bidStyle, 0, 2);
  choice.nullEnthusiasm = std::clamp(settings.nullEnthusiasm, 0, 4);
  // The settings store "off" and "hide", the choice holds "on" and "show", so both are turned
  // round here and back again in applyBiddingRules().
  choice.talkBubbles = settings.talkBubblesOff == 0;
  choice.showAcceptUpTo = (settings.sizeBits & kSizeHideAcceptUpTo) == 0;
  choice.nullOuvertHand69 = (settings.ruleBits & kRuleNullOuvertHand69) != 0;
  choice.spitze = (settings.ruleBits & kRuleSpitzeAllowed) != 0;
  choice.strengths = strengths;
  return choice;
}

// Reverse of biddingRulesOf(), except for the strengths, which store() handles.
void applyBiddingRules(Settings& settings, const BiddingRulesChoice& choice) {
  settings.talkBubblesOff = choice.talkBubbles ? 0 : 1;
  // The bit is cleared first and then set if needed, which leaves the other bits of sizeBits as
  // they were. ruleBits is treated the same way with its two bits.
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
  setWindowTitle(tr("Bidding Rules"));
  styleOptionDialog(*this, layout);
  auto* grid = new QGridLayout(this);
  // A third of the font's pixel size, but at least 4: 18 pixels give 6, while 9 would give 3 and
  // is raised to 4.
  const int gap = std::max(4, font().pixelSize() / 3);
  grid->setSpacing(gap);
  grid->setContentsMargins(gap, gap, gap, gap);

  QVBoxLayout* panel = addOptionPanel(
      *grid, 0, 0, tr("When you did Ouvert, you can choose when you want your cards to be displayed for all to see :"));
  // The order of the captions gives the stored value 0, 1 or 2. A new caption in the middle would
  // change the meaning of settings already saved.
  ouvert_ = addOptionButtons(
      *panel, this,
      {{tr("Show your cards before the first lead"), tr("When playing Ouvert, show the cards before the first lead")},
       {tr("Show your cards after the first lead"), tr("When playing Ouvert, show the cards after the first lead")},
       {tr("Show your cards after the first trick is complete"),
        tr("When playing Ouvert, show the cards after the first trick")}});

  panel =
      addOptionPanel(*grid, 1, 0, tr("Your opponent's bidding style can be altered to match your own.    They can be"));
  style_ = addOptionButtons(*panel, this,
                            {{tr("conservative"), tr("a careful bidder")},
                             {tr("standard"), tr("a wise bidder")},
                             {tr("a cowboy"), tr("a crazy bidder")}});

  panel = addOptionPanel(*grid, 2, 0, tr("Do you want to show the \"talking bubble\" when each bidder makes a bid?"));
  // "Yes" comes first, so index 0 means shown; choice() and showChoice() rely on it. The
  // accept-up-to buttons below follow the same order.
  bubbles_ = addOptionButtons(
      *panel, this, {{tr("yes, show the talk bubbles"), tr("yes")}, {tr("no, don't show the talk bubbles"), tr("no")}});

  panel = addOptionPanel(*grid, 0, 1,
                         tr("You can control the enthusiasm with which the computer players bid Null."
                            "                             Do you want them to bid Null :"));
  // Five buttons for the values 0 to 4, matching the clamp in biddingRulesOf().
  null_ = addOptionButtons(*panel, this,
                           {{tr("very reluctantly"), tr("very reluctantly")},
                            {tr("reluctantly"), tr("reluctantly")},
                            {tr("wisely     (standard)"), tr("OK, I'll be serious about this")},
                            {tr("enthusiastically"), tr("let's go")},
                            {tr("crazy person"), tr("let me loose")}});

  panel = addOptionPanel(*grid, 1, 1,
                         tr("When you are bidding, you can choose to OFFER or ACCEPT up to a certain "
                            "limit, rather than having to enter a bid each time"));
  acceptUpTo_ = addOptionButtons(
      *panel, this,
      {{tr("Show 'Accept Up To'  button"), tr("Show the button which allows you to place ACEPT UP TO limits")},
       {tr("Do not show 'Accept Up To'  button"),
        tr("Do not show the button which allows you to place ACEPT UP TO limits")}});

  panel = addOptionPanel(*grid, 2, 1, QString());
  // Created without a parent; adding them to the panel's layout gives them one, which then deletes
  // them.
  null69_ = new QCheckBox(tr("Pay 69 points for a Null Hand Ouvert rather than the standard 59?"));
  spitze_ = new QCheckBox(tr("Allow the option of Spitze?"));
  panel->addWidget(null69_);
  panel->addWidget(spitze_);

  // Fills strength_, so it has to run before showChoice() checks those buttons.
  addStrengthPanel(*grid, settings, gap);
  // "Continue" in the corner beside the computer players.
  addContinueButton(*grid, 3, 1, 1, Qt::AlignBottom);
  grid->setColumnMinimumWidth(0, font().pixelSize() * 19);
  grid->setColumnMinimumWidth(1, font().pixelSize() * 19);

  // Comes after all groups and check boxes exist, since it sets every one of them.
  showChoice(biddingRulesOf(settings, strengths));
  finishOptionDialog(*this);
}

void BiddingRulesDialog::addStrengthPanel(QGridLayout& grid, const Settings& settings, int gap) {
  QVBoxLayout* panel = addOptionPanel(grid, 3, 0, tr("Computer players"));
  auto* seats = new QGridLayout;
  seats->setHorizontalSpacing(gap * 2);
  seats->setVerticalSpacing(1);
  for (int seat = kFirstComputerSeat; seat <= kLastComputerSeat; ++seat) {
    const std::string& stored = settings.playerNames[static_cast<std::size_t>(seat)];
    // strength_ is indexed by this row, counted from the first computer seat, and not by the seat
    // number. choice() subtracts kFirstComputerSeat for the same reason.
    const int row = seat - kFirstComputerSeat;
    // A player without a stored name is shown by the seat number, so the row and its spoken
    // description still name someone.
    const QString name = stored.empty() ? QString::number(seat) : ui::qt(stored);
    seats->addWidget(new QLabel(name), row, 0);
    strength_[static_cast<std::size_t>(row)] = addStrengthButtons(*seats, row, name);
  }
  // Column 0 holds the name and columns 1 and 2 the buttons. The empty column 3 takes the spare
  // width and keeps the buttons close to the names.
  seats->setColumnStretch(3, 1);
  panel->addLayout(seats);
  panel->addWidget(makeOptionNote(tr("A change takes effect from the next deal.")));
}

QButtonGroup* BiddingRulesDialog::addStrengthButtons(QGridLayout& seats, int row, const QString& name) {
  // One group per row. Radio buttons with the same parent exclude each other by default, so
  // without groups a choice for one player would clear the other's.
  auto* group = new QButtonGroup(this);
  const std::pair<QString, QString> captions[] = {
      {tr("Standard"), tr("plays at once, by its rules of thumb")},
      {tr("Expert"), tr("thinks ahead over many possible deals (takes longer)")}};
  int id = 0;
  for (const auto& [caption, tip] : captions) {
    auto* button = new QRadioButton(caption);
    button->setToolTip(tip);
    // The row's player, for a screen reader that reads the button alone.
    button->setAccessibleDescription(tr("How %1 plays: %2").arg(name, tip));
    // The id is the meaning: 0 is Standard, 1 is Expert. choice() tests for 1, and the button's
    // column follows from the id as well.
    group->addButton(button, id);
    seats.addWidget(button, row, 1 + id);
    ++id;
  }
  return group;
}

// Reads the controls without changing anything; the result takes effect only through store().
BiddingRulesChoice BiddingRulesDialog::choice() const {
  BiddingRulesChoice choice;
  choice.ouvertDisplay = checkedIndex(*ouvert_);
  choice.bidStyle = checkedIndex(*style_);
  choice.nullEnthusiasm = checkedIndex(*null_);
  choice.talkBubbles = checkedIndex(*bubbles_) == 0;
  choice.showAcceptUpTo = checkedIndex(*acceptUpTo_) == 0;
  choice.nullOuvertHand69 = null69_->isChecked();
  choice.spitze = spitze_->isChecked();
  // Copying the whole set first gives the human's seat a value, as the loop below overwrites the
  // computer seats only.
  choice.strengths = strengths_;  // the human's seat passes through
  for (int seat = kFirstComputerSeat; seat <= kLastComputerSeat; ++seat) {
    const bool expert = checkedIndex(*strength_[static_cast<std::size_t>(seat - kFirstComputerSeat)]) == 1;
    choice.strengths[static_cast<std::size_t>(seat)] = expert ? Strength::Expert : Strength::Standard;
  }
  return choice;
}

// Mirror of choice(): an option added to one needs the same index or inversion in the other, or
// the dialog would show something else than it stores.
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

// Writes the settings in any case, then the strengths if they differ. A failed file write is
// reported to the user but still returns true, because the new strengths already apply in memory.
bool BiddingRulesDialog::store() {
  const BiddingRulesChoice chosen = choice();
  applyBiddingRules(settings_, chosen);
  // Has to compare before strengths_ is overwritten. Leaving here also avoids a needless file
  // write, and a warning about it, when only other options changed.
  if (sameComputerStrengths(chosen.strengths, strengths_)) return true;
  strengths_ = chosen.strengths;
  // With an empty path the strengths are kept in memory only, and no warning appears.
  if (!strengthPath_.empty() && !writeStrengthFile(strengthPath_, strengths_)) {
    boxes().tell(this, {NoticeIcon::Warning, ui::utf8(windowTitle()),
                        ui::utf8(tr("The computer players' strength could not be saved in %1.\n\n"
                                    "The new choice applies until the program ends; the file keeps the old one.")
                                     .arg(ui::qt(strengthPath_)))});
  }
  return true;
}

}  // namespace skat::dialogs
