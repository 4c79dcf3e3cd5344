// The replay panel: a grey, draggable panel on the table with the back, stop
// and forward buttons, the trick number and the replay speed scroll bar.
//
// Use: create it once as a child of the table window (it places itself and
// stays hidden); at a replay's start call setSpeed(control.speedValue()) and
// setTrick(1) and show it; connect the signals to a ReplayControl
// (backClicked -> back(), stopClicked -> stop(), forwardClicked -> forward(),
// speedChanged -> setSpeed()); call setTrick(t) as the replay goes on and
// hide() at its end.
// Keys while the focus is in the panel (it takes the focus when it shows and
// gives it back to the table when it hides): Left steps back a trick, Right
// forward, Escape and Enter close the replay (closeClicked -> end()).
#pragma once

#include <QFrame>
#include <string>

#include "rules/text_table.h"
#include "ui/card_pictures.h"
#include "ui/layout_scale.h"
#include "ui/window_drag.h"

class QLabel;
class QScrollBar;
class QToolButton;

namespace skat::table {

class ReplayPanel : public QFrame {
  Q_OBJECT

 public:
  ReplayPanel(const ui::LayoutScale& layout, const ui::CardPictures& pictures, const TextTable& texts, int language,
              QWidget* table);

  // Places and sizes the panel and its controls for a layout, with the
  // icons of its card set.
  void applyLayout(const ui::LayoutScale& layout, const ui::CardPictures& pictures);
  // The buttons' tool tips in a language (texts 10 to 12), or none when the
  // player turned tool tips off.
  void applyToolTips(const TextTable& texts, int language, bool show);
  void setTrick(int trick);
  void setSpeed(int value);  // the scroll bar's value, without a speedChanged signal
  int speed() const;
  QString trickText() const;

  QToolButton* backButton() const { return back_; }
  QToolButton* stopButton() const { return stop_; }
  QToolButton* forwardButton() const { return forward_; }
  QScrollBar* speedBar() const { return speed_; }

 signals:
  void backClicked();
  void stopClicked();
  void forwardClicked();
  void speedChanged(int value);
  void closeClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // The labels' captions in the current language.
  void retranslate();
  // A mouse event on the panel or a label: a left press anchors the drag
  // (and lowers the panel to the bottom of the table's stack), a move with
  // the left button held moves the panel, a release ends the drag.
  void dragWith(const QMouseEvent& event);
  // A key pressed or released in the panel; true when it was the panel's.
  bool panelKey(QKeyEvent* key);

  QToolButton* back_ = nullptr;
  QToolButton* stop_ = nullptr;
  QToolButton* forward_ = nullptr;
  QScrollBar* speed_ = nullptr;
  QLabel* trick_ = nullptr;
  QLabel* speedLabel_ = nullptr;
  int trickShown_ = 1;
  ui::WindowDrag drag_{0};  // follows the pointer from the first pixel
  int closeKeyDown_ = 0;    // Escape or Enter went down in the panel
};

}  // namespace skat::table
