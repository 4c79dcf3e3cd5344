// The house rules chosen in Playing Rules through the program's windows: put
// in place for the game and kept in house_rules.txt in the data folder; a
// file that cannot be written is told once, and the choice holds all the
// same.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <filesystem>

#include "app/program_windows.h"
#include "app/qt_event_loop.h"
#include "dialog_test_support.h"
#include "dialogs/playing_rules_dialog.h"
#include "driver/game_state_actions.h"
#include "storage/data_folder.h"
#include "storage/house_rules_file.h"
#include "support/temp_dir.h"
#include "table/table_window.h"
#include "windows/program_test_support.h"

namespace skat::app {
namespace {

// The program's windows between deals, a timer answering Playing Rules as a
// player would: Bock rounds on, without the 60 to 60 event.
struct BockChosen {
  test::TempDir home;
  std::string data = locateDataFolder(SKAT_PROGRAM_FOLDER, home.folder());
  GameState state;
  GameStateActions actions{state};
  QtEventLoop loop;
  table::TableWindow table{state, actions, SKAT_PROGRAM_FOLDER};
  ProgramWindows windows{state, actions, table, loop, test::programSetupFor(data), nullptr};
  dialogs::testing::ScriptedBoxes boxes;
  QTimer player;

  BockChosen() {
    windows.options().setMessageBoxes(boxes);
    player.setInterval(10);
    QObject::connect(&player, &QTimer::timeout, [] {
      if (auto* rules = qobject_cast<dialogs::PlayingRulesDialog*>(QApplication::activeModalWidget())) {
        rules->bockBox().setChecked(true);
        rules->bockEventBox(kBockSixtyAll).setChecked(false);
        rules->pressContinue();
      }
    });
    player.start();
  }
};

TEST(HouseRulesSaving, TheChoiceIsPutInPlaceAndKept) {
  BockChosen program;
  program.windows.options().openPlayingRules();
  EXPECT_TRUE(program.state.houseRules.bock);
  EXPECT_EQ(program.state.houseRules.bockEvents, kBockAllEvents & ~kBockSixtyAll);
  const HouseRulesRead read = readHouseRulesFile(program.data + kHouseRulesFile);
  EXPECT_FALSE(read.problem);
  EXPECT_EQ(read.rules, program.state.houseRules);
  EXPECT_TRUE(program.boxes.shown.empty());
}

TEST(HouseRulesSaving, AFileThatCannotBeWrittenIsToldOnceAndTheChoiceHolds) {
  BockChosen program;
  std::filesystem::create_directory(program.data + kHouseRulesFile);  // a folder where the file belongs
  program.windows.options().openPlayingRules();
  EXPECT_TRUE(program.state.houseRules.bock);
  ASSERT_EQ(program.boxes.shown.size(), 1u);
  EXPECT_NE(program.boxes.lastText().find(kHouseRulesFile), std::string::npos);
}

}  // namespace
}  // namespace skat::app
