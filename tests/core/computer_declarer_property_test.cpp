// Every computer seat of many random deals, in every bidding style and Null
// enthusiasm, bids as the bidding would and then settles its game with Skat.
// Whatever it chooses, the cards must stay whole and the game must be one the
// declarer may announce.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "driver/deal.h"
#include "players/bid_limit.h"
#include "players/bid_list.h"
#include "players/computer_declarer.h"
#include "rules/game_value.h"
#include "rules/trump_coding.h"
#include "support/recording_announcer.h"

namespace skat {
namespace {

// Climbs from one valid bid to the next while the following one still fits. With a limit of 21 it
// goes from 18 to 20 and stops there, because the next bid is 22. A limit below 18 still gives the
// first valid bid, so callers must rule out a seat that does not bid.
int highestBidUpTo(const GameState& state, int limit) {
  int bid = nextValidBid(state, 18);
  while (bid < limit && nextValidBid(state, bid + 1) <= limit) bid = nextValidBid(state, bid + 1);
  return bid;
}

int cardsOf(const GameState& state, int holder) {
  int count = 0;
  for (int slot = 1; slot <= kSlots; ++slot)
    if (state.handRank[slot][holder] != 0) ++count;
  return count;
}

// Turns the announced game into the type number that the value functions take. Only the Null games
// have separate Hand types; for a suit game or Grand the Hand flag has to be looked at separately.
int gameType(const GameState& state) {
  const bool hand = (state.gameFlags & kFlagHand) != 0;
  switch (state.kind()) {
    case kKindNull: return hand ? kGameNullHand : kGameNull;
    case kKindNullOuvert: return hand ? kGameNullOuvertHand : kGameNullOuvert;
    default: return state.trumpSuit;
  }
}

// Searches the hand and the two skat cards, since a jack laid away still belongs to the declarer.
// The cards are compared in natural form, so the answer is the same in either coding.
bool holdsClubJack(const GameState& state, int seat) {
  for (int holder : {seat, kSkatHolder})
    for (int slot = 1; slot <= (holder == kSkatHolder ? 2 : kSlots); ++slot)
      if (naturalCardAt(state, holder, slot) == CardCode{kJack, kClubs}) return true;
  return false;
}

// Checks one declared hand; returns a description of the first fault, or "".
std::string fault(const GameState& state, int declarer, const HandTables& dealt) {
  if (cardsOf(state, declarer) != 10) return "the declarer does not hold ten cards";
  for (int slot = 3; slot <= kSlots; ++slot)
    if (state.handRank[slot][kSkatHolder] != 0) return "a card left beyond the skat's two slots";
  if (state.handRank[1][kSkatHolder] == 0 || state.handRank[2][kSkatHolder] == 0) return "the skat is not two cards";

  // Tallying by natural card number works in both codings, and asking for exactly one of each
  // finds a lost card as well as a doubled one.
  std::array<int, kCardsInDeck + 1> seen{};
  for (int holder = 1; holder <= kHolders; ++holder)
    for (int slot = 1; slot <= kSlots; ++slot)
      if (state.handRank[slot][holder] != 0) ++seen[static_cast<std::size_t>(cardNumberAt(state, holder, slot))];
  for (int number = 1; number <= kCardsInDeck; ++number)
    if (seen[static_cast<std::size_t>(number)] != 1) return "card " + std::to_string(number) + " is not there once";
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (seat == declarer) continue;
    for (int slot = 1; slot <= kSlots; ++slot) {
      // The hands dealt are still in natural order while the state may be in trump order, so card
      // numbers are compared, not ranks. The comparison goes slot by slot: even a reordered hand
      // counts as changed.
      const int before = dealt.handRank[slot][seat];
      if ((before == 0) != (state.handRank[slot][seat] == 0)) return "a defender's hand changed";
      if (before != 0 && cardNumberAt(state, seat, slot) != naturalCardNumber(before, dealt.handSuit[slot][seat]))
        return "a defender's hand changed";
    }
  }

  const bool trumpGame = state.trumpGameInForce();
  if (trumpGame != (state.trumpSuit >= 1 && state.trumpSuit <= kGrandTrumps)) return "trump suit and game kind differ";
  for (int holder = 1; holder <= kHolders; ++holder) {
    if (state.trumpCoded[holder] != trumpGame) return "holder " + std::to_string(holder) + " is in the wrong coding";
    for (int slot = 1; slot <= kSlots; ++slot) {
      const int rank = state.handRank[slot][holder];
      if (rank == 0) continue;
      // In trump order only the jacks (14..17) rank above the ace, and they
      // carry the trump suit; a natural ace (14) of a side suit gives itself away.
      if (trumpGame && (rank > kCodedClubJack || (rank > kCodedAce && state.handSuit[slot][holder] != state.trumpSuit)))
        return "a card is not in trump order";
      if (!trumpGame && (rank < kSeven || rank > kAce)) return "a card is not in natural order";
    }
  }

  const bool hand = (state.gameFlags & kFlagHand) != 0;
  // Laying away a trump is accepted only when no side card remains. With eleven trumps among the
  // twelve cards, one trump has to go along with the only side card. A Hand game is left out
  // because its skat was never exchanged.
  if (trumpGame && !hand) {
    bool trumpAway = false;
    bool sideLeft = false;
    for (int slot = 1; slot <= 2; ++slot) trumpAway |= state.handSuit[slot][kSkatHolder] == state.trumpSuit;
    for (int slot = 1; slot <= kSlots; ++slot)
      sideLeft |= state.handRank[slot][declarer] != 0 && state.handSuit[slot][declarer] != state.trumpSuit;
    if (trumpAway && sideLeft) return "a trump was laid away while a side card was left";
  }

  const int type = gameType(state);
  const int bid = state.bidValue;
  if (isNullGameType(type)) {
    // Only this pair of settings lets a Null game be worth less than the bid.
    const bool overbidAllowed = state.nullEnthusiasm == 4 && state.losingRule == 0;
    if (nullValue(type, state.ruleBits) < bid && !overbidAllowed) return "a Null game below the bid";
    if (state.gameFlags & (kFlagSchneider | kFlagSchwarz | kFlagSpitze)) return "an announcement in a Null game";
    return "";
  }
  if (hand) {
    // The bidding valued a Hand game without the skat.
    if (calcGameValue(state, declarer, false, type, false, false, false, 0).value < bid)
      return "a Hand game below the bid";
    return "";
  }
  // If the three values were 30, 40 and 50, bids up to 40 would need no announcement, a bid of 48
  // would need Schneider announced, and a bid of 54 would need Schwarz if the declarer has the
  // club jack. Without that jack a higher bid is not counted as a fault.
  const GameValue v = calcGameValue(state, declarer, true, type, true, false, false, 0);
  if (v.value >= bid || v.nextValue >= bid) return "";
  if (v.secondValue >= bid) return (state.gameFlags & kFlagSchneider) ? "" : "Schneider would reach the bid";
  if (holdsClubJack(state, declarer) && (state.gameFlags & kFlagSchwarz) == 0) return "Schwarz would be announced";
  return "";
}

TEST(ComputerDeclarerProperty, RandomDealsStayWholeAndLegal) {
  int declared = 0;
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    DeterministicRandom random(seed);
    GameState base;
    base.playerCount = seed % 2 == 0 ? 3 : 4;
    base.middlehandSeat = static_cast<int>(seed % 4) + 1;
    base.ruleBits = seed % 3 == 0 ? 7 : 1;
    base.losingRule = static_cast<int>(seed % 2);
    newDeal(base, random);
    for (int seat = 1; seat <= 3; ++seat) {
      if (seat == base.sitOutSeat) continue;
      for (int style = 0; style <= 2; ++style) {
        for (int enthusiasm = 0; enthusiasm <= 4; ++enthusiasm) {
          // A fresh copy for each setting, because Skat rearranges the hands and the next setting
          // must start from the same deal.
          GameState state = base;
          state.bidStyle = style;
          state.nullEnthusiasm = enthusiasm;
          state.bidThreshold = 38 - 2 * style;
          state.bidValue = 16;
          const BidLimit limit = computerBidLimit(state, seat);
          if (limit.limit == 0) continue;
          // Alternates between the lowest bid, which leaves the choice of game wide open, and the
          // highest one within the limit, which leaves the least room.
          state.bidValue = (seed + static_cast<unsigned>(style)) % 2 == 0 ? 18 : highestBidUpTo(state, limit.limit);
          state.declarerSeat = seat;
          recordBidPlan(state, seat, limit);
          // Has to be taken before Skat runs, as it is what the defenders' hands are compared with
          // afterwards.
          const HandTables dealt = state;
          test::RecordingAnnouncer announcer;
          Skat(state, announcer);
          ++declared;
          // The message is built only when the check fails, so front() is not called on an empty
          // list.
          EXPECT_TRUE(announcer.errors.empty()) << announcer.errors.front().second;
          const std::string problem = fault(state, seat, dealt);
          EXPECT_EQ(problem, "") << "seed " << seed << " seat " << seat << " style " << style << " enthusiasm "
                                 << enthusiasm << " bid " << state.bidValue << " game " << state.trumpSuit << "/"
                                 << state.gameFlags;
          if (!problem.empty()) return;
        }
      }
    }
  }
  // Seats that would not bid are skipped above; this keeps the test from passing with hardly any
  // game settled.
  EXPECT_GT(declared, 600);
}

}  // namespace
}  // namespace skat
