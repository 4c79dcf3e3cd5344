// Kontra and Re after the declaration, and the value of the declared game.
#pragma once

#include "driver/driver_context.h"
#include "rules/kontra_click.h"

namespace skat {

// 1, 2 after Kontra, 4 after Re.
int kontraFactor(const GameState& state);

// The computer defenders' Kontra, the human's Re offer, the computer
// declarer's Re, and the closing of the offers.
void runKontraAndRe(Driver& driver);

// The game type code (1..9) of the declared game.
int declaredGameType(const GameState& state);

// Stores declaredValue, declaredValueNext, declaredValueSecond and
// overbidValue for the declared game (without the Kontra factor for suit
// games and Grand; a Null game's three values include it).
void computeDeclaredValue(GameState& state);

}  // namespace skat
