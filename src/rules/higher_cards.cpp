#include "rules/higher_cards.h"

#include <cassert>

#include "rules/card_count.h"
#include "rules/trump_coding.h"

namespace skat {

namespace {

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

int bottomCode(const GameState& state, int suit) { return suitBottomCode(state, suit); }

// What an observer can count of one suit: the cards it has seen (played in
// this hand, in its own slots, the skat for a declarer who took it) and
// whether all the others are known void. It answers higherCardsOut for every
// rank of the suit.
class SuitOutlook {
 public:
  SuitOutlook(const GameState& state, int observer, int suit, std::uint32_t seen)
      : top_(topCode(state, suit)), bottom_(bottomCode(state, suit)), seen_(seen) {
    noneOut_ = observer != kSkatHolder && othersKnownVoid(state, observer, suit);
  }
  // higherCardsOut for one rank code (or kAllCardsOfSuit).
  int higherOut(int rank) const {
    // "All the cards of the suit" counts from just below the suit's lowest
    // card, so that it also holds for the four jacks of Grand.
    if (rank == kAllCardsOfSuit) rank = bottom_ - 1;
    const int count = top_ - rank;
    if (count <= 0 || noneOut_) return 0;
    const int out = count - countBits(seen_ & codesAbove(rank));
    return out < 0 ? 0 : out;
  }
  // How many of the cards (codes of the suit) some card still out beats:
  // those below the highest code not seen, when every seen code is at most
  // the top code (else card by card).
  int beatable(std::uint32_t cards) const {
    if (noneOut_) return 0;
    if ((seen_ & codesAbove(top_)) != 0) {
      int count = 0;
      for (; cards != 0; cards &= cards - 1)
        if (higherOut(lowestBit(cards)) != 0) ++count;
      return count;
    }
    return cardsBelowUnseen(cards, seen_, top_, 1);
  }

 private:
  int top_ = 0;
  int bottom_ = 0;
  std::uint32_t seen_ = 0;  // bit c: a card of code c has been seen
  bool noneOut_ = false;
};

}  // namespace

int higherCardsOut(const GameState& state, int observer, int rank, int suit) {
  if (!inRange(observer, 1, kHolders) || !inRange(suit, 1, kSuitsWithGrand) || rank < 0) return kHigherCardsOnBadIndex;
  if (rank == kAllCardsOfSuit) rank = bottomCode(state, suit) - 1;
  int count = topCode(state, suit) - rank;
  if (count <= 0) return 0;
  if (observer != kSkatHolder && othersKnownVoid(state, observer, suit)) return 0;
  const auto s = static_cast<std::size_t>(suit);
  const std::uint32_t above = codesAbove(rank);
  const bool skat = seesSkat(state, observer);
  // The mirror's masks where it follows the play, else a snapshot.
  const auto countOut = [&](const PlayedCards& cards) {
    int out = count - countBits(cards.codes[s] & above) - countBits(cards.hand(observer)[s] & above);
    if (skat) out -= countBits(cards.hand(kSkatHolder)[s] & above);
    return out < 0 ? 0 : out;
  };
  if (skat) return withCurrentCards(state, countOut, observer, kSkatHolder);
  return withCurrentCards(state, countOut, observer);
}

int higherCardsOut(const GameState& state, const PlayedCards& played, int observer, int rank, int suit) {
  if (!inRange(observer, 1, kHolders) || !inRange(suit, 1, kSuitsWithGrand) || rank < 0) return kHigherCardsOnBadIndex;
  return HigherCardsOut(state, played, observer, suit).above(rank);
}

int cardsOfSuitOut(const GameState& state, const PlayedCards& played, int observer, int suit) {
  if (!inRange(observer, 1, kHolders) || !inRange(suit, 1, kSuitsWithGrand)) return kHigherCardsOnBadIndex;
  return cardsOfSuitOut(state, played, observer, suit, unplayedOfSuit(state, played, suit));
}

int higherCardsOutOpen(const GameState& state, int observer, int rank, int suit) {
  int count = higherCardsOut(state, observer, rank, suit);
  const int declarer = state.declarerSeat;
  if ((state.gameFlags & kFlagOuvert) == 0 || observer == declarer || !inRange(declarer, 1, kSeats)) return count;
  if (rank == kAllCardsOfSuit) rank = bottomCode(state, suit) - 1;
  for (int slot = 1; slot <= kSlots && count > 0; ++slot)
    if (holdsSuitCard(state, declarer, slot, suit) && state.handRank[slot][declarer] > rank) --count;
  return count;
}

int sureTricks(const GameState& state, int seat, int suit) {
  if (!inRange(seat, 1, kHolders) || !inRange(suit, 0, kSuitsWithGrand)) return 0;
  return withCurrentCards(
      state, [&](const PlayedCards& played) { return sureTricks(state, played, seat, suit); }, seat, kSkatHolder);
}

namespace {

// sureTricks of each suit first..last in its entry; what the suits share is
// looked up once.
std::array<int, kSuitsWithGrand + 1> sureTricksPerSuit(const GameState& state, const PlayedCards& snapshot, int seat,
                                                       int first, int last) {
  std::array<int, kSuitsWithGrand + 1> tricks{};
  const int partner = seat == kSkatHolder ? 0 : seatNeighbours(state, seat, state.declarerSeat).partner;
  const SuitCodes& played = snapshot.codes;
  const SuitCodes& own = snapshot.hand(seat);
  const SuitCodes skat = seat != kSkatHolder && seesSkat(state, seat) ? snapshot.hand(kSkatHolder) : SuitCodes{};
  for (int s = first; s <= last; ++s) {
    const auto index = static_cast<std::size_t>(s);
    const std::uint32_t seen = played[index] | own[index] | skat[index];
    const SuitOutlook outlook(state, seat, s, seen);
    const int held = countBits(own[index]);
    const int beatable = outlook.beatable(own[index]);
    const int out = outlook.higherOut(kAllCardsOfSuit);
    int holders = 0;
    int opponents = 0;
    if (seat != kSkatHolder) {
      for (int other = 1; other <= kSeats; ++other) {
        if (other == seat || other == state.sitOutSeat || state.assumedVoid[s][other][seat] != 0) continue;
        ++holders;
        if (other != partner) ++opponents;
      }
    }
    if (holders == 0 || opponents == 0) {
      tricks[index] = held;
      continue;
    }
    const int masters = held - beatable;
    tricks[index] = static_cast<double>(masters) > static_cast<double>(out) / holders ? held : masters;
  }
  return tricks;
}

}  // namespace

int sureTricks(const GameState& state, const PlayedCards& snapshot, int seat, int suit) {
  assert(snapshot.agreesWith(state));
  if (!inRange(seat, 1, kHolders) || !inRange(suit, 0, kSuitsWithGrand)) return 0;
  const int first = suit == 0 ? 1 : suit;
  const int last = suit == 0 ? 4 : suit;
  const std::array<int, kSuitsWithGrand + 1> tricks = sureTricksPerSuit(state, snapshot, seat, first, last);
  int total = 0;
  for (int s = first; s <= last; ++s) total += tricks[static_cast<std::size_t>(s)];
  return total;
}

std::array<int, kSuitsWithGrand + 1> sureTricksOfSuits(const GameState& state, const PlayedCards& snapshot, int seat) {
  assert(snapshot.agreesWith(state));
  return sureTricksOfSuitsFromMasks(state, snapshot, seat);
}

std::array<int, kSuitsWithGrand + 1> sureTricksOfSuitsFromMasks(const GameState& state, const PlayedCards& masks,
                                                                int seat) {
  if (!inRange(seat, 1, kHolders)) return {};
  return sureTricksPerSuit(state, masks, seat, 1, 4);
}

}  // namespace skat
