#include "dialogs/message_boxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

#include "ui/qt_text.h"

namespace skat::dialogs {

namespace {

QMessageBox::Icon qtIcon(NoticeIcon icon) {
  switch (icon) {
    case NoticeIcon::Information: return QMessageBox::Information;
    case NoticeIcon::Warning: return QMessageBox::Warning;
    case NoticeIcon::Error: return QMessageBox::Critical;
    case NoticeIcon::Question: return QMessageBox::Question;
    case NoticeIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// Room the title bar takes beside the title: the window's icon and its
// buttons, and the margins.
constexpr int kTitleBarExtra = 140;
constexpr int kScreenMargin = 40;
constexpr const char* kFittedProperty = "skatTitleFitted";

class TitleFitter final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) fitTitle(*box);
    }
    return false;
  }
};

class QtMessageBoxes final : public MessageBoxes {
 public:
  void tell(QWidget* parent, const Notice& notice) override {
    QMessageBox box(qtIcon(notice.icon), ui::qt(notice.title), ui::qt(notice.text), QMessageBox::Ok, parent);
    fitTitle(box);
    box.exec();
  }
  bool ask(QWidget* parent, const Notice& notice, AskButtons buttons) override {
    const bool yesNo = buttons == AskButtons::YesNo;
    QMessageBox box(qtIcon(notice.icon), ui::qt(notice.title), ui::qt(notice.text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok | QMessageBox::Cancel, parent);
    fitTitle(box);
    const int answer = box.exec();
    return answer == QMessageBox::Yes || answer == QMessageBox::Ok;
  }
};

}  // namespace

MessageBoxes& standardMessageBoxes() {
  static QtMessageBoxes boxes;
  return boxes;
}

void fitTitle(QMessageBox& box) {
  // The box sizes itself when it shows, to the least width of its layout; a
  // spacer as wide as the title bar needs makes that width enough.
  if (box.property(kFittedProperty).toBool() || box.windowTitle().isEmpty()) return;
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  box.setProperty(kFittedProperty, true);
  QFont titleFont = QApplication::font();
  titleFont.setBold(true);
  int wanted = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) * 11 / 10 + kTitleBarExtra;
  if (const QScreen* screen = box.screen())
    wanted = std::min(wanted, screen->availableGeometry().width() - kScreenMargin);
  grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

void fitMessageBoxTitles(QCoreApplication& app) { app.installEventFilter(new TitleFitter(&app)); }

}  // namespace skat::dialogs
