// The declarer's leads while trumps are being drawn: the opening lead and
// its continuation in a suit game, and the first lead in Grand.
#pragma once

#include "players/play_context.h"

namespace skat {

// Opening lead of a suit game (no trump lead yet): a declarer with trumps
// always opens with a trump.
int openingLeadChain(const PlayContext& ctx);

// After one or two trump leads.
int continuationChain(const PlayContext& ctx);

// The side-suit leads of the continuation chain (its rules 7-11), also the
// opening lead of a declarer without trumps.
int declarerSideSuitLead(const PlayContext& ctx);

// The declarer's first lead in Grand. When no jack lead fits, it raises the
// trump-lead count to 5 (later leads use the general lead chain) and returns
// 0 so that the general lead chain chooses now.
int grandOpeningChain(PlayContext& ctx);

}  // namespace skat
