#include "dialogs/main_menu.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "dialog_test_support.h"
#include "ui/sheet_layout.h"

namespace skat::dialogs {
namespace {

using testing::numberedTexts;
using testing::RecordedSound;
using testing::ScriptedBoxes;

TEST(MainMenuPicture, FillsTheMenuAsDesignedOnSmallAndLargeScreens) {
  const QSize design(sheets::kMenuPictureW, sheets::kMenuPictureH);
  // The design size suits 1024 x 768 (horizontal factor 1.6).
  EXPECT_EQ(menuPictureSize(design, ui::layoutForScreen(1024, 768)), design);
  // Width follows the horizontal factor and height the vertical one: going to 1920x1080, 466 x 3
  // is about 1399 and 438 x 2.25 about 984.
  const QSize small = menuPictureSize(design, ui::layoutForScreen(640, 480));
  EXPECT_EQ(small, QSize(466, 438));
  const QSize large = menuPictureSize(design, ui::layoutForScreen(1920, 1080));
  EXPECT_EQ(large, QSize(1399, 984));
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1920, 1080}}) {
    const ui::LayoutScale layout = ui::layoutForScreen(w, h);
    const QSize picture = menuPictureSize(design, layout);
    // Most of the screen, and never beyond it.
    EXPECT_GT(picture.width(), w * 2 / 3) << w;
    EXPECT_GT(picture.height(), h * 8 / 10) << w;
    const QRect panel = menuPanelRect(picture, layout);
    EXPECT_LE(panel.right(), w) << w;
    EXPECT_LE(panel.bottom(), h) << w;
    // The buttons stand on the picture, centred on the screen.
    const MenuButtonPlace start = menuButtonPlace(140, layout);
    // The centre may be off by a twentieth of the screen width, 32 pixels at 640 and 96 at 1920.
    EXPECT_NEAR(start.rect.center().x(), w / 2, w / 20) << w;
    EXPECT_TRUE(panel.contains(start.rect)) << w;
  }
}

// The width takes the smaller factor, 1695 x 2.25 / 15 = 254 pixels, while the centre takes the
// horizontal one, (3840 + 847.5) x 3 / 15 = 937.5. Scaling the left edge by 3 instead would put
// the narrower button too far left. The top is 140 x 2.25 / 15 = 21.
TEST(MainMenuButtons, NarrowerButtonsStayCentredWhenTheVerticalFactorIsSmaller) {
  const ui::LayoutScale wide = ui::layoutForScreen(1920, 1080);  // factors 3 and 2.25
  const MenuButtonPlace place = menuButtonPlace(140, wide);
  EXPECT_EQ(place.rect.width(), 254);  // 1695 x 2.25 twips
  const double centre = (3840 + 1695 / 2.0) * 3.0 / 15;
  EXPECT_NEAR(place.rect.center().x(), centre, 1.5);
  EXPECT_EQ(place.rect.top(), 21);
}

TEST(MainMenuExit, StepsHaveTheirSmallestSizesAndDirections) {
  // A fixed seed makes the 50 rounds the same in each run; the bounds must hold for every step
  // drawn.
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    const auto steps = exitSteps(random, QSize(1200, 900));
    for (const QPointF& step : steps) {
      EXPECT_GE(std::abs(step.x()), 10.0);
      EXPECT_GE(std::abs(step.y()), 15.0);
      EXPECT_LE(std::abs(step.x()), 60.0);
    }
    EXPECT_GT(steps[0].y(), 0);
    EXPECT_LT(steps[7].y(), 0);
  }
}

// Builds the menu at the first call of menu(), so a test can change settings_ beforehand; after
// menu_.reset() the next call builds a fresh one. menu_ is declared last and so destroyed first,
// while the boxes and the sound it was given still exist.
class MainMenuTest : public ::testing::Test {
 protected:
  MainMenu& menu() {
    if (!menu_) {
      menu_ = std::make_unique<MainMenu>(settings_, texts_, ui::layoutForScreen(640, 480), SKAT_PROGRAM_FOLDER);
      menu_->setMessageBoxes(boxes_);
      menu_->setSound(sound_);
    }
    return *menu_;
  }
  Settings settings_;
  TextTable texts_ = numberedTexts();
  ScriptedBoxes boxes_;
  RecordedSound sound_;
  std::unique_ptr<MainMenu> menu_;
};

TEST_F(MainMenuTest, StartAndTheOptionButtonsReturnTheirChoice) {
  menu().show();
  menu().press(MenuChoice::Start);
  EXPECT_FALSE(menu().isVisible());
  EXPECT_EQ(menu().choice(), MenuChoice::Start);
  menu().show();
  menu().press(MenuChoice::Preferences);
  EXPECT_EQ(menu().choice(), MenuChoice::Preferences);
}

// With a handler set, an option button reports its choice to it and the menu stays up, ready for
// the next button.
TEST_F(MainMenuTest, WithAHandlerTheOptionButtonsKeepTheMenuOpen) {
  std::vector<MenuChoice> handled;
  menu().setOptionHandler([&](MenuChoice c) { handled.push_back(c); });
  menu().show();
  for (MenuChoice c : {MenuChoice::BiddingRules, MenuChoice::PlayingRules, MenuChoice::Preferences, MenuChoice::Help})
    menu().button(c).click();
  EXPECT_EQ(handled, (std::vector<MenuChoice>{MenuChoice::BiddingRules, MenuChoice::PlayingRules,
                                              MenuChoice::Preferences, MenuChoice::Help}));
  EXPECT_TRUE(menu().isVisible());
}

TEST_F(MainMenuTest, TheFirstButtonReadsContinueGameInTheMiddleOfAGame) {
  EXPECT_EQ(menu().button(MenuChoice::Start).text(), "&Start Game");
  menu().setContinueGame(true);
  EXPECT_EQ(menu().button(MenuChoice::Start).text(), "Continue &Game");
}

TEST_F(MainMenuTest, TheGreetingIsPlayedOnlyAtTheFirstShowingWithSound) {
  settings_.soundOption = 1;
  menu().setGreeting(true);
  menu().show();
  // Lets the event loop run, so that a greeting played shortly after show() is counted too.
  QTest::qWait(20);
  ASSERT_EQ(sound_.played.size(), 1u);
  menu().hide();
  menu().show();
  QTest::qWait(20);
  EXPECT_EQ(sound_.played.size(), 1u);

  sound_.played.clear();
  settings_.soundOption = 0;
  // The old menu has already used up its greeting and would be silent with any setting; a new one
  // shows that the sound option decides.
  menu_.reset();
  menu().setGreeting(true);
  menu().show();
  QTest::qWait(20);
  EXPECT_TRUE(sound_.played.empty());
}

TEST_F(MainMenuTest, QuitAsksAndNoKeepsTheMenu) {
  menu().show();
  boxes_.answers = {false};
  menu().press(MenuChoice::Quit);
  EXPECT_EQ(boxes_.lastText(), "T112");
  EXPECT_FALSE(menu().exitAnimationRunning());
  EXPECT_TRUE(menu().isVisible());
}

TEST_F(MainMenuTest, QuittingPlaysAFarewellOnlyWithVoicesAndTheButtonsFlyApart) {
  for (const int sound : {0, 1, 2}) {
    settings_.soundOption = sound;
    sound_.played.clear();
    // Each pass needs a new menu, because the last one has flown apart and holds its choice.
    menu_.reset();
    menu().show();
    const QPoint before = menu().button(MenuChoice::Start).pos();
    boxes_.answers = {true};
    menu().press(MenuChoice::Quit);
    EXPECT_EQ(sound_.played.size(), sound > 1 ? 1u : 0u) << sound;
    EXPECT_TRUE(menu().exitAnimationRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu().isVisible(); }, 5000));
    EXPECT_EQ(menu().choice(), MenuChoice::Quit);
    EXPECT_GT(menu().button(MenuChoice::Start).pos().y(), before.y());  // slot 0 falls
  }
}

// A sound option of 5 would allow a farewell at Quit, so the silence here comes from the way of
// closing.
TEST_F(MainMenuTest, TheCloseBoxQuitsWithoutQuestionOrFarewell) {
  settings_.soundOption = 5;
  menu().show();
  menu().close();
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_TRUE(sound_.played.empty());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !menu().isVisible(); }, 5000));
  EXPECT_EQ(menu().choice(), MenuChoice::Quit);
}

}  // namespace
}  // namespace skat::dialogs
