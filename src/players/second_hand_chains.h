// The second card of a trick in suit games and Grand: the declarer's, and a
// defender's after the declarer's lead or before the declarer.
#pragma once

#include "players/play_context.h"

namespace skat {

// The declarer plays second; a defender plays after him.
int declarerSecondChain(const PlayContext& ctx);

// A defender plays second after the declarer's lead; the partner plays last.
int defenderSecondAfterDeclarerChain(const PlayContext& ctx);

// A defender plays second after the partner's lead; the declarer plays last.
int defenderSecondBeforeDeclarerChain(const PlayContext& ctx);

}  // namespace skat
