/*
 * Shows a picture in a modal window with rounded corners and animates it until its time is up. The
 * constructor loads the picture, sizes and masks the window to it and paints the frame into it.
 * Showing starts the clock and the timer, and hiding stops the timer. A tick paints a new ring
 * into the stored picture and then compares the elapsed time with the limit; a click or key only
 * adds to that time, so it too closes the window by way of tick().
 */
#include "dialogs/splash_screen.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <numbers>

#include "dialogs/window_shapes.h"
#include "ui/qt_text.h"
#include "ui/sheet_layout.h"

namespace skat::dialogs {

namespace {

// The ring round the picture's sun, in pixels of the picture.
constexpr double kRingCentreX = 5700.0 / 15;
constexpr double kRingCentreY = 596.0 / 15;
constexpr double kRingRadius = 380.0 / 15;
constexpr double kFirstArcStart = 6.082;  // radians; each next arc starts 0.2 earlier
// 31 arcs at 0.2 radians cover 6.2, just under a full circle of 6.283, so the last arc doesn't run
// into the first.
constexpr double kArcStep = 0.2;
constexpr double kArcLength = 0.1;
constexpr int kFrameRadius = 50;
constexpr int kArcPenWidth = 3;

// QPainter::drawArc() measures angles in sixteenths of a degree: 0.1 radians is 5.73 degrees,
// which gives 92.
int sixteenthsOfDegree(double radians) {
  return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16));
}

// Takes the place of a picture that can't be loaded; the frame and the ring are drawn over it just
// the same.
QPixmap builtInPicture() {
  QPixmap picture(sheets::kSplashW, sheets::kSplashH);
  picture.fill(QColor(16, 40, 90));
  QPainter painter(&picture);
  painter.setPen(QColor(235, 185, 60));
  QFont font = painter.font();
  font.setPixelSize(72);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Skat"));
  return picture;
}

}  // namespace

SplashScreen::SplashScreen(const std::string& programFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), colours_(std::random_device{}()) {
  setModal(true);
  if (!picture_.load(ui::qt(programFolder) + QStringLiteral("splash.png"))) picture_ = builtInPicture();
  setFixedSize(picture_.size());
  setMask(roundedRegion(width(), height(), kSplashCornerPixels, kSplashCornerPixels));
  // The blue frame one pixel inside the edge belongs to the picture.
  QPainter painter(&picture_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0, 0, 255), 1));
  painter.drawRoundedRect(QRectF(1.5, 1.5, width() - 3, height() - 3), kFrameRadius, kFrameRadius);
  painter.end();
  timer_.setInterval(kSplashTickMs);
  connect(&timer_, &QTimer::timeout, this, &SplashScreen::tick);
  if (const QScreen* screen = this->screen()) depth_ = screen->depth();
}

void SplashScreen::showEvent(QShowEvent* event) {
  shown_.start();
  hurriedBy_ = 0;
  timer_.start();
  QDialog::showEvent(event);
  if (!warned_ && depth_ < kFewestColourBits) {
    warned_ = true;
    // Deferred to the event loop, so that the show event is finished before the message box opens.
    QTimer::singleShot(0, this, &SplashScreen::warnOfFewColours);
  }
}

void SplashScreen::warnOfFewColours() {
  // The four seconds start again once the player has read the message.
  timer_.stop();
  boxes_->tell(this, {NoticeIcon::Information, ui::utf8(tr("but you can still play with 16 colours")),
                      ui::utf8(tr("This game works best with 256 colours or more in your screen colour palette."))});
  shown_.restart();
  // The splash may have been hidden while the message was open; the timer must then stay stopped.
  if (isVisible()) timer_.start();
}

void SplashScreen::hideEvent(QHideEvent* event) {
  timer_.stop();
  QDialog::hideEvent(event);
}

void SplashScreen::drawRing() {
  std::uniform_int_distribution<int> red(0, 255);
  std::uniform_int_distribution<int> greenBlue(0, 200);
  QPainter painter(&picture_);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF circle(kRingCentreX - kRingRadius, kRingCentreY - kRingRadius, 2 * kRingRadius, 2 * kRingRadius);
  for (int arc = 0; arc < kSplashArcs; ++arc) {
    const double start = kFirstArcStart - arc * kArcStep;
    // Flat caps keep the gaps open: they are only about 2.5 pixels wide at this radius, and caps
    // reaching 1.5 pixels past both ends would close them.
    painter.setPen(QPen(QColor(red(colours_), greenBlue(colours_), greenBlue(colours_)), kArcPenWidth, Qt::SolidLine,
                        Qt::FlatCap));
    painter.drawArc(circle, sixteenthsOfDegree(start), sixteenthsOfDegree(kArcLength));
  }
  painter.end();
  update();
}

void SplashScreen::tick() {
  drawRing();
  if (shown_.elapsed() + hurriedBy_ > kSplashShownMs) {
    timer_.stop();
    accept();
  }
}

// 5000 alone exceeds the limit of 4000, so the next tick closes however little time has passed.
// Repeated calls change nothing, and showEvent() sets it back to 0.
void SplashScreen::hurry() { hurriedBy_ = kSplashShownMs + 1000; }

void SplashScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}

void SplashScreen::mousePressEvent(QMouseEvent*) { hurry(); }

void SplashScreen::keyPressEvent(QKeyEvent* event) {
  hurry();
  event->accept();  // Esc must not close it before the tick
}

}  // namespace skat::dialogs
