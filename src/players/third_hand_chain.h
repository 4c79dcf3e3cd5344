// The last card of a trick in suit games and Grand. Branch A when the
// partner's card holds the trick, branch B otherwise (always for the
// declarer).
#pragma once

#include "players/play_context.h"

namespace skat {

int thirdHandChain(const PlayContext& ctx);

}  // namespace skat
