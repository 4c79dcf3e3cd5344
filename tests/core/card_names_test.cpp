// A card's full name as a screen reader or a tool tip says it, in both
// languages and for French- and German-suited faces.
#include "rules/card_names.h"

#include <gtest/gtest.h>

#include "rules/text_table.h"
#include "rules/trump_coding.h"

namespace skat {
namespace {

// A game state with the installed text table, whose German column names
// the French suits.
class CardNames : public ::testing::Test {
 protected:
  void SetUp() override {
    const TextTableLoad texts = loadTextTable(std::string(SKAT_PROGRAM_FOLDER) + kTextTableFile);
    ASSERT_TRUE(texts.ok) << texts.error;
    state.textTable = texts.table;
  }
  GameState state;
};

TEST_F(CardNames, FullNameByLanguageAndFaces) {
  const struct {
    int language;
    int faces;
    int rank;
    int suit;
    const char* name;
  } cases[] = {
      {0, 0, kAce, kHearts, "Ace of hearts"},
      {0, 2, kJack, kClubs, "Jack of clubs"},
      {0, 1, kSeven, kDiamonds, "7 of diamonds"},
      {1, 1, kAce, kHearts, "Herz-Ass"},
      {1, 1, kJack, kClubs, "Kreuz-Bube"},
      {1, 1, kQueen, kSpades, "Pik-Dame"},
      {1, 2, kAce, kHearts, "Herz-Daus"},
      {1, 2, kJack, kClubs, "Eichel-Unter"},
      {1, 2, kTen, kDiamonds, "Schellen-10"},
      {1, 2, kKing, kSpades, "Grün-König"},
      // German with the French faces: the French suits' names.
      {1, 0, kAce, kHearts, "Herz-Ass"},
      {1, 0, kJack, kDiamonds, "Karo-Bube"},
      {1, 0, kKing, kSpades, "Pik-König"},
  };
  for (const auto& c : cases) {
    state.language = c.language;
    state.cardFaces = c.faces;
    EXPECT_EQ(cardName(state, naturalCardNumber(c.rank, c.suit)), c.name)
        << "language " << c.language << ", faces " << c.faces;
  }
  EXPECT_EQ(cardName(state, 0), "");
  EXPECT_EQ(cardName(state, kCardsInDeck + 1), "");
}

// One name for a suit in every message, as the faces show the suits: the
// French and the four-colour modern German faces show diamonds and spades,
// the traditional German ones bells and leaves. The captions of the
// declaration dialog say the same in German.
TEST_F(CardNames, SuitNameByLanguageAndFaces) {
  const struct {
    int language;
    int faces;
    int suit;
    const char* name;
    const char* caption;
  } cases[] = {
      {0, 0, kDiamonds, "diamonds", "Diamonds"},
      {0, 1, kSpades, "spades", "Spades"},
      {0, 2, kDiamonds, "diamonds", "Bells"},
      {0, 2, kClubs, "clubs", "Acorns"},
      {1, 0, kDiamonds, "Karo", "Karo"},
      {1, 0, kClubs, "Kreuz", "Kreuz"},
      {1, 1, kSpades, "Pik", "Pik"},
      {1, 1, kHearts, "Herz", "Herz"},
      {1, 2, kDiamonds, "Schellen", "Schellen"},
      {1, 2, kSpades, "Grün", "Grün"},
      {1, 2, kClubs, "Eichel", "Eichel"},
      {1, 2, kHearts, "Herz", "Herz"},
  };
  for (const auto& c : cases) {
    state.language = c.language;
    state.cardFaces = c.faces;
    EXPECT_EQ(suitName(state, c.suit), c.name) << "language " << c.language << ", faces " << c.faces;
    EXPECT_EQ(suitCaption(state, c.suit), c.caption) << "language " << c.language << ", faces " << c.faces;
    EXPECT_EQ(germanSuitNames(state), c.language == 1 && c.faces == 2);
  }
  EXPECT_EQ(suitName(state, 0), "");
  EXPECT_EQ(suitCaption(state, 5), "");
}

}  // namespace
}  // namespace skat
