/*
 * Builds the full-screen menu window from measurements in twips, waits modally for a button and
 * returns the choice. The free functions turn the design and a screen scale into pixel rectangles,
 * which arrange() applies once in the constructor and again at each showing. Clicks and Esc meet
 * in press(), which ends the menu through finish(), calls the option handler or goes on to quit().
 * Quitting first lets a timer move the buttons apart; quitting_ blocks further presses from then
 * until the next showing.
 */
#include "dialogs/main_menu.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "dialogs/button_keys.h"
#include "ui/program_fonts.h"
#include "ui/qt_text.h"
#include "ui/sheet_layout.h"

namespace skat::dialogs {

namespace {

// The design, in twips of a 640 x 480 screen.
struct MenuGeometry {
  int buttonLeft = 3840;
  int buttonWidth = 1695;
  int buttonHeight = 650;
  // The last button, "Continue &Game" for a kept series, sits in the gap
  // between "&Help" and "&Quit the game" and shows only when offered.
  std::array<int, kMenuButtons> buttonTops{140, 1132, 2124, 3116, 4108, 6090, 5099};
  int panelMargin = 300;  // twips round the picture, times the horizontal factor
  int screenRightSpare = 60;
  int screenBottomSpare = 400;
  double pictureFactor = 1.6;  // the horizontal factor the picture is drawn for
  double buttonPoints = 10;
};
constexpr MenuGeometry kMenu;

// The order must follow MenuChoice and buttonTops: the constructor turns a button's index straight
// into the choice it stands for.
constexpr std::array<const char*, kMenuButtons> kCaptions{
    QT_TRANSLATE_NOOP("skat::dialogs::MainMenu", "&Start Game"),
    QT_TRANSLATE_NOOP("skat::dialogs::MainMenu", "&Bidding Rules"),
    QT_TRANSLATE_NOOP("skat::dialogs::MainMenu", "P&laying Rules"),
    QT_TRANSLATE_NOOP("skat::dialogs::MainMenu", "&Preferences"),
    QT_TRANSLATE_NOOP("skat::dialogs::MainMenu", "&Help"),
    QT_TRANSLATE_NOOP("skat::dialogs::MainMenu", "&Quit the game"),
    QT_TRANSLATE_NOOP("skat::dialogs::MainMenu", "Continue &Game")};
// caption() looks up the header's two constants, while the translation table holds the literals
// above; these checks stop the build if they drift apart, which would leave the first button
// untranslated.
static_assert(std::string_view(kCaptions[0]) == kStartCaption);
static_assert(std::string_view(kCaptions[kMenuButtons - 1]) == kContinueGameCaption);
// The exit animation's slot of each button.
constexpr std::array<int, kMenuButtons> kButtonSlots{0, 1, 2, 4, 5, 7, 6};
constexpr const char* kQuitTitle = "Skat from Brindle";
const QColor kMenuBackground(0, 64, 64);

// Takes the place of BACKGRND.BMP when that cannot be read. The text rectangle ends at half the
// height, so the word stands in the upper half.
QImage builtInPicture() {
  QImage picture(sheets::kMenuPictureW, sheets::kMenuPictureH, QImage::Format_RGB32);
  picture.fill(QColor(0, 100, 90));
  QPainter painter(&picture);
  painter.setPen(QColor(255, 220, 120));
  QFont font = painter.font();
  font.setPixelSize(90);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(picture.rect().adjusted(0, 0, 0, -picture.height() / 2), Qt::AlignCenter, QStringLiteral("Skat"));
  return picture;
}

}  // namespace

// Each direction has its own factor, so the proportions may change: 400 x 300 at scaleX 1.6 and
// scaleY 0.8 gives 400 x 150.
QSize menuPictureSize(QSize picture, const ui::LayoutScale& layout) {
  return {static_cast<int>(std::lround(picture.width() * layout.scaleX / kMenu.pictureFactor)),
          static_cast<int>(std::lround(picture.height() * layout.scaleY / kMenu.pictureFactor))};
}

// Works in twips and rounds to pixels only at the end. The margin is the total for both sides, so
// at scaleX 1.6 it is 480 twips, 240 on each side. The spare twips come off the screen before
// centring, which puts the panel slightly left of and above the true centre. A panel larger than
// the screen starts at 0 instead of a negative position.
QRect menuPanelRect(QSize scaledPicture, const ui::LayoutScale& layout) {
  const double margin = kMenu.panelMargin * layout.scaleX;
  const double width = scaledPicture.width() * ui::kTwipsPerPixel + margin;
  const double height = scaledPicture.height() * ui::kTwipsPerPixel + margin;
  const double left = (layout.screenWidth - kMenu.screenRightSpare - width) / 2;
  const double top = (layout.screenHeight - kMenu.screenBottomSpare - height) / 2;
  return {std::max(0, ui::LayoutScale::toPixels(left)), std::max(0, ui::LayoutScale::toPixels(top)),
          ui::LayoutScale::toPixels(width), ui::LayoutScale::toPixels(height)};
}

MenuButtonPlace menuButtonPlace(int designTop, const ui::LayoutScale& layout) {
  const double sx = layout.scaleX;
  const double sy = layout.scaleY;
  const double top = designTop * sy;
  const double height = kMenu.buttonHeight * sy;
  double left = kMenu.buttonLeft * sx;
  double width = kMenu.buttonWidth * sx;
  double fontFactor = sx;
  if (sy < sx) {
    width = kMenu.buttonWidth * sy;
    fontFactor = sy;
    // Adds half of the width lost to the smaller factor, which keeps the centre in place. With sx
    // 2 and sy 1.5 the width is 2542.5 and left is 7680 + 423.75 = 8103.75; the centre stays at
    // 9375, twice the design's 4687.5.
    left = sx * kMenu.buttonLeft + (sx - sy) * kMenu.buttonWidth / 2;
  }
  MenuButtonPlace place;
  place.rect = QRect(ui::LayoutScale::toPixels(left), ui::LayoutScale::toPixels(top), ui::LayoutScale::toPixels(width),
                     ui::LayoutScale::toPixels(height));
  place.fontPixels = layout.fontPixels(kMenu.buttonPoints, fontFactor);
  return place;
}

// For a 1200 x 600 window dx is 10 to 60 and dy 10 to 30 pixels a frame, before the signs. Over
// kExitFrames (61) frames the least dy adds up to 61/60 of the height, so a button that starts
// inside the window ends outside it.
std::array<QPointF, kExitSlots> exitSteps(std::mt19937& random, QSize window) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double minX = window.width() / 120.0;
  const double minY = window.height() / 60.0;
  std::array<QPointF, kExitSlots> steps;
  for (int slot = 0; slot < kExitSlots; ++slot) {
    double dx = std::max(minX, window.width() * unit(random) / 20);
    double dy = std::max(minY, window.height() * unit(random) / 20);
    if (unit(random) < 0.5) dx = -dx;
    // kButtonSlots gives slot 0 to the topmost button and the last slot to the lowest, so these
    // two travel across the rows of the others. The slots between draw their vertical direction at
    // random.
    if (slot == 0) {
      dy = std::abs(dy);
    } else if (slot == kExitSlots - 1) {
      dy = -std::abs(dy);
    } else if (unit(random) < 0.5) {
      dy = -dy;
    }
    steps[slot] = QPointF(dx, dy);
  }
  return steps;
}

// settings and texts are kept as references and must outlive the menu; the layout is copied.
MainMenu::MainMenu(const Settings& settings, const TextTable& texts, const ui::LayoutScale& layout,
                   const std::string& programFolder, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      settings_(settings),
      texts_(texts),
      layout_(layout),
      random_(std::random_device{}()) {
  enterPressesFocusedButton(*this);
  setModal(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kMenuBackground);
  setPalette(palette);
  setAutoFillBackground(true);

  // The file name is appended as it is, so programFolder has to end with a separator.
  QImageReader reader(ui::qt(programFolder) + QStringLiteral("BACKGRND.BMP"));
  reader.setDecideFormatFromContent(true);
  picture_ = reader.read();
  if (picture_.isNull()) picture_ = builtInPicture();

  panel_ = new QWidget(this);
  panel_->setAutoFillBackground(true);
  QPalette white = panel_->palette();
  white.setColor(QPalette::Window, Qt::white);
  panel_->setPalette(white);
  pictureLabel_ = new QLabel(panel_);

  for (int i = 0; i < kMenuButtons; ++i) {
    auto* button = new QPushButton(this);
    // Push buttons in a dialog are auto-default unless told otherwise, and the focused one would
    // then take over the default set below and in setKeptSeries().
    button->setAutoDefault(false);
    const auto which = static_cast<MenuChoice>(i);
    connect(button, &QPushButton::clicked, this, [this, which] { press(which); });
    buttons_[i] = button;
  }
  caption();
  buttons_[0]->setDefault(true);
  buttons_[static_cast<int>(MenuChoice::ContinueSeries)]->hide();
  exitTimer_.setInterval(kExitFrameMs);
  connect(&exitTimer_, &QTimer::timeout, this, &MainMenu::exitFrame);
  resize(layout.widthPixels(), layout.heightPixels());
  arrange();
}

// Scales from the untouched picture_ every time, so repeated calls do not blur the picture.
void MainMenu::arrange() {
  const QSize pictureSize = menuPictureSize(picture_.size(), layout_);
  const QRect panel = menuPanelRect(pictureSize, layout_);
  panel_->setGeometry(panel);
  pictureLabel_->setPixmap(
      QPixmap::fromImage(picture_.scaled(pictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  pictureLabel_->setGeometry((panel.width() - pictureSize.width()) / 2, (panel.height() - pictureSize.height()) / 2,
                             pictureSize.width(), pictureSize.height());
  for (int i = 0; i < kMenuButtons; ++i) {
    const MenuButtonPlace place = menuButtonPlace(kMenu.buttonTops[i], layout_);
    buttons_[i]->setGeometry(place.rect);
    buttons_[i]->setFont(ui::programFont(ui::FontFace::Arial, place.fontPixels, {.bold = true}));
    // The panel is a sibling of the buttons; raising them keeps them visible where the two
    // overlap.
    buttons_[i]->raise();
  }
}

// The label's geometry is relative to the panel; adding the panel's position gives coordinates of
// the menu window.
QRect MainMenu::pictureRect() const { return pictureLabel_->geometry().translated(panel_->pos()); }

void MainMenu::caption() {
  setWindowTitle(tr("Main Menu"));
  for (int i = 0; i < kMenuButtons; ++i) buttons_[i]->setText(tr(kCaptions[i]));
  // Replaces the loop's text for the first button, whose caption depends on midGame_. A language
  // change passes here too, so the mid-game caption survives it.
  buttons_[0]->setText(tr(midGame_ ? kContinueGameCaption : kStartCaption));
}

void MainMenu::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) caption();
  QDialog::changeEvent(event);
}

void MainMenu::setContinueGame(bool midGame) {
  midGame_ = midGame;
  caption();
}

// Default button and firstButton() have to change together, so that Enter and the initial focus
// mean the same button.
void MainMenu::setKeptSeries(bool offered) {
  keptSeries_ = offered;
  QPushButton* button = buttons_[static_cast<int>(MenuChoice::ContinueSeries)];
  button->setVisible(offered);
  button->setDefault(offered);
  buttons_[0]->setDefault(!offered);
}

QPushButton* MainMenu::firstButton() const {
  return keptSeries_ ? buttons_[static_cast<int>(MenuChoice::ContinueSeries)] : buttons_[0];
}

MenuChoice MainMenu::run() {
  // Stays the answer if the dialog ends in some way other than finish().
  choice_ = MenuChoice::Quit;
  setWindowState(windowState() | Qt::WindowMaximized);
  exec();
  return choice_;
}

void MainMenu::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  quitting_ = false;
  // Also puts back the buttons that an earlier exit animation left scattered.
  arrange();
  // The show event comes before the window is on the screen; the zero timer leaves greeting and
  // pointer to the event loop that follows.
  QTimer::singleShot(0, this, &MainMenu::greetAndPoint);
}

void MainMenu::hideEvent(QHideEvent* event) {
  // A menu hidden in the middle of the animation must not go on counting frames and call finish()
  // later.
  exitTimer_.stop();
  QDialog::hideEvent(event);
}

void MainMenu::greetAndPoint() {
  if (greet_ && settings_.soundOption != 0) {
    greet_ = false;  // only at the first showing
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const SoundCue greeting = greetingSound(std::uniform_real_distribution<double>(0.0, 1.0)(random_));
    if (sound_) sound_->playCue(greeting);
    QGuiApplication::restoreOverrideCursor();
  }
  // Cleared even when the sound is off, so switching sound on later does not bring a belated
  // greeting unless setGreeting() asks for one.
  greet_ = false;
  QPushButton* first = firstButton();
  first->setFocus();
  // Where the platform lets a program move the pointer (not on Wayland).
  if (isVisible() && !QGuiApplication::platformName().startsWith(QStringLiteral("wayland")) &&
      QGuiApplication::platformName() != QStringLiteral("offscreen")) {
    QCursor::setPos(first->mapToGlobal(first->rect().center()));
  }
}

void MainMenu::press(MenuChoice which) {
  // Covers clicks and Esc while the buttons are flying; a second quit would ask the question
  // again.
  if (quitting_) return;
  switch (which) {
    case MenuChoice::Start:
    case MenuChoice::ContinueSeries: finish(which); return;
    case MenuChoice::Quit: quit(true); return;
    default: break;
  }
  if (handler_) {
    handler_(which);
    // The handler has returned and the menu is still open, so the focus goes back to its starting
    // place.
    firstButton()->setFocus();
  } else {
    finish(which);
  }
}

void MainMenu::finish(MenuChoice which) {
  // run() ignores the dialog's result code and returns choice_, so it is set before done() ends
  // the modal loop.
  choice_ = which;
  done(QDialog::Accepted);
}

// Answering No leaves the menu open and choice_ unchanged. Without ask, the animation starts at
// once.
void MainMenu::quit(bool ask) {
  if (ask) {
    const Notice question{NoticeIcon::Question, kQuitTitle, texts_.get(settings_.language, kTextQuitQuestion)};
    if (!boxes_->ask(this, question, AskButtons::YesNo)) {
      firstButton()->setFocus();
      return;
    }
    // The farewell needs a higher setting than the greeting: with soundOption 1 the greeting can
    // play, but the farewell does not.
    if (settings_.soundOption > 1) {
      const SoundCue farewell = farewellSound(std::uniform_real_distribution<double>(0.0, 1.0)(random_));
      if (sound_) sound_->playCue(farewell);
    }
    if (sound_) sound_->wait();
  }
  startExitAnimation();
}

void MainMenu::startExitAnimation() {
  quitting_ = true;
  steps_ = exitSteps(random_, size());
  // Positions are kept as fractions because rounding at each frame would lose part of the step:
  // five steps of 10.4 make 52 pixels, five rounded ones only 50.
  for (int i = 0; i < kMenuButtons; ++i) flying_[i] = buttons_[i]->pos();
  exitFrame_ = 0;
  exitTimer_.start();
}

void MainMenu::exitFrame() {
  for (int i = 0; i < kMenuButtons; ++i) {
    flying_[i] += steps_[kButtonSlots[i]];
    buttons_[i]->move(flying_[i].toPoint());
  }
  // The 61st call ends the animation, after about 1.2 seconds at 20 ms a frame. Only then does
  // finish() let run() return.
  if (++exitFrame_ >= kExitFrames) {
    exitTimer_.stop();
    finish(MenuChoice::Quit);
  }
}

void MainMenu::reject() { press(MenuChoice::Quit); }  // Esc is the quit button

void MainMenu::closeEvent(QCloseEvent* event) {
  // The close box skips the question and the farewell, not the animation.
  event->ignore();
  // A second click on the close box would otherwise draw new steps and start the frame count
  // again.
  if (!quitting_) quit(false);
}

}  // namespace skat::dialogs
