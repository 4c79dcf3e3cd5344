// The program's restarts and ends through the real windows and driver: the
// restart after the screen was turned continues the same hand, and a series
// that the program ended in the middle of is offered at the next start.
// Every run is what one copy of the program does between its start and its
// end; only the new process itself is left out.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "app/program_windows.h"
#include "app/qt_event_loop.h"
#include "app/series_keeping.h"
#include "dialogs/end_of_hand_window.h"
#include "dialogs/main_menu.h"
#include "dialogs/playing_rules_dialog.h"
#include "driver/deal.h"
#include "driver/game_loop.h"
#include "driver/game_state_actions.h"
#include "driver/hand_saving.h"
#include "driver/series.h"
#include "rules/random_source.h"
#include "rules/trump_coding.h"
#include "stencil_box.h"
#include "storage/data_folder.h"
#include "storage/hand_record.h"
#include "storage/series_file.h"
#include "storage/settings_file.h"
#include "support/temp_dir.h"
#include "table/table_window.h"
#include "ui/qt_text.h"
#include "windows/program_test_support.h"

namespace skat::app {
namespace {

// The screen, turned when asked.
class TurningLoop : public QtEventLoop {
 public:
  bool turned = false;
  Screen screenPixels() override { return turned ? Screen{600, 1024} : Screen{1024, 768}; }
};

using test::driverOptionsFor;
using test::programSetupFor;

// One copy of the program: its state, windows and driver. A timer answers
// the modal windows as a player would: the main menu's button `menuChoice`,
// OK (or Yes) in every message box; it ends the program once `endWhen` holds.
struct ProgramRun {
  GameState state;
  GameStateActions actions{state};
  TurningLoop loop;
  table::TableWindow table{state, actions, SKAT_PROGRAM_FOLDER};
  ProgramWindows windows;
  WindowRoles roles{windows.roles()};
  ClockRandom random;
  GameEvents events;
  Driver driver;

  dialogs::MenuChoice menuChoice = dialogs::MenuChoice::Start;
  std::function<bool(const GameState&)> endWhen = [](const GameState& s) { return s.biddingInProgress; };
  std::vector<std::string> messages;
  bool continueOffered = false;
  // What the table showed when the program was ended: the labels' texts and
  // the human's cards that were visible.
  std::vector<std::string> labels;
  std::vector<int> humanCardsShown;

  ProgramRun(const std::string& dataFolder, bool resume)
      : windows(state, actions, table, loop, programSetupFor(dataFolder), nullptr),
        driver{state, roles, random, events, driverOptionsFor(dataFolder, resume), {}} {
    loop.setLayoutSize({1024, 768});
  }

  int run() {
    QTimer player;
    player.setInterval(10);
    QObject::connect(&player, &QTimer::timeout, [this] { act(); });
    player.start();
    return runGame(driver);
  }

  bool labelShown(const std::string& text) const {
    return std::find(labels.begin(), labels.end(), text) != labels.end();
  }

 private:
  void act() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* menu = qobject_cast<dialogs::MainMenu*>(modal)) {
      continueOffered = menu->button(dialogs::MenuChoice::ContinueSeries).isVisible();
      menu->press(menuChoice);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      messages.push_back(box->text().toStdString());
      QAbstractButton* yes =
          box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok) : box->button(QMessageBox::Yes);
      if (yes) yes->click();
    } else if (!modal && endWhen(state) && !loop.ending()) {
      for (const QLabel* label : table.findChildren<QLabel*>())
        if (label->isVisible()) labels.push_back(label->text().toStdString());
      for (int slot = 1; slot <= kSlots; ++slot) {
        const auto* box = table.cardPicture(cardNumberAt(state, kHumanSeat, slot));
        if (box && box->isVisible()) humanCardsShown.push_back(cardNumberAt(state, kHumanSeat, slot));
      }
      loop.requestEnd();
    }
  }
};

// A series in progress: the seventh deal's hands, and scores.
void startSeriesInProgress(ProgramRun& run) {
  GameState& s = run.state;
  ASSERT_TRUE(readSettings(run.driver.options.settingsPath, s).notices.empty());
  s.middlehandSeat = 1;
  DeterministicRandom random(41);
  newDeal(s, random);
  s.dealCount = 6;
  const int scores[] = {0, 120, -48, 0, 72};
  for (int seat = 1; seat <= kSeats; ++seat) s.scoreHistory[seat] = s.scoreHistory[seat + 4] = scores[seat];
  run.driver.options.startWithRestoredHand = true;
}

struct Shown {
  std::array<DealtHand, kHolders + 1> hands{};
  std::array<int, 9> scores{};
  int dealCount = 0;
};

Shown shown(const GameState& s) {
  Shown out;
  out.hands = s.dealtHands;
  for (int entry = 1; entry <= 8; ++entry) out.scores[static_cast<std::size_t>(entry)] = s.scoreHistory[entry];
  out.dealCount = s.dealCount;
  return out;
}

void expectSameGame(const Shown& before, const ProgramRun& after) {
  const GameState& s = after.state;
  EXPECT_EQ(s.dealtHands, before.hands);
  for (int entry = 1; entry <= 8; ++entry) EXPECT_EQ(s.scoreHistory[entry], before.scores[entry]) << entry;
  EXPECT_EQ(s.dealCount, before.dealCount);
  // The bid line as the deal began: "Deal 7 of 48 ...".
  GameState counting = s;
  counting.dealCount = before.dealCount - 1;
  EXPECT_TRUE(after.labelShown(seriesText(counting))) << seriesText(counting);
  EXPECT_EQ(after.humanCardsShown.size(), static_cast<std::size_t>(kSlots));
  for (const std::string& message : after.messages) EXPECT_EQ(message.find("problem loading"), std::string::npos);
}

TEST(ProgramRestart, TheCopyStartedAfterTheScreenTurnedGoesOnWithTheSameHandScoresAndDeal) {
  test::TempDir home;
  const std::string data = locateDataFolder(SKAT_PROGRAM_FOLDER, home.folder());
  Shown before;
  {
    ProgramRun first(data, false);
    startSeriesInProgress(first);
    first.loop.turned = true;
    first.endWhen = [](const GameState&) { return false; };  // the restart ends it
    EXPECT_EQ(first.run(), 0);
    ASSERT_EQ(first.messages.size(), 1u);  // the question about the turned screen
    EXPECT_NE(first.messages[0].find("turned your screen"), std::string::npos);
    before = shown(first.state);
    EXPECT_EQ(before.dealCount, 7);
  }
  ASSERT_TRUE(fileExists(data + kSavedGamesFolder + "/" + kTemporaryHandName));

  ProgramRun resumed(data, true);
  EXPECT_EQ(resumed.run(), 0);
  expectSameGame(before, resumed);
  EXPECT_TRUE(resumed.messages.empty());
}

TEST(ProgramRestart, ASeriesLeftUnfinishedIsOfferedAndContinuedAtTheNextStart) {
  test::TempDir home;
  const std::string data = locateDataFolder(SKAT_PROGRAM_FOLDER, home.folder());
  Shown before;
  {
    ProgramRun first(data, false);
    offerKeptSeries(first.windows.flow(), data);
    startSeriesInProgress(first);
    EXPECT_EQ(first.run(), 0);  // ended in the bidding, as by File > Exit
    EXPECT_FALSE(first.continueOffered);
    before = shown(first.state);
    keepSeries(first.driver, first.random);
  }
  ASSERT_TRUE(readKeptSeries(data + kKeptSeriesFile).record);

  ProgramRun next(data, false);
  offerKeptSeries(next.windows.flow(), data);
  next.menuChoice = dialogs::MenuChoice::ContinueSeries;
  EXPECT_EQ(next.run(), 0);
  EXPECT_TRUE(next.continueOffered);
  expectSameGame(before, next);
  EXPECT_TRUE(next.messages.empty());
}

TEST(ProgramRestart, StartBeginsANewSeriesAndForgetsTheKeptOne) {
  test::TempDir home;
  const std::string data = locateDataFolder(SKAT_PROGRAM_FOLDER, home.folder());
  GameState kept;
  kept.playerCount = 3;
  kept.middlehandSeat = 1;
  DeterministicRandom random(5);
  newDeal(kept, random);
  kept.dealCount = 4;
  ASSERT_FALSE(writeKeptSeries(data + kKeptSeriesFile, encodeHandRecord(recordOfCurrentHand(kept))));

  ProgramRun next(data, false);
  offerKeptSeries(next.windows.flow(), data);
  EXPECT_EQ(next.run(), 0);
  EXPECT_TRUE(next.continueOffered);
  EXPECT_EQ(next.state.dealCount, 1);
  EXPECT_FALSE(fileExists(data + kKeptSeriesFile));
}

TEST(ProgramRestart, ADamagedKeptSeriesIsReportedOnceAndNotOffered) {
  test::TempDir home;
  const std::string data = locateDataFolder(SKAT_PROGRAM_FOLDER, home.folder());
  test::writeFile(data + kKeptSeriesFile, std::string(216, '\x07') + "\r\n");

  ProgramRun next(data, false);
  offerKeptSeries(next.windows.flow(), data);
  EXPECT_EQ(next.run(), 0);
  EXPECT_FALSE(next.continueOffered);
  ASSERT_EQ(next.messages.size(), 1u);
  EXPECT_NE(next.messages[0].find(kKeptSeriesFile), std::string::npos);
  EXPECT_FALSE(fileExists(data + kKeptSeriesFile));
  EXPECT_EQ(next.state.dealCount, 1);
}

// The program's windows in the middle of deal 4 with four players, a timer
// answering its modal windows as a player would: "3 Players" in Playing
// Rules, OK in the end-of-hand window.
struct SeatingChosenMidHand {
  test::TempDir home;
  std::string data = locateDataFolder(SKAT_PROGRAM_FOLDER, home.folder());
  GameState state;
  GameStateActions actions{state};
  TurningLoop loop;
  table::TableWindow table{state, actions, SKAT_PROGRAM_FOLDER};
  ProgramWindows windows{state, actions, table, loop, programSetupFor(data), nullptr};
  QTimer player;

  explicit SeatingChosenMidHand(int tableMode) {
    EXPECT_TRUE(readSettings(data + kSettingsFile, state).notices.empty());
    EXPECT_EQ(state.playerCount, 4);
    state.dealCount = 3;
    state.tableMode = tableMode;
    player.setInterval(10);
    QObject::connect(&player, &QTimer::timeout, [] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* rules = qobject_cast<dialogs::PlayingRulesDialog*>(modal)) {
        rules->playerButtons().button(0)->click();  // 3 Players
        rules->pressContinue();
      } else if (auto* window = qobject_cast<dialogs::EndOfHandWindow*>(modal)) {
        for (auto* button : window->findChildren<QPushButton*>())
          if (button->text() == "&OK") button->click();
      }
    });
    player.start();
  }

  void chooseThreePlayers() { windows.commands().run(table::TableCommand::PlayingRules); }

  int savedPlayerCount() const {
    GameState next;
    EXPECT_TRUE(readSettings(data + kSettingsFile, next).notices.empty());
    return next.playerCount;
  }
};

// Three players chosen during a hand: the end of the hand writes the
// settings with the four it was played with, and the new count, which the
// next deal uses, is written again when the end-of-hand window closes, so
// that the next start still plays with three.
TEST(ProgramRestart, ThePlayerCountChosenDuringAHandIsKeptOnceTheHandIsOver) {
  SeatingChosenMidHand program(kModePlaying);
  program.chooseThreePlayers();
  EXPECT_EQ(program.state.playerCount, 4);                                     // the hand goes on with four
  ASSERT_FALSE(saveFile(program.data + kSettingsFile, program.state, false));  // the end of the hand
  program.windows.dialogs().showEndOfHandWindow(780, 60);

  EXPECT_EQ(program.state.playerCount, 3);
  EXPECT_EQ(program.savedPlayerCount(), 3);
}

TEST(ProgramRestart, ThePlayerCountChosenDuringAThrownInDealTakesEffectWithTheNextDeal) {
  SeatingChosenMidHand program(kModeDealing);
  program.chooseThreePlayers();
  ASSERT_EQ(program.state.playerCount, 4);  // the deal goes on with four

  SeatingAfterThrowIn seating(program.windows.settings());
  seating.handOver(false);  // a played hand waits for its end-of-hand window
  EXPECT_EQ(program.state.playerCount, 4);
  seating.handOver(true);
  EXPECT_EQ(program.state.playerCount, 3);
  EXPECT_EQ(program.savedPlayerCount(), 3);
}

}  // namespace
}  // namespace skat::app
