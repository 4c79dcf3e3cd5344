/*
 * Works the real bidding panel with clicks, keys and scroll steps, and checks the answer it leaves
 * in the game state. Most tests open the panel on a bare state and read the packed answer or the
 * limit from it. Two play a whole deal instead: the driver runs against the headless table, and
 * each human turn takes one queued action that opens the panel with the settings the driver asked
 * for and presses a button. Panel and driver share one GameState, which is how the answer gets
 * back. The actions must therefore be queued before the deal is played, one for each turn.
 */
#include "dialogs/bidding_panel.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>

#include "driver/game_state_actions.h"
#include "players/bid_list.h"
#include "support/driver_harness.h"

namespace skat::dialogs {
namespace {

using test::DriverHarness;

// The three hands and the skat together make up the full deck of 32 cards, so they can be dealt to
// the seats in any arrangement. The strong hand has all four jacks and all four aces, which keeps
// its seat in the bidding.
const char* const kWeak1 = "DK DQ D9 HK HQ H8 SK SQ S8 CK";
const char* const kWeak3 = "DT D8 HT H9 ST S9 CQ C9 C8 C7";
const char* const kStrong = "CJ SJ HJ DJ CA CT HA SA DA H7";
const char* const kSkat = "D7 S7";
constexpr int kAnchorTop = 250;

// The table stand-in with the panel on it, at 640 x 480.
struct PanelOnTable {
  explicit PanelOnTable(GameState& state)
      : actions(state), panel(state, actions, ui::layoutForScreen(640, 480), SKAT_PROGRAM_FOLDER, &table) {
    table.resize(640, 480);
    table.show();
  }
  void open(bool sayer, int bidScroll, bool acceptRow = true) {
    BiddingPanelSetup setup;
    setup.humanIsSayer = sayer;
    setup.bidScroll = bidScroll;
    setup.acceptRowVisible = acceptRow;
    panel.open(setup, kAnchorTop);
  }
  // Copies what the headless table noted when the driver last asked for a panel, so the real one
  // opens as it would in a game.
  void openAsDriverAsked(const HeadlessTable& headless) {
    BiddingPanelSetup setup;
    setup.humanIsSayer = headless.lastPanel.humanIsSayer;
    setup.bidScroll = headless.lastPanel.bidScroll;
    setup.acceptRowVisible = headless.lastPanel.acceptRowVisible;
    setup.acceptButtonCaption = headless.lastPanel.acceptButtonCaption;
    panel.open(setup, kAnchorTop);
  }
  // Selecting first makes the keys replace the old text. The keys arrive one by one, so the panel
  // also reacts to the values on the way: "300" passes through 3 and 30.
  void type(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
  }
  GameStateActions actions;
  QWidget table;
  // Declared last because its constructor uses the actions and the table. It is also destroyed
  // first, while both still exist.
  BiddingPanel panel;
};

// The human's turns in the bidding, played on the real panel.
std::function<void(GameState&)> onPanel(PanelOnTable& p, DriverHarness& h, std::function<void()> act) {
  // The state argument can be ignored, as the panel already works on the harness's state. Panel
  // and harness are captured by reference and must outlive the deal. A failed ASSERT leaves only
  // this action, so the turn then goes unanswered.
  return [&p, &h, act](GameState&) {
    p.openAsDriverAsked(h.table);
    ASSERT_TRUE(p.panel.isOpen());
    act();
  };
}

// One deal takes the human through five turns: an offer of 18 that is held, three offers that are
// refused, and a pass. A refused offer brings the panel up again, which is why each needs its own
// entry in the queue.
TEST(BiddingPanel, IllegalOffersAreRefusedWithTheirTexts) {
  DriverHarness h;
  h.setDeal(4, kWeak1, "", kStrong, kWeak3, kSkat);  // the human says to seat 3 (strong)
  PanelOnTable p(h.state);
  auto offer = [&p] { QTest::mouseClick(p.panel.offerButton(), Qt::LeftButton); };
  // 18 is offered as the scroll bar starts; seat 3 holds.
  h.bids.push_back(onPanel(p, h, offer));
  // 18 again: the scroll bar is moved down from 20.
  h.bids.push_back(onPanel(p, h, [&] {
    // The panel opens at 20, the next bid after 18. Two single steps take it over 19 to 18, since
    // the bar does not snap on the way down.
    EXPECT_EQ(p.panel.bidScrollBar()->value(), 20);
    p.panel.bidScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    p.panel.bidScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(p.panel.bidText()->text(), "18");
    offer();
  }));
  // 132: a legal bid, but above 120.
  h.bids.push_back(onPanel(p, h, [&] {
    p.type(p.panel.bidText(), "132");
    offer();
  }));
  // 19, typed: no such bid.
  h.bids.push_back(onPanel(p, h, [&] {
    EXPECT_EQ(p.panel.bidScrollBar()->value(), 132);  // an offer above 120 keeps the scroll bar
    p.type(p.panel.bidText(), "19");
    EXPECT_EQ(p.panel.bidScrollBar()->value(), 19);
    offer();
  }));
  // Without this pass the driver would ask again and find the queue empty.
  h.bids.push_back(onPanel(p, h, [&] { QTest::mouseClick(p.panel.passButton(), Qt::LeftButton); }));
  h.playDealInPlace();
  const GameState& s = h.state;
  // The expected words come from the loaded text table by number, so a change of wording there
  // does not break the test.
  EXPECT_TRUE(h.logged("label 4: " + s.text(46)));
  EXPECT_TRUE(h.logged("label 4: " + s.text(47)));
  EXPECT_TRUE(h.logged("bubble 4: " + s.text(48) + "20?"));
  EXPECT_EQ(s.bidHistory[1][4], 18);
  EXPECT_EQ(s.declarerSeat, 3);
  EXPECT_FALSE(p.panel.isOpen());
}

// The steps build on each other: each starts from the value the one before left, so their order
// matters. Setting 25 gives 27 when coming from 23, but stays 25 when coming from 27.
TEST(BiddingPanel, ScrollBarSnapsUpToLegalBidsAndTypedValuesAreChecked) {
  GameState state;
  PanelOnTable p(state);
  p.open(true, 22);
  QScrollBar* bar = p.panel.bidScrollBar();
  EXPECT_EQ(bar->value(), 22);
  struct Step {
    std::function<void()> act;
    int expected;
    bool offerEnabled;
  };
  const Step steps[] = {
      {[&] { bar->setValue(23); }, 23, true},
      {[&] { bar->setValue(25); }, 27, true},                                       // up: snaps to the next bid
      {[&] { bar->setValue(25); }, 25, true},                                       // down: stays
      {[&] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); }, 33, true},  // 31 snaps to 33
      {[&] { p.type(p.panel.bidText(), "5"); }, 33, false},                         // below 18: no bid yet
      {[&] { p.type(p.panel.bidText(), "abc"); }, 33, false},                       // no number: nothing typed
      {[&] { p.type(p.panel.bidText(), "44"); }, 44, true},
      {[&] { p.type(p.panel.bidText(), "300"); }, 30, false},  // 30 on the way; 300 is no bid
      {[&] { bar->setValue(192); }, 192, true},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(bar->value(), step.expected) << p.panel.bidText()->text().toStdString();
    // The button is enabled at 25 although that is no bid. Such an offer is refused only after the
    // click, as happens with 19 in the test above.
    EXPECT_EQ(p.panel.offerButton()->isEnabled(), step.offerEnabled) << step.expected;
  }
  EXPECT_EQ(p.panel.bidText()->text(), "192");
  // The last step moved the bar to 192, which replaced the unusable "300" in the text box and
  // enabled the button again.
  QTest::mouseClick(p.panel.offerButton(), Qt::LeftButton);
  EXPECT_EQ(state.bidPanelAnswer, packBidAnswer(192, kBidOffer));
  EXPECT_FALSE(p.panel.isOpen());
}

// A letter counts only in its own language and only while its button is shown: A offers in German
// but does nothing in English, and Y does nothing for the sayer. Escape passes, and Return presses
// Offer or Yes, whichever the side has.
TEST(BiddingPanel, KeysPressTheVisibleButtonsInTheirLanguage) {
  struct Case {
    int language;
    bool sayer;
    int key;
    int action;  // 0: the key does nothing
  };
  const Case cases[] = {
      {0, true, Qt::Key_O, kBidOffer},
      {0, true, Qt::Key_P, kBidPass},
      {0, true, Qt::Key_Y, 0},
      {0, false, Qt::Key_Y, kBidYes},
      {0, false, Qt::Key_O, 0},
      {0, true, Qt::Key_A, 0},
      {1, true, Qt::Key_A, kBidOffer},
      {1, false, Qt::Key_J, kBidYes},
      {1, false, Qt::Key_P, kBidPass},
      {1, true, Qt::Key_O, 0},
      {0, true, Qt::Key_Escape, kBidPass},
      {0, false, Qt::Key_Return, kBidYes},
      {0, true, Qt::Key_Return, kBidOffer},
  };
  for (const Case& c : cases) {
    GameState state;
    state.language = c.language;
    state.bidValue = 20;
    PanelOnTable p(state);
    p.open(c.sayer, 22);
    p.panel.activateWindow();
    // For the sayer, Return is sent to the number box, to show that it also works while a bid is
    // being typed. The other keys go to the panel itself.
    QWidget* focus = c.key == Qt::Key_Return && c.sayer ? static_cast<QWidget*>(p.panel.bidText()) : &p.panel;
    QTest::keyClick(focus, static_cast<Qt::Key>(c.key));
    // The answer carries 22, the value the panel was opened with, and not the 20 in the state;
    // this holds for Yes and Pass as well as for an offer.
    const int expected = c.action == 0 ? 0 : packBidAnswer(22, c.action);
    EXPECT_EQ(state.bidPanelAnswer, expected) << "language " << c.language << ", key " << c.key;
    EXPECT_EQ(p.panel.isOpen(), c.action == 0) << "key " << c.key;
  }
}

TEST(BiddingPanel, AcceptUpToButtonKeepsTheLimitAboveTheBid) {
  struct Case {
    bool sayer;
    int bidValue;
    int limit;
    bool taken;
  };
  const Case cases[] = {
      {false, 24, 24, true},  // the listener may hold the bid it is asked
      {true, 24, 24, false},  // the speaker must go above it
      {true, 24, 27, true},
      {false, 24, 23, false},  // below the bid: nothing happens
  };
  for (const Case& c : cases) {
    GameState state;
    state.bidValue = c.bidValue;
    PanelOnTable p(state);
    // With a bid of 24 the search starts at 26 and finds 27, the value the bid bar opens at.
    p.open(c.sayer, nextValidBid(state, c.bidValue + 2));
    EXPECT_EQ(p.panel.acceptScrollBar()->value(), c.bidValue + 8);
    p.panel.acceptScrollBar()->setValue(c.limit);
    EXPECT_TRUE(p.panel.acceptLabel()->text().startsWith(QString::number(c.limit)));
    QTest::mouseClick(p.panel.acceptButton(), Qt::LeftButton);
    // A limit that is not taken leaves the state at 0 and the panel open, so the player can choose
    // again.
    EXPECT_EQ(state.acceptUpToLimit, c.taken ? c.limit : 0) << c.sayer << " " << c.limit;
    EXPECT_EQ(p.panel.isOpen(), !c.taken);
    // Zero in the accepted cases too: the button hands over a limit, not an answer to the present
    // bid.
    EXPECT_EQ(state.bidPanelAnswer, 0);
  }
}

// The start is the bid plus 8, capped at 192: 33 gives 41 although that is no legal bid, and 190
// gives 192 instead of 198.
TEST(BiddingPanel, TheLimitStartsEightAboveTheBidWithoutSnapping) {
  const std::pair<int, int> cases[] = {{16, 24}, {18, 26}, {20, 28}, {33, 41}, {184, 192}, {190, 192}};
  for (const auto& [bid, start] : cases) {
    GameState state;
    state.bidValue = bid;
    PanelOnTable p(state);
    p.open(true, nextValidBid(state, bid + 2));
    EXPECT_EQ(p.panel.acceptScrollBar()->value(), start) << bid;
    EXPECT_TRUE(p.panel.acceptLabel()->text().startsWith(QString::number(start))) << bid;
  }
}

// In both deals the human holds a weak hand against the strong one, so the other side does not
// give up before the limit of 30 is reached.
TEST(BiddingPanel, AcceptUpToLimitBidsForTheHumanAsHearerAndSayer) {
  for (const bool sayer : {false, true}) {
    DriverHarness h;
    if (sayer) {
      h.setDeal(4, kWeak1, "", kStrong, kWeak3, kSkat);  // the human says to seat 3
    } else {
      h.setDeal(1, kStrong, "", kWeak3, kWeak1, kSkat);  // seat 1 says to the human
    }
    PanelOnTable p(h.state);
    h.bids.push_back(onPanel(p, h, [&] {
      p.panel.acceptScrollBar()->setValue(30);
      EXPECT_EQ(p.panel.acceptScrollBar()->value(), 30);
      QTest::mouseClick(p.panel.acceptButton(), Qt::LeftButton);
    }));
    // Needed once the bidding goes beyond 30: the limit no longer answers for the human, and the
    // panel opens again.
    h.bids.push_back(onPanel(p, h, [&] { QTest::mouseClick(p.panel.passButton(), Qt::LeftButton); }));
    h.playDealInPlace();
    const GameState& s = h.state;
    // Finds the highest value seat 4 bid or held. A held bid is stored with kBidSaidYes added,
    // which is taken off again, so 30 + kBidSaidYes counts as 30. Passes and empty rounds add
    // nothing.
    int highest = 0;
    for (int round = 1; round <= kMaxBidRounds; ++round) {
      const int entry = s.bidHistory[round][4];
      if (entry > kBidSaidYes) highest = std::max(highest, entry - kBidSaidYes);
      if (entry > 0 && entry < kBidPassed) highest = std::max(highest, entry);
    }
    EXPECT_EQ(highest, 30) << (sayer ? "sayer" : "hearer");
    EXPECT_TRUE(h.loggedPrefix("label 4: " + s.text(74)));
  }
}

// The panel is opened a second time without being closed, so it must also take on its new size and
// place while it is showing.
TEST(BiddingPanel, OneRowPanelKeepsItsBottomEdgeAndRoundedShape) {
  GameState state;
  PanelOnTable p(state);
  p.open(true, 20, true);
  const QRect full = p.panel.geometry();
  p.open(false, 20, false);
  const QRect oneRow = p.panel.geometry();
  EXPECT_EQ(full.top(), kAnchorTop);
  // The anchor sets the top of the full panel only. With one row the panel is lower in height and
  // starts further down, so that the bottom edge stays put.
  EXPECT_EQ(oneRow.bottom(), full.bottom());
  EXPECT_LT(oneRow.height(), full.height() / 2);
  EXPECT_LT(oneRow.width(), full.width());  // Yes sits where Offer's text box would be
  // Half of the table's width of 640: the narrower panel is centred anew.
  EXPECT_EQ(oneRow.center().x(), 320);
  EXPECT_FALSE(p.panel.mask().contains(QPoint(0, 0)));  // a corner is cut away
  EXPECT_TRUE(p.panel.mask().contains(QPoint(oneRow.width() / 2, oneRow.height() / 2)));
  EXPECT_FALSE(p.panel.acceptButton()->isVisible());
}

TEST(BiddingPanel, RightClickAsksForTheReviewMenu) {
  GameState state;
  PanelOnTable p(state);
  p.open(true, 20);
  int asked = 0;
  QObject::connect(&p.panel, &BiddingPanel::reviewMenuRequested, [&asked](QPoint) { ++asked; });
  // This point near the left edge is meant to hit the panel itself. The second click lands on a
  // label inside it, which must pass the request on as well.
  QTest::mouseClick(&p.panel, Qt::RightButton, {}, QPoint(5, p.panel.height() / 2));
  QTest::mouseClick(p.panel.acceptLabel(), Qt::RightButton);
  EXPECT_EQ(asked, 2);
  // Asking for the menu is no answer to the bid: the panel stays open and the state untouched.
  EXPECT_TRUE(p.panel.isOpen());
  EXPECT_EQ(state.bidPanelAnswer, 0);
}

}  // namespace
}  // namespace skat::dialogs
