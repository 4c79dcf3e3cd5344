// Leads once trumps have been drawn: the declarer after two trump leads and
// every lead of a defender, in suit games and Grand.
#pragma once

#include "players/play_context.h"

namespace skat {

int generalLeadChain(const PlayContext& ctx);

}  // namespace skat
