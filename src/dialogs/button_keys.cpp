#include "dialogs/button_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace skat::dialogs {

namespace {

// Sits on the window and sees the Enter that a focused button let pass up
// to it, before the window hands it to its default button.
class FocusedButtonEnter final : public QObject {
 public:
  explicit FocusedButtonEnter(QWidget& window) : QObject(&window), window_(window) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Push and tool buttons; Enter on a check box or an option button still
    // presses the default button.
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QPushButton*>(focus) == nullptr && qobject_cast<QToolButton*>(focus) == nullptr) return false;
    auto* button = static_cast<QAbstractButton*>(focus);
    if (button->window() != &window_ || !button->isEnabled() || !button->isVisible()) return false;
    button->click();
    return true;
  }

 private:
  QWidget& window_;
};

}  // namespace

void enterPressesFocusedButton(QWidget& window) { window.installEventFilter(new FocusedButtonEnter(window)); }

}  // namespace skat::dialogs
