/*
 * Drives the preferences dialog through its controls and checks what reaches the Settings object
 * it was given. The dialog fills its controls from Settings and the mixer when it is built;
 * Continue or Esc writes the choices back, and outcome() tells what was stored or changed. Two
 * things do not wait for that: a chosen voice and a confirmed reset take effect at once. Message
 * boxes, sound and mixer are replaced by recording ones, which a test hands over before it touches
 * the controls that use them.
 */
#include "dialogs/preferences_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <functional>

#include "dialog_test_support.h"
#include "storage/settings_file.h"

namespace skat::dialogs {
namespace {

using testing::numberedTexts;
using testing::RecordedSound;
using testing::ScriptedBoxes;

const ui::LayoutScale kLayout = ui::layoutForScreen(640, 480);

// A mixer that remembers what was set.
struct FakeMixer {
  // The slider position handed out by the read function; when readable is false, the read fails
  // and leaves the caller's slider as it was.
  int volume = 120;
  bool readable = true;
  std::vector<int> written;
  // Both functions hold a pointer to this mixer, so it must stay in place and outlive the dialog;
  // the tests therefore declare it before the dialog.
  VolumeAccess access() {
    return {[this](int& slider) {
              if (!readable) return false;
              slider = volume;
              return true;
            },
            [this](int slider) {
              written.push_back(slider);
              return true;
            }};
  }
};

// One control and the field it must end up in: change works the control, and field reads the
// stored value as a long, so that fields of different types fit one table. Delays are multiplied
// by 100 to keep their fractions.
struct PreferencesCase {
  const char* what;
  std::function<void(PreferencesDialog&)> change;
  std::function<long(const Settings&)> field;
  long expected;
};

TEST(PreferencesDialog, EachControlIsStoredInItsSettingsField) {
  // A time step is a quarter: 5 gives 1.25, read here as 125, and 20 gives 5.0, read as 500.
  const PreferencesCase cases[] = {
      {"time 5", [](auto& d) { d.timeSlider().setValue(5); }, [](auto& s) { return long(s.displayDelay * 100); }, 125},
      {"time 20", [](auto& d) { d.timeSlider().setValue(20); }, [](auto& s) { return long(s.displayDelay * 100); },
       500},
      {"speed", [](auto& d) { d.speedSlider().setValue(3); }, [](auto& s) { return long(s.cardSpeed); }, 3},
      {"part sound", [](auto& d) { d.soundList().setCurrentIndex(1); }, [](auto& s) { return long(s.soundOption); }, 1},
      {"by value, left to right",
       [](auto& d) {
         // Button 2 stores 2 x 2 = 4 and the box adds 1; with the 16 already there the field
         // becomes 21.
         d.handButtons().button(2)->click();
         d.leftToRightBox().setChecked(true);
       },
       [](auto& s) { return long(s.handOrder); }, 16 + 4 + 1},
      {"extra small", [](auto& d) { d.cardSizeButtons().button(2)->click(); }, [](auto& s) { return long(s.sizeBits); },
       1 + 8},
      {"colour",
       [](auto& d) {
         // The texture has to go first: while one is chosen, moving a colour slider brings up a
         // message and leaves the shown colour alone.
         d.textureList().setCurrentIndex(0);
         d.colourSlider(0).setValue(10);
         d.colourSlider(1).setValue(20);
         d.colourSlider(2).setValue(30);
       },
       [](auto& s) { return s.tableColour; }, 10 + 256 * 20 + 65536 * 30},
      {"texture", [](auto& d) { d.textureList().setCurrentIndex(12); }, [](auto& s) { return long(s.textureIndex); },
       12},
      {"tool tips off", [](auto& d) { d.toolTipsBox().setChecked(false); }, [](auto& s) { return long(s.ruleBits); },
       6},
  };
  const TextTable texts = numberedTexts();
  for (const PreferencesCase& c : cases) {
    Settings settings;
    settings.handOrder = 16;  // a bit the dialog keeps
    // These bits show that a control changes its own part alone: extra small adds 8 and keeps the
    // 1, and tool tips off takes 1 from 7, leaving 6.
    settings.sizeBits = 1;
    settings.ruleBits = 7;
    FakeMixer mixer;
    ScriptedBoxes boxes;
    PreferencesDialog dialog(settings, texts, kLayout, SKAT_PROGRAM_FOLDER, nullptr, mixer.access());
    dialog.setMessageBoxes(boxes);
    // Before any change the dialog must give back what it was opened with; otherwise Continue
    // would alter settings the player did not touch.
    EXPECT_EQ(dialog.choice(), preferencesOf(settings)) << c.what;
    c.change(dialog);
    dialog.pressContinue();
    EXPECT_EQ(c.field(settings), c.expected) << c.what;
  }
}

TEST(PreferencesDialog, OpensWithTheStoredValuesAndTheMixerVolume) {
  Settings settings;
  settings.displayDelay = 2.5;
  settings.cardSpeed = 7;
  settings.soundOption = 3;
  settings.handOrder = 2 + 1;
  settings.sizeBits = 4;
  settings.tableColour = 1 + 256 * 2 + 65536 * 3;
  settings.textureIndex = 0;
  settings.ruleBits = 0;
  settings.playerNames = {"", "Ann", "Lee", "Kim", "You"};
  FakeMixer mixer;
  const TextTable texts = numberedTexts();
  PreferencesDialog dialog(settings, texts, kLayout, SKAT_PROGRAM_FOLDER, nullptr, mixer.access());
  // Stored values turned back into control positions: 2.5 / 0.25 = 10 time steps, hand order 2 + 1
  // as position 1 with left to right on, and size bits 4 as size 1. The first and last of the five
  // player names are not part of the choice.
  const PreferencesChoice expected{10, 7, 3, true, 1, 1, {"Ann", "Lee", "Kim"}, 1 + 256 * 2 + 65536 * 3, 0, false};
  EXPECT_EQ(dialog.choice(), expected);
  EXPECT_EQ(dialog.timeValue().text(), "10");
  EXPECT_EQ(dialog.volumeSlider().value(), 120);
  EXPECT_EQ(dialog.colourSlider(2).value(), 3);
}

// The hand's three choices are the trump positions of the View menu, named
// as there, and store the same handOrder bits; the dialog opens at the top
// left corner of the screen.
TEST(PreferencesDialog, HandChoicesAreTheTrumpPositionsAndTheDialogOpensTopLeft) {
  const char* captions[] = {"Trumps in Standard Position", "Trumps on Left", "Trumps on Right"};
  for (int index = 0; index < 3; ++index) {
    Settings settings;
    settings.handOrder = 16 + 1;  // a kept bit and low cards on the left
    FakeMixer mixer;
    const TextTable texts = numberedTexts();
    PreferencesDialog dialog(settings, texts, kLayout, SKAT_PROGRAM_FOLDER, nullptr, mixer.access());
    EXPECT_EQ(dialog.handButtons().button(index)->text(), captions[index]);
    EXPECT_FALSE(dialog.handButtons().button(index)->toolTip().isEmpty());
    dialog.handButtons().button(index)->click();
    dialog.show();
    EXPECT_EQ(dialog.frameGeometry().topLeft(), dialog.screen()->availableGeometry().topLeft());
    dialog.pressContinue();
    // The position counts in steps of two, giving 17, 19 and 21; the kept 16 and the low 1 survive
    // each choice.
    EXPECT_EQ(settings.handOrder, 16 + 2 * index + 1) << captions[index];
  }
}

// Commas are removed and outer blanks trimmed; if nothing is left, the seat number becomes the
// name. The long name comes back as its first ten letters, umlauts intact.
TEST(PreferencesDialog, NamesAreTrimmedFreedOfCommasAndNeverEmpty) {
  EXPECT_EQ(storedPlayerName("Ann, Lee", 1), "Ann Lee");
  EXPECT_EQ(storedPlayerName(",,,,,,,,,,", 2), "2");
  EXPECT_EQ(storedPlayerName("   ", 3), "3");
  EXPECT_EQ(storedPlayerName("  Bob  ", 1), "Bob");
  EXPECT_EQ(storedPlayerName("Übermütige Leute", 1), "Übermütige");

  Settings settings;
  const TextTable texts = numberedTexts();
  FakeMixer mixer;
  PreferencesDialog dialog(settings, texts, kLayout, SKAT_PROGRAM_FOLDER, nullptr, mixer.access());
  dialog.nameBox(1).setText("Ann, Lee");
  dialog.nameBox(2).setText(",,,,,,,,,,");
  dialog.pressContinue();
  EXPECT_EQ(settings.playerNames[1], "Ann Lee");
  EXPECT_EQ(settings.playerNames[2], "2");
  // A box left alone stores the name it was opened with.
  EXPECT_EQ(settings.playerNames[3], "Sam");
}

TEST(PreferencesDialog, AVoicePlaysItsSampleAtOnceAndPartSoundPlaysNothing) {
  Settings settings;
  const TextTable texts = numberedTexts();
  FakeMixer mixer;
  PreferencesDialog dialog(settings, texts, kLayout, SKAT_PROGRAM_FOLDER, nullptr, mixer.access());
  RecordedSound sound;
  dialog.setSound(sound);
  const std::vector<SoundCue>& played = sound.played;
  dialog.soundList().setCurrentIndex(1);
  EXPECT_TRUE(played.empty());
  // Part sound is not a voice, so it has no sample and is not yet stored.
  EXPECT_EQ(settings.soundOption, 0);
  dialog.soundList().setCurrentIndex(3);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0], voiceSampleSound(3));
  EXPECT_EQ(settings.soundOption, 3);  // already, before Continue
  dialog.pressContinue();
  // Settings already held 3 before Continue, so comparing with it at that moment would miss the
  // change from 0.
  EXPECT_TRUE(dialog.outcome().soundOptionChanged);
  // The volume read at opening is written back once, even though its slider was not moved.
  EXPECT_EQ(mixer.written, std::vector<int>{120});
}

TEST(PreferencesDialog, WithoutSoundTheMixerIsLeftAlone) {
  Settings settings;
  const TextTable texts = numberedTexts();
  FakeMixer mixer;
  mixer.readable = false;  // no mixer: the slider keeps its default
  PreferencesDialog dialog(settings, texts, kLayout, SKAT_PROGRAM_FOLDER, nullptr, mixer.access());
  EXPECT_EQ(dialog.volumeSlider().value(), kDefaultVolumeSlider);
  dialog.pressContinue();
  // The fake would accept a write, so the empty list shows that a failed read at opening keeps
  // Continue from setting the volume.
  EXPECT_TRUE(mixer.written.empty());
}

TEST(PreferencesDialog, WithATextureAColourSliderOnlyShowsTheMessage) {
  Settings settings;
  settings.textureIndex = 5;
  const TextTable texts = numberedTexts();
  FakeMixer mixer;
  ScriptedBoxes boxes;
  PreferencesDialog dialog(settings, texts, kLayout, SKAT_PROGRAM_FOLDER, nullptr, mixer.access());
  dialog.setMessageBoxes(boxes);
  dialog.colourSlider(0).setValue(200);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "Choose 'no texture' from the list just below the scroll bars");
  EXPECT_EQ(dialog.backgroundColour(), settings.tableColour);
  dialog.textureList().setCurrentIndex(0);  // no texture: the sliders' colour shows
  // The slider kept its 200 in spite of the message, and the other two still stand at 130, so
  // removing the texture brings out the combined colour.
  EXPECT_EQ(dialog.backgroundColour(), 200 + 256 * 130 + 65536 * 130);
}

// Tiles count from 1, since entry 0 of the list means no texture. A number outside 1 to 62, or an
// empty strip, gives a null image.
TEST(PreferencesDialog, TheTextureStripGivesTilesOneToSixtyTwo) {
  const QImage strip = loadTextureStrip(SKAT_PROGRAM_FOLDER);
  ASSERT_FALSE(strip.isNull());
  EXPECT_EQ(textureTile(strip, 1).size(), QSize(120, 100));
  EXPECT_EQ(textureTile(strip, 62).size(), QSize(120, 100));
  EXPECT_TRUE(textureTile(strip, 0).isNull());
  EXPECT_TRUE(textureTile(strip, 63).isNull());
  EXPECT_TRUE(textureTile(QImage(), 5).isNull());
}

// Refusing leaves the won series as they were; agreeing clears them in memory and in the settings
// file without Continue. The file path must therefore be set before Reset is pressed.
TEST(PreferencesDialog, ResetAsksAndWritesTheZeroesAtOnce) {
  Settings settings;
  settings.seriesWon = {0, 3, 1, 4, 2};
  const TextTable texts = numberedTexts();
  QTemporaryDir folder;
  const std::string path = folder.filePath("scores.skt").toStdString();
  FakeMixer mixer;
  ScriptedBoxes boxes;
  PreferencesDialog dialog(settings, texts, kLayout, SKAT_PROGRAM_FOLDER, nullptr, mixer.access());
  dialog.setMessageBoxes(boxes);
  dialog.setSettingsFile(path);
  boxes.answers = {false};
  dialog.pressReset();
  EXPECT_EQ(settings.seriesWon[1], 3);
  boxes.answers = {true};
  dialog.pressReset();
  EXPECT_EQ(boxes.lastText(), "T114");
  EXPECT_EQ(settings.seriesWon, (std::array<int, 5>{}));
  Settings read;
  // Filled with nines so that the zero below can only have come from the file.
  read.seriesWon = {9, 9, 9, 9, 9};
  readSettings(path, read);
  EXPECT_EQ(read.seriesWon[1], 0);
}

TEST(PreferencesDialog, EscStoresButTheCloseBoxDoesNot) {
  const TextTable texts = numberedTexts();
  FakeMixer mixer;
  for (const bool viaEsc : {true, false}) {
    Settings settings;
    PreferencesDialog dialog(settings, texts, kLayout, SKAT_PROGRAM_FOLDER, nullptr, mixer.access());
    dialog.show();
    dialog.speedSlider().setValue(2);
    // The cast gives both branches the type void, as reject() returns nothing and close() a bool.
    viaEsc ? dialog.reject() : (void)dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    // 16 is the speed a new Settings starts with, so it shows that the close box dropped the
    // change.
    EXPECT_EQ(settings.cardSpeed, viaEsc ? 2 : 16);
    EXPECT_EQ(dialog.outcome().stored, viaEsc);
  }
}

TEST(PreferencesDialog, OnlyAChangedCardSizeAsksForNewCardPictures) {
  const TextTable texts = numberedTexts();
  FakeMixer mixer;
  Settings settings;
  PreferencesDialog same(settings, texts, kLayout, SKAT_PROGRAM_FOLDER, nullptr, mixer.access());
  same.pressContinue();
  EXPECT_FALSE(same.outcome().cardSizeChanged);
  // Opened on the same settings after the first dialog has stored them, so the new size is
  // compared with what that one left.
  PreferencesDialog larger(settings, texts, kLayout, SKAT_PROGRAM_FOLDER, nullptr, mixer.access());
  larger.cardSizeButtons().button(1)->click();
  larger.pressContinue();
  EXPECT_TRUE(larger.outcome().cardSizeChanged);
  EXPECT_EQ(settings.sizeBits, 4);
}

}  // namespace
}  // namespace skat::dialogs
