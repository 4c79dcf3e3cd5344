/*
 * Shows the program's notices as modal Qt message boxes and widens each box to suit its title.
 * tell() and ask() translate the notice, build the box on the stack, fit it and run it. An event
 * filter on the application does the same fitting for boxes created elsewhere, just as they are
 * shown. A property on the box records the fitting, so a box that passes both ways is widened
 * once.
 */
#include "dialogs/message_boxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

#include "ui/qt_text.h"

namespace skat::dialogs {

namespace {

// The fixed English words of the core's notices, for the translations.
[[maybe_unused]] constexpr const char* kCoreNoticeWords[] = {
    QT_TRANSLATE_NOOP("skat::Notice", "them's the breaks"),
    QT_TRANSLATE_NOOP("skat::Notice", "some might call this cheating...."),
    QT_TRANSLATE_NOOP("skat::Notice", "but you can keep playing..."),
    QT_TRANSLATE_NOOP("skat::Notice", "There was a problem saving this game"),
    QT_TRANSLATE_NOOP("skat::Notice", "Total Game Scores"),
    QT_TRANSLATE_NOOP("skat::Notice", "Nobody's Perfect"),
    QT_TRANSLATE_NOOP("skat::Notice", "Many thanks"),
    QT_TRANSLATE_NOOP("skat::Notice", "Skat from Brindle rules"),
    QT_TRANSLATE_NOOP(
        "skat::Notice",
        "There is a fatal corruption in your set-up file.   I have created a new one for you.    I am sorry, but I "
        "have had to reset all the adjustable options back to the defaults - set them again in the menus."),
    QT_TRANSLATE_NOOP("skat::Notice",
                      "It looks like you have turned your screen to a different orientation.   Do you want this game "
                      "to change as well (you will have to start a new game)?"),
    QT_TRANSLATE_NOOP("skat::Notice", "You can also choose 'cancel' and turn your screen around again")};

// There is no default case, so a compiler can warn when a new NoticeIcon is not handled; None
// leaves the switch and gets no icon.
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
  // An application filter sees the events of every object in the main thread, hence the cheap type
  // test before the cast. It runs before the box handles its own Show event, so the spacer is in
  // place when the box works out its size. Returning false lets the event go on to the box.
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
    QMessageBox box(qtIcon(notice.icon), noticeText(notice.title), noticeText(notice.text), QMessageBox::Ok, parent);
    fitTitle(box);
    box.exec();
  }
  bool ask(QWidget* parent, const Notice& notice, AskButtons buttons) override {
    const bool yesNo = buttons == AskButtons::YesNo;
    QMessageBox box(qtIcon(notice.icon), noticeText(notice.title), noticeText(notice.text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok | QMessageBox::Cancel, parent);
    fitTitle(box);
    const int answer = box.exec();
    // Esc counts as No or Cancel in these button sets and so gives false.
    return answer == QMessageBox::Yes || answer == QMessageBox::Ok;
  }
};

}  // namespace

// The lookup goes by the exact English text, spaces and punctuation included, so a core notice
// must match its entry in kCoreNoticeWords to be translated.
QString noticeText(const std::string& text) {
  // Qt gives the text itself back when it has no translation.
  return QCoreApplication::translate("skat::Notice", text.c_str());
}

MessageBoxes& standardMessageBoxes() {
  // Created at the first call and kept until the program ends, so the dialogs can hold a plain
  // pointer to it.
  static QtMessageBoxes boxes;
  return boxes;
}

void fitTitle(QMessageBox& box) {
  // The box sizes itself when it shows, to the least width of its layout; a
  // spacer as wide as the title bar needs makes that width enough.
  if (box.property(kFittedProperty).toBool() || box.windowTitle().isEmpty()) return;
  // The spacer relies on the message box using a grid layout; with another layout the box keeps
  // its own width.
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  box.setProperty(kFittedProperty, true);
  QFont titleFont = QApplication::font();
  titleFont.setBold(true);
  // Measured in the bold application font with a tenth added, as the title bar may use another
  // font. A title of 200 pixels wants 220 + 140 = 360; a screen with 300 available pixels limits
  // that to 260.
  int wanted = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) * 11 / 10 + kTitleBarExtra;
  if (const QScreen* screen = box.screen())
    wanted = std::min(wanted, screen->availableGeometry().width() - kScreenMargin);
  // A new row below the last, across all columns and without height of its own, forces the width
  // only. The layout takes ownership of the spacer.
  grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

// The application is the filter's parent and deletes it.
void fitMessageBoxTitles(QCoreApplication& app) { app.installEventFilter(new TitleFitter(&app)); }

}  // namespace skat::dialogs
