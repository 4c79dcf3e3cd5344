// The "Preferences" dialog: display time and card speed, the sound choice
// and the loudspeaker volume, the arrangement of the human hand, the card
// size, the names of the three other players, the table colour or texture
// (with a preview on the dialog's own background), tool tips and "&Re-set"
// of the series won.
//
// The program opens it from the main menu and from the table menu:
//   PreferencesDialog dialog(state /* its Settings */, state.textTable, layout, programFolder, window);
//   dialog.setSettingsFile(settingsPath);  // Continue and Re-set write "scores.skt"
//   dialog.setSound(sound);                 // the voice sample of the sound list
//   dialog.exec();
//   const PreferencesOutcome& done = dialog.outcome();
// and then, when done.stored: gives the table tableColour and the texture
// tile (textureTile) or none; rebuilds the card pictures, sprites and pocket
// when done.cardSizeChanged; closes the sound player when
// done.soundOptionChanged; sets or clears the card tooltips by ruleBits;
// writes the names into the name labels, re-sorts and redraws the hand.
// Closing with the window's close box stores nothing; a voice picked in the
// sound list is already in soundOption and a Re-set already written.
#pragma once

#include <QImage>
#include <array>
#include <functional>
#include <string>

#include "dialogs/dialog_sound.h"
#include "dialogs/option_dialog.h"
#include "rules/text_ids.h"
#include "rules/text_table.h"
#include "ui/layout_scale.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollBar;
class QVBoxLayout;

namespace skat::dialogs {

inline constexpr int kTimeSliderMax = 20;
inline constexpr int kTimeSliderSteps = 4;  // displayDelay = slider / 4
inline constexpr int kSpeedSliderMax = 20;
inline constexpr int kSliderLargeStep = 5;
inline constexpr int kColourLargeStep = 35;
inline constexpr int kVolumeSliderMax = 256;
inline constexpr int kVolumeSmallStep = 10;
inline constexpr int kVolumeLargeStep = 50;
inline constexpr int kDefaultVolumeSlider = 255;
inline constexpr int kHandOrderKeptBits = 16;
inline constexpr int kHandOrderLeftToRight = 1;
inline constexpr int kCardSizeBits = 12;  // bits 2-3 of sizeBits

// The names of the texture list, index 0 (no texture) to 62.
const std::array<const char*, 63>& textureNames();

// Tile `index` (1..62) of the texture strip "5.crd"; a null image for 0, an
// index out of range or a strip that cannot be read.
QImage textureTile(const QImage& strip, int index);
// Reads the texture strip of the program folder (null when it cannot).
QImage loadTextureStrip(const std::string& programFolder);

// A typed name as stored: blanks trimmed, commas removed, at most ten
// characters; the seat number ("1".."3") when nothing is left.
std::string storedPlayerName(const std::string& typed, int seat);

// The dialog's choices as plain values.
struct PreferencesChoice {
  int timeSlider = 5;  // displayDelay x 4
  int cardSpeed = 16;
  int soundOption = 0;
  bool leftToRight = false;
  int handArrangement = 0;           // 0 no ordering, 1 by suits, 2 by value
  int cardSize = 0;                  // 0 standard, 1 extra large, 2 extra small
  std::array<std::string, 3> names;  // seats 1..3 as typed
  long tableColour = 8552960;
  int textureIndex = 61;
  bool toolTips = true;
  bool operator==(const PreferencesChoice&) const = default;
};

PreferencesChoice preferencesOf(const Settings& settings);

struct PreferencesOutcome {
  bool stored = false;
  bool cardSizeChanged = false;
  bool soundOptionChanged = false;  // to something other than no sound: reopen the sound player
  bool textureChanged = false;
  bool colourChanged = false;
  bool toolTipsChanged = false;
  bool seriesWonReset = false;
};

// Writes the choice into the settings.
PreferencesOutcome applyPreferences(Settings& settings, const PreferencesChoice& choice);

// The loudspeaker volume as a slider position 0..256; the program's default
// goes through the ALSA mixer, tests give their own.
struct VolumeAccess {
  std::function<bool(int& slider)> read;
  std::function<bool(int slider)> write;
};
VolumeAccess mixerVolumeAccess();

class PreferencesDialog : public OptionDialog {
  Q_OBJECT
 public:
  PreferencesDialog(Settings& settings, const TextTable& texts, const ui::LayoutScale& layout,
                    const std::string& programFolder, QWidget* parent = nullptr,
                    VolumeAccess volume = mixerVolumeAccess());

  void setSound(DialogSound& sound) { sound_ = &sound; }

  PreferencesChoice choice() const;
  const PreferencesOutcome& outcome() const { return outcome_; }
  // The background shown now: the colour, and the tile when a texture is chosen.
  long backgroundColour() const { return background_; }

  void pressReset();

  // The controls, for the tests.
  QScrollBar& timeSlider() { return *time_; }
  QScrollBar& speedSlider() { return *speed_; }
  QLabel& timeValue() { return *timeValue_; }
  QCheckBox& leftToRightBox() { return *leftToRight_; }
  QButtonGroup& handButtons() { return *hand_; }
  QButtonGroup& cardSizeButtons() { return *cardSize_; }
  QLineEdit& nameBox(int seat) { return *names_[seat - 1]; }
  QScrollBar& colourSlider(int part) { return *colour_[part]; }
  QComboBox& textureList() { return *texture_; }
  QCheckBox& toolTipsBox() { return *toolTips_; }
  QComboBox& soundList() { return *sound_list_; }
  QScrollBar& volumeSlider() { return *volume_; }

 protected:
  bool store() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The panels, each in its place of the grid, with their controls.
  void addTimePanel(QGridLayout& grid);
  void addSoundPanel(QGridLayout& grid);
  void addHandPanel(QGridLayout& grid);
  void addCardSizePanel(QGridLayout& grid);
  void addNamesPanel(QGridLayout& grid);
  void addTablePanel(QGridLayout& grid);  // the table colour and texture
  void addResetAndToolTipsPanels(QGridLayout& grid);
  // A slider with its value at its right; the value label follows it.
  void addSliderRow(QVBoxLayout& into, QScrollBar* bar, QLabel*& value, const QString& tip);
  // The stored values in the controls; from here on the controls answer.
  void showStored(const Settings& settings);
  void colourMoved();
  void textureChosen(int index);
  void soundChosen(int index);
  long sliderColour() const;

  const TextTable& texts_;
  VolumeAccess volumeAccess_;
  DialogSound* sound_ = nullptr;
  PreferencesOutcome outcome_;
  QImage strip_;
  QImage tile_;
  long background_ = 0;
  bool loading_ = true;
  int soundAtOpening_ = 0;
  bool warningOpen_ = false;
  QScrollBar* time_ = nullptr;
  QLabel* timeValue_ = nullptr;
  QScrollBar* speed_ = nullptr;
  QLabel* speedValue_ = nullptr;
  QCheckBox* leftToRight_ = nullptr;
  QButtonGroup* hand_ = nullptr;
  QButtonGroup* cardSize_ = nullptr;
  std::array<QLineEdit*, 3> names_{};
  std::array<QScrollBar*, 3> colour_{};
  QComboBox* texture_ = nullptr;
  QCheckBox* toolTips_ = nullptr;
  QComboBox* sound_list_ = nullptr;
  QScrollBar* volume_ = nullptr;
};

}  // namespace skat::dialogs
