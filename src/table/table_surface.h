// The table's surface: the widget under every control of the table window.
// It paints the table's background, tells the cards dropped on it, the right
// mouse button and the focus coming and going through its signals, and
// hands the keys and Tab that reach it to its TableKeys (the card input).
#pragma once

#include <QPixmap>
#include <QWidget>

namespace skat::table {

// The drag's data format of a card: its card number as text.
inline constexpr const char* kCardMime = "application/x-skat-card";

// The keyboard on the table, asked by the surface. Each answers true when it
// took the key; a key not taken goes on as the widget's own.
class TableKeys {
 public:
  virtual ~TableKeys() = default;
  // A key pressed while the table has the focus (without Ctrl, Alt or Meta).
  virtual bool keyPressed(int key) = 0;
  // Tab (next) or Shift+Tab while the table itself has the focus.
  virtual bool tabPressed(bool next) = 0;
};

class TableSurface : public QWidget {
  Q_OBJECT

 public:
  explicit TableSurface(QWidget* parent);

  // Who takes the table's keys; nullptr: none.
  void setKeys(TableKeys* keys) { keys_ = keys; }

  QPixmap background;

 signals:
  void dropped(int card);
  // The right mouse button released on the bare table, at a global position.
  void rightReleased(QPoint at);
  void focusEntered(Qt::FocusReason reason);
  void focusLeft();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent*) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TableKeys* keys_ = nullptr;
};

}  // namespace skat::table
