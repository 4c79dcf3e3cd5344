#include "dialogs/bidding_rules_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/option_frame.h"

namespace skat::dialogs {

BiddingRulesChoice biddingRulesOf(const Settings& settings) {
  BiddingRulesChoice choice;
  choice.ouvertDisplay = std::clamp(settings.ouvertDisplay, 0, 2);
  choice.bidStyle = std::clamp(settings.bidStyle, 0, 2);
  choice.nullEnthusiasm = std::clamp(settings.nullEnthusiasm, 0, 4);
  choice.talkBubbles = settings.talkBubblesOff == 0;
  choice.showAcceptUpTo = (settings.sizeBits & kSizeHideAcceptUpTo) == 0;
  choice.nullOuvertHand69 = (settings.ruleBits & kRuleNullOuvertHand69) != 0;
  choice.spitze = (settings.ruleBits & kRuleSpitzeAllowed) != 0;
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

BiddingRulesDialog::BiddingRulesDialog(Settings& settings, const ui::LayoutScale& layout, QWidget* parent)
    : OptionDialog(settings, true, parent) {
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
                         QStringLiteral("You can control the enthusiasm with which the computer players bid Null.  "
                                        "Do you want them to bid Null :"));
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

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  continue_->setMinimumWidth(font().pixelSize() * 8);
  buttons->addWidget(continue_);
  grid->addLayout(buttons, 3, 0, 1, 2);
  grid->setColumnMinimumWidth(0, font().pixelSize() * 19);
  grid->setColumnMinimumWidth(1, font().pixelSize() * 19);

  showChoice(biddingRulesOf(settings));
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
}

bool BiddingRulesDialog::store() {
  applyBiddingRules(settings_, choice());
  return true;
}

}  // namespace skat::dialogs
