/*
 * Counts trumps and sure side tricks while the cards are temporarily recoded for a trial trump
 * suit.
 */
#include "players/trumps_and_side_tricks.h"

#include "players/trial_coding.h"
#include "rules/card_count.h"
#include "rules/higher_cards.h"

namespace skat {

TrumpsAndSideTricks trumpsAndSideTricks(GameState& state, int seat, int excludedSuit, int trumpSuit, bool withSkat) {
  TrumpsAndSideTricks result;
  if (seat < 1 || seat > kSeats || trumpSuit < 1 || trumpSuit > kGrandTrumps) return result;
  // Must precede the counts, which read the recoded tables; its destructor restores the cards on
  // return.
  const TrialCoding coding(state, seat, withSkat, trumpSuit);
  result.trumps = countSuit(state, seat, trumpSuit);
  if (withSkat) result.trumps += countSuit(state, kSkatHolder, trumpSuit);
  // The trial trump suit is skipped only if it is excludedSuit.
  for (int suit = kDiamonds; suit <= kClubs; ++suit)
    if (suit != excludedSuit) result.sideTricks += sureTricks(state, seat, suit);
  return result;
}

}  // namespace skat
