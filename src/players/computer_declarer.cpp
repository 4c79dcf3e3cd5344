/*
 * Takes a computer declarer from the end of the bidding to a declared game: caution, Hand game or
 * pickup, coding, discard and announcements. The stages communicate through trumpSuit, gameFlags
 * and the seat's bidPlan, so their order matters. Skat runs them under a catch-all; if one throws,
 * it reports the step and declares a Hand game from the cards and plan saved at the start. For a
 * human declarer only the holders' coding is done.
 */
#include "players/computer_declarer.h"

#include "rules/error_report.h"

#include <new>
#include <stdexcept>
#include <string>

#include "players/declaration_message.h"
#include "players/declarer_announcements.h"
#include "players/declarer_game_choice.h"
#include "players/null_discard.h"
#include "players/series_end_caution.h"
#include "players/trial_coding.h"
#include "players/trump_discard.h"

namespace skat {

namespace {

inline constexpr const char* kFailureTitle = "Dear, Oh, Dear.";

// The steps of Skat, reported as the "line" of a failure.
enum Step : int {
  kStepStart = 0,
  kStepCaution = 1,
  kStepAfterPickup = 2,
  kStepHandGame = 3,
  kStepCoding = 4,
  kStepDiscard = 5,
  kStepAnnouncements = 6,
};

// Flags of 0 mean that nothing is declared yet, so a trumpSuit alone does not make a trump game.
bool isTrumpGame(const GameState& state) {
  return state.trumpSuit >= kDiamonds && state.trumpSuit <= kGrandTrumps && !state.isNullGame() && state.gameFlags != 0;
}

// Puts holders 1..5 into the coding of the declared game.
void codeHoldersForGame(GameState& state) {
  const int trump = isTrumpGame(state) ? state.trumpSuit : 0;
  for (int holder = 1; holder <= kHolders; ++holder) recode(state, holder, trump);
}

// The step is a reference and is set before each stage starts, so that the handler in Skat can
// still tell which stage was under way when an exception left this function.
void runComputerDeclarer(GameState& state, Announcer& announcer, int& step) {
  const int declarer = state.declarerSeat;
  BidPlan& plan = state.bidPlan[static_cast<std::size_t>(declarer)];
  plan.planAnnounce = 0;
  state.trumpSuit = 0;
  state.gameFlags = 0;
  for (int holder = 1; holder <= kHolders; ++holder) makeNatural(state, holder);

  step = kStepCaution;
  applySeriesEndCaution(state, declarer, plan);

  if (plan.planHand) {
    step = kStepHandGame;
    declareHandGame(state, announcer, plan);
  } else {
    step = kStepAfterPickup;
    chooseGameAfterPickup(state, announcer, plan);
  }

  step = kStepCoding;
  codeHoldersForGame(state);

  // The declared flags decide here, not plan.planHand, so the discard follows the game that was
  // really announced. A Hand game leaves the skat untouched.
  if ((state.gameFlags & kFlagHand) == 0) {
    step = kStepDiscard;
    if (state.isNullGame())
      discardForNullGame(state, declarer);
    else
      discardForTrumpGame(state, declarer);
  }

  if (isTrumpGame(state)) {
    step = kStepAnnouncements;
    announceAfterDiscard(state, announcer, plan);
  }
}

void reportFailure(Announcer& announcer, int number, const std::string& description, int step) {
  const std::string text = "error number " + std::to_string(number) + " (" + description + ") at line " +
                           std::to_string(step) + " of Skat().";
  try {
    announcer.showErrorMessage(kFailureTitle, text);
  } catch (...) {
    // The report itself failed; the game goes on all the same.
  }
}

// What Skat may change, kept to put back after a failure.
struct Snapshot {
  HandTables hands;
  BidPlan plan;
};

// After a failure: the cards and the plan as they were, and the planned game
// played Hand, so that the skat keeps its two cards.
void playSafeGame(GameState& state, Announcer& announcer, const Snapshot& snapshot) {
  const int declarer = state.declarerSeat;
  // Assigning through the base class restores the hand tables alone; the rest of the state stays
  // as the failure left it.
  static_cast<HandTables&>(state) = snapshot.hands;
  state.bidPlan[static_cast<std::size_t>(declarer)] = snapshot.plan;
  for (int holder = 1; holder <= kHolders; ++holder) makeNatural(state, holder);

  // Every case sets kFlagHand, even if the plan was to take the skat: a planned kGameNull is
  // declared as Null Hand.
  const int game = snapshot.plan.plannedGame;
  if (game == kGameNull || game == kGameNullHand) {
    state.trumpSuit = 0;
    state.gameFlags = kKindNull | kFlagHand;
  } else if (game == kGameNullOuvert || game == kGameNullOuvertHand) {
    state.trumpSuit = 0;
    state.gameFlags = kKindNullOuvert | kFlagHand | kFlagOuvert;
  } else if (game == kGameGrand) {
    state.trumpSuit = kGrandTrumps;
    state.gameFlags = kKindGrand | kFlagHand;
  } else {
    // A plan that names no suit, such as plannedGame 0, falls back on a suit chosen from the
    // state.
    state.trumpSuit = game >= kDiamonds && game <= kClubs ? game : fallbackTrumpSuit(state, declarer);
    state.gameFlags = kKindSuit | kFlagHand;
  }
  // The restored plan brought its old planAnnounce back, so it is cleared again.
  state.bidPlan[static_cast<std::size_t>(declarer)].planAnnounce = 0;
  codeHoldersForGame(state);
  try {
    announcer.showScrollMessage(declarationMessage(state, state.trumpSuit, state.gameFlags));
  } catch (...) {
    // The game is declared; only its message could not be shown.
  }
}

}  // namespace

void Skat(GameState& state, Announcer& announcer) { Skat(state, announcer, state.declarerSeat == kHumanSeat); }

void Skat(GameState& state, Announcer& announcer, bool humanDeclares) {
  const int declarer = state.declarerSeat;
  if (humanDeclares) {
    codeHoldersForGame(state);
    return;
  }
  // Must come before the snapshot, which uses the declarer as an index into bidPlan.
  if (declarer < 1 || declarer > kSeats) return;

  const Snapshot snapshot{static_cast<const HandTables&>(state), state.bidPlan[static_cast<std::size_t>(declarer)]};
  int step = kStepStart;
  try {
    runComputerDeclarer(state, announcer, step);
    return;
  } catch (...) {
    // The current exception can be described only while it is being handled, so this happens
    // inside the handler, and the safe game follows after it.
    const ErrorReport error = describeCurrentException();
    reportFailure(announcer, error.number, error.description, step);
  }
  playSafeGame(state, announcer, snapshot);
}

}  // namespace skat
