// Loading a saved hand: from the replay record, the temporary hand of a
// restart, or a file the human picks. The hand starts again from its bidding
// with exactly the cards it was dealt.
#pragma once

#include <optional>
#include <string>

#include "driver/driver_context.h"
#include "storage/hand_record.h"

namespace skat {

inline constexpr const char* kLoadProblemTitle = "them's the breaks";
inline constexpr const char* kLoadProblemText =
    "There was a problem loading the saved game.   I will start a new game.";

// Serves a load request. Returns when the human cancelled the load dialog;
// otherwise ends the deal: the restored hand (DealInterrupted with
// handLoaded), or, for a damaged or unreadable record, a new series after the
// problem message.
void loadHand(Driver& driver);

// Puts a checked record into the game state: cards, middlehand, sit-out seat,
// score history 1..40 and the deal counter, adjusted to a three-player game
// when needed. Nothing is changed when the record fails validation; the
// reason is returned.
std::optional<std::string> applyHandRecord(GameState& state, const HandRecordBytes& bytes);

}  // namespace skat
