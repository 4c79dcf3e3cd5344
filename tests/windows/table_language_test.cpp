// The table in German: every caption of its own (menus, buttons, tool tips,
// labels) changes with the language, in a table made in German and in one
// switched while it is open; switched back, every caption is English again,
// exactly as before. And the suits have one name in the declaration dialog
// and on the bid line.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <cctype>
#include <map>
#include <memory>

#include "app/program_dialogs.h"
#include "dialogs/declaration_dialog.h"
#include "driver/deal.h"
#include "driver/game_state_actions.h"
#include "driver/load_hand.h"
#include "rules/random_source.h"
#include "rules/trump_coding.h"
#include "stencil_box.h"
#include "support/hand_builder.h"
#include "table/score_board.h"
#include "table/table_window.h"
#include "ui/program_language.h"

namespace skat::table {
namespace {

// Captions that are the same in both languages: the players' names, the
// keys, and the words German Skat players use in English too.
const QStringList kSameInBothLanguages = {"Joe", "Bob", "Sam", "Kontra", "Grand", "Null", "OK", "Y", "Z"};

bool languageNeutral(QString text) {
  text.remove('&');
  for (const QString& word : kSameInBothLanguages) text.remove(QRegularExpression("\\b" + word + "\\b"));
  text.remove(QRegularExpression("\\bF\\d+\\b"));
  return !text.contains(QRegularExpression("[A-Za-z]{2,}"));
}

struct Table {
  GameState state;
  GameStateActions actions{state};
  std::unique_ptr<TableWindow> window;

  explicit Table(int language) {
    state.textTable = loadTextTable(SKAT_PROGRAM_FOLDER "33.crd").table;
    state.language = language;
    state.ruleBits |= kRuleToolTips;
    state.playerNames = {"", "Joe", "Bob", "Sam", "Joe"};
    state.playerCount = 3;
    state.sitOutSeat = 2;
    state.middlehandSeat = 1;
    DeterministicRandom random(5);
    newDeal(state, random);
    window = std::make_unique<TableWindow>(state, actions, SKAT_PROGRAM_FOLDER);
    window->resize(1024, 768);
    window->applyLayout(ui::layoutForScreen(1024, 768));
    window->show();
    window->redrawTable(RedrawMode::Full, 1);
    QApplication::processEvents();
  }

  // Every caption the table shows, by where it is: menu titles and items,
  // buttons and their tips, labels.
  std::map<QString, QString> captions() const {
    std::map<QString, QString> out;
    int n = 0;
    for (const QAction* action : window->findChildren<QAction*>()) {
      if (action->isSeparator() || action->text().trimmed().isEmpty()) continue;
      out[QString("action %1").arg(n++)] = action->text();
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
      out[QString("button %1").arg(n++)] = button->text();
    for (const QWidget* widget : window->findChildren<QWidget*>())
      if (!widget->toolTip().isEmpty()) out[QString("tip %1").arg(n++)] = widget->toolTip();
    for (const QLabel* label : window->findChildren<QLabel*>())
      if (!label->text().isEmpty()) out[QString("label %1").arg(n++)] = label->text();
    return out;
  }
};

class TableLanguage : public ::testing::Test {
 protected:
  void TearDown() override { ui::useLanguage(ui::kEnglish); }
};

TEST_F(TableLanguage, EveryCaptionIsGermanAndSwitchesBackExactly) {
  ui::useLanguage(ui::kEnglish);
  Table table(0);
  const auto english = table.captions();
  ASSERT_GT(english.size(), 30u);

  // Switched while the table is open.
  table.state.language = 1;
  ASSERT_TRUE(ui::useLanguage(ui::kGerman));
  QApplication::processEvents();
  const auto switched = table.captions();
  ASSERT_EQ(switched.size(), english.size());
  for (const auto& [place, text] : switched) {
    if (text.isEmpty() || languageNeutral(text)) continue;
    EXPECT_NE(text, english.at(place)) << place.toStdString() << " is still English: " << text.toStdString();
  }
  // A table made in German says the same.
  Table german(1);
  EXPECT_EQ(german.captions(), switched);

  // Back in English, every caption is as it was.
  table.state.language = 0;
  ASSERT_TRUE(ui::useLanguage(ui::kEnglish));
  QApplication::processEvents();
  EXPECT_EQ(table.captions(), english);
}

TEST_F(TableLanguage, MenusAndButtonsInGerman) {
  ASSERT_TRUE(ui::useLanguage(ui::kGerman));
  Table table(1);
  QStringList titles;
  for (const QAction* title : table.window->menuBar()->actions()) titles << title->text().trimmed();
  EXPECT_TRUE(titles.contains("&Datei")) << titles.join('|').toStdString();
  EXPECT_TRUE(titles.contains("&Hilfe")) << titles.join('|').toStdString();
  EXPECT_EQ(table.window->commandAction(TableCommand::SaveHand)->text(), QString("Spiel speichern"));
  table.window->setSkatMenuRecall(true);
  EXPECT_EQ(table.window->commandAction(TableCommand::PeekOrRecallSkat)->text(), QString("Skatkarten zurücknehmen"));
  // The declarer is offered Re.
  table.window->offerKontra("ReKontra");
  EXPECT_EQ(table.window->kontraButton()->text(), QString("Re"));
  // The score board's headers stay in line with the columns.
  const ScoreBoardText board = scoreBoardText(table.state);
  EXPECT_EQ(board.groups[0][1].rfind("Stand.", 0), 0u) << board.groups[0][1];
  for (int row = 1; row < kScoreRows; ++row)
    EXPECT_EQ(board.groups[0][static_cast<std::size_t>(row)].size(), board.groups[0][0].size())
        << board.groups[0][static_cast<std::size_t>(row)];
  // A card's tip names it as the faces show it.
  table.state.cardFaces = 2;
  table.window->applyNamesAndToolTips();
  EXPECT_EQ(table.window->cardPicture(naturalCardNumber(kJack, kClubs))->toolTip(), QString("Eichel-Unter"));
}

// The declaration dialog's game choices and the bid line of the declared
// game name each suit the same way, for every card design.
TEST_F(TableLanguage, DeclarationDialogAndBidLineNameTheSuitAlike) {
  for (int language = 0; language <= 1; ++language) {
    ui::useLanguage(language);
    for (int faces = 0; faces <= 2; ++faces) {
      GameState state;
      state.textTable = loadTextTable(SKAT_PROGRAM_FOLDER "33.crd").table;
      state.language = language;
      state.cardFaces = faces;
      state.playerNames = {"", "Joe", "Bob", "Sam", "Joe"};
      state.declarerSeat = kHumanSeat;
      state.bidValue = 18;
      state.leaderSeat = 1;
      test::setHand(state, kHumanSeat, "CJ SJ CA CT CK C9 HA HT SA D8");
      test::setHand(state, kSkatHolder, "D7 S7");
      GameStateActions actions(state);
      dialogs::DeclarationDialog dialog(state, actions, ui::layoutForScreen(640, 480), SKAT_PROGRAM_FOLDER, nullptr);
      for (int suit = kDiamonds; suit <= kClubs; ++suit) {
        state.trumpSuit = suit;
        state.gameFlags = kKindSuit | kFlagHand;
        const std::string line = bidLineText(state);
        const std::string game = line.substr(line.find('\n') + 1);
        const std::string caption = dialog.option(suit - 1)->text().toStdString();
        if (language == 1) {
          EXPECT_EQ(game.rfind(caption, 0), 0u) << "faces " << faces << ": " << caption << " / " << game;
        } else if (faces != 2) {  // English names the suits of the traditional faces after their pictures
          ASSERT_FALSE(caption.empty());
          std::string lower = caption;
          lower[0] = static_cast<char>(std::tolower(lower[0]));
          EXPECT_EQ(game.rfind(lower, 0), 0u) << "faces " << faces << ": " << caption << " / " << game;
        }
      }
    }
  }
}

// The driver's own titles and messages are shown in the captions' language;
// the numbered texts pass as they are.
TEST_F(TableLanguage, DriverMessagesFollowTheLanguage) {
  ASSERT_TRUE(ui::useLanguage(ui::kGerman));
  EXPECT_EQ(app::driverText("Total Game Scores"), QString("Gesamtstand"));
  for (const char* text : {kLoadProblemTitle, kLoadProblemText}) EXPECT_NE(app::driverText(text), QString(text));
  EXPECT_EQ(app::driverText(" won the game."), QString(" won the game."));
  ASSERT_TRUE(ui::useLanguage(ui::kEnglish));
  EXPECT_EQ(app::driverText(kLoadProblemTitle), QString(kLoadProblemTitle));
}

}  // namespace
}  // namespace skat::table
