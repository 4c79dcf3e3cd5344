// A whole hand played with the keyboard alone, through the real windows and
// the real driver: the main menu, the bidding, picking up the skat, laying two
// cards away (and once taking one back from the pocket), the declaration, ten
// tricks and the end-of-hand window. A timer looks at what the windows show
// and presses one key at a time on the widget that has the focus, as a player
// without a mouse would; no mouse event and no call a key could not make.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "app/program_windows.h"
#include "app/qt_event_loop.h"
#include "dialogs/bidding_panel.h"
#include "dialogs/declaration_dialog.h"
#include "dialogs/end_of_hand_window.h"
#include "dialogs/main_menu.h"
#include "driver/game_loop.h"
#include "driver/game_state_actions.h"
#include "rules/hand_sort.h"
#include "rules/random_source.h"
#include "rules/text_ids.h"
#include "storage/data_folder.h"
#include "storage/settings_file.h"
#include "support/temp_dir.h"
#include "table/hand_focus.h"
#include "table/table_window.h"
#include "windows/program_test_support.h"

namespace skat::app {
namespace {

class FixedScreen : public QtEventLoop {
 public:
  Screen screenPixels() override { return {1024, 768}; }
};

using test::driverOptionsFor;
using test::programSetupFor;

// What the keyboard player did and saw.
struct Played {
  std::vector<std::string> keys;  // in order, with what they answered
  int cardsLaidAway = 0;          // Enter on a card while laying away
  bool pocketRecalled = false;    // Enter on the skat pocket
  int cardsPlayed = 0;            // Enter on a card in the human's turn
  int refusedCards = 0;           // a card the driver refused
  bool declared = false;
  bool endOfHandSeen = false;
  bool markShownOnEveryTurn = true;
  // The hand as the end-of-hand window showed it.
  int declarer = 0;
  int dealCount = 0;
  int tricks = 0;
  bool nullGame = false;
};

struct KeyboardProgram {
  test::TempDir home;
  std::string data = locateDataFolder(SKAT_PROGRAM_FOLDER, home.folder());
  GameState state;
  GameStateActions actions{state};
  FixedScreen loop;
  table::TableWindow table{state, actions, SKAT_PROGRAM_FOLDER};
  ProgramWindows windows{state, actions, table, loop, programSetupFor(data), nullptr};
  WindowRoles roles{windows.roles()};
  DeterministicRandom random{7};
  GameEvents events;
  Driver driver{state, roles, random, events, driverOptionsFor(data), {}};
  Played played;
  int passes = 0;

  KeyboardProgram() {
    // Three players, no pauses, the fastest cards.
    GameState settings;
    EXPECT_TRUE(readSettings(data + kSettingsFile, settings).notices.empty());
    settings.playerCount = 3;
    settings.displayDelay = 0;
    settings.cardSpeed = 20;
    EXPECT_FALSE(saveFile(data + kSettingsFile, settings, false));
    loop.setLayoutSize({1024, 768});
  }

  int run() {
    QTimer player;
    player.setInterval(15);
    QObject::connect(&player, &QTimer::timeout, [this] { act(); });
    player.start();
    return runGame(driver);
  }

 private:
  void press(Qt::Key key, const char* what) {
    // As a window manager does when a dialog has closed, the table window
    // becomes the active window again (the offscreen platform leaves none).
    if (QApplication::activeWindow() == nullptr && QApplication::activeModalWidget() == nullptr && table.isVisible()) {
      table.activateWindow();
      QApplication::processEvents();
    }
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeModalWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    if (target == nullptr) target = &table;
    played.keys.push_back(std::string(what) + ": " + QKeySequence(key).toString().toStdString() + " to " +
                          target->metaObject()->className());
    QTest::keyClick(target, key);
  }

  int cardsHeldInExchange() const {
    return countCards(state, kHumanSeat) + (state.handRank[1][kSkatHolder] != 0) +
           (state.handRank[2][kSkatHolder] != 0);
  }

  bool humansTurnToPlay() const {
    const std::string label = table.messageLabel(kHumanSeat);
    return state.tableMode == kModePlaying && state.clickedCard == 0 && !state.cardInputLocked &&
           !table.animationRunning() && (label == state.text(kTextYourLead) || label == state.text(kTextYourTurn));
  }

  void act() {
    if (loop.ending()) return;
    // A key that does nothing leaves the hand stuck: give up after a while
    // (the hand takes a few hundred passes).
    if (++passes > 20000) {
      loop.requestEnd();
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (qobject_cast<dialogs::MainMenu*>(modal) != nullptr) {
      press(Qt::Key_Return, "main menu");
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      // "Pick up the skat?": Enter answers Yes, the default button.
      press(Qt::Key_Return, box->text().toStdString().c_str());
    } else if (auto* dialog = qobject_cast<dialogs::DeclarationDialog*>(modal)) {
      // The first game choice has the focus: Space chooses it, Enter is OK.
      if (!dialog->okButton()->isEnabled()) {
        press(Qt::Key_Space, "declaration");
      } else {
        played.declared = true;
        press(Qt::Key_Return, "declaration");
      }
    } else if (qobject_cast<dialogs::EndOfHandWindow*>(modal) != nullptr) {
      played.endOfHandSeen = true;
      played.declarer = state.declarerSeat;
      played.dealCount = state.dealCount;
      played.nullGame = state.isNullGame();
      for (int seat = 1; seat <= kSeats; ++seat) played.tricks += state.tricksWon[seat];
      press(Qt::Key_Return, "end of hand");
      loop.requestEnd();  // once the window has closed
    } else if (modal != nullptr) {
      press(Qt::Key_Return, "window");
    } else if (auto* panel = table.findChild<dialogs::BiddingPanel*>(); panel != nullptr && panel->isOpen()) {
      // The panel gives its first button the focus: offer the bid, or say yes.
      press(Qt::Key_Return, "bidding");
    } else if (state.tableMode == kModeSkatExchange && !table.animationRunning() && state.clickedCard == 0) {
      const int held = cardsHeldInExchange();
      if (held == kSlots + 1 && !played.pocketRecalled) {
        // One card lies in the pocket: walk to the pocket and take it back.
        if (table.focusedStop() != table::kPocketStop) {
          press(Qt::Key_Right, "exchange");
        } else {
          played.pocketRecalled = true;
          press(Qt::Key_Return, "pocket");
        }
      } else if (held > kSlots) {
        ++played.cardsLaidAway;
        press(Qt::Key_Return, "lay away");
      }
    } else if (humansTurnToPlay()) {
      if (!table.focusMarkShown()) played.markShownOnEveryTurn = false;
      ++played.cardsPlayed;
      press(Qt::Key_Return, "play");
    } else if (state.tableMode == kModePlaying && table.messageLabel(kHumanSeat) == state.text(kTextMustFollowSuit)) {
      ++played.refusedCards;
      press(Qt::Key_Return, "refused");
    }
  }
};

TEST(KeyboardPlay, AWholeHandFromBiddingToTheEndOfHandWithKeysAlone) {
  KeyboardProgram program;
  EXPECT_EQ(program.run(), 0);
  const Played& played = program.played;
  std::string keys;
  for (const std::string& key : played.keys) keys += key + "\n";
  SCOPED_TRACE("the keys pressed:\n" + keys);
  ASSERT_TRUE(played.endOfHandSeen);
  ASSERT_EQ(played.declarer, kHumanSeat) << "the human bid and won the bidding";
  EXPECT_TRUE(played.pocketRecalled);
  EXPECT_EQ(played.cardsLaidAway, 3);  // one taken back, then two laid away
  EXPECT_TRUE(played.declared);
  // Nine cards chosen by Enter; the tenth is played by the program itself.
  EXPECT_GE(played.cardsPlayed, 9);
  EXPECT_EQ(played.refusedCards, 0);  // the focus started on a card that may be played
  EXPECT_TRUE(played.markShownOnEveryTurn);
  EXPECT_EQ(played.dealCount, 1);
  EXPECT_TRUE(played.tricks == kTricks || played.nullGame) << played.tricks;
}

}  // namespace
}  // namespace skat::app
