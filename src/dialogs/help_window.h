// The help window: a non-modal window that shows the program's hand-written
// HTML help (<program folder>/help/en/ or help/de/) with a contents list,
// back and forward buttons and a find box. There is at most one help window.
//
// What to call when:
//   - the main menu's "&Help" button, the table menu's "&Help file" and the
//     pop-up menu's "Help": openHelp(programFolder, settings.language);
//   - a message that sends the player to a topic (the screen resolution
//     message): openHelp(programFolder, language, help_topic::kScreenResolution);
//   - the program ends or the table window closes: closeAllHelp().
// openHelp never blocks: when the help files are missing it shows a
// non-modal message saying so and returns nullptr; the game goes on.
#pragma once

#include <QWidget>
#include <string>
#include <string_view>

#include "dialogs/help_topics.h"
#include "ui/gallery.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QSplitter;
class QTextBrowser;
class QToolButton;
class QUrl;

namespace skat::dialogs {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // folder: the language's help folder, ending in "/" (helpFolder()).
  HelpWindow(const std::string& folder, int language, QWidget* parent = nullptr);

  // Shows the page of a topic ("" or an unknown name: the contents).
  void showTopic(std::string_view topicName);
  // Finds the text in the page shown, from the cursor on, wrapping round at
  // the end; false when the page does not hold it.
  bool findText(const QString& text, bool backwards = false);

  int language() const { return language_; }
  const std::string& folder() const { return folder_; }
  QTextBrowser* browser() const { return browser_; }
  // The page shown, relative to the help folder ("rules.html#trumps").
  QString currentPage() const;

 private:
  void buildWidgets();
  // The bar above the pages: Back, Forward and Contents, then the find box
  // with Previous and Next.
  QToolButton* addBarButton(QHBoxLayout& bar, const QString& text, const char* name);
  void addPageButtons(QHBoxLayout& bar);
  void addFindControls(QHBoxLayout& bar);
  // The contents list beside the page browser.
  QSplitter* makePages();
  void connectPageButtons();
  void selectContentsEntry(const QUrl& source);
  void findFromBox(bool backwards);

  std::string folder_;
  int language_ = 0;
  QTextBrowser* browser_ = nullptr;
  QListWidget* contents_ = nullptr;
  QToolButton* back_ = nullptr;
  QToolButton* forward_ = nullptr;
  QToolButton* home_ = nullptr;
  QLineEdit* findBox_ = nullptr;
  QLabel* findState_ = nullptr;
};

// Opens the help window (or brings the open one forward) at a topic, in the
// language of the settings (0 English, 1 German). Returns the window, or
// nullptr when the help files are missing (a message says so).
HelpWindow* openHelp(const std::string& programFolder, int language, const std::string& topic = "");

// Closes the help window and a missing-help message, if open.
void closeAllHelp();

// The open help window, or nullptr.
HelpWindow* openHelpWindow();

// Gallery pictures: the help window at its contents and at the trump order,
// in the language of the setup.
bool helpGalleryShots(const ui::GallerySetup& setup);

}  // namespace skat::dialogs
