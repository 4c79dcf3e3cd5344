// The splash screen: the picture "splash.png" in a borderless window with
// rounded corners and a blue frame, round whose sun a ring of short arcs in
// random colours is drawn every tenth of a second. It closes after four
// seconds, or at the next tick after a click or a key.
//
// The program shows it at start-up, unless it was started with the resume or
// the skip-splash switch:  SplashScreen splash(programFolder); splash.exec();
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>
#include <random>
#include <string>

#include "dialogs/message_boxes.h"

namespace skat::dialogs {

inline constexpr int kSplashTickMs = 100;
inline constexpr int kSplashShownMs = 4000;
inline constexpr int kSplashCornerPixels = 100;  // the corner ellipse's width and height
inline constexpr int kSplashArcs = 31;
// Fewer bits a pixel than this, and the splash says that the game looks
// best with more colours.
inline constexpr int kFewestColourBits = 8;

class SplashScreen : public QDialog {
  Q_OBJECT
 public:
  explicit SplashScreen(const std::string& programFolder, QWidget* parent = nullptr);

  void setMessageBoxes(MessageBoxes& boxes) { boxes_ = &boxes; }
  // The screen's bits a pixel (read from the screen; tests set it).
  void setScreenDepth(int bits) { depth_ = bits; }

  // A click or key: the next tick closes the splash screen.
  void hurry();
  // Draws one ring of arcs (one timer tick without the closing check).
  void drawRing();
  bool timerRunning() const { return timer_.isActive(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void tick();
  void warnOfFewColours();

  QPixmap picture_;
  QTimer timer_;
  QElapsedTimer shown_;
  qint64 hurriedBy_ = 0;
  std::mt19937 colours_;
  MessageBoxes* boxes_ = &standardMessageBoxes();
  int depth_ = 32;
  bool warned_ = false;
};

}  // namespace skat::dialogs
