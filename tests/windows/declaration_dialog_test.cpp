/*
 * Drives the real declaration dialog with mouse and keyboard and checks its boxes, its score text
 * and what it writes into the game state. Most tests build a state with declarerState, wrap it in
 * Dialog, which shows the window without blocking, and play a short script of clicks on it. The
 * state is shared by reference, so it must be set up before the dialog is made and can be read
 * after OK. The last two tests run the dialog with exec() instead, and have to queue their input
 * on a timer beforehand.
 */
#include "dialogs/declaration_dialog.h"
#include "driver/game_state_actions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <string>

#include "dialog_test_support.h"
#include "rules/game_value.h"
#include "support/driver_harness.h"
#include "support/hand_builder.h"

namespace skat::dialogs {
namespace {

// The seven of clubs is missing too, so Spitze leads to a question at clubs, spades and Grand
// alike.
const char* const kHand = "CJ SJ CA CT CK C9 HA HT SA D8";  // no seven of spades, no jack of diamonds
const char* const kSkatCards = "D7 S7";

// A state in which the human has won the bidding at 18 and has not yet named a game. Playing Hand
// is set only through kFlagHand, and the dialog has to keep that bit when it adds its own.
GameState declarerState(bool hand, int ruleBits = kRuleToolTips | kRuleSpitzeAllowed) {
  GameState state;
  state.textTable = loadTextTable(SKAT_PROGRAM_FOLDER "33.crd").table;
  state.declarerSeat = kHumanSeat;
  state.bidValue = 18;
  state.ruleBits = ruleBits;
  state.gameFlags = hand ? kFlagHand : 0;
  test::setHand(state, kHumanSeat, kHand);
  test::setHand(state, kSkatHolder, kSkatCards);
  return state;
}

// Keeps a reference to the caller's state, so the state must outlive it. It uses show() and not
// exec(), so the test goes on and can send its clicks directly.
struct Dialog {
  explicit Dialog(GameState& state)
      : actions(state), dialog(state, actions, ui::layoutForScreen(640, 480), SKAT_PROGRAM_FOLDER, nullptr) {
    dialog.show();
  }
  // "o3" clicks option 3, "b1" box 1.
  void click(const std::string& actions) {
    // Each action takes three characters: letter, digit and space. "o5 b0 o1" has 8, so i is 0, 3
    // and 6, and the last digit is read at 7. Comparing i + 1 with the size also makes an empty
    // script do nothing, where size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < actions.size(); i += 3) {
      const int index = actions[i + 1] - '0';
      QAbstractButton* button = actions[i] == 'o' ? static_cast<QAbstractButton*>(dialog.option(index))
                                                  : static_cast<QAbstractButton*>(dialog.box(index));
      // Radio buttons and check boxes react only on their indicator and caption, so the middle of
      // a wide one could miss. Four pixels from the left edge hits the indicator.
      QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }
  }
  // Per box (Ouvert, Schneider, Schwarz, Spitze): x ticked, e enabled, d disabled.
  std::string boxes() const {
    std::string out;
    for (int i = 0; i < kBoxes; ++i) {
      const QCheckBox* b = dialog.box(i);
      // A capital X means ticked but disabled. It stands in none of the expected strings, so a box
      // left ticked after it was closed fails the comparison.
      out += b->isChecked() ? (b->isEnabled() ? 'x' : 'X') : (b->isEnabled() ? 'e' : 'd');
    }
    return out;
  }
  GameStateActions actions;
  DeclarationDialog dialog;
};

TEST(DeclarationDialog, BoxesAreEnabledByGameAndAnnouncement) {
  struct Case {
    bool hand;
    const char* clicks;
    const char* boxes;
  };
  // The letters stand in the order of the boxes, so "exxe" is Ouvert open, Schneider and Schwarz
  // ticked, Spitze open. Before a game is chosen, Ouvert stays closed even in a Hand game
  // ("deee"); choosing clubs or ticking Schwarz opens it.
  const Case cases[] = {
      {false, "", "ddde"},         {false, "o1", "ddde"},  // hearts with the skat: no announcements but Spitze
      {false, "o5", "eddd"},                               // Null: Ouvert only
      {false, "o5 b0", "xddd"},                            // Null Ouvert
      {false, "o5 b0 o1", "ddde"},                         // back to hearts: Ouvert gone, Spitze open again
      {true, "", "deee"},          {true, "o3", "eeee"},
      {true, "o3 b2", "exxe"},     // Schwarz brings Schneider and opens Ouvert
      {true, "o3 b0", "xxxe"},     // Ouvert brings Schneider and Schwarz
      {true, "o3 b0 b1", "eeee"},  // unticking Schneider unticks all three
      {true, "o5 b0", "xddd"},     // Null Ouvert Hand
      {true, "o5 b0 o4", "xxxe"},  // then Grand: Ouvert Grand, Schneider and Schwarz with it
      {true, "b2", "exxe"},        // an announcement before the game
      {true, "o3 b1 o5", "eddd"},  // Null takes the announcements back (Ouvert needs its own tick)
  };
  // A new state and dialog for each case, so no tick is carried over from the one before.
  for (const Case& c : cases) {
    GameState state = declarerState(c.hand);
    Dialog d(state);
    d.click(c.clicks);
    EXPECT_EQ(d.boxes(), c.boxes) << (c.hand ? "Hand " : "") << "\"" << c.clicks << "\"";
  }
}

// Without a mouse: the arrows walk the games, Space chooses, Tab goes on to
// the boxes, Enter is OK.
TEST(DeclarationDialog, TheKeyboardChoosesTheGameAndAnnouncementsAndEnterIsOk) {
  // It has to be a Hand game: otherwise the Schneider box is disabled and Tab would pass it by.
  GameState state = declarerState(true);
  Dialog d(state);
  d.dialog.activateWindow();
  QApplication::setActiveWindow(&d.dialog);
  // Looks up the focused widget at each press, so every key goes to where the one before it moved
  // the focus.
  auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
  ASSERT_EQ(QApplication::focusWidget(), d.dialog.option(kOptionDiamonds));
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), d.dialog.option(2));
  EXPECT_FALSE(d.dialog.okButton()->isEnabled());  // nothing chosen by walking alone
  key(Qt::Key_Space);
  EXPECT_TRUE(d.dialog.option(2)->isChecked());
  key(Qt::Key_Down);  // from a chosen game the arrows choose as they go
  EXPECT_TRUE(d.dialog.option(3)->isChecked());
  // The limit of 12 turns a box that Tab can't reach into a failure at the next line instead of an
  // endless loop.
  for (int i = 0; i < 12 && QApplication::focusWidget() != d.dialog.box(kBoxSchneider); ++i) key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), d.dialog.box(kBoxSchneider));
  key(Qt::Key_Space);
  EXPECT_TRUE(d.dialog.box(kBoxSchneider)->isChecked());
  key(Qt::Key_Return);
  EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
  // Option 3 is clubs and gives trump suit 4: for the suits the option is one less than the number
  // stored.
  EXPECT_EQ(state.trumpSuit, 4);
  EXPECT_NE(state.gameFlags & kFlagSchneider, 0);
}

TEST(DeclarationDialog, SpitzeBoxOnlyWhenTheRulesAllowIt) {
  GameState state = declarerState(true, kRuleToolTips);
  Dialog d(state);
  // isVisible() would also be false if the whole dialog were hidden, so the Schwarz box is checked
  // next to show that only this one is gone.
  EXPECT_FALSE(d.dialog.box(kBoxSpitze)->isVisible());
  EXPECT_TRUE(d.dialog.box(kBoxSchwarz)->isVisible());
}

// One score line as the dialog writes it: the number is padded to three places and followed by a
// space, so 23 becomes " 23 ".
QString line(const char* caption, int value) { return caption + QString::asprintf("%3d ", value); }

TEST(DeclarationDialog, ValueLinesFollowTheGameValue) {
  const QString heading = " Successful Game Scores \n\n";
  struct Case {
    bool hand;
    int ruleBits;
    const char* clicks;
    int gameType;  // 0: a Null game with the fixed value below
    int nullValue;
    // How many steps the ticked boxes add to each line: Schneider one, Schwarz two because it
    // brings Schneider, Ouvert three because it brings both, and Spitze one.
    int c;
    // Announcing Schneider removes the standard line, and announcing Schwarz removes the Schneider
    // line as well, as those results would no longer win the game.
    int lines;  // 3 all, 2 without standard, 1 only Schwarz
  };
  const Case cases[] = {
      {false, 0, "o1", 2, 0, 0, 3},
      {false, 0, "o3", 4, 0, 0, 3},
      {true, 0, "o3 b2", 4, 0, 2, 1},
      {true, 0, "o2 b1", 3, 0, 1, 2},
      {true, 0, "o4 b0", 5, 0, 3, 1},
      {false, kRuleSpitzeAllowed, "o3 b3", 4, 0, 1, 3},
      {false, 0, "o5", 0, 23, 0, 0},
      {true, 0, "o5", 0, 35, 0, 0},
      {false, 0, "o5 b0", 0, 46, 0, 0},
      {true, 0, "o5 b0", 0, 59, 0, 0},
      {true, kRuleNullOuvertHand69, "o5 b0", 0, 69, 0, 0},
  };
  for (const Case& c : cases) {
    GameState state = declarerState(c.hand, c.ruleBits);
    Dialog d(state);
    d.click(c.clicks);
    QString expected = heading;
    if (c.gameType == 0) {
      // Null has one fixed value and no Schneider or Schwarz, but the line breaks of the two
      // missing lines stay.
      expected += line("  standard             ", c.nullValue) + "\n\n";
    } else {
      // The 18 is the bid set in declarerState. The ticked announcements are not part of this
      // result; they are added below as c steps.
      const GameValue v = calcGameValue(state, kHumanSeat, !c.hand, c.gameType, !c.hand, false, false, 18);
      // One step is the distance between two neighbouring values. If value were 44 and nextValue
      // 55, b would be 11, and with Schneider announced (c is 1) the Schneider line would show 55
      // + 11 = 66.
      const int b = v.nextValue - v.value;
      if (c.lines == 3) expected += line("  standard             ", v.value + c.c * b);
      // Added even when the line above is left out, so the remaining lines keep their places in
      // the label.
      expected += "\n";
      if (c.lines >= 2) expected += line("  achieved Schneider   ", v.nextValue + c.c * b);
      expected += "\n" + line("  achieved Schwartz    ", v.secondValue + c.c * b);
      // The state holds the values without the announcement steps, unlike the label.
      EXPECT_EQ(state.declaredValueNext, v.nextValue);
      EXPECT_EQ(state.declaredValueSecond, v.secondValue);
    }
    EXPECT_EQ(d.dialog.scoreLabel()->text(), expected) << c.clicks;
  }
}

TEST(DeclarationDialog, OkWritesTheGameAndKeepsTheHandBit) {
  struct Case {
    bool hand;
    const char* clicks;
    int trumpSuit;
    int flags;
  };
  // The flags are compared as a whole, so a lost Hand bit fails as well as a bit too many. Null
  // leaves the trump suit at 0, and Null Ouvert has a kind of its own besides the Ouvert flag.
  const Case cases[] = {
      {false, "o1", kHearts, kKindSuit},
      {true, "o3 b2", kClubs, kFlagHand | kKindSuit | kFlagSchneider | kFlagSchwarz},
      {true, "o4 b0", kGameGrand, kFlagHand | kKindGrand | kFlagOuvert | kFlagSchneider | kFlagSchwarz},
      {false, "o5", 0, kKindNull},
      {true, "o5 b0", 0, kFlagHand | kKindNullOuvert | kFlagOuvert},
      {false, "o3 b3", kClubs, kKindSuit | kFlagSpitze},  // without the clubs seven: asked, and yes
  };
  for (const Case& c : cases) {
    GameState state = declarerState(c.hand);
    Dialog d(state);
    dialogs::testing::ScriptedBoxes boxes;
    boxes.answers = {true};  // yes to the Spitze question
    d.dialog.setMessageBoxes(boxes);
    // Until a game is chosen OK stays disabled, and its tool tip must not be empty then.
    EXPECT_FALSE(d.dialog.okButton()->isEnabled());
    EXPECT_FALSE(d.dialog.okButton()->toolTip().isEmpty());
    d.click(c.clicks);
    ASSERT_TRUE(d.dialog.okButton()->isEnabled());
    QTest::mouseClick(d.dialog.okButton(), Qt::LeftButton);
    EXPECT_EQ(d.dialog.result(), QDialog::Accepted) << c.clicks;
    EXPECT_EQ(state.trumpSuit, c.trumpSuit) << c.clicks;
    EXPECT_EQ(state.gameFlags, c.flags) << c.clicks;
  }
}

TEST(DeclarationDialog, SpitzeIsCheckedAgainstTheHand) {
  struct Case {
    const char* clicks;
    int cardFaces;
    std::string question;
  };
  // Serves only to look up the texts of the expected questions; each case below plays on a state
  // of its own.
  GameState texts = declarerState(false);
  const Case cases[] = {
      {"o2 b3", 0, texts.text(104) + texts.text(8) + ")!!!!"},  // spades: the seven lies in the skat
      {"o2 b3", 2, texts.text(104) + texts.text(8) + ")!!!!"},  // the plain suit name with any faces
      {"o4 b3", 0, texts.text(106) + texts.text(2) + " " + texts.text(1) + " " + texts.text(6) + ")!!!!"},
  };
  for (const Case& c : cases) {
    // Both answers are tried for each question: yes finishes the declaration with Spitze, no goes
    // back to the open dialog.
    for (const bool answer : {false, true}) {
      GameState state = declarerState(false);
      state.cardFaces = c.cardFaces;
      Dialog d(state);
      dialogs::testing::ScriptedBoxes boxes;
      boxes.answers = {answer};
      d.dialog.setMessageBoxes(boxes);
      d.click(c.clicks);
      QTest::mouseClick(d.dialog.okButton(), Qt::LeftButton);
      ASSERT_EQ(boxes.shown.size(), 1u);
      EXPECT_EQ(boxes.shown[0].title, state.text(105));
      EXPECT_EQ(boxes.shown[0].text, c.question);
      if (answer) {
        EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
        EXPECT_NE(state.gameFlags & kFlagSpitze, 0);
      } else {
        EXPECT_TRUE(d.dialog.isVisible());  // stays open for a new choice
        // After a no the state must be as before OK, with neither trump suit nor kind of game
        // written.
        EXPECT_EQ(state.trumpSuit, 0);
        EXPECT_EQ(state.gameFlags & kKindMask, 0);
      }
    }
  }
  // Holding the clubs seven: no question.
  GameState state = declarerState(false);
  // The same hand with the seven of clubs in place of the nine. No answer is scripted, as no
  // question may come.
  test::setHand(state, kHumanSeat, "CJ SJ CA CT CK C7 HA HT SA D8");
  Dialog d(state);
  dialogs::testing::ScriptedBoxes boxes;
  d.dialog.setMessageBoxes(boxes);
  d.click("o3 b3");
  QTest::mouseClick(d.dialog.okButton(), Qt::LeftButton);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(state.gameFlags, kKindSuit | kFlagSpitze);
}

TEST(DeclarationDialog, EscapeAndCloseDoNothing) {
  GameState state = declarerState(true);
  GameStateActions actions(state);
  DeclarationDialog dialog(state, actions, ui::layoutForScreen(640, 480), SKAT_PROGRAM_FOLDER, nullptr);
  // Queued before exec(), which returns only when the dialog is finished. The timer fires inside
  // its event loop, so the input meets a dialog that is already showing.
  QTimer::singleShot(0, &dialog, [&] {
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    // Both ways of closing must have been refused by now. The Grand chosen next is what lets
    // exec() return.
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(dialog.option(kOptionGrand), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::keyClick(&dialog, Qt::Key_Return);  // OK is the default button
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(state.trumpSuit, kGameGrand);
  EXPECT_EQ(state.gameFlags, kFlagHand | kKindGrand);
}

// The first dialog is closed by a request for the main menu and the second one names Grand. The
// driver must serve the menu in between and then ask again, as the declaration is still open.
TEST(DeclarationDialog, RequestClosesItAndTheDriverShowsItAgain) {
  test::DriverHarness h;
  h.setDeal(1, "DK DQ D9 HK HQ H8 SK SQ S8 CK", "", "DT D8 HT H9 ST S9 CQ C9 C8 C7", "CJ SJ HJ DJ CA CT HA SA DA H7",
            "D7 S7");
  h.bids.push_back(test::offer(18));
  h.table.onMessageBox = [](const std::string&, const std::string&, GameDialogs::Buttons) {
    return GameDialogs::Answer::No;  // play Hand
  };
  // Counts the dialogs and also picks what each one does, so the first closes without a game and
  // the second declares.
  int shown = 0;
  h.table.onDeclarationDialog = [&] {
    ++shown;
    GameStateActions hActions(h.state);
    DeclarationDialog dialog(h.state, hActions, ui::layoutForScreen(640, 480), SKAT_PROGRAM_FOLDER, nullptr);
    QTimer::singleShot(0, &dialog, [&] {
      if (shown == 1) {
        // Set before the dialog closes, so that the driver finds the request as soon as exec()
        // returns.
        h.state.mainMenuRequested = true;  // chosen from the review menu
        dialog.closeForRequest();
      } else {
        QTest::mouseClick(dialog.option(kOptionGrand), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
      }
    });
    dialog.exec();
  };
  ASSERT_TRUE(h.playDealInPlace());
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(h.logged("main menu"));
  EXPECT_EQ(h.state.trumpSuit, kGameGrand);
  EXPECT_FALSE(h.state.declarationPending);
}

}  // namespace
}  // namespace skat::dialogs
