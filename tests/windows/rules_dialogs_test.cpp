/*
 * Works the playing rules and bidding rules dialogs as a player would and checks what they leave
 * behind. A test builds a dialog over its own settings, changes some widgets and presses Continue;
 * only then are the settings, the outcome and, where a path was set, the file compared. Scripted
 * message boxes stand in for the real ones and record what was shown, so they have to be set
 * before Continue is pressed. The numbered texts make a caption tell its number and language: T113
 * is text 113 in English, G113 the same text in German.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <array>
#include <functional>

#include "dialog_test_support.h"
#include "dialogs/bidding_rules_dialog.h"
#include "dialogs/playing_rules_dialog.h"
#include "rules/game_state.h"
#include "storage/settings_file.h"
#include "storage/strength_file.h"
#include "support/full_disk.h"

namespace skat::dialogs {
namespace {

using testing::numberedTexts;
using testing::ScriptedBoxes;

// The id must exist in the group: QButtonGroup::button returns null for an unknown one, and this
// would then call through a null pointer.
void click(QButtonGroup& group, int id) { group.button(id)->click(); }

const ui::LayoutScale kLayout = ui::layoutForScreen(640, 480);

// One row of the table: `change` works the dialog and `field` reads back the one setting it should
// have altered. `expected` has to differ from the default, or a dialog that stored nothing would
// pass.
struct PlayingCase {
  const char* what;
  std::function<void(PlayingRulesDialog&)> change;
  std::function<int(const Settings&)> field;
  int expected;
};

TEST(PlayingRulesDialog, EachOptionIsStoredInItsSettingsField) {
  const PlayingCase cases[] = {
      {"language", [](auto& d) { click(d.languageButtons(), 1); }, [](auto& s) { return s.language; }, 1},
      {"card faces", [](auto& d) { click(d.faceButtons(), 2); }, [](auto& s) { return s.cardFaces; }, 2},
      {"kontra", [](auto& d) { d.kontraBox().setChecked(true); }, [](auto& s) { return s.kontraOption; }, 1},
      {"deals", [](auto& d) { d.lengthSlider().setValue(0); }, [](auto& s) { return s.seriesEnd; }, 0},
      {"score",
       [](auto& d) {
         // The order matters: while the slider counts deals it ends at 100 and would cut 1000
         // down. The stored number is twice the length, plus 1 for a score, so 1000 points become
         // 2 * 1000 + 1 = 2001, and a number of deals is always even.
         click(d.seriesEndButtons(), 1);
         d.lengthSlider().setValue(1000);
       },
       [](auto& s) { return s.seriesEnd; }, 2001},
      {"three players", [](auto& d) { click(d.playerButtons(), 0); }, [](auto& s) { return s.playerCount; }, 3},
      {"never sit out", [](auto& d) { click(d.playerButtons(), 2); }, [](auto& s) { return s.neverSitOut; }, -1},
      {"losing rule", [](auto& d) { click(d.losingButtons(), 0); }, [](auto& s) { return s.losingRule; }, 0},
  };
  const TextTable texts = numberedTexts();
  for (const PlayingCase& c : cases) {
    Settings settings;  // the defaults: English, French faces, no Kontra, 48 deals, 4 players, twice
    // The card faces row makes Continue ask about a restart; a real message box would wait there
    // for a click.
    ScriptedBoxes boxes;
    PlayingRulesDialog dialog(settings, HouseRules{}, texts, kLayout, false);
    dialog.setMessageBoxes(boxes);
    EXPECT_EQ(dialog.choice(), playingRulesOf(Settings{})) << c.what;
    c.change(dialog);
    dialog.pressContinue();
    EXPECT_EQ(c.field(settings), c.expected) << c.what;
  }
}

TEST(PlayingRulesDialog, OpensWithTheStoredValues) {
  Settings settings;
  settings.language = 1;
  settings.cardFaces = 1;
  settings.kontraOption = 1;
  settings.seriesEnd = 2 * 250 + 1;
  settings.playerCount = 4;
  settings.neverSitOut = -1;
  settings.losingRule = 0;
  const TextTable texts = numberedTexts();
  PlayingRulesDialog dialog(settings, HouseRules{}, texts, kLayout, false);
  // The stored 501 is odd, so it means a score of (501 - 1) / 2 = 250. The house rules are left
  // out of the list and take their defaults, which match the HouseRules{} the dialog was given.
  const PlayingRulesChoice expected{1, 1, true, true, 250, PlayersChoice::FourNeverSitOut, 0};
  EXPECT_EQ(dialog.choice(), expected);
  EXPECT_EQ(dialog.lengthCaption().text(), "score to end the game after");
}

TEST(PlayingRulesDialog, SwitchingBetweenDealsAndScoreMovesTheSlider) {
  Settings settings;
  settings.seriesEnd = 2 * 500 + 1;
  settings.seriesWon = {};
  const TextTable texts = numberedTexts();
  PlayingRulesDialog dialog(settings, HouseRules{}, texts, kLayout, false);
  // The settings held a score, so there is no number of deals to return to and the slider falls
  // back to 48.
  click(dialog.seriesEndButtons(), 0);
  EXPECT_EQ(dialog.lengthSlider().value(), 48);
  EXPECT_EQ(dialog.lengthSlider().maximum(), 100);
  EXPECT_EQ(dialog.lengthCaption().text(), "deals to end the game after");
  dialog.lengthSlider().setValue(30);
  // Each kind of length is remembered by itself: the 30 deals just set do not replace the score of
  // 500.
  click(dialog.seriesEndButtons(), 1);
  EXPECT_EQ(dialog.lengthSlider().value(), 500);

  Settings tooMany;
  // The stored 300 is even and means 150 deals. Being above the maximum of 100, it is replaced by
  // 48 and not cut down to 100.
  tooMany.seriesEnd = 2 * 150;  // more deals than the slider holds
  PlayingRulesDialog second(tooMany, HouseRules{}, texts, kLayout, false);
  EXPECT_EQ(second.lengthSlider().value(), 48);
}

TEST(PlayingRulesDialog, ChangedFacesAskForARestartAndAreStoredEitherWay) {
  const TextTable texts = numberedTexts();
  for (const bool yes : {true, false}) {
    Settings settings;
    ScriptedBoxes boxes;
    // The answer given to the one question expected. It decides only whether a restart is
    // requested; the new faces are stored after a No as well.
    boxes.answers = {yes};
    PlayingRulesDialog dialog(settings, HouseRules{}, texts, kLayout, false);
    dialog.setMessageBoxes(boxes);
    click(dialog.faceButtons(), 1);
    dialog.pressContinue();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.lastText(), "T113");
    EXPECT_EQ(settings.cardFaces, 1);
    EXPECT_TRUE(dialog.outcome().cardFacesChanged);
    EXPECT_EQ(dialog.outcome().restartRequested, yes);
  }
  Settings unchanged;
  ScriptedBoxes boxes;
  PlayingRulesDialog dialog(unchanged, HouseRules{}, texts, kLayout, false);
  dialog.setMessageBoxes(boxes);
  click(dialog.languageButtons(), 1);  // only the language: no question, no restart
  dialog.pressContinue();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(dialog.outcome().restartRequested);
  EXPECT_TRUE(dialog.outcome().languageChanged);
  // A change of language also sets the human player's name, here to text 69 of the German texts.
  EXPECT_EQ(unchanged.playerNames[kHumanSeat], "G69");
}

TEST(PlayingRulesDialog, TheRestartIsAskedInTheLanguageBeforeTheChange) {
  const TextTable texts = numberedTexts();
  for (const int before : {0, 1}) {
    Settings settings;
    settings.language = before;
    ScriptedBoxes boxes;
    PlayingRulesDialog dialog(settings, HouseRules{}, texts, kLayout, false);
    dialog.setMessageBoxes(boxes);
    click(dialog.faceButtons(), 2);
    click(dialog.languageButtons(), 1 - before);
    dialog.pressContinue();
    // By now the settings hold the new language, but the question was put in the old one. A dialog
    // that stored the language first and then looked up the text would show G113 for `before` = 0.
    EXPECT_EQ(boxes.lastText(), before == 0 ? "T113" : "G113");
    EXPECT_EQ(settings.language, 1 - before);
  }
}

TEST(PlayingRulesDialog, MidHandTheKontraOfTheHandAndItsSeatsAreLeftAlone) {
  GameState state;
  state.kontraState = 3;  // Kontra and Re said in the hand in play
  state.playerCount = 4;
  state.sitOutSeat = 1;  // seat 2 holds cards
  const TextTable texts = numberedTexts();
  QTemporaryDir folder;
  const std::string path = folder.filePath("scores.skt").toStdString();
  // The last argument says that a hand is in play. The state is handed over as the settings, so
  // whatever Continue stores lands directly in the running game.
  PlayingRulesDialog dialog(state, HouseRules{}, texts, kLayout, true);
  dialog.setSettingsFile(path);
  // The dialog is never shown in this test, so isVisible() would be false for every child.
  // isVisibleTo() tells whether the note would appear if the dialog were shown.
  EXPECT_TRUE(dialog.nextDealNote().isVisibleTo(&dialog));
  dialog.kontraBox().setChecked(false);
  click(dialog.playerButtons(), 0);
  dialog.pressContinue();

  // The option and the state of the hand are separate fields: storing the option as 0 must not
  // wipe out what was already said in this hand.
  EXPECT_EQ(state.kontraState, 3);
  EXPECT_EQ(state.kontraOption, 0);
  EXPECT_EQ(state.playerCount, 4);  // the hand goes on with four
  EXPECT_EQ(state.sitOutSeat, 1);
  // The new seating is handed back instead of being stored, and the caller has to apply it once
  // the hand is over. Changing the count now would take away a seat that holds cards.
  ASSERT_TRUE(dialog.outcome().pendingSeating.has_value());
  EXPECT_EQ(dialog.outcome().pendingSeating->playerCount, 3);

  Settings read;  // the file already holds the new count
  readSettings(path, read);
  EXPECT_EQ(read.playerCount, 3);
  applySeating(state, *dialog.outcome().pendingSeating);
  EXPECT_EQ(state.playerCount, 3);
}

TEST(PlayingRulesDialog, BetweenHandsTheSeatingIsWrittenAtOnce) {
  Settings settings;
  const TextTable texts = numberedTexts();
  PlayingRulesDialog dialog(settings, HouseRules{}, texts, kLayout, false);
  // With no hand in play there is nothing to wait for: the note stays hidden and the seating goes
  // straight into the settings, leaving no pending seating for the caller.
  EXPECT_FALSE(dialog.nextDealNote().isVisibleTo(&dialog));
  click(dialog.playerButtons(), 2);
  dialog.pressContinue();
  EXPECT_FALSE(dialog.outcome().pendingSeating.has_value());
  EXPECT_EQ(settings.playerCount, 4);
  EXPECT_EQ(settings.neverSitOut, -1);
}

TEST(PlayingRulesDialog, EscStoresLikeContinueAndTheFileIsWritten) {
  Settings settings;
  const TextTable texts = numberedTexts();
  QTemporaryDir folder;
  const std::string path = folder.filePath("scores.skt").toStdString();
  PlayingRulesDialog dialog(settings, HouseRules{}, texts, kLayout, false);
  dialog.setSettingsFile(path);
  // Shown first, because the check that Esc closes the dialog would otherwise hold for a dialog
  // that was never open.
  dialog.show();
  click(dialog.losingButtons(), 0);
  dialog.reject();  // what Esc does
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(settings.losingRule, 0);
  Settings read;
  // A missing or damaged file could also leave values in `read`; wasReset being false shows that
  // the losing rule really came from the file.
  EXPECT_FALSE(readSettings(path, read).wasReset);
  EXPECT_EQ(read.losingRule, 0);
}

// `expected` changes a copy of the given rules instead of naming a full set, so that rules without
// a widget stay part of the comparison.
struct HouseCase {
  const char* what;
  std::function<void(PlayingRulesDialog&)> change;
  std::function<void(HouseRules&)> expected;  // applied to the rules the dialog was given
};

TEST(PlayingRulesDialog, EachHouseRuleIsReturnedForTheProgramToKeep) {
  HouseRules given;
  given.schieberamsch = true;  // not shown: passed through
  given.ramschAfterBock = true;
  const HouseCase cases[] = {
      {"tournament list", [](auto& d) { d.tournamentListBox().setChecked(true); },
       [](auto& r) { r.tournamentList = true; }},
      {"ramsch", [](auto& d) { d.ramschBox().setChecked(true); }, [](auto& r) { r.ramsch = true; }},
      {"jungfrau",
       [](auto& d) {
         // Ramsch is ticked first, as a player would have to, because its sub-options are disabled
         // without it.
         d.ramschBox().setChecked(true);
         d.jungfrauBox().setChecked(false);
       },
       [](auto& r) {
         r.ramsch = true;
         r.ramschJungfrau = false;
       }},
      {"durchmarsch",
       [](auto& d) {
         d.ramschBox().setChecked(true);
         d.durchmarschBox().setChecked(false);
       },
       [](auto& r) {
         r.ramsch = true;
         r.ramschDurchmarsch = false;
       }},
      {"bock", [](auto& d) { d.bockBox().setChecked(true); }, [](auto& r) { r.bock = true; }},
      {"bock events",
       [](auto& d) {
         d.bockBox().setChecked(true);
         d.bockEventBox(kBockKontraRe).setChecked(false);
         d.bockEventBox(kBockSchneider).setChecked(false);
       },
       [](auto& r) {
         // The events are bits of one number. Clearing Kontra/Re and Schneider must leave exactly
         // the other two set.
         r.bock = true;
         r.bockEvents = kBockSixtyAll | kBockHundred;
       }},
  };
  const TextTable texts = numberedTexts();
  for (const HouseCase& c : cases) {
    Settings settings;
    PlayingRulesDialog dialog(settings, given, texts, kLayout, false);
    EXPECT_EQ(dialog.choice().houseRules, given) << c.what;
    c.change(dialog);
    dialog.pressContinue();
    HouseRules expected = given;
    c.expected(expected);
    ASSERT_TRUE(dialog.outcome().houseRules.has_value()) << c.what;
    EXPECT_EQ(*dialog.outcome().houseRules, expected) << c.what;
  }
  // When nothing was changed the outcome holds no house rules at all, so the caller can tell that
  // there is nothing new to keep.
  Settings settings;
  PlayingRulesDialog unchanged(settings, given, texts, kLayout, false);
  unchanged.pressContinue();
  EXPECT_FALSE(unchanged.outcome().houseRules.has_value());
}

TEST(PlayingRulesDialog, SubOptionsAreEnabledOnlyWithTheirHouseRule) {
  Settings settings;
  const TextTable texts = numberedTexts();
  // Starting with Bock on and Ramsch off, then swapping them, checks both directions: one group
  // goes from disabled to enabled and the other the opposite way.
  HouseRules bockOnly;
  bockOnly.bock = true;
  PlayingRulesDialog dialog(settings, bockOnly, texts, kLayout, false);
  EXPECT_FALSE(dialog.jungfrauBox().isEnabled());
  EXPECT_FALSE(dialog.durchmarschBox().isEnabled());
  EXPECT_TRUE(dialog.bockEventBox(kBockSixtyAll).isEnabled());
  dialog.ramschBox().setChecked(true);
  dialog.bockBox().setChecked(false);
  EXPECT_TRUE(dialog.jungfrauBox().isEnabled());
  EXPECT_TRUE(dialog.durchmarschBox().isEnabled());
  for (const int event : {kBockKontraRe, kBockSixtyAll, kBockHundred, kBockSchneider})
    EXPECT_FALSE(dialog.bockEventBox(event).isEnabled()) << event;
}

// The tournament list is scored by the international rules alone: Ramsch and
// Bock rest while it is ticked, and their choices stay for when it is not.
TEST(PlayingRulesDialog, TheTournamentListRestsRamschAndBock) {
  Settings settings;
  const TextTable texts = numberedTexts();
  HouseRules club;
  club.ramsch = true;
  club.bock = true;
  PlayingRulesDialog dialog(settings, club, texts, kLayout, false);
  dialog.tournamentListBox().setChecked(true);
  // The two main boxes are disabled too, not just their sub-options, so the dialog cannot turn on
  // a rule that rests.
  for (QCheckBox* box :
       {&dialog.ramschBox(), &dialog.jungfrauBox(), &dialog.bockBox(), &dialog.bockEventBox(kBockHundred)})
    EXPECT_FALSE(box->isEnabled()) << box->text().toStdString();
  EXPECT_TRUE(dialog.ramschBox().isChecked());
  dialog.tournamentListBox().setChecked(false);
  // The sub-options come back only because the ticks of Ramsch and Bock outlived the pause; with
  // those cleared they would stay disabled.
  EXPECT_TRUE(dialog.jungfrauBox().isEnabled());
  EXPECT_TRUE(dialog.bockEventBox(kBockHundred).isEnabled());
}

TEST(PlayingRulesDialog, TheHouseRulesMnemonicsAreUnique) {
  Settings settings;
  const TextTable texts = numberedTexts();
  PlayingRulesDialog dialog(settings, HouseRules{}, texts, kLayout, false);
  QList<QChar> keys;
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    const QString text = button->text();
    const qsizetype amp = text.indexOf(QLatin1Char('&'));
    // Buttons without a mnemonic are passed over, and so is an ampersand at the very end, which
    // has no letter after it to read.
    if (amp < 0 || amp + 1 >= text.size()) continue;
    const QChar key = text.at(amp + 1).toLower();
    EXPECT_FALSE(keys.contains(key)) << text.toStdString();
    keys.append(key);
  }
  // Guards against an empty success: if no buttons were found, the loop would check nothing and
  // the test would still pass.
  EXPECT_GE(keys.size(), 10);
}

struct BiddingCase {
  const char* what;
  std::function<void(BiddingRulesDialog&)> change;
  std::function<int(const Settings&)> field;
  int expected;
};

TEST(BiddingRulesDialog, EachOptionIsStoredInItsSettingsField) {
  // The last three rows compare whole bit fields, so they also show that neighbouring bits
  // survive. Accept up to adds 1 to the 8 set below and gives 9; the 69 option adds 2 and Spitze
  // adds 4 to a bit 1 that is already in ruleBits.
  const BiddingCase cases[] = {
      {"ouvert display", [](auto& d) { click(d.ouvertButtons(), 2); }, [](auto& s) { return s.ouvertDisplay; }, 2},
      {"bid style", [](auto& d) { click(d.styleButtons(), 2); }, [](auto& s) { return s.bidStyle; }, 2},
      {"null", [](auto& d) { click(d.nullButtons(), 4); }, [](auto& s) { return s.nullEnthusiasm; }, 4},
      {"bubbles", [](auto& d) { click(d.bubbleButtons(), 1); }, [](auto& s) { return s.talkBubblesOff; }, 1},
      {"accept up to", [](auto& d) { click(d.acceptUpToButtons(), 1); }, [](auto& s) { return s.sizeBits; }, 8 + 1},
      {"69", [](auto& d) { d.null69Box().setChecked(true); }, [](auto& s) { return s.ruleBits; }, 1 + 2},
      {"spitze", [](auto& d) { d.spitzeBox().setChecked(true); }, [](auto& s) { return s.ruleBits; }, 1 + 4},
  };
  for (const BiddingCase& c : cases) {
    Settings settings;
    settings.sizeBits = 8;  // extra small cards stay
    SeatStrengths strengths{};
    BiddingRulesDialog dialog(settings, strengths, kLayout);
    EXPECT_EQ(dialog.choice(), biddingRulesOf(settings, strengths)) << c.what;
    c.change(dialog);
    dialog.pressContinue();
    EXPECT_EQ(c.field(settings), c.expected) << c.what;
  }
}

TEST(BiddingRulesDialog, OpensWithTheStoredValues) {
  Settings settings;
  settings.ouvertDisplay = 0;
  settings.bidStyle = 0;
  settings.nullEnthusiasm = 3;
  settings.talkBubblesOff = 1;
  settings.sizeBits = 1 + 4;
  settings.ruleBits = 7;
  SeatStrengths strengths{};
  strengths[3] = Strength::Expert;
  BiddingRulesDialog dialog(settings, strengths, kLayout);
  // The two false values are stored the other way round: talkBubblesOff = 1 means no bubbles, and
  // a set bit 1 in sizeBits (5 = 1 + 4) also reads as false. The two true values are the bits 2
  // and 4 of ruleBits = 7.
  const BiddingRulesChoice expected{0, 0, 3, false, false, true, true, strengths};
  EXPECT_EQ(dialog.choice(), expected);
  dialog.showChoice({2, 1, 1, true, true, false, false, SeatStrengths{}});
  dialog.pressContinue();
  // Only the dialog's own bits change: sizeBits goes from 5 to 4, as bit 1 is cleared, and
  // ruleBits from 7 to 1, as bits 2 and 4 are cleared.
  EXPECT_EQ(settings.sizeBits, 4);
  EXPECT_EQ(settings.ruleBits, 1);
  EXPECT_EQ(settings.talkBubblesOff, 0);
  EXPECT_EQ(strengths, SeatStrengths{});
}

constexpr Strength S = Strength::Standard;
constexpr Strength E = Strength::Expert;

// The strengths of seats 1..3 the dialog's buttons show.
std::array<Strength, 3> shownStrengths(BiddingRulesDialog& dialog) {
  // The result counts from 0, so seat 1 is at index 0, while SeatStrengths is indexed by the seat
  // itself. Button id 1 is Expert; any other id, even the -1 of a group with nothing checked, is
  // taken as Standard.
  std::array<Strength, 3> shown{};
  for (int seat = 1; seat <= 3; ++seat)
    shown[static_cast<std::size_t>(seat - 1)] = dialog.strengthButtons(seat).checkedId() == 1 ? E : S;
  return shown;
}

// Reads the raw bytes, so line ends are compared as well. A file that cannot be opened gives
// "(none)": a missing file then equals itself before and after, and one created by mistake is
// noticed.
std::string fileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(none)");
}

// A failed ASSERT_TRUE leaves only this helper, and the calling test runs on without the file's
// text.
void writeText(const QString& path, const std::string& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.data(), static_cast<qint64>(text.size()));
}

// What the program reads from "strength.txt" is what the dialog shows, under
// the players' names; a damaged or missing file shows Standard. Continue
// without a change leaves the file as it was, byte for byte.
TEST(BiddingRulesDialog, ShowsTheStoredStrengthsAndLeavesTheFileAloneWhenNothingChanged) {
  struct Case {
    const char* file;  // nullptr: no file
    std::array<Strength, 3> shown;
  };
  // A single word stands for all three seats, and extra blanks or a carriage return do no harm.
  // One unknown word spoils the whole file: "expert wizard standard" shows Standard for seat 1
  // too, not just for seat 2.
  const Case cases[] = {
      {"standard  expert standard\n", {S, E, S}},
      {"expert\r\n", {E, E, E}},
      {"expert wizard standard\n", {S, S, S}},
      {nullptr, {S, S, S}},
  };
  for (const Case& c : cases) {
    QTemporaryDir folder;
    const QString path = folder.filePath(kStrengthFile);
    if (c.file != nullptr) writeText(path, c.file);
    const std::string before = fileText(path);
    SeatStrengths strengths = readStrengthFile(path.toStdString()).strengths;
    Settings settings;
    settings.playerNames = {"", "Anna", "Bernd", "Carla", "You"};
    ScriptedBoxes boxes;
    BiddingRulesDialog dialog(settings, strengths, kLayout);
    dialog.setMessageBoxes(boxes);
    dialog.setStrengthFile(path.toStdString());
    // The missing file is a null pointer, which must not be turned into a string, so that row gets
    // a name of its own.
    const std::string what = c.file != nullptr ? c.file : "no file";
    EXPECT_EQ(shownStrengths(dialog), c.shown) << what;
    QStringList names;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) names << label->text();
    for (const char* name : {"Anna", "Bernd", "Carla"}) EXPECT_TRUE(names.contains(name)) << name;
    EXPECT_FALSE(names.contains("You"));
    const SeatStrengths given = strengths;
    dialog.pressContinue();
    EXPECT_EQ(strengths, given) << what;
    // This covers the damaged file as well: the dialog shows three times Standard for it but does
    // not write that back, since the player chose nothing.
    EXPECT_EQ(fileText(path), before) << what;
    EXPECT_TRUE(boxes.shown.empty()) << what;
  }
}

TEST(BiddingRulesDialog, HeadingsKeepTheirBlanks) {
  Settings settings;
  SeatStrengths strengths{};
  BiddingRulesDialog dialog(settings, strengths, kLayout);
  QStringList headings;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) headings << label->text();
  const QString null = "You can control the enthusiasm with which the computer players bid Null." + QString(29, ' ') +
                       "Do you want them to bid Null :";
  // The list is searched for the whole caption, so a single blank lost from the run of 29 makes
  // this fail.
  EXPECT_TRUE(headings.contains(null));
  EXPECT_TRUE(headings.contains("Your opponent's bidding style can be altered to match your own.    They can be"));
}

TEST(BiddingRulesDialog, ChangedStrengthsAreWrittenAndReadBack) {
  QTemporaryDir folder;
  const std::string path = folder.filePath(kStrengthFile).toStdString();
  SeatStrengths strengths{};
  Settings settings;
  ScriptedBoxes boxes;
  BiddingRulesDialog dialog(settings, strengths, kLayout);
  dialog.setMessageBoxes(boxes);
  dialog.setStrengthFile(path);
  click(dialog.strengthButtons(1), 1);
  click(dialog.strengthButtons(3), 1);
  // Clicks on seats 1 and 3 change just those entries. Index 0 and index 4 have no buttons here
  // and stay Standard.
  EXPECT_EQ(dialog.choice().strengths, (SeatStrengths{S, E, S, E, S}));
  dialog.pressContinue();
  EXPECT_EQ(strengths, (SeatStrengths{S, E, S, E, S}));
  const StrengthRead read = readStrengthFile(path);
  EXPECT_FALSE(read.problem);
  EXPECT_EQ(read.strengths[1], E);
  EXPECT_EQ(read.strengths[2], S);
  EXPECT_EQ(read.strengths[3], E);
  EXPECT_TRUE(boxes.shown.empty());
}

// The file cannot be replaced (its temporary name is taken by a folder): the
// player is told, the old file stays whole, and the new choice still holds
// for this session.
TEST(BiddingRulesDialog, AFailedWriteIsToldAndKeepsTheOldFile) {
  QTemporaryDir folder;
  const QString path = folder.filePath(kStrengthFile);
  writeText(path, "expert expert expert\n");
  SeatStrengths strengths = readStrengthFile(path.toStdString()).strengths;
  for (const int language : {0, 1}) {
    // The child works on its own copy of `strengths`, so the starting value is set here for each
    // pass. Language 0 starts at Expert and clicks button 0, Standard; language 1 starts at
    // Standard and clicks button 1, Expert.
    strengths[2] = language == 1 ? S : E;  // a change each time
    // The dialog runs on a full disk: in a child process that may write
    // only a few bytes to a file.
    const std::string answer = test::inChildWithFullDisk([&] {
      Settings settings;
      settings.language = language;
      ScriptedBoxes boxes;
      BiddingRulesDialog dialog(settings, strengths, kLayout);
      dialog.setMessageBoxes(boxes);
      dialog.setStrengthFile(path.toStdString());
      click(dialog.strengthButtons(2), language);
      dialog.pressContinue();
      if (boxes.shown.size() != 1) return "messages shown: " + std::to_string(boxes.shown.size());
      // A failed check inside the child would not reach this test, so the icon, the strength now
      // held and the message travel back as one string. Both returns must have the type
      // std::string, as the lambda's return type is deduced from them.
      return std::string(boxes.shown[0].icon == NoticeIcon::Warning ? "warning|" : "no warning|") +
             (strengths[2] == E ? "E|" : "S|") + boxes.shown[0].text;
    });
    // rfind with position 0 can match only at the start, so this asks whether the answer begins
    // with the prefix. The letter is the newly clicked strength, which holds although the file
    // could not be written.
    EXPECT_EQ(answer.rfind(std::string("warning|") + (language == 1 ? "E|" : "S|"), 0), 0u) << language << answer;
    EXPECT_NE(answer.find(path.toStdString()), std::string::npos) << answer;
    EXPECT_EQ(fileText(path), "expert expert expert\n");
  }
}

}  // namespace
}  // namespace skat::dialogs
