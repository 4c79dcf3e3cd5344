/*
 * Runs the doubling round after the declaration and works out what the declared game is worth.
 * runKontraAndRe moves kontraState forward, from 1 while a Kontra is still open to 3 once it is
 * said and 7 after Re, and kontraFactor turns that state into the multiplier. computeDeclaredValue
 * uses the factor for Null games alone, so a Null value is right only for the kontraState at the
 * time of the call.
 */
#include "driver/kontra.h"

#include "driver/orientation.h"
#include "driver/pauses.h"
#include "rules/card_count.h"
#include "rules/game_value.h"
#include "rules/text_ids.h"

namespace skat {

int kontraFactor(const GameState& state) {
  if (state.kontraState == 3) return 2;
  if (state.kontraState == 7) return 4;
  return 1;
}

int declaredGameType(const GameState& state) {
  const bool hand = (state.gameFlags & kFlagHand) != 0;
  switch (state.kind()) {
    case kKindSuit: return state.trumpSuit;
    case kKindGrand: return kGameGrand;
    // Only the two Null kinds have codes of their own for Hand; a suit game or Grand played from
    // the hand keeps its plain code.
    case kKindNull: return hand ? kGameNullHand : kGameNull;
    case kKindNullOuvert: return hand ? kGameNullOuvertHand : kGameNullOuvert;
    default: return kGameNone;
  }
}

namespace {

// Keeps an offer of the Kontra button open for 3 seconds + displayDelay (the
// button blinks its caption by its own timer meanwhile).
void keepOfferOpen(Driver& driver) {
  const double start = driver.ui.loop.clock();
  const double length = 3.0 + driver.state.displayDelay;
  for (;;) {
    const double now = driver.ui.loop.clock();
    // A reading below the start means the clock has wrapped at midnight. Without this test the
    // difference would be negative and the wait would go on for hours.
    if (now - start >= length || now < start || driver.state.anyRequest()) break;
    checkOrientation(driver);
    yieldToWindows(driver);
    driver.ui.loop.sleepMs(10);
  }
}

bool computerSays(const GameState& state, int seat, int suitGameTrumps, int grandJacks) {
  if (state.kind() == kKindSuit) return countSuit(state, seat, state.trumpSuit) >= suitGameTrumps;
  if (state.kind() == kKindGrand) return countSuit(state, seat, kGrandTrumps) >= grandJacks;
  return false;
}

}  // namespace

void runKontraAndRe(Driver& driver) {
  GameState& s = driver.state;
  const int declarer = s.declarerSeat;
  // Bid styles 1 and 2 lower both limits by one: 5 trumps in a suit game or 3 in Grand are enough,
  // against 6 and 4 otherwise.
  const bool loose = s.bidStyle == 1 || s.bidStyle == 2;

  if (s.kontraState == 1 && declarer != 0 && s.bidValue > 17) {
    for (int seat = 1; seat <= kSeats; ++seat) {
      if (seat == declarer || seat == s.sitOutSeat || driver.humanAt(seat)) continue;
      if (computerSays(s, seat, loose ? 5 : 6, loose ? 3 : 4)) {
        s.kontraState = 3;
        driver.ui.table.redrawTable(RedrawMode::ScoresOnly, 1);  // the bid line says Kontra
        driver.ui.announcer.showScrollMessage(s.playerNames[seat] + s.text(kTextSaysKontra));
        // One Kontra is enough, so the first seat that qualifies ends the search.
        break;
      }
    }
  }

  if (s.kontraState == 3 && driver.humanAt(declarer) && s.bidValue > 17) {
    driver.ui.kontra.offerKontra("ReKontra");
    keepOfferOpen(driver);
  }

  // The score must be above 70, so 70 itself is refused, and the hand needs 6 trumps or, in Grand,
  // 3. The bid style makes no difference here, and in a Null game computerSays is false, so this
  // Re is never said.
  if (s.kontraState == 3 && declarer != 0 && !driver.humanAt(declarer) && s.bidValue > 17 &&
      s.seatEvaluationScore[declarer] > 70 && computerSays(s, declarer, 6, 3)) {
    s.kontraState = 7;
    driver.ui.table.redrawTable(RedrawMode::ScoresOnly, 1);
    driver.ui.announcer.showScrollMessage(s.playerNames[declarer] + s.text(kTextSaysRe));
  }

  if (s.kontraState != 0 && driver.ui.kontra.kontraOfferOpen()) keepOfferOpen(driver);
  driver.ui.kontra.closeKontraOffer();
}

void computeDeclaredValue(GameState& s) {
  const int type = declaredGameType(s);
  if (isNullGameType(type)) {
    // Example: a Null worth 23 gives 2 x 23 = 46 after Kontra, in all three fields, because a Null
    // game has no Schneider or Schwarz level.
    const int value = kontraFactor(s) * nullValue(type, s.ruleBits);
    s.declaredValue = s.declaredValueNext = s.declaredValueSecond = value;
    s.overbidValue = 0;
    return;
  }
  // The announcement bits are no boolean "true": they add no level here; the
  // settlement takes Schneider and Schwarz from the next two values.
  const bool hand = (s.gameFlags & kFlagHand) != 0;
  const GameValue v = calcGameValue(s, s.declarerSeat, !hand, type, true, false, false, s.bidValue);
  s.declaredValue = v.value;
  s.declaredValueNext = v.nextValue;
  s.declaredValueSecond = v.secondValue;
  s.overbidValue = v.overbidValue;
}

}  // namespace skat
