// Between the bidding and the first trick: the human declarer's choice of
// Hand or skat, the two cards laid away, and the declaration dialog; the
// computer declarer's choices; then Kontra, the declared value and the
// table set for the first trick.
#pragma once

#include "driver/driver_context.h"

namespace skat {

// From the winning bid to the first card: ends with the hands in the coding
// of the game, the skat holding the two laid-away cards, and the declared
// value stored.
void declareGame(Driver& driver);

// The table menu's "Recall Skat Cards": puts the human's dealt hand and the
// skat back as they were dealt and asks the driver to start the exchange again.
void recallSkatCards(GameState& state);

}  // namespace skat
