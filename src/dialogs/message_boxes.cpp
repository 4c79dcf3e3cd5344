#include "dialogs/message_boxes.h"

#include <QMessageBox>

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

class QtMessageBoxes final : public MessageBoxes {
 public:
  void tell(QWidget* parent, const Notice& notice) override {
    QMessageBox box(qtIcon(notice.icon), ui::qt(notice.title), ui::qt(notice.text), QMessageBox::Ok, parent);
    box.exec();
  }
  bool ask(QWidget* parent, const Notice& notice, AskButtons buttons) override {
    const bool yesNo = buttons == AskButtons::YesNo;
    QMessageBox box(qtIcon(notice.icon), ui::qt(notice.title), ui::qt(notice.text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok | QMessageBox::Cancel, parent);
    const int answer = box.exec();
    return answer == QMessageBox::Yes || answer == QMessageBox::Ok;
  }
};

}  // namespace

MessageBoxes& standardMessageBoxes() {
  static QtMessageBoxes boxes;
  return boxes;
}

}  // namespace skat::dialogs
