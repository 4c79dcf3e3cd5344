// Every dialog speaks the chosen language: opened in German, none of its
// captions, tooltips or names for a screen reader is still the English one,
// and no two of its keys (the letters after "&") are the same; switched back,
// it shows exactly the English captions again. And a screen reader has a name
// for the window and each of its controls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <memory>
#include <set>

#include "dialog_test_support.h"
#include "dialogs/about_box.h"
#include "dialogs/bidding_panel.h"
#include "dialogs/bidding_rules_dialog.h"
#include "dialogs/declaration_dialog.h"
#include "dialogs/end_of_hand_window.h"
#include "dialogs/hands_played_window.h"
#include "dialogs/help_topics.h"
#include "dialogs/help_window.h"
#include "dialogs/main_menu.h"
#include "dialogs/message_boxes.h"
#include "dialogs/playing_rules_dialog.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/save_load_dialog.h"
#include "dialogs/score_table_window.h"
#include "dialogs/scroll_message.h"
#include "dialogs/system_info.h"
#include "driver/game_state_actions.h"
#include "rules/game_state.h"
#include "rules/requests.h"
#include "ui/program_language.h"

namespace skat::dialogs {
namespace {

using testing::numberedTexts;

// Each opener that needs a layout gets this one, so two readings of the same dialog can differ
// only through the language and not through the screen size.
const ui::LayoutScale kLayout = ui::layoutForScreen(640, 480);

// Words a German player reads as they are (keys left out): the game's own
// German terms (Jungfrau and Durchmarsch of Ramsch too), the program's name
// and version, the languages named in their own words, the voices' names,
// two backgrounds' names and the players' names.
const std::set<QString> kSameInBothLanguages{
    "OK",   "Grand", "Null", "Ouvert",  "Schneider", "Schwarz",           "Spitze",         "Standard",
    "Ilse", "Otto",  "Vera", "English", "Deutsch",   "Skat from Brindle", "Version 2.14.0", "USA",
    "Oz",   "Joe",   "Bob",  "Sam",     "Jungfrau",  "Durchmarsch"};

// Every text of the window a player sees or hears, in the order of its
// widgets, each with what it is.
struct Caption {
  // The Qt class name and the kind of text, such as "QLabel tooltip". It only helps to find the
  // widget when a check fails; the comparisons use the text.
  QString what;
  QString text;
};

// Empty texts are dropped, so the length of the list depends on which texts are set. A text that
// is filled in one language and empty in the other shows up as a difference in size.
void add(std::vector<Caption>& out, const QString& what, const QString& text) {
  if (!text.isEmpty()) out.push_back({what, text});
}

// Hidden widgets are read too. Two lists can be compared entry by entry only because the same
// dialog builds its widgets in the same order each time, which is why the tests compare the sizes
// first.
std::vector<Caption> captionsOf(QWidget& window) {
  std::vector<Caption> out;
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  // findChildren returns only the descendants, so without this the window's own title and
  // accessible name would go unread.
  widgets.prepend(&window);
  for (QWidget* w : widgets) {
    const QString name = QString::fromLatin1(w->metaObject()->className());
    add(out, name + " title", w->windowTitle());
    add(out, name + " tooltip", w->toolTip());
    add(out, name + " accessible name", w->accessibleName());
    add(out, name + " accessible description", w->accessibleDescription());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) add(out, name, button->text());
    if (auto* label = qobject_cast<QLabel*>(w)) add(out, name, label->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) add(out, name, group->title());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) add(out, name + " placeholder", edit->placeholderText());
    if (auto* list = qobject_cast<QComboBox*>(w)) {
      // All the items are read and not just the current one, since an untranslated item would
      // otherwise stay unnoticed until the list is opened.
      for (int i = 0; i < list->count(); ++i) add(out, name + " item", list->itemText(i));
    }
  }
  return out;
}

// Tells texts that can be translated from those that read alike in any language: "18" has no
// letter and gives false, "T12" gives true.
bool hasLetters(const QString& text) {
  for (const QChar c : text)
    if (c.isLetter()) return true;
  return false;
}

// The letters after "&" of the window's shown buttons that appear twice.
QString repeatedKeys(QWidget& window) {
  std::set<QChar> keys;
  QString repeated;
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    // The windows read here are never shown, so isVisible() would be false for all buttons.
    // isVisibleTo() asks instead whether the button would appear once the window does.
    if (!button->isVisibleTo(&window)) continue;
    const QString text = button->text();
    const qsizetype at = text.indexOf('&');
    // Skips texts without "&", texts that end in it, and "&&", which Qt draws as a plain ampersand
    // and which sets no key.
    if (at < 0 || at + 1 >= text.size() || text[at + 1] == '&') continue;
    // Case does not matter for a key: after "&Save", the text "&start" gives the same "s", the
    // insert fails and "&start " joins the result. An empty result means that no key is repeated.
    if (!keys.insert(text[at + 1].toLower()).second) repeated += text + ' ';
  }
  return repeated;
}

struct Opened {
  // The owners of what the window refers to, kept while it is open.
  GameState state;
  // Works on the state above, so the state has to be declared first.
  GameStateActions actions{state};
  Settings settings;
  // The entries read "T1", "T2" and so on in the first language and "G1", "G2" in the second, so
  // captions taken from this table differ between the languages as translated ones do.
  TextTable texts = numberedTexts();
  SeatStrengths strengths{};
  QTemporaryDir folder;
  QWidget table;
  // Declared last and therefore destroyed first, while the state, actions, settings and texts it
  // may refer to still exist.
  std::unique_ptr<QWidget> window;
};

using Opener = std::function<void(Opened&)>;

struct DialogCase {
  const char* name;
  // Has to set the window of the Opened it is given, because the tests use that pointer straight
  // after the call.
  Opener open;
  // For a window open while Playing Rules change the language: what the
  // program does to it after the change (none for the others).
  Opener afterChange = nullptr;
};

// The cast is unchecked, so this may be used only where the window is a BiddingPanel. It runs once
// as part of opening the panel and again as its step after a language change.
void openPanel(Opened& o) {
  BiddingPanelSetup setup;
  setup.humanIsSayer = true;
  static_cast<BiddingPanel&>(*o.window).open(setup, 250);
}

// An empty function differs from no function here: it brings the window into the language change
// test and says that the change event alone must be enough to translate it.
void leaveAsItIs(Opened&) {}

// Has to run before the opener, because the windows are built from these values. The language goes
// into both the settings and the state, since some dialogs are given the one and some the other.
void prepare(Opened& o, int language) {
  o.settings.language = language;
  o.state.textTable = o.texts;
  o.state.language = language;
  o.state.playerNames = o.settings.playerNames;
  o.state.declarerSeat = kHumanSeat;
  o.state.bidValue = 18;
  o.state.ruleBits = kRuleToolTips | kRuleSpitzeAllowed;
}

// One entry for each dialog, or for each state of a dialog that is read on its own. An entry with
// a third field also takes part in the test that changes the language under an open window.
const DialogCase kDialogs[] = {
    {"declaration",
     [](Opened& o) {
       o.window = std::make_unique<DeclarationDialog>(o.state, o.actions, kLayout, SKAT_PROGRAM_FOLDER, nullptr);
     }},
    {"end of hand",
     [](Opened& o) {
       o.window = std::make_unique<EndOfHandWindow>(o.actions, kLayout, SKAT_PROGRAM_FOLDER, EndOfHandCodes{0, 0});
     }},
    {"preferences",
     [](Opened& o) {
       o.window = std::make_unique<PreferencesDialog>(o.settings, o.texts, kLayout, SKAT_PROGRAM_FOLDER, nullptr,
                                                      VolumeAccess{});
     }},
    {"playing rules",
     [](Opened& o) {
       o.window = std::make_unique<PlayingRulesDialog>(o.settings, HouseRules{}, o.texts, kLayout, true);
     }},
    {"bidding rules",
     [](Opened& o) { o.window = std::make_unique<BiddingRulesDialog>(o.settings, o.strengths, kLayout); }},
    {"main menu",
     [](Opened& o) {
       // Kept under its own type until the flag is set, because the window member is a plain
       // QWidget pointer. The menu has two entries so that it is read both with a kept series and
       // with a game to continue.
       auto menu = std::make_unique<MainMenu>(o.settings, o.texts, kLayout, SKAT_PROGRAM_FOLDER);
       menu->setKeptSeries(true);
       o.window = std::move(menu);
     }},
    {"main menu in a game",
     [](Opened& o) {
       auto menu = std::make_unique<MainMenu>(o.settings, o.texts, kLayout, SKAT_PROGRAM_FOLDER);
       menu->setContinueGame(true);
       o.window = std::move(menu);
     },
     leaveAsItIs},
    {"about",
     [](Opened& o) {
       o.window = std::make_unique<AboutBox>("2.14", "help@example.org", SKAT_PROGRAM_FOLDER, SystemInfo{}, kLayout);
     }},
    {"system info", [](Opened& o) { o.window = std::make_unique<SystemInfoWindow>(SystemInfo{}, kLayout); }},
    {"save",
     [](Opened& o) {
       // The temporary folder is new for each Opened, so the dialog starts from an empty folder
       // and no saved game on the machine can add captions.
       o.window = std::make_unique<SaveLoadDialog>(SaveLoadMode::Save, o.folder.path().toStdString(),
                                                   SKAT_PROGRAM_FOLDER, o.texts, o.settings.language, kLayout);
     }},
    {"load",
     [](Opened& o) {
       o.window = std::make_unique<SaveLoadDialog>(SaveLoadMode::Load, o.folder.path().toStdString(),
                                                   SKAT_PROGRAM_FOLDER, o.texts, o.settings.language, kLayout);
     }},
    {"score table",
     [](Opened& o) { o.window = std::make_unique<ScoreTableWindow>(o.state, o.actions, kLayout, SKAT_PROGRAM_FOLDER); },
     leaveAsItIs},
    {"hands played",
     [](Opened& o) { o.window = std::make_unique<HandsPlayedWindow>(o.state, kLayout, std::array<QImage, 5>{}); }},
    {"help",
     [](Opened& o) {
       o.window =
           std::make_unique<HelpWindow>(helpFolder(SKAT_PROGRAM_FOLDER, o.settings.language), o.settings.language);
       // The unique_ptr owns the window. If closing deleted it as well, it would be destroyed
       // twice.
       o.window->setAttribute(Qt::WA_DeleteOnClose, false);
     }},
    {"scroll message",
     [](Opened& o) { o.window = std::make_unique<ScrollMessage>("18", kLayout, SKAT_PROGRAM_FOLDER, nullptr); }},
    {"bidding panel",
     [](Opened& o) {
       o.window = std::make_unique<BiddingPanel>(o.state, o.actions, kLayout, SKAT_PROGRAM_FOLDER, &o.table);
       openPanel(o);
       // Takes the panel off the table, so that the unique_ptr is its only owner and it is read as
       // a window of its own. Qt hides a widget when its parent changes, which does no harm here
       // since its buttons are judged relative to the panel.
       o.window->setParent(nullptr);
     },
     openPanel},
};

// Holds copies of the texts, so it stays valid after the window it was read from is gone.
struct Reading {
  std::vector<Caption> captions;
  QString repeatedKeys;
};

Reading readIn(const DialogCase& c, int language) {
  // The language is chosen before the window is built. EXPECT is used because ASSERT would need a
  // function that returns void.
  EXPECT_TRUE(ui::useLanguage(language));
  Opened o;
  prepare(o, language);
  c.open(o);
  return {captionsOf(*o.window), repeatedKeys(*o.window)};
}

TEST(DialogLanguage, GermanLeavesNoEnglishCaptionAndNoKeyTwiceAndEnglishComesBack) {
  for (const DialogCase& c : kDialogs) {
    const Reading english = readIn(c, ui::kEnglish);
    const Reading german = readIn(c, ui::kGerman);
    // English is read a second time after German, to show that nothing of the German captions
    // stays behind.
    const Reading again = readIn(c, ui::kEnglish);
    EXPECT_EQ(german.repeatedKeys, QString()) << c.name;
    ASSERT_EQ(german.captions.size(), english.captions.size()) << c.name;
    ASSERT_EQ(again.captions.size(), english.captions.size()) << c.name;
    for (std::size_t i = 0; i < english.captions.size(); ++i) {
      const Caption& e = english.captions[i];
      EXPECT_EQ(again.captions[i].text, e.text) << c.name << ", " << e.what.toStdString();
      // Keys are removed before the lookup, so "&OK" is found as "OK". Texts without letters, such
      // as a bare number, may be equal in both languages.
      if (!hasLetters(e.text) || kSameInBothLanguages.contains(QString(e.text).remove('&'))) continue;
      EXPECT_NE(german.captions[i].text.toStdString(), e.text.toStdString()) << c.name << ", " << e.what.toStdString();
    }
  }
  // The chosen language holds for the whole program, so it is put back for the tests that follow.
  ui::useLanguage(ui::kEnglish);
}

TEST(DialogLanguage, AWindowOpenWhileTheLanguageChangesFollowsIt) {
  for (const DialogCase& c : kDialogs) {
    if (c.afterChange == nullptr) continue;
    // The expected result is the same dialog opened in German from the start. The window under
    // test is opened in English and must end up with the same texts.
    const Reading german = readIn(c, ui::kGerman);
    ASSERT_TRUE(ui::useLanguage(ui::kEnglish));
    Opened o;
    prepare(o, ui::kEnglish);
    c.open(o);
    ASSERT_TRUE(ui::useLanguage(ui::kGerman));
    // No event loop runs here, so the change events Qt has posted are delivered by hand; nullptr
    // stands for all receivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Set before the step below, so that a panel opened again finds German in the state as well.
    o.settings.language = o.state.language = ui::kGerman;
    c.afterChange(o);
    const std::vector<Caption> changed = captionsOf(*o.window);
    ASSERT_EQ(changed.size(), german.captions.size()) << c.name;
    for (std::size_t i = 0; i < changed.size(); ++i)
      EXPECT_EQ(changed[i].text.toStdString(), german.captions[i].text.toStdString())
          << c.name << ", " << changed[i].what.toStdString();
  }
  ui::useLanguage(ui::kEnglish);
}

TEST(DialogLanguage, TheCoresFixedNoticeWordsAreShownInTheChosenLanguageAndOtherTextsAsTheyAre) {
  // Two known notices, then a sentence that is not one of them and an empty text; the last two
  // must come back unchanged in both languages.
  const struct {
    std::string text;
    const char* german;  // nullptr: the text as it is
  } cases[] = {
      {"them's the breaks", "So ist das eben"},
      {"but you can keep playing...", "aber du kannst weiterspielen..."},
      {"Ich kann die Einstellungen nicht in  /tmp/x  speichern:  Die Platte ist voll.", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ui::useLanguage(ui::kGerman));
    EXPECT_EQ(noticeText(c.text).toStdString(), c.german ? std::string(c.german) : c.text);
    ASSERT_TRUE(ui::useLanguage(ui::kEnglish));
    EXPECT_EQ(noticeText(c.text).toStdString(), c.text);
  }
}

// The controls a player works with, leaving out the parts Qt builds into a
// list, a combo box or a scroll area and what the window does not show.
bool isOwnControl(QWidget& window, QWidget& w) {
  if (!w.isVisibleTo(&window)) return false;
  if (!qobject_cast<QAbstractButton*>(&w) && !qobject_cast<QAbstractSlider*>(&w) && !qobject_cast<QLineEdit*>(&w) &&
      !qobject_cast<QComboBox*>(&w) && !qobject_cast<QAbstractItemView*>(&w) && !qobject_cast<QAbstractScrollArea*>(&w))
    return false;
  // All ancestors are checked and not just the parent, because Qt puts a scroll bar into a
  // container of its own inside the scroll area. The area needs a name, its scroll bar does not.
  for (QWidget* up = w.parentWidget(); up != nullptr && up != &window; up = up->parentWidget()) {
    if (qobject_cast<QComboBox*>(up) || qobject_cast<QAbstractScrollArea*>(up)) return false;
  }
  return true;
}

TEST(DialogLanguage, EveryControlHasANameForAScreenReaderInTheChosenLanguage) {
  for (const int language : {ui::kEnglish, ui::kGerman}) {
    ASSERT_TRUE(ui::useLanguage(language));
    for (const DialogCase& c : kDialogs) {
      Opened o;
      prepare(o, language);
      c.open(o);
      // Asks the way a screen reader does, so a name may come from the accessible name or from
      // what Qt falls back on, such as a button's own text.
      QAccessibleInterface* window = QAccessible::queryAccessibleInterface(o.window.get());
      ASSERT_NE(window, nullptr) << c.name;
      // Trimmed, so that a name made of spaces counts as missing.
      EXPECT_FALSE(window->text(QAccessible::Name).trimmed().isEmpty()) << c.name;
      for (QWidget* w : o.window->findChildren<QWidget*>()) {
        if (!isOwnControl(*o.window, *w)) continue;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(reader, nullptr) << c.name;
        EXPECT_FALSE(reader->text(QAccessible::Name).trimmed().isEmpty())
            << c.name << ", " << w->metaObject()->className() << " " << w->objectName().toStdString();
      }
    }
  }
  ui::useLanguage(ui::kEnglish);
}

}  // namespace
}  // namespace skat::dialogs
