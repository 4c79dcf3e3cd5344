/*
 * Turns the bid plan into trumpSuit and gameFlags and then announces the result. After the pickup
 * the twelve cards are evaluated afresh and may replace the planned suit; the Hand path follows
 * the plan without a new evaluation. Both paths store the game before they build the message,
 * because the message is made from the stored fields. A plan that names no usable game falls back
 * on the longest suit, so a game is declared in every case.
 */
#include "players/declarer_game_choice.h"

#include "players/declaration_message.h"
#include "players/hand_evaluation.h"
#include "players/suit_game_score.h"
#include "rules/game_value.h"
#include "rules/trump_coding.h"
#include "sound/sound_cues.h"

namespace skat {

namespace {

void setGame(GameState& state, int trumpSuit, int gameFlags) {
  state.trumpSuit = trumpSuit;
  state.gameFlags = gameFlags;
}

// Flags of a suit game or Grand after the pickup, with the announcement that
// lets it reach the bid.
int trumpGameFlags(const GameState& state, int declarer, int trump, BidPlan& plan) {
  const int kind = trump == kGameGrand ? kKindGrand : kKindSuit;
  const GameValue v = calcGameValue(state, declarer, true, trump, true, false, false, 0);
  const int bid = state.bidValue;
  // No announcement is made when the value or the next level reaches the bid. With levels of 22,
  // 33 and 44, a bid of 33 leaves the game plain, while a bid of 40 needs the third level and so
  // announces Schneider.
  if (v.value >= bid || v.nextValue >= bid) return kind;
  if (v.secondValue >= bid) {
    plan.planAnnounce = 1;
    return kind | kFlagSchneider;
  }
  // Even the third level is too low here. Schwarz sets the Schneider bit as well, since it
  // includes it; without the club jack the game stays plain although it is short of the bid.
  if (holdsJack(state, declarer, true, kClubs)) {
    plan.planAnnounce = 2;
    return kind | kFlagSchneider | kFlagSchwarz;
  }
  return kind;
}

bool isTrumpGame(int game) { return game >= kDiamonds && game <= kGameGrand; }

}  // namespace

int fallbackTrumpSuit(const GameState& state, int declarer) {
  int best = kClubs;
  // Starting at -1 lets clubs be taken even with no cards, so the result is a real suit for any
  // hand. The strict comparison below keeps the earlier, higher suit: three clubs and three spades
  // give clubs.
  int bestCount = -1;
  for (int suit = kClubs; suit >= kDiamonds; --suit) {
    int count = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
      const CardCode card = naturalCardAt(state, declarer, slot);
      if (card.rank != 0 && card.rank != kJack && card.suit == suit) ++count;
    }
    if (count > bestCount) {
      best = suit;
      bestCount = count;
    }
  }
  return best;
}

void chooseGameAfterPickup(GameState& state, Announcer& announcer, BidPlan& plan) {
  const int declarer = state.declarerSeat;
  if (plan.plannedGame == kGameNull) {
    setGame(state, 0, kKindNull);
  } else if (plan.plannedGame == kGameNullOuvert) {
    setGame(state, 0, kKindNullOuvert | kFlagOuvert);
  } else {
    const int planned = isTrumpGame(plan.plannedGame) ? plan.plannedGame : fallbackTrumpSuit(state, declarer);
    state.trumpSuit = planned;
    const HandEvaluation e = evaluateHand(state, declarer, true);
    int trump = planned;
    // Zero means that no Null game was chosen. A Null Hand find that cannot reach the bid leaves
    // both this and trump untouched, which is how the planned suit survives.
    int nullFlags = 0;
    if (e.skatScore != 0) {
      // Having seen the skat, the declarer can no longer play Hand: a Null Hand
      // or Null Ouvert Hand found now is played as Null or Null Ouvert when
      // that reaches the bid.
      switch (e.skatGame) {
        case kGameNull: nullFlags = kKindNull; break;
        case kGameNullOuvert: nullFlags = kKindNullOuvert | kFlagOuvert; break;
        case kGameNullHand:
          if (canReachBid(state, declarer, kGameNull, true)) nullFlags = kKindNull;
          break;
        case kGameNullOuvertHand:
          if (canReachBid(state, declarer, kGameNullOuvert, true)) nullFlags = kKindNullOuvert | kFlagOuvert;
          break;
        default: trump = e.skatGame; break;
      }
    } else if (e.lostGame != 0) {
      // With no score for a game after the pickup, the evaluation's lostGame replaces the planned
      // suit; if that is 0 too, the plan stands.
      trump = e.lostGame;
    }
    if (nullFlags != 0)
      setGame(state, 0, nullFlags);
    else
      setGame(state, trump, trumpGameFlags(state, declarer, trump, plan));
  }
  announcer.showScrollMessage(declarationMessage(state, state.trumpSuit, state.gameFlags));
}

// Null plans with and without Hand lead to the same Hand declaration, so this also serves a plan
// made for a pickup. The plan is const: planAnnounce stays as it was.
void declareHandGame(GameState& state, Announcer& announcer, const BidPlan& plan) {
  switch (plan.plannedGame) {
    case kGameNull:
    case kGameNullHand: setGame(state, 0, kKindNull | kFlagHand); break;
    case kGameNullOuvert:
    case kGameNullOuvertHand: setGame(state, 0, kKindNullOuvert | kFlagHand | kFlagOuvert); break;
    case kGameGrand: setGame(state, kGrandTrumps, kKindGrand | kFlagHand); break;
    default: {
      // Grand has its own case above, so a trump game arriving here is one of the four suits.
      const int trump = isTrumpGame(plan.plannedGame) ? plan.plannedGame : fallbackTrumpSuit(state, state.declarerSeat);
      setGame(state, trump, kKindSuit | kFlagHand);
      break;
    }
  }
  // The clip starts first: the message waits until the player closes it.
  if (soundPlays(state.soundOption, SoundMoment::announce)) announcer.playSound(kAnnounceSound.a, kAnnounceSound.b);
  announcer.showScrollMessage(declarationMessage(state, state.trumpSuit, state.gameFlags));
}

}  // namespace skat
