// Saving the hand in progress: under a name chosen by the player, as the
// temporary hand of a restart, or in memory for "Replay This Hand".
#pragma once

#include <optional>
#include <string>

#include "driver/driver_context.h"
#include "storage/notice.h"

namespace skat {

// The "saved games" folder of the data folder, ending in "/".
std::string savedGamesFolder(const DriverOptions& options);

// Writes the hand to folder + the trimmed name. Returns the message to show:
// text 96 on success, "There was a problem saving this game" on failure, or
// nothing when the name is empty. A name that could leave the folder is
// refused like a failed write.
std::optional<Notice> saveHandToNamedFile(const GameState& state, const std::string& folder, const std::string& name);

// The temporary hand that a restart continues with; failures are silent.
void saveTemporaryHand(Driver& driver);

// Keeps the hand in memory for "Replay This Hand".
void keepHandForReplay(GameState& state);

}  // namespace skat
