#include "search/advice.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "driver/deal.h"
#include "players/bid_list.h"
#include "rules/text_ids.h"
#include "rules/trick_rules.h"
#include "search/open_solver.h"
#include "search/table_reading.h"
#include "support/driver_harness.h"

namespace skat {
namespace {

// Quick settings for the deals that follow the hints throughout.
SearchSettings quickSettings() {
  SearchSettings settings;
  settings.cardSamples = 4;
  settings.bidSamples = 4;
  settings.declareSamples = 4;
  settings.discardsPerGame = 2;
  return settings;
}

// The parts of the state a decision could touch.
void expectSameState(const GameState& a, const GameState& b) {
  EXPECT_EQ(a.handRank, b.handRank);
  EXPECT_EQ(a.handSuit, b.handSuit);
  EXPECT_EQ(a.trumpCoded, b.trumpCoded);
  EXPECT_EQ(a.dealtHands, b.dealtHands);
  EXPECT_EQ(a.playedRank, b.playedRank);
  EXPECT_EQ(a.playedSuit, b.playedSuit);
  EXPECT_EQ(a.trickLeader, b.trickLeader);
  EXPECT_EQ(a.trickNumber, b.trickNumber);
  EXPECT_EQ(a.knownVoid, b.knownVoid);
  EXPECT_EQ(a.bidValue, b.bidValue);
  EXPECT_EQ(a.declarerSeat, b.declarerSeat);
  EXPECT_EQ(a.trumpSuit, b.trumpSuit);
  EXPECT_EQ(a.gameFlags, b.gameFlags);
  EXPECT_EQ(a.clickedCard, b.clickedCard);
  EXPECT_EQ(a.bidPanelAnswer, b.bidPanelAnswer);
  for (int seat = 1; seat <= kSeats; ++seat) EXPECT_EQ(a.bidPlan[seat].plannedGame, b.bidPlan[seat].plannedGame);
}

// The human's advice at a decision, checked to leave the state as it was.
Advice adviceLeavingStateAlone(const GameState& state, Decision decision, const SearchSettings& settings) {
  const GameState before = state;
  const Advice advice = expertChoice(state, kHumanSeat, decision, settings);
  expectSameState(before, state);
  EXPECT_EQ(advice.decision, decision);
  EXPECT_LE(advice.won, advice.tried);
  return advice;
}

// The slot of a card number in a holder's slots, 0 when it is not there.
int slotOfCard(const GameState& state, int holder, int card) {
  const int last = holder == kSkatHolder ? 2 : kSlots;
  for (int slot = 1; slot <= last; ++slot)
    if (state.handRank[slot][holder] != 0 && cardNumberAt(state, holder, slot) == card) return slot;
  return 0;
}

bool trickEmpty(const GameState& state) {
  for (int seat = 1; seat <= kSeats; ++seat)
    if (state.playedRank[state.trickNumber][seat] != 0) return false;
  return true;
}

// A deal of the harness in which the human follows the Expert's hints at
// every decision: each hint must be one the rules allow.
void playByHints(test::DriverHarness& h, const SearchSettings& settings) {
  GameState& s = h.state;
  h.table.onHumanTurn = [&h, &s, settings](HumanTurn turn) {
    switch (turn) {
      case HumanTurn::Bid: {
        const Advice advice = adviceLeavingStateAlone(s, Decision::Bid, settings);
        const bool sayer = h.table.lastPanel.humanIsSayer;
        const int offer = nextValidBid(s, s.bidValue + 1);
        if (sayer && offer <= advice.bidLimit)
          s.bidPanelAnswer = BidPanelAnswer::offer(offer).packed();
        else if (!sayer && s.bidValue <= advice.bidLimit)
          s.bidPanelAnswer = BidPanelAnswer::yes(s.bidValue).packed();
        else
          s.bidPanelAnswer = BidPanelAnswer::pass(s.bidValue).packed();
        break;
      }
      case HumanTurn::Discard: {
        const Advice advice = adviceLeavingStateAlone(s, Decision::Discard, settings);
        const bool held =
            slotOfCard(s, kHumanSeat, advice.cards[0]) != 0 || slotOfCard(s, kSkatHolder, advice.cards[0]) != 0;
        EXPECT_TRUE(held) << "card " << advice.cards[0];
        if (!held) s.abortRequested = true;
        s.clickedCard = advice.cards[0];
        break;
      }
      case HumanTurn::PlayCard: {
        const Advice advice = adviceLeavingStateAlone(s, Decision::PlayCard, settings);
        const int slot = slotOfCard(s, kHumanSeat, advice.cards[0]);
        EXPECT_NE(slot, 0) << "card " << advice.cards[0] << " hand " << test::handString(s, kHumanSeat);
        if (slot == 0) {
          s.abortRequested = true;
          break;
        }
        EXPECT_TRUE(isLegalPlay(s, kHumanSeat, slot, trickEmpty(s)));
        EXPECT_EQ(advice.ramsch, s.isRamsch());
        s.clickedCard = advice.cards[0];
        break;
      }
      default: break;
    }
  };
  h.table.onMessageBox = [&s, settings](const std::string&, const std::string& text, GameDialogs::Buttons) {
    if (text != s.text(kTextPickUpSkat)) return GameDialogs::Answer::Ok;
    const Advice advice = adviceLeavingStateAlone(s, Decision::TakeSkat, settings);
    return advice.hand ? GameDialogs::Answer::No : GameDialogs::Answer::Yes;
  };
  h.declaration = [settings](GameState& state) {
    const Advice advice = adviceLeavingStateAlone(state, Decision::Declare, settings);
    ASSERT_NE(advice.gameType, 0);
    const bool hand = (state.gameFlags & kFlagHand) != 0;
    state.trumpSuit = trumpSuitOfGame(advice.gameType);
    state.gameFlags = gameFlagsOfGame(advice.gameType, hand);
  };
}

// In a Ramsch the hint follows the computer players' Ramsch rules (the search
// weighs games with a declarer): the human passes, and in the deals that
// become a Ramsch every card the hint names is allowed.
TEST(Advice, RamschHintsAreAllowed) {
  int ramsch = 0;
  for (std::uint32_t seed = 1; seed <= 60 && ramsch < 2; ++seed) {
    test::DriverHarness h;
    h.state.houseRules.ramsch = true;
    DeterministicRandom dealing(seed);
    chooseFirstMiddlehand(h.state, dealing);
    newDeal(h.state, dealing);
    playByHints(h, quickSettings());
    const auto hints = h.table.onHumanTurn;
    h.table.onHumanTurn = [&h, hints](HumanTurn turn) {
      if (turn == HumanTurn::Bid)
        h.state.bidPanelAnswer = BidPanelAnswer::pass(h.state.bidValue).packed();
      else
        hints(turn);
    };
    ASSERT_TRUE(h.playDealInPlace()) << "seed " << seed;
    if (h.state.isRamsch()) ++ramsch;
  }
  EXPECT_EQ(ramsch, 2);
}

// The human follows the hints through whole deals: every bid, pickup,
// discard, game and card advised is allowed, and no hint changes the state.
TEST(Advice, EveryHintIsAllowedAndLeavesTheStateAlone) {
  int humanDeclared = 0;
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    test::DriverHarness h;
    DeterministicRandom dealing(seed);
    chooseFirstMiddlehand(h.state, dealing);
    newDeal(h.state, dealing);
    playByHints(h, quickSettings());
    ASSERT_TRUE(h.playDealInPlace()) << "seed " << seed;
    if (h.state.declarerSeat == kHumanSeat) ++humanDeclared;
  }
  EXPECT_GT(humanDeclared, 0);
}

}  // namespace
}  // namespace skat

namespace skat {
namespace {

// Whether the human's side wins the game when the human plays `card` now and
// everyone plays on with every card seen.
bool winsOpenHanded(const GameState& state, int card) {
  const TableReading table = readTable(state);
  const SearchGame& game = table.game;
  OpenSolver solver;
  solver.setGame(game, table.declarer);
  OpenPosition next = table.position;
  const CardCode natural = cardOfNumber(card);
  const OpenPosition::Played played = next.play(game, game.bitOf(cardNumberOf(natural.rank, natural.suit)));
  const bool declarerTook = played.winner == table.declarer;
  bool declarerWins = false;
  if (game.isNull()) {
    declarerWins = !declarerTook && solver.solve(next) > 0;
  } else {
    const int points = table.declarerTrickPoints + game.pointsOf(table.skat) +
                       (declarerTook ? game.pointsOf(played.cards) : 0) + solver.solve(next);
    declarerWins = points >= kWinningPoints;
  }
  return declarerWins == (table.playerOfSeat(kHumanSeat) == table.declarer);
}

// The state at the human's first card of a deal where the human defends
// (it passes every bid and plays the hinted cards).
GameState atHumansCard(std::uint32_t seed, int trick) {
  test::DriverHarness h;
  DeterministicRandom dealing(seed);
  chooseFirstMiddlehand(h.state, dealing);
  newDeal(h.state, dealing);
  GameState& s = h.state;
  GameState captured;
  h.table.onHumanTurn = [&s, &captured, trick](HumanTurn turn) {
    if (turn == HumanTurn::Bid) s.bidPanelAnswer = BidPanelAnswer::pass(s.bidValue).packed();
    if (turn != HumanTurn::PlayCard) return;
    if (s.trickNumber == trick) {
      captured = s;
      s.abortRequested = true;
      return;
    }
    s.clickedCard = expertChoice(s, kHumanSeat, Decision::PlayCard, SearchSettings{}).cards[0];
  };
  h.playDealInPlace();
  return captured;
}

// The same state with the cards the human cannot see exchanged among the
// other hands and the skat (each holder keeps its number of cards).
GameState hiddenCardsExchanged(const GameState& state) {
  GameState other = state;
  std::vector<CardCode> hidden;
  std::vector<std::pair<int, int>> places;
  for (int holder : {1, 2, 3, kSkatHolder})
    for (int slot = 1; slot <= (holder == kSkatHolder ? 2 : kSlots); ++slot)
      if (state.handRank[slot][holder] != 0) {
        hidden.push_back({state.handRank[slot][holder], state.handSuit[slot][holder]});
        places.emplace_back(holder, slot);
      }
  for (std::size_t i = 0; i < places.size(); ++i) {
    const CardCode card = hidden[places.size() - 1 - i];
    other.handRank[places[i].second][places[i].first] = card.rank;
    other.handSuit[places[i].second][places[i].first] = card.suit;
  }
  return other;
}

// A deal (seed 35, the first trick) in which one of the human's cards wins
// the defence against the cards as they lie, but the hint, which knows only
// the human's hand and the card led, names another: most deals the other
// hands could hold favour it. With the hidden cards exchanged the copy the
// search sees and the hint stay exactly the same.
TEST(Advice, TheHintKnowsOnlyWhatTheHumanSees) {
  const GameState state = atHumansCard(35, 1);
  ASSERT_NE(state.declarerSeat, kHumanSeat);
  const Advice advice = expertChoice(state, kHumanSeat, Decision::PlayCard, SearchSettings{});
  ASSERT_NE(advice.cards[0], 0);
  EXPECT_FALSE(winsOpenHanded(state, advice.cards[0]));
  int winning = 0;
  for (int slot = 1; slot <= kSlots; ++slot)
    if (state.handRank[slot][kHumanSeat] != 0 && isLegalPlay(state, kHumanSeat, slot, trickEmpty(state)) &&
        winsOpenHanded(state, cardNumberAt(state, kHumanSeat, slot)))
      winning = cardNumberAt(state, kHumanSeat, slot);
  EXPECT_NE(winning, 0);
  EXPECT_GT(advice.won * 2, advice.tried);

  const GameState other = hiddenCardsExchanged(state);
  ASSERT_NE(other.handRank, state.handRank);
  const GameState seen = knowableCopy(state, kHumanSeat, Decision::PlayCard);
  const GameState seenOther = knowableCopy(other, kHumanSeat, Decision::PlayCard);
  EXPECT_EQ(seen.handRank, seenOther.handRank);
  EXPECT_EQ(seen.handSuit, seenOther.handSuit);
  EXPECT_EQ(seen.dealtHands, seenOther.dealtHands);
  const Advice otherAdvice = expertChoice(other, kHumanSeat, Decision::PlayCard, SearchSettings{});
  EXPECT_EQ(otherAdvice.cards, advice.cards);
  EXPECT_EQ(otherAdvice.won, advice.won);
  EXPECT_EQ(otherAdvice.tried, advice.tried);
}

}  // namespace
}  // namespace skat
