/*
 * Builds the preferences dialog and moves its values between the stored settings, plain choice
 * structs and the controls. preferencesOf turns settings into values the controls can show, and
 * applyPreferences writes a choice back and reports what changed. The constructor reads the
 * texture strip, builds the panels and then lets showStored fill them while loading_ holds back
 * the handlers that react to the player. Colour and texture moves change only the preview in
 * background_ and tile_ until store() runs, whereas a picked voice and a reset of the series won
 * go into the settings at once.
 */
#include "dialogs/preferences_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "dialogs/option_frame.h"
#include "sound/mixer_volume.h"
#include "storage/settings_file.h"
#include "ui/program_fonts.h"
#include "ui/qt_text.h"
#include "ui/sheet_layout.h"

namespace skat::dialogs {

namespace {

// Appended to the program folder as it stands, so the folder string must already end with a path
// separator.
constexpr const char* kTextureFile = "5.crd";
// The macro only marks the texts for translation. They are translated when addNamesPanel passes
// them to tr(), so the context given here must stay the class's own. Entry i belongs to seat i +
// 1.
constexpr std::array<const char*, 3> kNameToolTips{
    QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "Enter the name of the first opposition player"),
    QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "Enter the name of your partner"),
    QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "Enter the name of the second opposition player")};
// Red, green, blue is also the order of colour_, on which sliderColour and showStored rely.
constexpr std::array<const char*, 3> kColourNames{QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "Red"),
                                                  QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "Green"),
                                                  QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "Blue")};
constexpr int kColourMax = 255;

// Packs the colour with red in the lowest byte, then green, then blue. The default table colour
// 8552960 is red 0, green 130, blue 130: 256 x 130 + 65536 x 130.
long colourOf(int red, int green, int blue) { return red + 256L * green + 65536L * blue; }

// The bar is made without a parent and gets one when its layout takes it in. The width follows the
// owner's font, which must be sized in pixels, because pixelSize() gives -1 for a font sized in
// points.
QScrollBar* slider(int maximum, int largeStep, QWidget* owner) {
  auto* bar = new QScrollBar(Qt::Horizontal);
  bar->setRange(0, maximum);
  bar->setPageStep(largeStep);
  bar->setMinimumWidth(owner->font().pixelSize() * 9);
  return bar;
}

}  // namespace

// A name's position is the stored textureIndex and also the tile number in the strip, so entries
// must not be reordered or removed. "love" and "table" each occur twice, which means a name cannot
// serve as a key.
const std::array<const char*, 63>& textureNames() {
  static constexpr std::array<const char*, 63> names{
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", " --  no texture  -- "),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "paper"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "storm"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "love"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "pond"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "grass"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "blizzard"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "pebbles"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "night"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "bat"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "space"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "sky"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "wood"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "marble"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "mud"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "stream"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "blue poles"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "electric"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "japan"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "jungle"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "lava"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "mars"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "hope"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "moon"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "psycho"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "vert"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "raindeer"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "page"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "link"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "cell"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "pad"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "worm"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "tart"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "shadow"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "USA"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "bench"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "serge"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "weave"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "skin"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "table"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "wheat"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "business"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "snow"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "straw"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "matrix"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "curtain"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "mist"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "dust"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "sea"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "beige"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "ghost"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "blind"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "love"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "pole"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "christmas"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "eye"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "Oz"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "pinyin"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "table"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "top"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "garden"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "panel"),
      QT_TRANSLATE_NOOP("skat::dialogs::PreferencesDialog", "wall")};
  return names;
}

// The tiles lie side by side in one row, with tile 1 at x = 0 and tile 3 at twice the tile width.
// The bounds check matters for a strip that is too small: QImage::copy would fill the part outside
// the image with blank pixels instead of failing.
QImage textureTile(const QImage& strip, int index) {
  if (index < 1 || index > sheets::kTextureCount || strip.isNull()) return {};
  const QRect tile((index - 1) * sheets::kTextureW, 0, sheets::kTextureW, sheets::kTextureH);
  if (!strip.rect().contains(tile)) return {};
  return strip.copy(tile);
}

QImage loadTextureStrip(const std::string& programFolder) {
  QImageReader reader(ui::qt(programFolder) + QString::fromUtf8(kTextureFile));
  // The ending ".crd" names no image format, so the reader has to recognise the format from the
  // file's contents.
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

// Commas go first so that blanks behind them can still be trimmed: ", Bob" becomes "Bob". The
// second trim removes a blank that the cut leaves at the end: with a limit of ten, "AnnaMaria Lee"
// is cut to "AnnaMaria " and stored as "AnnaMaria".
std::string storedPlayerName(const std::string& typed, int seat) {
  QString name = ui::qt(typed);
  name.remove(QLatin1Char(','));
  name = name.trimmed().left(kMaxNameLength).trimmed();
  if (name.isEmpty()) return std::to_string(seat);
  return ui::utf8(name);
}

// Values outside a control's range are pulled to its nearest end, so that a settings file with odd
// numbers still gives a choice the controls can show. The settings themselves are not altered
// here.
PreferencesChoice preferencesOf(const Settings& settings) {
  PreferencesChoice choice;
  // The slider counts quarters: a delay of 1.3 gives 5.2 and shows as 5, and a delay of 7 gives 28
  // and shows as 20.
  choice.timeSlider =
      std::clamp(static_cast<int>(std::lround(settings.displayDelay * kTimeSliderSteps)), 0, kTimeSliderMax);
  choice.cardSpeed = std::clamp(settings.cardSpeed, 0, kSpeedSliderMax);
  choice.soundOption = std::clamp(settings.soundOption, 0, 5);
  choice.leftToRight = (settings.handOrder & kHandOrderLeftToRight) != 0;
  // Bits 1 and 2 hold the arrangement. A handOrder of 21 (16 + 4 + 1) gives arrangement 2 with
  // left to right on; the unused value 3 is shown as 2.
  choice.handArrangement = std::clamp(((settings.handOrder >> 1) & 3), 0, 2);
  choice.cardSize = std::clamp((settings.sizeBits & kCardSizeBits) >> 2, 0, 2);
  // The choice's array starts at seat 1, hence the shift by one. Seat 0 is not among the names
  // edited here.
  for (int seat = 1; seat <= 3; ++seat) choice.names[seat - 1] = settings.playerNames[seat];
  choice.tableColour = settings.tableColour;
  choice.textureIndex = std::clamp(settings.textureIndex, 0, sheets::kTextureCount);
  choice.toolTips = (settings.ruleBits & kRuleToolTips) != 0;
  return choice;
}

// Each comparison must come before the field is overwritten, or the change would go unreported.
// The numbers are stored without a range check, so a caller that does not take them from the
// controls must keep them in range.
PreferencesOutcome applyPreferences(Settings& settings, const PreferencesChoice& choice) {
  PreferencesOutcome outcome;
  outcome.stored = true;
  settings.displayDelay = static_cast<double>(choice.timeSlider) / kTimeSliderSteps;
  settings.cardSpeed = choice.cardSpeed;
  // Switching to no sound is not reported as a change. When the dialog calls this, soundChosen may
  // already have written the new option, so store() works this flag out again.
  outcome.soundOptionChanged = choice.soundOption != settings.soundOption && choice.soundOption != 0;
  settings.soundOption = choice.soundOption;
  // Only bit 16 survives from the old value; the rest is rebuilt. With that bit set, arrangement 1
  // and left to right give 16 + 2 + 1 = 19.
  settings.handOrder = (settings.handOrder & kHandOrderKeptBits) + 2 * choice.handArrangement +
                       (choice.leftToRight ? kHandOrderLeftToRight : 0);
  outcome.colourChanged = choice.tableColour != settings.tableColour;
  settings.tableColour = choice.tableColour;
  outcome.textureChanged = choice.textureIndex != settings.textureIndex;
  settings.textureIndex = choice.textureIndex;
  const bool toolTips = (settings.ruleBits & kRuleToolTips) != 0;
  outcome.toolTipsChanged = toolTips != choice.toolTips;
  // The other bits of ruleBits belong to other options and are kept.
  settings.ruleBits = (settings.ruleBits & ~kRuleToolTips) | (choice.toolTips ? kRuleToolTips : 0);
  for (int seat = 1; seat <= 3; ++seat) settings.playerNames[seat] = storedPlayerName(choice.names[seat - 1], seat);
  // The stored size is read here without the clamp of preferencesOf. Stored bits of value 3 are
  // shown as 2, so storing that choice rewrites the bits and reports a changed size.
  const int size = (settings.sizeBits & kCardSizeBits) >> 2;
  if (choice.cardSize != size) {
    settings.sizeBits = (settings.sizeBits & ~kCardSizeBits) | (choice.cardSize << 2);
    outcome.cardSizeChanged = true;
  }
  return outcome;
}

// Each call makes its own MixerVolume and drops it on return, so nothing is held between reading
// and writing. The bool tells whether the mixer call succeeded.
VolumeAccess mixerVolumeAccess() {
  return {[](int& slider) {
            MixerVolume mixer;
            return mixer.readSlider(slider);
          },
          [](int slider) {
            MixerVolume mixer;
            return mixer.writeSlider(slider);
          }};
}

PreferencesDialog::PreferencesDialog(Settings& settings, const TextTable& texts, const ui::LayoutScale& layout,
                                     const std::string& programFolder, QWidget* parent, VolumeAccess volume)
    : OptionDialog(settings, false, parent), texts_(texts), volumeAccess_(std::move(volume)) {
  setWindowTitle(tr("Preferences"));
  styleOptionDialog(*this, layout);
  setAutoFillBackground(false);  // the background is the table colour or texture, painted here
  // Must be loaded before showStored, which cuts the preview tile from it.
  strip_ = loadTextureStrip(programFolder);
  auto* grid = new QGridLayout(this);
  const int gap = std::max(6, font().pixelSize() * 2 / 3);
  grid->setSpacing(gap);
  grid->setContentsMargins(gap, gap, gap, gap);
  // The panels in two columns, row by row; the order is also the Tab order.
  addTimePanel(*grid);
  addSoundPanel(*grid);
  addHandPanel(*grid);
  addCardSizePanel(*grid);
  addNamesPanel(*grid);
  addTablePanel(*grid);
  addResetAndToolTipsPanels(*grid);
  addContinueButton(*grid, 4, 0, 2);
  grid->setColumnMinimumWidth(0, font().pixelSize() * 19);
  grid->setColumnMinimumWidth(1, font().pixelSize() * 19);
  // Needs every panel built, since it sets their controls without checking for null.
  showStored(settings);
  finishOptionDialog(*this);
  // The dialog opens at the top left corner of the screen.
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().topLeft());
}

void PreferencesDialog::addTimePanel(QGridLayout& grid) {
  QVBoxLayout* panel = addOptionPanel(grid, 0, 0, tr("The TIME that cards are displayed"));
  time_ = slider(kTimeSliderMax, kSliderLargeStep, this);
  time_->setAccessibleName(tr("The TIME that cards are displayed"));
  addSliderRow(*panel, time_, timeValue_,
               tr("This figure is the time delay between each player.   Increase the figure for slower play"));
  auto* speedLabel = new QLabel(tr("The SPEED of the cards' movement"));
  panel->addWidget(speedLabel);
  speed_ = slider(kSpeedSliderMax, kSliderLargeStep, this);
  speedLabel->setBuddy(speed_);
  speed_->setAccessibleName(speedLabel->text());
  addSliderRow(*panel, speed_, speedValue_,
               tr("This figure is the speed at which the cards move across the table.   Increase the figure for "
                  "faster movement"));
}

// The label comes back through the reference, so the caller's member points to it afterwards. The
// label follows valueChanged, which stays silent when the value does not change: a new bar set to
// 0 sends nothing, which is why showStored also writes the first number itself.
void PreferencesDialog::addSliderRow(QVBoxLayout& into, QScrollBar* bar, QLabel*& value, const QString& tip) {
  auto* row = new QHBoxLayout;
  value = new QLabel;
  value->setToolTip(tip);
  bar->setAccessibleDescription(tip);
  value->setMinimumWidth(font().pixelSize() * 2);
  value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  row->addWidget(bar, 1);
  row->addWidget(value);
  into.addLayout(row);
  connect(bar, &QScrollBar::valueChanged, value, qOverload<int>(&QLabel::setNum));
}

void PreferencesDialog::addSoundPanel(QGridLayout& grid) {
  QVBoxLayout* panel = addOptionPanel(grid, 0, 1, tr("Choose the SOUND effects"));
  // The position in this list is the stored soundOption, and soundChosen treats entries from 2 on
  // as voices. New entries or another order would change the meaning of stored settings.
  sound_list_ = new QComboBox;
  // Ilse, Otto and Vera are the voices' names.
  sound_list_->addItems({tr(" --  no sound-- "), tr("Part Sound"), QStringLiteral("Ilse"), QStringLiteral("Otto"),
                         QStringLiteral("Vera"), tr("All 3 Players")});
  sound_list_->setToolTip(tr("Pick sound option you want"));
  sound_list_->setAccessibleName(tr("Choose the SOUND effects"));
  panel->addWidget(sound_list_);
  auto* volumeLabel = new QLabel(tr("Set the sound volume"));
  panel->addWidget(volumeLabel);
  volume_ = slider(kVolumeSliderMax, kVolumeLargeStep, this);
  volumeLabel->setBuddy(volume_);
  volume_->setAccessibleName(volumeLabel->text());
  volume_->setSingleStep(kVolumeSmallStep);
  panel->addWidget(volume_);
}

void PreferencesDialog::addHandPanel(QGridLayout& grid) {
  QVBoxLayout* panel = addOptionPanel(grid, 1, 0, tr("Which way do you want the cards arranged in your hand ?"));
  // The three choices are where the trumps go in the sorted hand, the same
  // choice as the View menu's trump items, and named as they are there.
  hand_ = addOptionButtons(
      *panel, this, {{tr("Trumps in Standard Position"), {}}, {tr("Trumps on Left"), {}}, {tr("Trumps on Right"), {}}});
  hand_->button(0)->setToolTip(
      tr("The cards are sorted in suits, diamonds, spades, hearts, clubs, with the trumps in their suit's place"));
  hand_->button(1)->setToolTip(tr("The cards are sorted in suits with the trumps at the left of your hand"));
  hand_->button(2)->setToolTip(tr("The cards are sorted in suits with the trumps at the right of your hand"));
  // Kept as a bit of its own in handOrder, so it combines with each of the three trump positions.
  leftToRight_ = new QCheckBox(tr("order cards from left to right"));
  leftToRight_->setToolTip(tr("Tick to arrange the cards low on the left and high on the right"));
  panel->addWidget(leftToRight_);
}

void PreferencesDialog::addCardSizePanel(QGridLayout& grid) {
  QVBoxLayout* panel =
      addOptionPanel(grid, 1, 1, tr("You can change the size of the cards to Extra Large, or Extra Small"));
  // The button order is the value stored in the size bits: 0, 1 and 2 from the top.
  cardSize_ =
      addOptionButtons(*panel, this, {{tr("standard size"), {}}, {tr("EXTRA LARGE"), {}}, {tr("extra small"), {}}});
  // Each size's caption is written in a font of its size.
  QFont larger = font();
  larger.setPixelSize(font().pixelSize() * 5 / 4);
  larger.setBold(true);
  cardSize_->button(1)->setFont(larger);
  QFont smaller = font();
  // The floor of 9 pixels keeps the caption readable in a small font: at 10 pixels four fifths
  // would be 8, and 9 is used.
  smaller.setPixelSize(std::max(9, font().pixelSize() * 4 / 5));
  cardSize_->button(2)->setFont(smaller);
}

void PreferencesDialog::addNamesPanel(QGridLayout& grid) {
  QVBoxLayout* panel = addOptionPanel(grid, 2, 0, tr("Name the other PLAYERS"));
  auto* nameGrid = new QGridLayout;
  for (int i = 0; i < 3; ++i) {
    names_[i] = new QLineEdit;
    // Limits typing only; storedPlayerName applies the same limit again after removing commas and
    // blanks.
    names_[i]->setMaxLength(kMaxNameLength);
    names_[i]->setToolTip(tr(kNameToolTips[i]));
    auto* label = new QLabel(tr("Player %1").arg(i + 1));
    label->setBuddy(names_[i]);
    names_[i]->setAccessibleName(label->text());
    names_[i]->setAccessibleDescription(names_[i]->toolTip());
    nameGrid->addWidget(label, i, 0);
    nameGrid->addWidget(names_[i], i, 1);
  }
  panel->addLayout(nameGrid);
}

void PreferencesDialog::addTablePanel(QGridLayout& grid) {
  QVBoxLayout* panel = addOptionPanel(grid, 2, 1, tr("The card table COLOR"));
  auto* colourGrid = new QGridLayout;
  for (int i = 0; i < 3; ++i) {
    colour_[i] = slider(kColourMax, kColourLargeStep, this);
    auto* label = new QLabel(tr(kColourNames[i]));
    label->setBuddy(colour_[i]);
    colour_[i]->setAccessibleName(label->text());
    colour_[i]->setAccessibleDescription(tr("The amount of this colour in the card table's colour"));
    colourGrid->addWidget(label, i, 0);
    colourGrid->addWidget(colour_[i], i, 1);
    // All three sliders share one handler, which reads the whole colour anew. It is connected
    // while loading_ is still true, so filling in the stored colour does not count as a move by
    // the player.
    connect(colour_[i], &QScrollBar::valueChanged, this, &PreferencesDialog::colourMoved);
  }
  colourGrid->setColumnStretch(1, 1);
  panel->addLayout(colourGrid);
  texture_ = new QComboBox;
  for (const char* name : textureNames()) texture_->addItem(tr(name));
  texture_->setMaxVisibleItems(16);
  texture_->setToolTip(tr("Pick the background pattern that you like"));
  texture_->setAccessibleName(tr("Background pattern"));
  texture_->setAccessibleDescription(texture_->toolTip());
  panel->addWidget(texture_);
}

void PreferencesDialog::addResetAndToolTipsPanels(QGridLayout& grid) {
  QVBoxLayout* panel = addOptionPanel(grid, 3, 0, tr("Re-set the number of wins each team has made to zero?"));
  auto* reset = new QPushButton(tr("&Re-set"));
  // Push buttons in a dialog are auto-default, so Enter could press them. With this off, Enter in
  // a name box does not start the reset.
  reset->setAutoDefault(false);
  reset->setToolTip(tr("Press to reset the number of games won for all players to 0"));
  panel->addWidget(reset, 0, Qt::AlignLeft);
  connect(reset, &QPushButton::clicked, this, &PreferencesDialog::pressReset);

  panel = addOptionPanel(grid, 3, 1, QString());
  toolTips_ = new QCheckBox(tr("Show Tool Tips"));
  toolTips_->setToolTip(tr("Tick here to see these fantastic tool tips"));
  panel->addWidget(toolTips_);
}

// Runs once, from the constructor, with loading_ true until its last line. The colour sliders must
// be set before textureChosen is called, because for "no texture" it takes the background from
// them.
void PreferencesDialog::showStored(const Settings& settings) {
  const PreferencesChoice stored = preferencesOf(settings);
  // Remembered because soundChosen overwrites the option in the settings while the dialog is open;
  // store() compares against this value.
  soundAtOpening_ = settings.soundOption;
  time_->setValue(stored.timeSlider);
  timeValue_->setNum(stored.timeSlider);
  speed_->setValue(stored.cardSpeed);
  speedValue_->setNum(stored.cardSpeed);
  leftToRight_->setChecked(stored.leftToRight);
  checkIndex(*hand_, stored.handArrangement);
  // This default stays when no reader was given. The result is clamped because the position comes
  // from outside the dialog.
  int volumeSlider = kDefaultVolumeSlider;
  if (volumeAccess_.read) volumeAccess_.read(volumeSlider);
  volume_->setValue(std::clamp(volumeSlider, 0, kVolumeSliderMax));
  background_ = stored.tableColour;
  const QColor table = ui::settingsColour(stored.tableColour);
  colour_[0]->setValue(table.red());
  colour_[1]->setValue(table.green());
  colour_[2]->setValue(table.blue());
  checkIndex(*cardSize_, stored.cardSize);
  for (int i = 0; i < 3; ++i) names_[i]->setText(ui::qt(stored.names[i]).trimmed());
  toolTips_->setChecked(stored.toolTips);
  // Connected only now: filling the lists chose their first entries.
  connect(texture_, &QComboBox::currentIndexChanged, this, &PreferencesDialog::textureChosen);
  texture_->setCurrentIndex(stored.textureIndex);
  // Called directly because setCurrentIndex sends no signal when the index is already current, as
  // it is for a stored 0. For other textures the handler runs twice with the same result.
  textureChosen(stored.textureIndex);
  connect(sound_list_, &QComboBox::currentIndexChanged, this, &PreferencesDialog::soundChosen);
  sound_list_->setCurrentIndex(stored.soundOption);
  // From here on slider moves change the preview or bring up the notice, and picking a voice plays
  // its sample.
  loading_ = false;
}

long PreferencesDialog::sliderColour() const {
  return colourOf(colour_[0]->value(), colour_[1]->value(), colour_[2]->value());
}

// With a texture chosen the colour would not be visible, so the player gets a notice and
// background_ stays as it was. The slider keeps its new position, though, and textureChosen takes
// it over once the texture is removed.
void PreferencesDialog::colourMoved() {
  if (loading_) return;
  if (texture_->currentIndex() > 0) {
    // A slider can move again while the notice is up; the flag keeps a second notice from opening
    // on top of the first.
    if (warningOpen_) return;
    warningOpen_ = true;
    boxes().tell(this,
                 {NoticeIcon::Information, ui::utf8(tr("Choose 'no texture' from the list just below the scroll bars")),
                  ui::utf8(tr("To see the new back ground colour, you have to remove the texture you have "
                              "chosen for the background."))});
    warningOpen_ = false;
    return;
  }
  background_ = sliderColour();
  update();
}

// Under a texture background_ is left alone, so the earlier table colour remains the one to be
// stored. Index -1, an empty selection, counts as no texture.
void PreferencesDialog::textureChosen(int index) {
  tile_ = textureTile(strip_, index);
  if (index <= 0) background_ = sliderColour();
  update();
}

void PreferencesDialog::soundChosen(int index) {
  // When sound is switched on and the slider still stands at the default 255, the mixer is asked
  // again. A slider standing anywhere else is taken as already set and is not overwritten.
  if (settings_.soundOption == 0 && index != 0 && volume_->value() == kDefaultVolumeSlider && volumeAccess_.read) {
    int slider = volume_->value();
    if (volumeAccess_.read(slider)) volume_->setValue(std::clamp(slider, 0, kVolumeSliderMax));
  }
  // Entries 0 and 1 have no voice to try out and reach the settings only through store(). During
  // loading the stored voice must not speak.
  if (loading_ || index < 2) return;
  settings_.soundOption = index;  // the sample speaks with the chosen voice
  if (sound_) sound_->playCue(voiceSampleSound(index));
}

// Takes effect at once rather than on Continue; cancelling the question changes nothing. Other
// choices are still only in the controls at this point, except a voice already picked, which is in
// settings_.
void PreferencesDialog::pressReset() {
  if (!boxes().ask(
          this,
          {NoticeIcon::Question, ui::utf8(tr("scores re-set")), texts_.get(settings_.language, kTextResetQuestion)},
          AskButtons::OkCancel))
    return;
  settings_.seriesWon.fill(0);
  outcome_.seriesWonReset = true;
  writeSettings();
}

PreferencesChoice PreferencesDialog::choice() const {
  PreferencesChoice choice;
  choice.timeSlider = time_->value();
  choice.cardSpeed = speed_->value();
  choice.soundOption = sound_list_->currentIndex();
  choice.leftToRight = leftToRight_->isChecked();
  choice.handArrangement = checkedIndex(*hand_);
  choice.cardSize = checkedIndex(*cardSize_);
  for (int i = 0; i < 3; ++i) choice.names[i] = ui::utf8(names_[i]->text());
  // Taken from background_, not from the sliders, so slider moves made under a texture are not
  // stored.
  choice.tableColour = background_;
  choice.textureIndex = std::max(0, texture_->currentIndex());
  choice.toolTips = toolTips_->isChecked();
  return choice;
}

bool PreferencesDialog::store() {
  const PreferencesChoice chosen = choice();
  // applyPreferences returns a fresh outcome, which would wipe out the note of an earlier reset.
  const bool reset = outcome_.seriesWonReset;
  outcome_ = applyPreferences(settings_, chosen);
  outcome_.seriesWonReset = reset;
  // Compares with the option at opening. If the dialog opened with 0 and the player picked entry
  // 3, settings_ already holds 3 and applyPreferences sees no change, while 3 against 0 reports
  // one.
  outcome_.soundOptionChanged = settings_.soundOption != soundAtOpening_ && settings_.soundOption != 0;
  // The volume is not part of the settings: it goes to the mixer here and nowhere else, and only
  // when sound is on. A failed write does not stop the store.
  if (settings_.soundOption != 0 && volumeAccess_.write) volumeAccess_.write(volume_->value());
  return true;
}

void PreferencesDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The tile is null both without a texture and when the strip could not be read, so a stored
  // texture that cannot be loaded falls back to the plain table colour.
  if (!tile_.isNull()) {
    painter.drawTiledPixmap(rect(), QPixmap::fromImage(tile_));
  } else {
    painter.fillRect(rect(), ui::settingsColour(background_));
  }
}

}  // namespace skat::dialogs
