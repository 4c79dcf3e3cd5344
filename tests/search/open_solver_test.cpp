#include "search/open_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "card_text.h"
#include "search/node_budget.h"

namespace skat {
namespace {

using test::cardFromText;
using test::cardsFromText;

// The value of the position by every line of play (no table, no pruning):
// the reference the solver is compared with.
int bruteForceValue(const SearchGame& game, const OpenPosition& p) {
  if (p.finished()) return game.isNull() ? kNullWin : 0;
  const int player = p.toMove();
  const CardMask legal = game.legal(p.hands[static_cast<std::size_t>(player)], p.trickCount > 0 ? p.trick[0] : -1);
  const bool maximising = player == p.declarer;
  int best = maximising ? -1 : kTotalPoints + 2;
  for (CardMask rest = legal; rest != 0; rest &= rest - 1) {
    OpenPosition next = p;
    const OpenPosition::Played played = next.play(game, std::countr_zero(rest));
    int value = 0;
    if (played.winner < 0)
      value = bruteForceValue(game, next);
    else if (game.isNull())
      value = played.winner == p.declarer ? 0 : bruteForceValue(game, next);
    else
      value = (played.winner == p.declarer ? game.pointsOf(played.cards) : 0) + bruteForceValue(game, next);
    best = maximising ? std::max(best, value) : std::min(best, value);
  }
  return best;
}

// Random endings: `tricks` cards for each player, sometimes with one or two
// cards of the trick already on the table, in every kind of game.
OpenPosition randomEnding(std::mt19937& rng, const SearchGame& game, int tricks) {
  std::array<int, kSearchCards> bits{};
  for (int i = 0; i < kSearchCards; ++i) bits[static_cast<std::size_t>(i)] = i;
  std::shuffle(bits.begin(), bits.end(), rng);
  OpenPosition p;
  p.declarer = static_cast<int>(rng() % 3);
  p.leader = static_cast<int>(rng() % 3);
  p.trickCount = static_cast<int>(rng() % 3);
  std::size_t next = 0;
  for (int player = 0; player < 3; ++player)
    for (int i = 0; i < tricks; ++i) p.hands[static_cast<std::size_t>(player)] |= CardMask{1} << bits[next++];
  // The cards on the table come out of the hands of the players who played them.
  for (int i = 0; i < p.trickCount; ++i) {
    const int player = (p.leader + i) % 3;
    CardMask& hand = p.hands[static_cast<std::size_t>(player)];
    const CardMask legal = game.legal(hand, i == 0 ? -1 : p.trick[0]);
    int choice = static_cast<int>(rng() % static_cast<unsigned>(std::popcount(legal)));
    CardMask rest = legal;
    while (choice-- > 0) rest &= rest - 1;
    const int bit = std::countr_zero(rest);
    hand &= ~(CardMask{1} << bit);
    p.trick[static_cast<std::size_t>(i)] = bit;
  }
  return p;
}

struct EndingCase {
  SearchKind kind;
  int trumpSuit;
  int tricks;
};

class SolverAgainstBruteForce : public ::testing::TestWithParam<EndingCase> {};

TEST_P(SolverAgainstBruteForce, SameValueOnRandomEndings) {
  const EndingCase c = GetParam();
  const SearchGame game(c.kind, c.trumpSuit);
  std::mt19937 rng(1234u + static_cast<unsigned>(c.tricks * 10 + c.trumpSuit));
  OpenSolver solver(12);
  for (int round = 0; round < 150; ++round) {
    const OpenPosition p = randomEnding(rng, game, c.tricks);
    solver.setGame(game, p.declarer);
    // Now and then the table starts afresh, as before a new deal.
    if (round % 7 == 0) solver.clear();
    const int expected = bruteForceValue(game, p);
    ASSERT_EQ(solver.solve(p), expected) << "round " << round;
    // Null-window tests around the value agree with it, also with the table
    // filled by earlier searches.
    EXPECT_TRUE(solver.reaches(p, expected));
    EXPECT_FALSE(solver.reaches(p, expected + 1));
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, SolverAgainstBruteForce,
                         ::testing::Values(EndingCase{SearchKind::Suit, 4, 3}, EndingCase{SearchKind::Suit, 1, 4},
                                           EndingCase{SearchKind::Suit, 2, 4}, EndingCase{SearchKind::Grand, 0, 3},
                                           EndingCase{SearchKind::Grand, 0, 4}, EndingCase{SearchKind::Null, 0, 3},
                                           EndingCase{SearchKind::Null, 0, 4}, EndingCase{SearchKind::Suit, 3, 5},
                                           EndingCase{SearchKind::Grand, 0, 5}));

// The same ending with other cards of each run of equal cards (cards next to
// each other in one following suit, worth the same points) still in play:
// those in play keep their order and holders.
OpenPosition runTwin(std::mt19937& rng, const SearchGame& game, const OpenPosition& p) {
  OpenPosition twin = p;
  const CardMask onTable = p.trickMask();
  for (int start = 0; start < kSearchCards;) {
    int end = start + 1;
    while (end < kSearchCards && game.group(end) == game.group(start) && game.points(end) == game.points(start)) ++end;
    const CardMask run = ((CardMask{1} << (end - start)) - 1) << start;
    const CardMask held = (p.hands[0] | p.hands[1] | p.hands[2]) & run;
    start = end;
    if ((onTable & run) != 0 || held == 0) continue;  // the table's cards stay as they are
    std::vector<int> places;
    for (int bit = std::countr_zero(run); bit < 32 && (run >> bit & 1) != 0; ++bit) places.push_back(bit);
    std::shuffle(places.begin(), places.end(), rng);
    places.resize(static_cast<std::size_t>(std::popcount(held)));
    std::sort(places.begin(), places.end());
    for (CardMask& hand : twin.hands) hand &= ~run;
    std::size_t next = 0;
    for (CardMask rest = held; rest != 0; rest &= rest - 1, ++next)
      for (std::size_t player = 0; player < 3; ++player)
        if ((p.hands[player] >> std::countr_zero(rest) & 1) != 0) twin.hands[player] |= CardMask{1} << places[next];
  }
  return twin;
}

// The table keys positions by the runs' shape, not by the cards of the runs:
// a twin searched after its original reuses the original's entries and must
// still get its own exact value.
TEST(OpenSolver, TwinsOfEqualCardsShareTheTableCorrectly) {
  std::mt19937 rng(77u);
  for (const auto& [kind, trumpSuit] :
       {std::pair{SearchKind::Suit, 2}, std::pair{SearchKind::Grand, 0}, std::pair{SearchKind::Null, 0}}) {
    const SearchGame game(kind, trumpSuit);
    OpenSolver solver(14);
    for (int round = 0; round < 60; ++round) {
      const OpenPosition p = randomEnding(rng, game, 4);
      const OpenPosition twin = runTwin(rng, game, p);
      solver.setGame(game, p.declarer);
      const int value = solver.solve(p);
      EXPECT_EQ(solver.solve(twin), bruteForceValue(game, twin)) << "round " << round;
      EXPECT_EQ(bruteForceValue(game, twin), value) << "round " << round;
    }
  }
}

OpenPosition position(const SearchGame& game, const std::string& p0, const std::string& p1, const std::string& p2,
                      int declarer, int leader) {
  OpenPosition p;
  p.hands = {cardsFromText(game, p0), cardsFromText(game, p1), cardsFromText(game, p2)};
  p.declarer = declarer;
  p.leader = leader;
  return p;
}

// Whole games from the first card, with the values a plainer search of this
// solver found before the cuts by points and by sure tricks came in: a cut
// that loses a line of play deep in a game shows here even where the short
// endings above miss it.
TEST(OpenSolver, WholeGamesKeepTheirValues) {
  struct Case {
    SearchKind kind;
    const char* hands[3];
    int declarer;
    int value;
  };
  const Case cases[] = {
      {SearchKind::Suit,
       {"D8 DK DT DA H7 H9 HQ HA SK DJ", "D7 D9 DQ HK HT S8 ST SA C8 CJ", "H8 S7 S9 SQ C7 CQ CK CT CA SJ"},
       2,
       42},
      {SearchKind::Suit,
       {"DQ DA H9 HK S9 SK C7 C8 C9 CA", "DK DT H7 H8 HT S8 DJ HJ SJ CJ", "D7 D8 D9 HQ HA S7 SQ ST SA CT"},
       0,
       15},
      {SearchKind::Suit,
       {"D7 DQ DK DA H7 H8 HT S7 SK CA", "D9 H9 HQ HK S9 SA C7 CK CT HJ", "D8 DT S8 ST C8 C9 CQ DJ SJ CJ"},
       2,
       30},
      {SearchKind::Grand,
       {"DQ DA H9 HK S9 SK C7 C8 C9 CA", "DK DT H7 H8 HT S8 DJ HJ SJ CJ", "D7 D8 D9 HQ HA S7 SQ ST SA CT"},
       1,
       52},
      {SearchKind::Grand,
       {"D7 D9 DK DA HQ HA S7 S9 SJ CJ", "DQ DT H7 H8 H9 HK SA C7 CA DJ", "D8 HT SQ SK ST C8 C9 CQ CT HJ"},
       0,
       64},
  };
  OpenSolver solver(18);
  for (const Case& c : cases) {
    const SearchGame game(c.kind, 4);
    const OpenPosition p = position(game, c.hands[0], c.hands[1], c.hands[2], c.declarer, 0);
    solver.setGame(game, c.declarer);
    EXPECT_EQ(solver.solve(p), c.value) << c.hands[0];
  }
}

TEST(OpenSolver, HandMadePositions) {
  struct Case {
    const char* name;
    SearchKind kind;
    int trumpSuit;
    const char* hands[3];
    int declarer;
    int leader;
    int value;
  };
  const Case cases[] = {
      // Cash the ace first (A K Q = 18); the ten first gives 17 and loses the ace to a ruff.
      {"ace before ten", SearchKind::Suit, 4, {"HA HT", "HK C7", "HQ C8"}, 0, 0, 18},
      // The defenders cannot stop the four jacks; every card goes to the declarer.
      {"top jacks", SearchKind::Grand, 0, {"CJ SJ HJ DJ", "HA HT HK HQ", "SA ST SK SQ"}, 0, 0, 4 * 2 + 2 * 28},
      // Second hand ducks, third hand smears its ace on the partner's jack.
      {"smear the ace", SearchKind::Grand, 0, {"H7 S7", "CJ D7", "HA D8"}, 0, 0, 0},
      // The declarer's only card is above the lead and nobody else can take the trick.
      {"caught in Null", SearchKind::Null, 0, {"D8", "D7", "H7"}, 0, 1, 0},
      {"through in Null", SearchKind::Null, 0, {"D7", "D8", "H7"}, 0, 1, 1},
      // A second-hand declarer sits over the led seven with the eight and the queen.
      {"Null sitting over", SearchKind::Null, 0, {"S8 SQ", "S7 SA", "SK H7"}, 0, 1, 0},
  };
  OpenSolver solver(12);
  for (const Case& c : cases) {
    const SearchGame game(c.kind, c.trumpSuit);
    const OpenPosition p = position(game, c.hands[0], c.hands[1], c.hands[2], c.declarer, c.leader);
    solver.setGame(game, c.declarer);
    EXPECT_EQ(solver.solve(p), c.value) << c.name;
    EXPECT_EQ(bruteForceValue(game, p), c.value) << c.name;
  }
}

// A decision's budget: equal shares of what is left, a quick search leaving
// its unused nodes to the later ones, never above the cap, and a small floor
// once the budget is spent.
TEST(NodeBudget, SharesWhatIsLeft) {
  const SearchGame game(SearchKind::Grand, 0);
  std::mt19937 rng(5u);
  OpenSolver solver(12);
  NodeBudget budget(solver, 10000, 4, 3000);
  budget.beforeSearch();
  EXPECT_EQ(solver.nodeLimit(), 2500u);
  const OpenPosition p = randomEnding(rng, game, 3);
  solver.setGame(game, p.declarer);
  const std::uint64_t before = solver.nodes();
  solver.solve(p);
  const std::uint64_t used = solver.nodes() - before;
  ASSERT_LT(used, 2500u);
  budget.afterSearch();
  budget.beforeSearch();
  EXPECT_EQ(solver.nodeLimit(), std::min<std::uint64_t>((10000 - used) / 3, 3000));

  NodeBudget spent(solver, 0, 4, 3000);
  spent.beforeSearch();
  EXPECT_GT(solver.nodeLimit(), 0u);  // 0 would mean no limit at all
  EXPECT_LT(solver.nodeLimit(), 3000u);
}

// A card goes from the hand to the trick; the third closes the trick, whose
// winner (here the ruff of the second hand) leads the next one.
TEST(OpenPosition, PlayClosesTheTrickToItsWinner) {
  const SearchGame game(SearchKind::Suit, 4);
  OpenPosition p = position(game, "HA D7", "C7 HK", "HT D8", 2, 0);
  const auto bit = [&](const char* card) { return game.bitOf(cardFromText(card)); };
  EXPECT_EQ(p.play(game, bit("HA")).winner, -1);
  EXPECT_EQ(p.play(game, bit("C7")).winner, -1);
  EXPECT_EQ(p.toMove(), 2);
  EXPECT_EQ(p.trickMask(), cardsFromText(game, "HA C7"));
  const OpenPosition::Played played = p.play(game, bit("HT"));
  EXPECT_EQ(played.winner, 1);
  EXPECT_EQ(played.cards, cardsFromText(game, "HA C7 HT"));
  EXPECT_EQ(p.leader, 1);
  EXPECT_EQ(p.trickCount, 0);
  EXPECT_EQ(p.hands[0], cardsFromText(game, "D7"));
  EXPECT_EQ(p.hands[1], cardsFromText(game, "HK"));
  EXPECT_EQ(p.hands[2], cardsFromText(game, "D8"));
}

TEST(SearchGame, LayoutPutsTrumpsOnTopInOrder) {
  const SearchGame clubs(SearchKind::Suit, 4);
  EXPECT_EQ(clubs.bitOf(cardFromText("CJ")), 31);
  EXPECT_EQ(clubs.bitOf(cardFromText("DJ")), 28);
  EXPECT_EQ(clubs.bitOf(cardFromText("CA")), 27);
  EXPECT_EQ(clubs.bitOf(cardFromText("C7")), 21);
  EXPECT_EQ(clubs.group(clubs.bitOf(cardFromText("HJ"))), kTrumpGroup);
  // Ten between king and ace outside Null.
  EXPECT_GT(clubs.bitOf(cardFromText("HT")), clubs.bitOf(cardFromText("HK")));
  const SearchGame null(SearchKind::Null, 0);
  EXPECT_LT(null.bitOf(cardFromText("HT")), null.bitOf(cardFromText("HJ")));
  EXPECT_EQ(null.groupMask(kTrumpGroup), 0u);
  for (int card = 1; card <= kSearchCards; ++card) EXPECT_EQ(clubs.cardOf(clubs.bitOf(card)), card);
}

}  // namespace
}  // namespace skat
