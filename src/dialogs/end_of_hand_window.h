// The end-of-hand window: the borderless modal window shown after every
// settled hand, with its opening animation and the animated text around
// "click to continue ......". Its buttons go on with the game or open the
// table's review menu.
//
// Use (after the settlement, with the two codes the game drew):
//   EndOfHandWindow window(actions, layout, programFolder, {style, opening}, table);
//   connect(&window, &EndOfHandWindow::reviewMenuRequested, [&] { /* show the review pop-up; return when it closes */
//   }); window.setAutoClose(autoplay);   // autoplay: the window closes itself at once window.run();
// run() returns Continue (the table's mode is then set to 0) or Review: the
// mode was set to 3 while the review menu was open and to 4 afterwards; show
// the window again then. The modes go through the port of
// rules/human_actions.h.
// A click anywhere on the window, Enter, Esc and "&OK" continue.
#pragma once

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QTimer>
#include <array>
#include <random>
#include <string>

#include "dialogs/end_of_hand_effects.h"
#include "rules/human_actions.h"
#include "rules/requests.h"
#include "ui/layout_scale.h"
#include "ui/window_drag.h"

class QLabel;
class QPushButton;

namespace skat::dialogs {

struct EndOfHandCodes {
  int style = 0;    // 0..1000
  int opening = 0;  // 0..1000
};

class EndOfHandWindow : public QDialog {
  Q_OBJECT

 public:
  enum Outcome { Continue = QDialog::Accepted, Review = 2 };

  // actions: the window sets the table's mode only. programFolder ends in "/".
  EndOfHandWindow(HumanActions& actions, const ui::LayoutScale& layout, const std::string& programFolder,
                  EndOfHandCodes codes, QWidget* parent = nullptr);
  ~EndOfHandWindow() override;

  // The hand was a Bock deal: a line under the title says that it counted
  // double.
  void setBockDeal(bool bock);
  bool bockNoteShown() const;

  // Closes the window as soon as it shows (autoplay).
  void setAutoClose(bool autoClose) { autoClose_ = autoClose; }

  // A line that says how the hand came out, shown across the top of the
  // window (a Ramsch: "Ramsch: Bob loses 47"); none by default.
  void setResultLine(const QString& line);
  QString resultLine() const { return resultLine_; }

  // Shows the window modally; see the header comment.
  Outcome run();
  // Closes the window: Review, or anything else for Continue (tableMode 0).
  void done(int result) override;

  // What runs, for tests and the gallery.
  EndOfHandEffect effect() const { return effect_; }
  bool isFramed() const { return framedStyle(codes_.style); }
  bool titleShown() const { return framedWithTitle(codes_.style); }
  bool captionShown() const;
  bool openingRunning() const { return openingTimer_.isActive(); }
  bool effectRunning() const { return effectTimer_.isActive(); }
  int letterSpacing() const { return spacing_; }
  int circleSteps() const { return circleSteps_; }  // captions drawn so far by a circling effect
  QColor captionColour() const { return captionColour_; }
  // Where "click to continue ......" stands, and the circle it turns on.
  QRect captionRect() const;
  QPointF circleCentre() const { return centre_; }
  double circleRadius() const { return radius_; }
  // Runs the opening and the effect to the end at once (the gallery's frames).
  void finishAnimations();
  // Ends the opening and runs n steps of the effect without waiting, then
  // holds the frame (the gallery's frames).
  void stepEffect(int n);

 signals:
  // Review was chosen: open the table's review pop-up and return when it has
  // closed (a direct connection).
  void reviewMenuRequested();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void buildCircle(QPointF centre, double radius);
  void startOpening();
  void openingStep();
  void startEffect();
  void effectStep();
  void stopTimers();
  void paintCaptionAt(QPainter& painter, int step) const;
  void drawTrail(int step);
  void chooseReview();
  int cornerPixels() const;

  HumanActions& actions_;
  ui::LayoutScale layout_;
  EndOfHandCodes codes_;
  EndOfHandEffect effect_;
  bool autoClose_ = false;
  bool closing_ = false;
  bool effectStarted_ = false;
  bool effectEnded_ = false;

  QImage picture_;
  QImage trail_;  // the circling captions that stay (trail effect)
  QString caption_;
  QString resultLine_;
  QFont captionFont_;
  QFont effectFont_;
  QColor captionColour_;
  int spacing_ = 0;

  QPointF centre_;
  double radius_ = 0;
  std::array<QPointF, kCirclePoints> circle_{};
  int circleSteps_ = 0;

  QTimer openingTimer_;
  QTimer effectTimer_;
  int openedPixels_ = 0;

  QPushButton* okButton_ = nullptr;
  QPushButton* reviewButton_ = nullptr;
  QLabel* bockNote_ = nullptr;
  ui::WindowDrag drag_;
  std::mt19937 random_;  // decorative only
};

}  // namespace skat::dialogs
