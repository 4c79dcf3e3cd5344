/*
 * Runs the single help window and the message that stands in for it when the pages are missing.
 * openHelp checks for the contents page, then reuses the open window or builds a new one, shows
 * the topic and brings it to the front. Every page change goes through the browser's source, and
 * its sourceChanged signal makes the contents list follow. Two static QPointers hold the window
 * and the message; both widgets delete themselves on closing, which turns the pointers null.
 */
#include "dialogs/help_window.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/button_keys.h"

namespace skat::dialogs {

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Design size of the window in pixels; it never exceeds the screen.
constexpr int kWindowWidth = 900;
constexpr int kWindowHeight = 680;
constexpr int kContentsWidth = 200;  // the least width of the contents list
constexpr int kContentsMargin = 24;  // frame and item margins

// Returned by reference so that openHelp can store a new window in it. The QPointer becomes null
// when the window is destroyed, so a null test is enough to learn whether one exists.
QPointer<HelpWindow>& theWindow() {
  static QPointer<HelpWindow> window;
  return window;
}

QPointer<QMessageBox>& theMissingMessage() {
  static QPointer<QMessageBox> box;
  return box;
}

}  // namespace

// The folder and language are set before buildWidgets runs, because makePages needs them for the
// titles and the search path. They don't change afterwards; openHelp builds a new window for
// another language.
HelpWindow::HelpWindow(const std::string& folder, int language, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(folder), language_(language) {
  enterPressesFocusedButton(*this);
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("helpWindow");
  setWindowTitle(tr("Skat Help"));
  buildWidgets();
  QSize size(kWindowWidth, kWindowHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // At most nine tenths of the usable screen: an area of 800 by 600 gives 720 by 540, while a
    // large screen leaves the design size of 900 by 680.
    size = size.boundedTo(QSize(area.width() * 9 / 10, area.height() * 9 / 10));
    resize(size);
    // Comes after resize, because the centre of rect() depends on the new size.
    move(area.center() - rect().center());
  } else {
    resize(size);
  }
}

void HelpWindow::buildWidgets() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);
  auto* bar = new QHBoxLayout;
  addPageButtons(*bar);
  bar->addSpacing(12);
  addFindControls(*bar);
  layout->addLayout(bar);
  layout->addWidget(makePages(), 1);
  // Must follow both addPageButtons and makePages, since it connects the buttons to the browser.
  connectPageButtons();
  // A plain QWidget, unlike a QDialog, doesn't close on Escape by itself.
  auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

QToolButton* HelpWindow::addBarButton(QHBoxLayout& bar, const QString& text, const char* name) {
  auto* button = new QToolButton(this);
  button->setText(text);
  button->setAccessibleName(text);
  button->setObjectName(name);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  bar.addWidget(button);
  return button;
}

void HelpWindow::addPageButtons(QHBoxLayout& bar) {
  back_ = addBarButton(bar, tr("Back"), "helpBack");
  forward_ = addBarButton(bar, tr("Forward"), "helpForward");
  home_ = addBarButton(bar, tr("Contents"), "helpContents");
  back_->setAccessibleDescription(tr("Shows the page shown before"));
  forward_->setAccessibleDescription(tr("Shows the page shown after this one"));
  home_->setAccessibleDescription(tr("Shows the help's table of contents"));
  // The arrows are added after addBarButton has set the accessible names, so a screen reader still
  // gets the bare words.
  back_->setText(QString::fromUtf8("\u25C0 ") + back_->text());
  forward_->setText(forward_->text() + QString::fromUtf8(" \u25B6"));
}

void HelpWindow::addFindControls(QHBoxLayout& bar) {
  findBox_ = new QLineEdit(this);
  findBox_->setObjectName("helpFind");
  findBox_->setPlaceholderText(tr("Find in this page"));
  findBox_->setAccessibleName(findBox_->placeholderText());
  findBox_->setClearButtonEnabled(true);
  bar.addWidget(findBox_, 1);
  QToolButton* previous = addBarButton(bar, tr("Previous"), "helpFindPrevious");
  QToolButton* next = addBarButton(bar, tr("Next"), "helpFindNext");
  previous->setAccessibleDescription(tr("Finds the text again, towards the top of the page"));
  next->setAccessibleDescription(tr("Finds the text again, towards the end of the page"));
  findState_ = new QLabel(this);
  findState_->setObjectName("helpFindState");
  bar.addWidget(findState_);

  connect(findBox_, &QLineEdit::returnPressed, this, [this] { findFromBox(false); });
  // "Not found" applies to the text last searched for, so any edit removes it.
  connect(findBox_, &QLineEdit::textChanged, this, [this] { findState_->clear(); });
  connect(next, &QToolButton::clicked, this, [this] { findFromBox(false); });
  connect(previous, &QToolButton::clicked, this, [this] { findFromBox(true); });
  auto* findKey = new QShortcut(QKeySequence::Find, this);
  connect(findKey, &QShortcut::activated, this, [this] {
    findBox_->setFocus();
    findBox_->selectAll();
  });
}

QSplitter* HelpWindow::makePages() {
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  contents_ = new QListWidget(splitter);
  contents_->setObjectName("helpContentsList");
  contents_->setSpacing(1);
  contents_->setAccessibleName(tr("Contents"));
  for (const HelpTopic& topic : kHelpTopics) {
    if (!topic.inContents) continue;
    auto* item = new QListWidgetItem(qs(language_ == 1 ? topic.titleGerman : topic.titleEnglish), contents_);
    // The page travels with the item; the activation handler and selectContentsEntry both read it
    // back from this role.
    item->setData(Qt::UserRole, qs(topic.page));
  }
  browser_ = new QTextBrowser(splitter);
  browser_->setObjectName("helpBrowser");
  browser_->setOpenExternalLinks(true);
  browser_->setAccessibleName(tr("Help page"));
  browser_->setSearchPaths({QString::fromStdString(folder_)});
  splitter->addWidget(contents_);
  splitter->addWidget(browser_);
  // Extra width goes to the page browser when the window grows.
  splitter->setStretchFactor(1, 1);
  // The contents list as wide as its longest title.
  int contentsWidth = kContentsWidth;
  // With a longest title of 230 pixels the list gets 254 and the browser the remaining 646 of the
  // design width; shorter titles leave the list at 200.
  for (int row = 0; row < contents_->count(); ++row) {
    contentsWidth = std::max(
        contentsWidth, contents_->fontMetrics().horizontalAdvance(contents_->item(row)->text()) + kContentsMargin);
  }
  contents_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  splitter->setSizes({contentsWidth, kWindowWidth - contentsWidth});

  // Links, Back and Forward change the source too, so the marked entry follows the page however it
  // was reached.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) { selectContentsEntry(url); });
  connect(contents_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    browser_->setSource(QUrl::fromLocalFile(QString::fromStdString(folder_) + item->data(Qt::UserRole).toString()));
  });
  // Passes a single click on as an activation, so that mouse and keyboard share the handler above.
  connect(contents_, &QListWidget::itemClicked, contents_, &QListWidget::itemActivated);
  return splitter;
}

void HelpWindow::connectPageButtons() {
  // There is no history yet; from here on the browser's own signals switch the two buttons.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(home_, &QToolButton::clicked, this, [this] { showTopic(help_topic::kContents); });
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
}

void HelpWindow::showTopic(std::string_view topicName) {
  const HelpTopic* topic = findHelpTopic(topicName);
  if (topic == nullptr) topic = findHelpTopic(help_topic::kContents);
  const QString page = qs(topic->page);
  const qsizetype hash = page.indexOf('#');
  // The anchor is cut off first, because fromLocalFile would take '#' as part of the file name.
  // For "rules.html#trumps" hash is 10, giving the file "rules.html" and the fragment "trumps".
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(folder_) + (hash < 0 ? page : page.left(hash)));
  if (hash >= 0) url.setFragment(page.mid(hash + 1));
  browser_->setSource(url);
}

QString HelpWindow::currentPage() const {
  const QUrl source = browser_->source();
  QString page = QFileInfo(source.toLocalFile()).fileName();
  if (source.hasFragment()) page += '#' + source.fragment();
  return page;
}

void HelpWindow::selectContentsEntry(const QUrl& source) {
  const QString file = QFileInfo(source.toLocalFile()).fileName();
  for (int row = 0; row < contents_->count(); ++row) {
    QListWidgetItem* item = contents_->item(row);
    // Only the file part is compared, so a page opened at an anchor marks the entry of its file.
    if (item->data(Qt::UserRole).toString().section('#', 0, 0) == file) {
      const QSignalBlocker blocker(contents_);
      contents_->setCurrentItem(item);
      return;
    }
  }
  // A page that no entry names leaves nothing marked, rather than the previous entry.
  contents_->clearSelection();
}

bool HelpWindow::findText(const QString& text, bool backwards) {
  if (text.isEmpty()) return false;
  const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  if (browser_->find(text, flags)) return true;
  // Wrap round: start again from the other end of the page.
  const QTextCursor saved = browser_->textCursor();
  // The search starts at the browser's cursor, so a copy is moved to the top, or to the end when
  // searching backwards, and set for a second try.
  QTextCursor cursor = saved;
  cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
  browser_->setTextCursor(cursor);
  if (browser_->find(text, flags)) return true;
  // A failed search puts the cursor back where the reader had it.
  browser_->setTextCursor(saved);
  return false;
}

void HelpWindow::findFromBox(bool backwards) {
  const bool found = findText(findBox_->text(), backwards);
  // findText also returns false for an empty box, which is no failed search and shows no message.
  findState_->setText(found || findBox_->text().isEmpty() ? QString() : tr("Not found"));
}

namespace {

// A modal window that is open (the main menu) locks every other window out,
// the help too; while it is open the help belongs to it, so that it stands in
// front of it and takes input, and it is on its own again when that window
// closes.
void standInFrontOfModalWindow(HelpWindow& window) {
  QWidget* modal = QApplication::activeModalWidget();
  // Nothing to do without a modal window, when the help is itself the modal one, or when it
  // already belongs to that window.
  if (modal == nullptr || modal == &window || window.parentWidget() == modal) return;
  // Read before setParent, which can lose the position of a top-level window.
  const QRect place = window.geometry();
  const bool placed = window.testAttribute(Qt::WA_Moved) || window.isVisible();
  // The Window flag keeps the help a separate window instead of embedding it in its new parent.
  // setParent also hides it, which is why openHelp calls show afterwards.
  window.setParent(modal, Qt::Window);
  if (placed) window.setGeometry(place);
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    QPointer<HelpWindow> help(&window);
    QObject::connect(
        dialog, &QDialog::finished, &window,
        [help] {
          if (help.isNull()) return;
          // Noted before setParent hides the window, so that a visible help reappears and a hidden
          // one stays hidden.
          const bool shown = help->isVisible();
          const QRect place = help->geometry();
          // Taking the help away from the dialog also keeps it alive, since a QObject deletes its
          // children when it is destroyed.
          help->setParent(nullptr, Qt::Window);
          help->setGeometry(place);
          if (shown) help->show();
        },
        Qt::SingleShotConnection);
  }
}

}  // namespace

HelpWindow* openHelp(const std::string& programFolder, int language, const std::string& topic) {
  const std::string folder = helpFolder(programFolder, language);
  const QString index = QString::fromStdString(folder) + qs(findHelpTopic(help_topic::kContents)->page);
  if (!QFileInfo::exists(index)) {
    QPointer<QMessageBox>& box = theMissingMessage();
    // Asking again while the message is open brings the same box forward instead of stacking a
    // second one.
    if (box.isNull()) {
      box = new QMessageBox(QMessageBox::Information, HelpWindow::tr("Help is not installed"),
                            HelpWindow::tr("The help files could not be found.\n\nThe program looked for:\n%1\n\n"
                                           "Install the game again to get them back. The game goes on without them.")
                                .arg(QDir::toNativeSeparators(index)),
                            QMessageBox::Ok);
      box->setObjectName("helpMissingMessage");
      box->setAttribute(Qt::WA_DeleteOnClose);
      box->setWindowModality(Qt::NonModal);
    }
    box->show();
    box->raise();
    return nullptr;
  }
  QPointer<HelpWindow>& window = theWindow();
  // Titles and search path are fixed when the window is built, so another language or folder needs
  // a new window.
  if (!window.isNull() && (window->language() != language || window->folder() != folder)) {
    window->close();
    // Closing only schedules the deletion. Deleting at once turns the QPointer null, so the next
    // test builds the replacement.
    delete window.data();
  }
  if (window.isNull()) window = new HelpWindow(folder, language);
  window->showTopic(topic);
  // Must come before show, because changing the parent hides the window.
  standInFrontOfModalWindow(*window);
  window->show();
  window->raise();
  window->activateWindow();
  return window.data();
}

void closeAllHelp() {
  if (QPointer<HelpWindow>& window = theWindow(); !window.isNull()) {
    window->close();
    // Deleted directly rather than left to the event loop, which may no longer run when the
    // program is ending.
    delete window.data();
  }
  if (QPointer<QMessageBox>& box = theMissingMessage(); !box.isNull()) {
    box->close();
    delete box.data();
  }
}

HelpWindow* openHelpWindow() { return theWindow().data(); }

bool helpGalleryShots(const ui::GallerySetup& setup) {
  bool saved = true;
  HelpWindow* window = openHelp(setup.programFolder, setup.language, std::string(help_topic::kContents));
  if (window == nullptr) {
    // openHelp has put up its missing-files message in this case; this removes it.
    closeAllHelp();
    return false;
  }
  // The shot stands before && so that it is taken even after an earlier one has failed, while the
  // result still remembers the failure.
  saved = ui::saveShot(*window, setup, "dialog-help-contents") && saved;
  window->showTopic(help_topic::kTrumpOrder);
  saved = ui::saveShot(*window, setup, "dialog-help-trump-order") && saved;
  closeAllHelp();
  return saved;
}

}  // namespace skat::dialogs
