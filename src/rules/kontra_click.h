// The Kontra button's click rule: the one write of kontraState the table may
// make.
#pragma once

#include "rules/game_state.h"

namespace skat {

// The human clicked the Kontra button: Kontra (from 1) or Re (from 3). The
// click is ignored from a human declarer before any Kontra, and in every
// other state. Returns whether it counted (the window then disables the
// button).
bool kontraClicked(GameState& state);

}  // namespace skat
