// The table's surface: the widget under every control of the table window.
// It paints the table's background, takes the cards dropped on it, and hands
// the keys, Tab and the focus that reach it to the card input.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace skat::table {

// The drag's data format of a card: its card number as text.
inline constexpr const char* kCardMime = "application/x-skat-card";

class TableSurface : public QWidget {
 public:
  explicit TableSurface(QWidget* parent);

  QPixmap background;
  std::function<void(int)> dropped;
  std::function<void(QPoint)> rightReleased;
  // The keyboard on the table: keys pressed while it has the focus, Tab and
  // Shift+Tab (true: taken), and the focus coming to it.
  std::function<bool(int key)> keyPressed;
  std::function<bool(bool next)> tabbed;
  std::function<void(Qt::FocusReason)> focusEntered;
  std::function<void()> focusLeft;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent*) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace skat::table
