// Enter and Space press the focused button in every window with buttons, not
// the window's default button.
#include "dialogs/button_keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "dialog_test_support.h"
#include "dialogs/about_box.h"
#include "dialogs/end_of_hand_window.h"
#include "dialogs/main_menu.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/save_load_dialog.h"
#include "driver/game_state_actions.h"

namespace skat::dialogs {
namespace {

using testing::numberedTexts;
using testing::ScriptedBoxes;

const ui::LayoutScale kLayout = ui::layoutForScreen(640, 480);

// Everything the windows of one case need, kept alive with them.
struct Fixture {
  // Members are built from top to bottom and destroyed from bottom to top.
  Settings settings;
  TextTable texts = numberedTexts();
  ScriptedBoxes boxes;  // answers "no" and "cancel"
  GameState played;
  // Built from played, so it has to stay declared after it.
  GameStateActions actions{played};
  QTemporaryDir data;
};

// One window to test: its name for the failure messages, and a function that builds it from the
// fixture without showing it. The caller owns the result and must destroy it before the fixture.
struct KeyCase {
  const char* window;
  std::function<std::unique_ptr<QWidget>(Fixture&)> open;
};

const KeyCase kCases[] = {
    {"main menu",
     [](Fixture& f) {
       auto menu = std::make_unique<MainMenu>(f.settings, f.texts, kLayout, SKAT_PROGRAM_FOLDER);
       menu->setMessageBoxes(f.boxes);
       return std::unique_ptr<QWidget>(std::move(menu));
     }},
    {"load",
     [](Fixture& f) {
       // The closing slash is needed because the file name is simply appended to this path below.
       // The file written there gives the dialog a folder that is not empty.
       const QString games = f.data.filePath(QStringLiteral("saved games")) + "/";
       QDir().mkpath(games);
       QFile file(games + "my game");
       if (file.open(QIODevice::WriteOnly)) file.write("x");
       file.close();
       auto dialog = std::make_unique<SaveLoadDialog>(SaveLoadMode::Load, games.toStdString(),
                                                      std::string(SKAT_PROGRAM_FOLDER), f.texts, 0, kLayout);
       dialog->setMessageBoxes(f.boxes);
       return std::unique_ptr<QWidget>(std::move(dialog));
     }},
    {"preferences",
     [](Fixture& f) {
       // The first volume function reports failure and leaves its argument alone, the second
       // reports success and does nothing, so the test neither reads nor changes the computer's
       // volume.
       auto dialog =
           std::make_unique<PreferencesDialog>(f.settings, f.texts, kLayout, SKAT_PROGRAM_FOLDER, nullptr,
                                               VolumeAccess{[](int&) { return false; }, [](int) { return true; }});
       dialog->setMessageBoxes(f.boxes);
       return std::unique_ptr<QWidget>(std::move(dialog));
     }},
    {"about",
     [](Fixture&) {
       return std::unique_ptr<QWidget>(
           std::make_unique<AboutBox>("2.14", "help@example.org", SKAT_PROGRAM_FOLDER, SystemInfo{}, kLayout));
     }},
    {"end of hand",
     [](Fixture& f) {
       auto window = std::make_unique<EndOfHandWindow>(f.actions, kLayout, SKAT_PROGRAM_FOLDER, EndOfHandCodes{0, 0});
       return std::unique_ptr<QWidget>(std::move(window));
     }},
};

// The window's buttons that a key can reach.
QList<QPushButton*> reachableButtons(QWidget& window) {
  // Call this only once the window is shown, because isVisible() is false for all children of a
  // hidden window. findChildren() also descends into child windows, so the window() test drops
  // buttons that belong to another top-level window.
  QList<QPushButton*> buttons;
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->window() == &window && button->isVisible() && button->isEnabled()) buttons << button;
  return buttons;
}

TEST(ButtonKeys, EnterAndSpacePressTheFocusedButtonInEveryWindow) {
  for (const KeyCase& c : kCases) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
      // One fresh window for each button, as pressing it may close the window.
      int count = 1;
      // The real number of buttons is known only once a window is open, so count starts at 1 to
      // let the first round run and is then set inside it. With four buttons the rounds are index
      // 0 to 3, each with a new window.
      for (int index = 0; index < count; ++index) {
        // Declared before the window, so the window is destroyed first, while the boxes, texts and
        // folder it was given still exist.
        Fixture fixture;
        std::unique_ptr<QWidget> window = c.open(fixture);
        window->show();
        // Done before the buttons are collected, so that they are counted in the state the refresh
        // leaves them in.
        if (auto* dialog = qobject_cast<SaveLoadDialog*>(window.get())) dialog->refresh();
        QApplication::setActiveWindow(window.get());
        const QList<QPushButton*> buttons = reachableButtons(*window);
        count = static_cast<int>(buttons.size());
        // With a single button, a key that pressed the default button instead of the focused one
        // could not be told apart.
        ASSERT_GE(count, 2) << c.window;
        // The spies stand in the same order as buttons, so one index serves both. They must be
        // connected before the key is sent or the click would be missed.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (QPushButton* button : buttons)
          spies.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
        QPushButton* focused = buttons[index];
        const QString caption = focused->text();
        focused->setFocus();
        ASSERT_TRUE(focused->hasFocus()) << c.window << " " << caption.toStdString();
        QTest::keyClick(focused, key);
        // Exactly one click is expected on the focused button and none elsewhere, so a key handled
        // twice fails as well as a key that reaches the wrong button.
        for (int other = 0; other < count; ++other)
          EXPECT_EQ(spies[other]->count(), other == index ? 1 : 0)
              << c.window << ": key " << key << " on " << caption.toStdString() << " pressed "
              << buttons[other]->text().toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace skat::dialogs
