// The help: every link of both languages leads somewhere, every topic the
// program opens by name exists in both languages, and the help window opens
// at a topic, finds text, and reports missing help files without blocking.
#include "dialogs/help_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <map>
#include <set>

namespace {

using skat::dialogs::HelpTopic;
using skat::dialogs::kHelpTopics;

// The macro is joined to the path as a string literal, so it must end with a slash. These are the
// source pages; the copies beside the program are checked separately.
const QString kSourceHelp = QStringLiteral(SKAT_SOURCE_DIR "data/help/");
// The order matches the language numbers given to openHelp() below: 0 is English, 1 is German.
const QStringList kLanguages{"en", "de"};

// What the link checks need from one page: its decoded text, the names a fragment can point to,
// and the href values in page order, repeats included.
struct Page {
  QString text;
  QSet<QString> anchors;
  QStringList links;
};

// All pages of one language folder, by file name.
std::map<QString, Page> readPages(const QString& folder) {
  std::map<QString, Page> pages;
  // Only double-quoted attributes are found. The re delimiter is needed because the pattern itself
  // contains a bracket followed by a quote, which would end a plain raw string.
  const QRegularExpression anchor(R"re(\b(?:id|name)="([^"]+)")re");
  const QRegularExpression link(R"re(\bhref="([^"]+)")re");
  for (const QString& name : QDir(folder).entryList({"*.html"}, QDir::Files)) {
    QFile file(folder + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    Page page;
    page.text = decoder(bytes);
    // The decoder converts when its result is assigned to the string above, so the error flag
    // means something only after that line.
    EXPECT_FALSE(decoder.hasError()) << folder.toStdString() << name.toStdString() << " is not UTF-8";
    for (const auto& match : anchor.globalMatch(page.text)) page.anchors.insert(match.captured(1));
    for (const auto& match : link.globalMatch(page.text)) page.links << match.captured(1);
    pages[name] = page;
  }
  return pages;
}

// For each language the test first checks every page and its links, then walks the links from the
// contents page, and last compares the set of pages with that of the other language.
TEST(HelpFilesTest, EveryLinkAndAnchorResolvesAndEveryPageIsReachable) {
  std::set<QString> firstLanguageFiles;
  for (const QString& language : kLanguages) {
    SCOPED_TRACE(language.toStdString());
    const QString folder = kSourceHelp + language + "/";
    const std::map<QString, Page> pages = readPages(folder);
    // The walk further down starts at this page and looks it up with at(), which throws if it is
    // absent.
    ASSERT_TRUE(pages.count("index.html"));
    std::set<QString> files;
    for (const auto& [name, page] : pages) {
      files.insert(name);
      EXPECT_TRUE(page.text.contains(R"(<meta charset="utf-8">)")) << name.toStdString();
      EXPECT_TRUE(page.text.contains(QString(R"(<html lang="%1">)").arg(language))) << name.toStdString();
      // Qt reads a linked stylesheet only when its type is given.
      EXPECT_TRUE(page.text.contains(R"(<link rel="stylesheet" type="text/css" href="../help.css">)"))
          << name.toStdString();
      for (const QString& href : page.links) {
        if (href.startsWith("mailto:") || href.startsWith("http://") || href.startsWith("https://")) continue;
        // A link splits at the first #: "scoring.html#kontra" gives the page and "kontra", while
        // "#kontra" gives an empty target and so means the page it stands on.
        const QString target = href.section('#', 0, 0);
        const QString fragment = href.contains('#') ? href.section('#', 1) : QString();
        const QString targetName = target.isEmpty() ? name : target;
        // Stylesheets are not in the map, which holds only html files, so they are looked for on
        // disk before the page lookup. "../help.css" resolves from the language folder.
        if (target.endsWith(".css")) {
          EXPECT_TRUE(QFile::exists(folder + target)) << name.toStdString() << ": " << href.toStdString();
          continue;
        }
        const auto found = pages.find(targetName);
        ASSERT_NE(found, pages.end()) << name.toStdString() << " links to a missing page: " << href.toStdString();
        if (!fragment.isEmpty()) {
          EXPECT_TRUE(found->second.anchors.contains(fragment))
              << name.toStdString() << " links to a missing anchor: " << href.toStdString();
        }
      }
    }
    // Every page can be reached from the contents page.
    std::set<QString> reached{"index.html"};
    std::vector<QString> open{"index.html"};
    while (!open.empty()) {
      const QString name = open.back();
      open.pop_back();
      for (const QString& href : pages.at(name).links) {
        const QString target = href.section('#', 0, 0);
        // insert() reports true only for a page not reached before, so pages that link to each
        // other cannot keep the walk going for ever. The count() check keeps at() from meeting an
        // unknown name.
        if (target.endsWith(".html") && pages.count(target) && reached.insert(target).second) open.push_back(target);
      }
    }
    // A page that no chain of links leads to is in files but not in reached, and the printed sets
    // show which one.
    EXPECT_EQ(reached, files);
    // Both languages have the same pages.
    if (firstLanguageFiles.empty()) {
      firstLanguageFiles = files;
    } else {
      EXPECT_EQ(files, firstLanguageFiles);
    }
  }
}

TEST(HelpFilesTest, EveryTopicExistsInBothLanguagesAndInTheProgramFolder) {
  std::set<std::string_view> names;
  for (const HelpTopic& topic : kHelpTopics) {
    EXPECT_TRUE(names.insert(topic.name).second) << "topic named twice: " << topic.name;
    // Comparing addresses shows that the lookup returns the entry of the table itself and not
    // another one with the same name.
    EXPECT_EQ(skat::dialogs::findHelpTopic(topic.name), &topic);
    const QString page = QString::fromUtf8(topic.page.data(), static_cast<qsizetype>(topic.page.size()));
    for (const QString& language : kLanguages) {
      const std::map<QString, Page> pages = readPages(kSourceHelp + language + "/");
      const auto found = pages.find(page.section('#', 0, 0));
      ASSERT_NE(found, pages.end()) << language.toStdString() << ": " << topic.page;
      if (page.contains('#')) {
        EXPECT_TRUE(found->second.anchors.contains(page.section('#', 1)))
            << language.toStdString() << ": " << topic.page;
      }
      // The build copies the help beside the program.
      EXPECT_TRUE(QFile::exists(QStringLiteral(SKAT_PROGRAM_FOLDER "help/") + language + "/" + page.section('#', 0, 0)))
          << topic.page;
    }
  }
  EXPECT_TRUE(QFile::exists(QStringLiteral(SKAT_PROGRAM_FOLDER "help/help.css")));
  EXPECT_EQ(skat::dialogs::findHelpTopic("no such topic"), nullptr);
}

// Returns the text colour of the first non-empty top-level heading. Without one the colour is
// invalid and differs from any real colour, so the comparison in the test fails.
QColor firstHeadingColour(const QTextBrowser& browser) {
  for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 1 && block.begin() != block.end()) {
      return block.begin().fragment().charFormat().foreground().color();
    }
  }
  return {};
}

TEST(HelpWindowTest, OpensAtATopicInEitherLanguageAndFindsText) {
  using namespace skat::dialogs;
  HelpWindow* window = openHelp(SKAT_PROGRAM_FOLDER, 0, std::string(help_topic::kScreenResolution));
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->currentPage(), "resolution.html");
  EXPECT_EQ(window->browser()->documentTitle(), "Screen Resolution");
  EXPECT_EQ(firstHeadingColour(*window->browser()), QColor("#0b5d5d")) << "the stylesheet was not applied";

  EXPECT_TRUE(window->findText("RESOLUTION640x480"));
  EXPECT_TRUE(window->findText("RESOLUTION640x480"));  // wraps round to the only match
  EXPECT_FALSE(window->findText("no such words in the help"));

  // Following a link enables Back; Back returns.
  window->showTopic(help_topic::kGlossary);
  EXPECT_EQ(window->currentPage(), "glossary.html");
  auto* contents = window->findChild<QListWidget*>("helpContentsList");
  ASSERT_NE(contents, nullptr);
  ASSERT_NE(contents->currentItem(), nullptr);
  EXPECT_EQ(contents->currentItem()->text(), "Glossary");
  auto* back = window->findChild<QToolButton*>("helpBack");
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->isEnabled());
  back->click();
  EXPECT_EQ(window->currentPage(), "resolution.html");

  // The same window is reused for another topic; another language replaces it.
  EXPECT_EQ(openHelp(SKAT_PROGRAM_FOLDER, 0, "kontra"), window);
  // The topic's page includes its anchor, and currentPage() reports both.
  EXPECT_EQ(window->currentPage(), "scoring.html#kontra");
  // An empty topic opens the contents page. Since the English window is replaced here, the earlier
  // pointer must not be used from this line on.
  HelpWindow* german = openHelp(SKAT_PROGRAM_FOLDER, 1, "");
  ASSERT_NE(german, nullptr);
  EXPECT_EQ(german->language(), 1);
  EXPECT_EQ(german->currentPage(), "index.html");
  EXPECT_EQ(openHelpWindow(), german);

  // The open help window is shared by the whole process, so each test has to close it; otherwise
  // the next one would start with a window already open.
  closeAllHelp();
  QApplication::processEvents();
  EXPECT_EQ(openHelpWindow(), nullptr);
}

// Help opened while a modal window is open (the main menu) stands in front
// of it and takes the mouse; it stays open when that window closes.
TEST(HelpWindowTest, OpenedOverAModalWindowItTakesInputAndOutlivesIt) {
  using namespace skat::dialogs;
  // Declared outside the block because the window is checked again after the menu has been
  // destroyed.
  HelpWindow* window = nullptr;
  {
    QDialog menu;
    menu.setModal(true);
    menu.show();
    // Without an active modal window the click below would prove nothing.
    ASSERT_EQ(QApplication::activeModalWidget(), &menu);
    window = openHelp(SKAT_PROGRAM_FOLDER, 0, std::string(help_topic::kGlossary));
    ASSERT_NE(window, nullptr);
    // A second topic gives Back somewhere to go: from the resolution page it returns to the
    // glossary.
    window->showTopic(help_topic::kScreenResolution);
    auto* back = window->findChild<QToolButton*>("helpBack");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->isEnabled());
    // A click through the window system, which a modal window would block.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, back->mapTo(window, back->rect().center()));
    EXPECT_EQ(window->currentPage(), "glossary.html");
    menu.done(QDialog::Accepted);
  }
  QApplication::processEvents();
  // The pointer is compared with the window still registered before it is used, in case the help
  // went away together with the menu.
  ASSERT_EQ(openHelpWindow(), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isWindow());
  closeAllHelp();
  QApplication::processEvents();
}

TEST(HelpWindowTest, MissingHelpGivesAMessageAndNoWindow) {
  using namespace skat::dialogs;
  const QString empty = QDir::tempPath() + "/skat-no-help-here/";
  EXPECT_EQ(openHelp(empty.toStdString(), 1, "kontra"), nullptr);
  EXPECT_EQ(openHelpWindow(), nullptr);
  QMessageBox* message = nullptr;
  // openHelp() returns only null here, so the message has to be found by its object name among the
  // top-level widgets.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == "helpMissingMessage" && widget->isVisible())
      message = qobject_cast<QMessageBox*>(widget);
  }
  ASSERT_NE(message, nullptr);
  EXPECT_FALSE(message->isModal());
  // Language 1 must lead to the "de" folder, and the message names the full path of the file that
  // was looked for.
  EXPECT_TRUE(message->text().contains(empty + "help/de/index.html"));
  closeAllHelp();
  QApplication::processEvents();
  // Visibility is not asked about this time: the message must be gone from the widget list, not
  // merely hidden.
  for (QWidget* widget : QApplication::topLevelWidgets()) EXPECT_NE(widget->objectName(), "helpMissingMessage");
}

}  // namespace
