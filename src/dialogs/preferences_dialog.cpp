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

constexpr const char* kTextureFile = "5.crd";
constexpr const char* kResetTitle = "scores re-set";
constexpr const char* kTextureColourTitle = "Choose 'no texture' from the list just below the scroll bars";
constexpr const char* kTextureColourText =
    "To see the new back ground colour, you have to remove the texture you have chosen for the background.";
constexpr std::array<const char*, 3> kNameToolTips{"Enter the name of the first opposition player",
                                                   "Enter the name of your partner",
                                                   "Enter the name of the second opposition player"};
constexpr std::array<const char*, 3> kColourNames{"Red", "Green", "Blue"};
constexpr int kColourMax = 255;

long colourOf(int red, int green, int blue) { return red + 256L * green + 65536L * blue; }

QScrollBar* slider(int maximum, int largeStep, QWidget* owner) {
  auto* bar = new QScrollBar(Qt::Horizontal);
  bar->setRange(0, maximum);
  bar->setPageStep(largeStep);
  bar->setMinimumWidth(owner->font().pixelSize() * 9);
  return bar;
}

}  // namespace

const std::array<const char*, 63>& textureNames() {
  static constexpr std::array<const char*, 63> names{" --  no texture  -- ",
                                                     "paper",
                                                     "storm",
                                                     "love",
                                                     "pond",
                                                     "grass",
                                                     "blizzard",
                                                     "pebbles",
                                                     "night",
                                                     "bat",
                                                     "space",
                                                     "sky",
                                                     "wood",
                                                     "marble",
                                                     "mud",
                                                     "stream",
                                                     "blue poles",
                                                     "electric",
                                                     "japan",
                                                     "jungle",
                                                     "lava",
                                                     "mars",
                                                     "hope",
                                                     "moon",
                                                     "psycho",
                                                     "vert",
                                                     "raindeer",
                                                     "page",
                                                     "link",
                                                     "cell",
                                                     "pad",
                                                     "worm",
                                                     "tart",
                                                     "shadow",
                                                     "USA",
                                                     "bench",
                                                     "serge",
                                                     "weave",
                                                     "skin",
                                                     "table",
                                                     "wheat",
                                                     "business",
                                                     "snow",
                                                     "straw",
                                                     "matrix",
                                                     "curtain",
                                                     "mist",
                                                     "dust",
                                                     "sea",
                                                     "beige",
                                                     "ghost",
                                                     "blind",
                                                     "love",
                                                     "pole",
                                                     "christmas",
                                                     "eye",
                                                     "Oz",
                                                     "pinyin",
                                                     "table",
                                                     "top",
                                                     "garden",
                                                     "panel",
                                                     "wall"};
  return names;
}

QImage textureTile(const QImage& strip, int index) {
  if (index < 1 || index > sheets::kTextureCount || strip.isNull()) return {};
  const QRect tile((index - 1) * sheets::kTextureW, 0, sheets::kTextureW, sheets::kTextureH);
  if (!strip.rect().contains(tile)) return {};
  return strip.copy(tile);
}

QImage loadTextureStrip(const std::string& programFolder) {
  QImageReader reader(ui::qt(programFolder) + QString::fromUtf8(kTextureFile));
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

std::string storedPlayerName(const std::string& typed, int seat) {
  QString name = ui::qt(typed);
  name.remove(QLatin1Char(','));
  name = name.trimmed().left(kMaxNameLength).trimmed();
  if (name.isEmpty()) return std::to_string(seat);
  return ui::utf8(name);
}

PreferencesChoice preferencesOf(const Settings& settings) {
  PreferencesChoice choice;
  choice.timeSlider =
      std::clamp(static_cast<int>(std::lround(settings.displayDelay * kTimeSliderSteps)), 0, kTimeSliderMax);
  choice.cardSpeed = std::clamp(settings.cardSpeed, 0, kSpeedSliderMax);
  choice.soundOption = std::clamp(settings.soundOption, 0, 5);
  choice.leftToRight = (settings.handOrder & kHandOrderLeftToRight) != 0;
  choice.handArrangement = std::clamp(((settings.handOrder >> 1) & 3), 0, 2);
  choice.cardSize = std::clamp((settings.sizeBits & kCardSizeBits) >> 2, 0, 2);
  for (int seat = 1; seat <= 3; ++seat) choice.names[seat - 1] = settings.playerNames[seat];
  choice.tableColour = settings.tableColour;
  choice.textureIndex = std::clamp(settings.textureIndex, 0, sheets::kTextureCount);
  choice.toolTips = (settings.ruleBits & kRuleToolTips) != 0;
  return choice;
}

PreferencesOutcome applyPreferences(Settings& settings, const PreferencesChoice& choice) {
  PreferencesOutcome outcome;
  outcome.stored = true;
  settings.displayDelay = static_cast<double>(choice.timeSlider) / kTimeSliderSteps;
  settings.cardSpeed = choice.cardSpeed;
  outcome.soundOptionChanged = choice.soundOption != settings.soundOption && choice.soundOption != 0;
  settings.soundOption = choice.soundOption;
  settings.handOrder = (settings.handOrder & kHandOrderKeptBits) + 2 * choice.handArrangement +
                       (choice.leftToRight ? kHandOrderLeftToRight : 0);
  outcome.colourChanged = choice.tableColour != settings.tableColour;
  settings.tableColour = choice.tableColour;
  outcome.textureChanged = choice.textureIndex != settings.textureIndex;
  settings.textureIndex = choice.textureIndex;
  const bool toolTips = (settings.ruleBits & kRuleToolTips) != 0;
  outcome.toolTipsChanged = toolTips != choice.toolTips;
  settings.ruleBits = (settings.ruleBits & ~kRuleToolTips) | (choice.toolTips ? kRuleToolTips : 0);
  for (int seat = 1; seat <= 3; ++seat) settings.playerNames[seat] = storedPlayerName(choice.names[seat - 1], seat);
  const int size = (settings.sizeBits & kCardSizeBits) >> 2;
  if (choice.cardSize != size) {
    settings.sizeBits = (settings.sizeBits & ~kCardSizeBits) | (choice.cardSize << 2);
    outcome.cardSizeChanged = true;
  }
  return outcome;
}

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
  setWindowTitle(QStringLiteral("Preferences"));
  styleOptionDialog(*this, layout);
  setAutoFillBackground(false);  // the background is the table colour or texture, painted here
  strip_ = loadTextureStrip(programFolder);
  auto* grid = new QGridLayout(this);
  const int gap = std::max(6, font().pixelSize() * 2 / 3);
  grid->setSpacing(gap);
  grid->setContentsMargins(gap, gap, gap, gap);

  // Time and speed.
  QVBoxLayout* panel = addOptionPanel(*grid, 0, 0, QStringLiteral("The TIME that cards are displayed"));
  auto addSliderRow = [this](QVBoxLayout& into, QScrollBar* bar, QLabel*& value, const char* tip) {
    auto* row = new QHBoxLayout;
    value = new QLabel;
    value->setToolTip(QString::fromUtf8(tip));
    value->setMinimumWidth(font().pixelSize() * 2);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(bar, 1);
    row->addWidget(value);
    into.addLayout(row);
    connect(bar, &QScrollBar::valueChanged, value, qOverload<int>(&QLabel::setNum));
  };
  time_ = slider(kTimeSliderMax, kSliderLargeStep, this);
  addSliderRow(*panel, time_, timeValue_,
               "This figure is the time delay between each player.   Increase the figure for slower play");
  panel->addWidget(new QLabel(QStringLiteral("The SPEED of the cards' movement")));
  speed_ = slider(kSpeedSliderMax, kSliderLargeStep, this);
  addSliderRow(*panel, speed_, speedValue_,
               "This figure is the speed at which the cards move across the table.   Increase the figure for "
               "faster movement");

  // Sound.
  panel = addOptionPanel(*grid, 0, 1, QStringLiteral("Choose the SOUND effects"));
  sound_list_ = new QComboBox;
  sound_list_->addItems({QStringLiteral(" --  no sound-- "), QStringLiteral("Part Sound"), QStringLiteral("Ilse"),
                         QStringLiteral("Otto"), QStringLiteral("Vera"), QStringLiteral("All 3 Players")});
  sound_list_->setToolTip(QStringLiteral("Pick sound option you want"));
  panel->addWidget(sound_list_);
  panel->addWidget(new QLabel(QStringLiteral("Set the sound volume")));
  volume_ = slider(kVolumeSliderMax, kVolumeLargeStep, this);
  volume_->setSingleStep(kVolumeSmallStep);
  panel->addWidget(volume_);

  // The hand.
  panel = addOptionPanel(*grid, 1, 0, QStringLiteral("Which way do you want the cards arranged in your hand ?"));
  // The three choices are where the trumps go in the sorted hand, the same
  // choice as the View menu's trump items, and named as they are there.
  hand_ = addOptionButtons(
      *panel, this,
      {{"Trumps in Standard Position", nullptr}, {"Trumps on Left", nullptr}, {"Trumps on Right", nullptr}});
  hand_->button(0)->setToolTip(
      tr("The cards are sorted in suits, diamonds, spades, hearts, clubs, with the trumps in their suit's place"));
  hand_->button(1)->setToolTip(tr("The cards are sorted in suits with the trumps at the left of your hand"));
  hand_->button(2)->setToolTip(tr("The cards are sorted in suits with the trumps at the right of your hand"));
  leftToRight_ = new QCheckBox(QStringLiteral("order cards from left to right"));
  leftToRight_->setToolTip(QStringLiteral("Tick to arrange the cards low on the left and high on the right"));
  panel->addWidget(leftToRight_);

  // Card size.
  panel = addOptionPanel(*grid, 1, 1,
                         QStringLiteral("You can change the size of the cards to Extra Large, or Extra Small"));
  cardSize_ = addOptionButtons(*panel, this, {{"standard size", ""}, {"EXTRA LARGE", ""}, {"extra small", ""}});
  QFont larger = font();
  larger.setPixelSize(font().pixelSize() * 5 / 4);
  larger.setBold(true);
  cardSize_->button(1)->setFont(larger);
  QFont smaller = font();
  smaller.setPixelSize(std::max(9, font().pixelSize() * 4 / 5));
  cardSize_->button(2)->setFont(smaller);

  // Names.
  panel = addOptionPanel(*grid, 2, 0, QStringLiteral("Name the other PLAYERS"));
  auto* nameGrid = new QGridLayout;
  for (int i = 0; i < 3; ++i) {
    names_[i] = new QLineEdit;
    names_[i]->setMaxLength(kMaxNameLength);
    names_[i]->setToolTip(QString::fromUtf8(kNameToolTips[i]));
    nameGrid->addWidget(new QLabel(QStringLiteral("Player %1").arg(i + 1)), i, 0);
    nameGrid->addWidget(names_[i], i, 1);
  }
  panel->addLayout(nameGrid);

  // Table colour and texture.
  panel = addOptionPanel(*grid, 2, 1, QStringLiteral("The card table COLOR"));
  auto* colourGrid = new QGridLayout;
  for (int i = 0; i < 3; ++i) {
    colour_[i] = slider(kColourMax, kColourLargeStep, this);
    colourGrid->addWidget(new QLabel(QString::fromUtf8(kColourNames[i])), i, 0);
    colourGrid->addWidget(colour_[i], i, 1);
    connect(colour_[i], &QScrollBar::valueChanged, this, &PreferencesDialog::colourMoved);
  }
  colourGrid->setColumnStretch(1, 1);
  panel->addLayout(colourGrid);
  texture_ = new QComboBox;
  for (const char* name : textureNames()) texture_->addItem(QString::fromUtf8(name));
  texture_->setMaxVisibleItems(16);
  texture_->setToolTip(QStringLiteral("Pick the background pattern that you like"));
  panel->addWidget(texture_);

  // Re-set and tool tips.
  panel = addOptionPanel(*grid, 3, 0, QStringLiteral("Re-set the number of wins each team has made to zero?"));
  auto* reset = new QPushButton(QStringLiteral("&Re-set"));
  reset->setAutoDefault(false);
  reset->setToolTip(QStringLiteral("Press to reset the number of games won for all players to 0"));
  panel->addWidget(reset, 0, Qt::AlignLeft);
  connect(reset, &QPushButton::clicked, this, &PreferencesDialog::pressReset);

  panel = addOptionPanel(*grid, 3, 1, QString());
  toolTips_ = new QCheckBox(QStringLiteral("Show Tool Tips"));
  toolTips_->setToolTip(QStringLiteral("Tick here to see these fantastic tool tips"));
  panel->addWidget(toolTips_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  continue_->setMinimumWidth(font().pixelSize() * 8);
  buttons->addWidget(continue_);
  grid->addLayout(buttons, 4, 0, 1, 2);
  grid->setColumnMinimumWidth(0, font().pixelSize() * 19);
  grid->setColumnMinimumWidth(1, font().pixelSize() * 19);

  // The stored values.
  const PreferencesChoice stored = preferencesOf(settings);
  soundAtOpening_ = settings.soundOption;
  time_->setValue(stored.timeSlider);
  timeValue_->setNum(stored.timeSlider);
  speed_->setValue(stored.cardSpeed);
  speedValue_->setNum(stored.cardSpeed);
  leftToRight_->setChecked(stored.leftToRight);
  checkIndex(*hand_, stored.handArrangement);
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
  connect(texture_, &QComboBox::currentIndexChanged, this, &PreferencesDialog::textureChosen);
  texture_->setCurrentIndex(stored.textureIndex);
  textureChosen(stored.textureIndex);
  connect(sound_list_, &QComboBox::currentIndexChanged, this, &PreferencesDialog::soundChosen);
  sound_list_->setCurrentIndex(stored.soundOption);
  loading_ = false;
  finishOptionDialog(*this);
  // The dialog opens at the top left corner of the screen.
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().topLeft());
}

long PreferencesDialog::sliderColour() const {
  return colourOf(colour_[0]->value(), colour_[1]->value(), colour_[2]->value());
}

void PreferencesDialog::colourMoved() {
  if (loading_) return;
  if (texture_->currentIndex() > 0) {
    if (warningOpen_) return;
    warningOpen_ = true;
    boxes().tell(this, {NoticeIcon::Information, kTextureColourTitle, kTextureColourText});
    warningOpen_ = false;
    return;
  }
  background_ = sliderColour();
  update();
}

void PreferencesDialog::textureChosen(int index) {
  tile_ = textureTile(strip_, index);
  if (index <= 0) background_ = sliderColour();
  update();
}

void PreferencesDialog::soundChosen(int index) {
  if (settings_.soundOption == 0 && index != 0 && volume_->value() == kDefaultVolumeSlider && volumeAccess_.read) {
    int slider = volume_->value();
    if (volumeAccess_.read(slider)) volume_->setValue(std::clamp(slider, 0, kVolumeSliderMax));
  }
  if (loading_ || index < 2) return;
  settings_.soundOption = index;  // the sample speaks with the chosen voice
  sound_.playCue(voiceSampleSound(index));
}

void PreferencesDialog::pressReset() {
  if (!boxes().ask(this, {NoticeIcon::Question, kResetTitle, texts_.get(settings_.language, kTextResetQuestion)},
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
  choice.tableColour = background_;
  choice.textureIndex = std::max(0, texture_->currentIndex());
  choice.toolTips = toolTips_->isChecked();
  return choice;
}

bool PreferencesDialog::store() {
  const PreferencesChoice chosen = choice();
  const bool reset = outcome_.seriesWonReset;
  outcome_ = applyPreferences(settings_, chosen);
  outcome_.seriesWonReset = reset;
  outcome_.soundOptionChanged = settings_.soundOption != soundAtOpening_ && settings_.soundOption != 0;
  if (settings_.soundOption != 0 && volumeAccess_.write) volumeAccess_.write(volume_->value());
  return true;
}

void PreferencesDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!tile_.isNull()) {
    painter.drawTiledPixmap(rect(), QPixmap::fromImage(tile_));
  } else {
    painter.fillRect(rect(), ui::settingsColour(background_));
  }
}

}  // namespace skat::dialogs
