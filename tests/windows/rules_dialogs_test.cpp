#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <functional>

#include "dialog_test_support.h"
#include "dialogs/bidding_rules_dialog.h"
#include "dialogs/playing_rules_dialog.h"
#include "rules/game_state.h"
#include "storage/settings_file.h"

namespace skat::dialogs {
namespace {

using testing::numberedTexts;
using testing::ScriptedBoxes;

void click(QButtonGroup& group, int id) { group.button(id)->click(); }

const ui::LayoutScale kLayout = ui::layoutForScreen(640, 480);

struct PlayingCase {
  const char* what;
  std::function<void(PlayingRulesDialog&)> change;
  std::function<int(const Settings&)> field;
  int expected;
};

TEST(PlayingRulesDialog, EachOptionIsStoredInItsSettingsField) {
  const PlayingCase cases[] = {
      {"language", [](auto& d) { click(d.languageButtons(), 1); }, [](auto& s) { return s.language; }, 1},
      {"card faces", [](auto& d) { click(d.faceButtons(), 2); }, [](auto& s) { return s.cardFaces; }, 2},
      {"kontra", [](auto& d) { d.kontraBox().setChecked(true); }, [](auto& s) { return s.kontraOption; }, 1},
      {"deals", [](auto& d) { d.lengthSlider().setValue(0); }, [](auto& s) { return s.seriesEnd; }, 0},
      {"score",
       [](auto& d) {
         click(d.seriesEndButtons(), 1);
         d.lengthSlider().setValue(1000);
       },
       [](auto& s) { return s.seriesEnd; }, 2001},
      {"three players", [](auto& d) { click(d.playerButtons(), 0); }, [](auto& s) { return s.playerCount; }, 3},
      {"never sit out", [](auto& d) { click(d.playerButtons(), 2); }, [](auto& s) { return s.neverSitOut; }, -1},
      {"losing rule", [](auto& d) { click(d.losingButtons(), 0); }, [](auto& s) { return s.losingRule; }, 0},
  };
  const TextTable texts = numberedTexts();
  for (const PlayingCase& c : cases) {
    Settings settings;  // the defaults: English, French faces, no Kontra, 48 deals, 4 players, twice
    ScriptedBoxes boxes;
    PlayingRulesDialog dialog(settings, texts, kLayout, false);
    dialog.setMessageBoxes(boxes);
    EXPECT_EQ(dialog.choice(), playingRulesOf(Settings{})) << c.what;
    c.change(dialog);
    dialog.pressContinue();
    EXPECT_EQ(c.field(settings), c.expected) << c.what;
  }
}

TEST(PlayingRulesDialog, OpensWithTheStoredValues) {
  Settings settings;
  settings.language = 1;
  settings.cardFaces = 1;
  settings.kontraOption = 1;
  settings.seriesEnd = 2 * 250 + 1;
  settings.playerCount = 4;
  settings.neverSitOut = -1;
  settings.losingRule = 0;
  const TextTable texts = numberedTexts();
  PlayingRulesDialog dialog(settings, texts, kLayout, false);
  const PlayingRulesChoice expected{1, 1, true, true, 250, PlayersChoice::FourNeverSitOut, 0};
  EXPECT_EQ(dialog.choice(), expected);
  EXPECT_EQ(dialog.lengthCaption().text(), "score to end the game after");
}

TEST(PlayingRulesDialog, SwitchingBetweenDealsAndScoreMovesTheSlider) {
  Settings settings;
  settings.seriesEnd = 2 * 500 + 1;
  settings.seriesWon = {};
  const TextTable texts = numberedTexts();
  PlayingRulesDialog dialog(settings, texts, kLayout, false);
  click(dialog.seriesEndButtons(), 0);
  EXPECT_EQ(dialog.lengthSlider().value(), 48);
  EXPECT_EQ(dialog.lengthSlider().maximum(), 100);
  EXPECT_EQ(dialog.lengthCaption().text(), "deals to end the game after");
  dialog.lengthSlider().setValue(30);
  click(dialog.seriesEndButtons(), 1);
  EXPECT_EQ(dialog.lengthSlider().value(), 500);

  Settings tooMany;
  tooMany.seriesEnd = 2 * 150;  // more deals than the slider holds
  PlayingRulesDialog second(tooMany, texts, kLayout, false);
  EXPECT_EQ(second.lengthSlider().value(), 48);
}

TEST(PlayingRulesDialog, ChangedFacesAskForARestartAndAreStoredEitherWay) {
  const TextTable texts = numberedTexts();
  for (const bool yes : {true, false}) {
    Settings settings;
    ScriptedBoxes boxes;
    boxes.answers = {yes};
    PlayingRulesDialog dialog(settings, texts, kLayout, false);
    dialog.setMessageBoxes(boxes);
    click(dialog.faceButtons(), 1);
    dialog.pressContinue();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.lastText(), "T113");
    EXPECT_EQ(settings.cardFaces, 1);
    EXPECT_TRUE(dialog.outcome().cardFacesChanged);
    EXPECT_EQ(dialog.outcome().restartRequested, yes);
  }
  Settings unchanged;
  ScriptedBoxes boxes;
  PlayingRulesDialog dialog(unchanged, texts, kLayout, false);
  dialog.setMessageBoxes(boxes);
  click(dialog.languageButtons(), 1);  // only the language: no question, no restart
  dialog.pressContinue();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(dialog.outcome().restartRequested);
  EXPECT_TRUE(dialog.outcome().languageChanged);
  EXPECT_EQ(unchanged.playerNames[kHumanSeat], "G69");
}

TEST(PlayingRulesDialog, MidHandTheKontraOfTheHandAndItsSeatsAreLeftAlone) {
  GameState state;
  state.kontraState = 3;  // Kontra and Re said in the hand in play
  state.playerCount = 4;
  state.sitOutSeat = 1;  // seat 2 holds cards
  const TextTable texts = numberedTexts();
  QTemporaryDir folder;
  const std::string path = folder.filePath("scores.skt").toStdString();
  PlayingRulesDialog dialog(state, texts, kLayout, true);
  dialog.setSettingsFile(path);
  EXPECT_TRUE(dialog.nextDealNote().isVisibleTo(&dialog));
  dialog.kontraBox().setChecked(false);
  click(dialog.playerButtons(), 0);
  dialog.pressContinue();

  EXPECT_EQ(state.kontraState, 3);
  EXPECT_EQ(state.kontraOption, 0);
  EXPECT_EQ(state.playerCount, 4);  // the hand goes on with four
  EXPECT_EQ(state.sitOutSeat, 1);
  ASSERT_TRUE(dialog.outcome().pendingSeating.has_value());
  EXPECT_EQ(dialog.outcome().pendingSeating->playerCount, 3);

  Settings read;  // the file already holds the new count
  readSettings(path, read);
  EXPECT_EQ(read.playerCount, 3);
  applySeating(state, *dialog.outcome().pendingSeating);
  EXPECT_EQ(state.playerCount, 3);
}

TEST(PlayingRulesDialog, BetweenHandsTheSeatingIsWrittenAtOnce) {
  Settings settings;
  const TextTable texts = numberedTexts();
  PlayingRulesDialog dialog(settings, texts, kLayout, false);
  EXPECT_FALSE(dialog.nextDealNote().isVisibleTo(&dialog));
  click(dialog.playerButtons(), 2);
  dialog.pressContinue();
  EXPECT_FALSE(dialog.outcome().pendingSeating.has_value());
  EXPECT_EQ(settings.playerCount, 4);
  EXPECT_EQ(settings.neverSitOut, -1);
}

TEST(PlayingRulesDialog, EscStoresLikeContinueAndTheFileIsWritten) {
  Settings settings;
  const TextTable texts = numberedTexts();
  QTemporaryDir folder;
  const std::string path = folder.filePath("scores.skt").toStdString();
  PlayingRulesDialog dialog(settings, texts, kLayout, false);
  dialog.setSettingsFile(path);
  dialog.show();
  click(dialog.losingButtons(), 0);
  dialog.reject();  // what Esc does
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(settings.losingRule, 0);
  Settings read;
  EXPECT_FALSE(readSettings(path, read).wasReset);
  EXPECT_EQ(read.losingRule, 0);
}

struct BiddingCase {
  const char* what;
  std::function<void(BiddingRulesDialog&)> change;
  std::function<int(const Settings&)> field;
  int expected;
};

TEST(BiddingRulesDialog, EachOptionIsStoredInItsSettingsField) {
  const BiddingCase cases[] = {
      {"ouvert display", [](auto& d) { click(d.ouvertButtons(), 2); }, [](auto& s) { return s.ouvertDisplay; }, 2},
      {"bid style", [](auto& d) { click(d.styleButtons(), 2); }, [](auto& s) { return s.bidStyle; }, 2},
      {"null", [](auto& d) { click(d.nullButtons(), 4); }, [](auto& s) { return s.nullEnthusiasm; }, 4},
      {"bubbles", [](auto& d) { click(d.bubbleButtons(), 1); }, [](auto& s) { return s.talkBubblesOff; }, 1},
      {"accept up to", [](auto& d) { click(d.acceptUpToButtons(), 1); }, [](auto& s) { return s.sizeBits; }, 8 + 1},
      {"69", [](auto& d) { d.null69Box().setChecked(true); }, [](auto& s) { return s.ruleBits; }, 1 + 2},
      {"spitze", [](auto& d) { d.spitzeBox().setChecked(true); }, [](auto& s) { return s.ruleBits; }, 1 + 4},
  };
  for (const BiddingCase& c : cases) {
    Settings settings;
    settings.sizeBits = 8;  // extra small cards stay
    BiddingRulesDialog dialog(settings, kLayout);
    EXPECT_EQ(dialog.choice(), biddingRulesOf(settings)) << c.what;
    c.change(dialog);
    dialog.pressContinue();
    EXPECT_EQ(c.field(settings), c.expected) << c.what;
  }
}

TEST(BiddingRulesDialog, OpensWithTheStoredValues) {
  Settings settings;
  settings.ouvertDisplay = 0;
  settings.bidStyle = 0;
  settings.nullEnthusiasm = 3;
  settings.talkBubblesOff = 1;
  settings.sizeBits = 1 + 4;
  settings.ruleBits = 7;
  BiddingRulesDialog dialog(settings, kLayout);
  const BiddingRulesChoice expected{0, 0, 3, false, false, true, true};
  EXPECT_EQ(dialog.choice(), expected);
  dialog.showChoice({2, 1, 1, true, true, false, false});
  dialog.pressContinue();
  EXPECT_EQ(settings.sizeBits, 4);
  EXPECT_EQ(settings.ruleBits, 1);
  EXPECT_EQ(settings.talkBubblesOff, 0);
}

}  // namespace
}  // namespace skat::dialogs
