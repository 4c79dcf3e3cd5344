// The Hint command through the real windows and driver: at every decision of
// a hand the player presses H, and the line and the outline come while the
// window stays live; then the keys play on as a keyboard player's would. The
// hints never change the game: each decision is the same after the hint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <set>
#include <string>

#include "app/hint_giver.h"
#include "app/program_windows.h"
#include "app/qt_event_loop.h"
#include "dialogs/bidding_panel.h"
#include "dialogs/declaration_dialog.h"
#include "dialogs/end_of_hand_window.h"
#include "dialogs/main_menu.h"
#include "driver/game_loop.h"
#include "driver/game_state_actions.h"
#include "rules/random_source.h"
#include "rules/text_ids.h"
#include "storage/data_folder.h"
#include "storage/settings_file.h"
#include "support/temp_dir.h"
#include "table/hint_mark.h"
#include "table/table_window.h"
#include "windows/program_test_support.h"

namespace skat::app {
namespace {

class FixedScreen : public QtEventLoop {
 public:
  Screen screenPixels() override { return {1024, 768}; }
};

struct HintProgram {
  test::TempDir home;
  std::string data = locateDataFolder(SKAT_PROGRAM_FOLDER, home.folder());
  GameState state;
  GameStateActions actions{state};
  FixedScreen loop;
  table::TableWindow table{state, actions, SKAT_PROGRAM_FOLDER};
  ProgramWindows windows{state, actions, table, loop, test::programSetupFor(data), nullptr};
  WindowRoles roles{windows.roles()};
  DeterministicRandom random{7};
  GameEvents events;
  Driver driver{state, roles, random, events, test::driverOptionsFor(data), {}};

  static constexpr int kMostTicks = 600;
  std::set<Decision> hinted;    // the decisions a hint was shown for
  std::set<Decision> timedOut;  // the decisions whose hint never came
  int hints = 0;
  int marksMissing = 0;  // a hint without its outline (cards, bidding, game)
  int stateChanged = 0;  // the hand or the trick differed after a hint
  bool skatQuestionHinted = false;
  bool endOfHandSeen = false;
  int passes = 0;
  bool waiting = false;  // H pressed, the hint not shown yet
  int ticksWaited = 0;
  int longestWait = 0;
  decltype(GameState::handRank) handBefore{};

  HintProgram() {
    GameState settings;
    EXPECT_TRUE(readSettings(data + kSettingsFile, settings).notices.empty());
    settings.playerCount = 3;
    settings.displayDelay = 0;
    settings.cardSpeed = 20;
    EXPECT_FALSE(saveFile(data + kSettingsFile, settings, false));
    loop.setLayoutSize({1024, 768});
    QObject::connect(&windows.hints(), &HintGiver::hintShown, [this](const QString&) { hintArrived(); });
  }

  int run() {
    QTimer player;
    player.setInterval(15);
    QObject::connect(&player, &QTimer::timeout, [this] { act(); });
    player.start();
    return runGame(driver);
  }

  void hintArrived() {
    waiting = false;
    ++hints;
    longestWait = std::max(longestWait, ticksWaited);
    const Decision decision = windows.hints().lastAdvice().decision;
    hinted.insert(decision);
    if (state.handRank != handBefore) ++stateChanged;
    if (decision != Decision::TakeSkat && table.findChildren<table::HintMark*>().isEmpty() &&
        (QApplication::activeModalWidget() == nullptr ||
         QApplication::activeModalWidget()->findChildren<table::HintMark*>().isEmpty()))
      ++marksMissing;
  }

  void press(Qt::Key key) {
    if (QApplication::activeWindow() == nullptr && QApplication::activeModalWidget() == nullptr && table.isVisible()) {
      table.activateWindow();
      QApplication::processEvents();
    }
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeModalWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    if (target == nullptr) target = &table;
    QTest::keyClick(target, key);
  }

  // Asks for a hint once per decision; true while the hint is awaited.
  bool hintFirst(Decision decision) {
    if (waiting) {
      // A hint takes well under a second; one that never comes fails the test.
      if (++ticksWaited > kMostTicks) {
        waiting = false;
        timedOut.insert(decision);
        windows.hints().turnChanged(HumanTurn::EndOfHand);
        return false;
      }
      return true;
    }
    if (timedOut.count(decision) != 0) return false;
    if (windows.hints().pendingDecision() != decision || windows.hints().lastAdvice().decision == decision) {
      return false;
    }
    handBefore = state.handRank;
    waiting = true;
    ticksWaited = 0;
    press(Qt::Key_H);
    return true;
  }

  void act() {
    if (loop.ending()) return;
    if (++passes > 20000) {
      loop.requestEnd();
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (qobject_cast<dialogs::MainMenu*>(modal) != nullptr) {
      press(Qt::Key_Return);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      if (box->text() == QString::fromStdString(state.text(kTextPickUpSkat))) {
        if (hintFirst(Decision::TakeSkat)) return;
        skatQuestionHinted = !box->informativeText().isEmpty();
      }
      press(Qt::Key_Return);
    } else if (auto* dialog = qobject_cast<dialogs::DeclarationDialog*>(modal)) {
      if (hintFirst(Decision::Declare)) return;
      press(dialog->okButton()->isEnabled() ? Qt::Key_Return : Qt::Key_Space);
    } else if (qobject_cast<dialogs::EndOfHandWindow*>(modal) != nullptr) {
      endOfHandSeen = true;
      press(Qt::Key_Return);
      loop.requestEnd();
    } else if (modal != nullptr) {
      press(Qt::Key_Return);
    } else if (auto* panel = table.findChild<dialogs::BiddingPanel*>(); panel != nullptr && panel->isOpen()) {
      if (hintFirst(Decision::Bid)) return;
      // The player bids on whatever the hint said, to reach the declaration.
      press(panel->offerButton()->isVisible() ? Qt::Key_O : Qt::Key_Y);
    } else if (state.tableMode == kModeSkatExchange && !table.animationRunning() && state.clickedCard == 0) {
      if (hintFirst(Decision::Discard)) return;
      press(Qt::Key_Return);
    } else if (state.tableMode == kModePlaying && state.clickedCard == 0 && !state.cardInputLocked &&
               !table.animationRunning() &&
               (table.messageLabel(kHumanSeat) == state.text(kTextYourLead) ||
                table.messageLabel(kHumanSeat) == state.text(kTextYourTurn) || waiting ||
                windows.hints().lastAdvice().decision == Decision::PlayCard)) {
      if (hintFirst(Decision::PlayCard)) return;
      press(Qt::Key_Return);
    } else if (state.tableMode == kModePlaying && table.messageLabel(kHumanSeat) == state.text(kTextMustFollowSuit)) {
      press(Qt::Key_Return);
    }
  }
};

TEST(Hint, EveryDecisionOfAHandByTheKeyH) {
  HintProgram program;
  EXPECT_EQ(program.run(), 0);
  EXPECT_TRUE(program.endOfHandSeen);
  EXPECT_EQ(program.state.declarerSeat, kHumanSeat);
  for (const Decision decision :
       {Decision::Bid, Decision::TakeSkat, Decision::Discard, Decision::Declare, Decision::PlayCard})
    EXPECT_TRUE(program.hinted.count(decision) == 1) << static_cast<int>(decision);
  EXPECT_TRUE(program.skatQuestionHinted);
  for (const Decision decision : program.timedOut) ADD_FAILURE() << "no hint came: " << static_cast<int>(decision);
  EXPECT_EQ(program.marksMissing, 0);
  EXPECT_EQ(program.stateChanged, 0);
  EXPECT_GE(program.hints, 5);
}

}  // namespace
}  // namespace skat::app
