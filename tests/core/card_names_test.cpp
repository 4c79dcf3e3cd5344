// A card's full name as a screen reader or a tool tip says it, in both
// languages and for French- and German-suited faces.
#include "rules/card_names.h"

#include <gtest/gtest.h>

#include "rules/text_table.h"
#include "rules/trump_coding.h"

namespace skat {
namespace {

TEST(CardNames, FullNameByLanguageAndFaces) {
  GameState state;
  const TextTableLoad texts = loadTextTable(std::string(SKAT_PROGRAM_FOLDER) + kTextTableFile);
  ASSERT_TRUE(texts.ok) << texts.error;
  state.textTable = texts.table;
  const struct {
    int language;
    int faces;
    int rank;
    int suit;
    const char* name;
  } cases[] = {
      {0, 0, kAce, kHearts, "Ace of hearts"},    {0, 2, kJack, kClubs, "Jack of clubs"},
      {0, 1, kSeven, kDiamonds, "7 of diamonds"}, {1, 1, kAce, kHearts, "Herz-Ass"},
      {1, 1, kJack, kClubs, "Kreuz-Bube"},        {1, 1, kQueen, kSpades, "Pik-Dame"},
      {1, 2, kAce, kHearts, "Herz-Daus"},         {1, 2, kJack, kClubs, "Eichel-Unter"},
      {1, 2, kTen, kDiamonds, "Schellen-10"},     {1, 2, kKing, kSpades, "Grün-König"},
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

}  // namespace
}  // namespace skat
