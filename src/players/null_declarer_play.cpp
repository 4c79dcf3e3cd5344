#include "players/null_declarer_play.h"

#include <vector>

#include "players/null_danger.h"
#include "players/null_hand.h"
#include "rules/card_count.h"
#include "rules/higher_cards.h"

namespace skat {

namespace {

bool isOuvert(const GameState& state) { return (state.gameFlags & kFlagOuvert) != 0; }

int rankAt(const GameState& state, int seat, int slot) { return state.handRank[slot][seat]; }
int suitAt(const GameState& state, int seat, int slot) { return state.handSuit[slot][seat]; }

// A lead that nobody can go over takes the trick and loses the game; every
// lead rule skips such a card while there is another.
bool someoneCanBeat(const GameState& state, int seat, int slot) {
  return higherCardsOut(state, seat, rankAt(state, seat, slot), suitAt(state, seat, slot)) > 0;
}

bool defenderKnownVoid(const GameState& state, int seat, int suit) {
  for (int other = 1; other <= kSeats; ++other)
    if (other != seat && other != state.sitOutSeat && state.knownVoid[suit][other][seat] != 0) return true;
  return false;
}

// Ouvert: the highest singleton that can still be beaten, first only from
// the 8 up and, after the run leads, any.
int beatableSingleton(const GameState& state, int seat, int lowestRank) {
  int chosen = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (countSuit(state, seat, suit) != 1) continue;
    const int slot = nullLowestSlot(state, seat, suit);
    if (!someoneCanBeat(state, seat, slot)) continue;
    if (chosen == 0 || rankAt(state, seat, slot) > rankAt(state, seat, chosen)) chosen = slot;
  }
  return chosen != 0 && rankAt(state, seat, chosen) >= lowestRank ? chosen : 0;
}

// Ouvert: a short suit without a safe low card and of moderate
// danger is played from the top of its bottom run.
int runTopLead(const GameState& state, int seat) {
  for (int suit = 1; suit <= 4; ++suit) {
    const NullDanger d = nullSuitDanger(state, seat, suit, kDangerPlain);
    if (d.safeLow != 0 || d.length < 1 || d.length > 5 || d.danger >= 4) continue;
    std::vector<int> slots;
    for (int rank = kSeven; rank <= kAce; ++rank)
      for (int slot = 1; slot <= kSlots; ++slot)
        if (holdsSuitCard(state, seat, slot, suit) && rankAt(state, seat, slot) == rank) slots.push_back(slot);
    if (slots.empty()) continue;
    std::size_t top = 0;
    // The run climbs over ranks that have already been played.
    while (top + 1 < slots.size()) {
      bool joined = true;
      for (int r = rankAt(state, seat, slots[top]) + 1; r < rankAt(state, seat, slots[top + 1]); ++r)
        if (!nullCardPlayed(state, r, suit)) joined = false;
      if (!joined) break;
      ++top;
    }
    const int topRank = rankAt(state, seat, slots[top]);
    const bool nearCardAbove = top + 1 < slots.size() && rankAt(state, seat, slots[top + 1]) - topRank < 4;
    const bool lead = slots.size() == 1 || top > 1 || slots.size() < 3 || nearCardAbove;
    if (lead && someoneCanBeat(state, seat, slots[top])) return slots[top];
  }
  return 0;
}

// A singleton 7 (first) or 8 empties a suit for later discards.
int lowSingleton(const GameState& state, int seat) {
  for (int rank : {kSeven, kEight}) {
    for (int suit = 1; suit <= 4; ++suit) {
      if (countSuit(state, seat, suit) != 1) continue;
      const int slot = nullLowestSlot(state, seat, suit);
      if (rankAt(state, seat, slot) == rank && someoneCanBeat(state, seat, slot)) return slot;
    }
  }
  return 0;
}

// A safe lead. A suit's lowest card with no unplayed card below it
// cannot take the trick. Of such leads, the one that leaves the suit least
// dangerous once the card is gone; then the shorter suit, to empty it for
// discards later.
int safeLowLead(const GameState& state, int seat) {
  int chosen = 0;
  int chosenDanger = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (nullSuitDanger(state, seat, suit, kDangerPlain).safeLow == 0) continue;
    const int slot = nullLowestSlot(state, seat, suit);
    if (slot == 0 || nullUnseenBelow(state, seat, suit, rankAt(state, seat, slot)) != 0) continue;
    if (!someoneCanBeat(state, seat, slot)) continue;
    const int danger = nullDangerWithout(state, seat, suit, rankAt(state, seat, slot));
    const bool better =
        chosen == 0 || danger < chosenDanger ||
        (danger == chosenDanger && countSuit(state, seat, suit) < countSuit(state, seat, suitAt(state, seat, chosen)));
    if (better) {
      chosen = slot;
      chosenDanger = danger;
    }
  }
  return chosen;
}

// Passes over the low cards (7, 8, 9) by the risk that the lead
// takes the trick, each pass first asking that the lead leave its suit no
// more dangerous than before.
//   risk 0: no card that the defenders may hold lies below it;
//   risk 1: one such card, and neither defender is known void in the suit,
//           so at most one of them can go under;
//   risk 2: more such cards, neither defender known void;
//   risk 3: a defender known void in the suit and a card below it out.
int lowCardPasses(const GameState& state, int seat) {
  struct Candidate {
    int slot = 0;
    int risk = 0;
    int below = 0;
    int danger = 0;
    int dangerBefore = 0;
  };
  std::vector<Candidate> candidates;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int rank = rankAt(state, seat, slot);
    const int suit = suitAt(state, seat, slot);
    if (rank == 0 || rank >= kTen || !someoneCanBeat(state, seat, slot)) continue;
    Candidate c;
    c.slot = slot;
    c.below = nullUnseenBelow(state, seat, suit, rank);
    if (c.below == 0) {
      c.risk = 0;
    } else if (defenderKnownVoid(state, seat, suit)) {
      c.risk = 3;
    } else {
      c.risk = c.below == 1 ? 1 : 2;
    }
    c.danger = nullDangerWithout(state, seat, suit, rank);
    c.dangerBefore = nullDangerWithout(state, seat, suit, 0);
    candidates.push_back(c);
  }
  for (int risk = 0; risk <= 3; ++risk) {
    for (bool keepDanger : {true, false}) {
      const Candidate* best = nullptr;
      for (const Candidate& c : candidates) {
        if (c.risk > risk || (keepDanger && c.danger > c.dangerBefore)) continue;
        const bool better = best == nullptr || c.danger < best->danger ||
                            (c.danger == best->danger && c.below < best->below) ||
                            (c.danger == best->danger && c.below == best->below &&
                             rankAt(state, seat, c.slot) < rankAt(state, seat, best->slot));
        if (better) best = &c;
      }
      if (best != nullptr) return best->slot;
    }
  }
  return 0;
}

// The last resort: the lowest card of the first suit held, preferring one
// that someone can still beat.
int lowestOfFirstSuit(const GameState& state, int seat) {
  int fallback = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    const int slot = nullLowestSlot(state, seat, suit);
    if (slot == 0) continue;
    if (someoneCanBeat(state, seat, slot)) return slot;
    if (fallback == 0) fallback = slot;
  }
  return fallback;
}

}  // namespace

int nullDeclarerLead(const GameState& state, int seat) {
  const bool ouvert = isOuvert(state);
  if (ouvert)
    if (const int slot = beatableSingleton(state, seat, kEight); slot != 0) return slot;
  if (ouvert)
    if (const int slot = runTopLead(state, seat); slot != 0) return slot;
  if (ouvert)
    if (const int slot = beatableSingleton(state, seat, kSeven); slot != 0) return slot;
  if (const int slot = lowSingleton(state, seat); slot != 0) return slot;
  if (const int slot = safeLowLead(state, seat); slot != 0) return slot;
  if (const int slot = lowCardPasses(state, seat); slot != 0) return slot;
  // Nothing fits: he plays on from his own hand; the skat stays as laid away.
  return lowestOfFirstSuit(state, seat);
}

int nullDeclarerFollow(const GameState& state, int seat, int position, int ledSuit, int bestRank) {
  if (countSuit(state, seat, ledSuit) > 0) {
    if (const int slot = nullHighestBelow(state, seat, ledSuit, bestRank); slot != 0) return slot;
    return position == 2 ? nullLowestSlot(state, seat, ledSuit) : nullHighestSlot(state, seat, ledSuit);
  }
  // Void: the card most likely to be forced later goes, the higher one on
  // equal danger.
  int chosen = 0;
  int chosenDanger = -1;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int rank = rankAt(state, seat, slot);
    if (rank == 0) continue;
    const int danger = nullSuitDanger(state, seat, suitAt(state, seat, slot), rank).danger;
    if (danger > chosenDanger || (danger == chosenDanger && rank > rankAt(state, seat, chosen))) {
      chosen = slot;
      chosenDanger = danger;
    }
  }
  return chosen;
}

}  // namespace skat
