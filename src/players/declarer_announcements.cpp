/*
 * Decides from the coded hand, the plan score and the bid style which announcements to add after
 * the discard, and records them in gameFlags and the plan. announceAfterDiscard runs the tests
 * from the strongest claim down: a hand fit for Schwarz ends the sequence, while Schneider and
 * Spitze can both follow in one call. The tests compare coded ranks and read trumpSuit from the
 * state, so the hands must be coded for that suit and the discard finished first.
 */
#include "players/declarer_announcements.h"

#include "players/declaration_message.h"
#include "players/trumps_and_side_tricks.h"
#include "rules/card_count.h"
#include "rules/higher_cards.h"
#include "rules/settings.h"

namespace skat {

namespace {

inline constexpr int kConservative = 0;
inline constexpr int kStandard = 1;
inline constexpr int kCowboy = 2;

bool holdsTrump(const GameState& state, int holder, int trump, int code) {
  for (int slot = 1; slot <= kSlots; ++slot)
    if (holdsSuitCard(state, holder, slot, trump) && state.handRank[slot][holder] == code) return true;
  return false;
}

// A trump seen by the declarer: in its hand or in the skat.
bool seesTrump(const GameState& state, int declarer, int trump, int code) {
  return holdsTrump(state, declarer, trump, code) || holdsTrump(state, kSkatHolder, trump, code);
}

struct TrumpEnds {
  int lowest = 0;
  int highest = 0;
};

// Both ends stay 0 when the declarer holds no trump, so a comparison with a real card code then
// fails.
TrumpEnds trumpEnds(const GameState& state, int declarer, int trump) {
  TrumpEnds ends;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (!holdsSuitCard(state, declarer, slot, trump)) continue;
    const int rank = state.handRank[slot][declarer];
    if (ends.lowest == 0 || rank < ends.lowest) ends.lowest = rank;
    if (rank > ends.highest) ends.highest = rank;
  }
  return ends;
}

bool wantsSchwarz(GameState& state, int declarer, const BidPlan& plan) {
  const int trump = state.trumpSuit;
  if (plan.planScore <= 149 || state.bidStyle != kCowboy) return false;
  // The loop starts one above the diamond jack, so that jack may be missing. One laid away in the
  // skat counts as seen, since no defender can hold it.
  for (int code = kCodedDiamondJack + 1; code <= kCodedClubJack; ++code)
    if (!seesTrump(state, declarer, trump, code)) return false;
  const TrumpsAndSideTricks count = trumpsAndSideTricks(state, declarer, trump, trump, false);
  // Without a side trick all ten cards must be trumps. With one side trick eight trumps are
  // enough: 8 + 1 = 9 passes, 7 + 1 = 8 does not. From two side tricks on, the trump count is not
  // tested.
  if (count.sideTricks == 0 && count.trumps < 10) return false;
  if (count.sideTricks == 1 && count.trumps + 1 < 9) return false;
  return true;
}

// A plan score of 145 is enough for a cowboy but not in standard style; a conservative declarer
// gets no Schneider here at any score.
bool wantsSchneider(const GameState& state, const BidPlan& plan) {
  return (plan.planScore > 149 && state.bidStyle == kStandard) || (plan.planScore > 139 && state.bidStyle == kCowboy);
}

}  // namespace

bool wantsSpitze(GameState& state, int declarer, const BidPlan& plan) {
  const int trump = state.trumpSuit;
  if ((state.ruleBits & kRuleSpitzeAllowed) == 0 || trump < 1 || trump > kGrandTrumps) return false;
  const TrumpEnds ends = trumpEnds(state, declarer, trump);
  const int style = state.bidStyle;
  if (trump == kGrandTrumps) {
    const int jacks = countSuit(state, declarer, trump);
    if (ends.lowest != kCodedDiamondJack || ends.highest != kCodedClubJack || jacks < 3) return false;
    // In Grand a strength of 7 passes at once. A strength of 6, such as three jacks and three sure
    // tricks, needs a plan score of at least 60 and a style other than conservative; 5 fails.
    const int strength = sureTricks(state, declarer, 0) + jacks;
    if (strength < 7 && (plan.planScore < 60 || style == kConservative)) return false;
    return strength >= 6;
  }
  // This also turns away a hand without trumps, whose lowest is 0.
  if (ends.lowest != kSeven) return false;
  const int trumps = countSuit(state, declarer, trump);
  bool jackUnseen = false;
  for (int code = kCodedDiamondJack; code <= kCodedClubJack; ++code)
    if (!seesTrump(state, declarer, trump, code)) jackUnseen = true;
  // A jack in neither hand nor skat is with a defender and can draw trumps from the declarer, so
  // at least six trumps are required then.
  if (jackUnseen && trumps < 6) return false;
  int total = trumps;
  for (int suit = kDiamonds; suit <= kClubs; ++suit)
    if (suit != trump) total += sureTricks(state, declarer, suit);
  if (total < 7 && !(total == 6 && plan.planScore >= 80 && style == kCowboy)) return false;
  if (total == 7 && (style != kConservative || plan.planScore < 70)) return false;
  // At a total of 8 the required plan score falls with the boldness of the style: 70 for
  // conservative, 60 for standard, none for a cowboy. From 9 on the score no longer matters.
  if (total == 8 && plan.planScore < 70 && style == kConservative) return false;
  if (total == 8 && plan.planScore < 60 && style == kStandard) return false;
  return total >= 6;
}

void announceAfterDiscard(GameState& state, Announcer& announcer, BidPlan& plan) {
  const int declarer = state.declarerSeat;
  // The range check also keeps out a state with no trump suit chosen, for which the trump tests
  // below have no meaning.
  if (declarer < 1 || declarer > kSeats || state.trumpSuit < 1 || state.trumpSuit > kGrandTrumps) return;
  if (state.isNullGame()) return;

  // Announcements already made when the game was chosen are not repeated; the
  // bits are set, never added, so that no announcement can spill into the
  // Ouvert bit.
  if (wantsSchwarz(state, declarer, plan)) {
    if ((state.gameFlags & kFlagSchwarz) == 0) {
      state.gameFlags |= kFlagSchneider | kFlagSchwarz;
      plan.planAnnounce = 2;
      announcer.showScrollMessage(state.text(kTextSchwarzAnnounced));
    }
    // The return is taken even when Schwarz had been announced with the game, so the Schneider and
    // Spitze tests are skipped in that case too.
    return;
  }
  if (wantsSchneider(state, plan) && (state.gameFlags & kFlagSchneider) == 0) {
    state.gameFlags |= kFlagSchneider;
    plan.planAnnounce = 1;
    announcer.showScrollMessage(state.text(kTextSchneiderAnnounced));
  }
  if (wantsSpitze(state, declarer, plan)) {
    state.gameFlags |= kFlagSpitze;
    announcer.showScrollMessage(state.text(kTextSpitzeAnnounced));
  }
}

}  // namespace skat
