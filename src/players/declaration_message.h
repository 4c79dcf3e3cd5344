// The scroll message with which a computer declarer announces its game.
#pragma once

#include <string>

#include "rules/game_state.h"

namespace skat {

// Text numbers of the announcements.
inline constexpr int kTextSuitGame = 16;  // after the suit's name
inline constexpr int kTextGrand = 17;
inline constexpr int kTextAfterPickup = 18;
inline constexpr int kTextWithSchneider = 19;
inline constexpr int kTextWithSchwarz = 20;
inline constexpr int kTextNull = 21;
inline constexpr int kTextNullOuvert = 22;
inline constexpr int kTextHand = 23;
inline constexpr int kTextSchneiderAnnounced = 24;
inline constexpr int kTextSchwarzAnnounced = 80;
inline constexpr int kTextSpitzeAnnounced = 90;

// The announcement of the game in trumpSuit and gameFlags: the suit's name
// and text 16, or text 17 for Grand, followed by text 23 for a Hand game or
// by text 18 and, with Schneider or Schwarz announced, text 19 or 20; text 21
// for Null and 22 for Null Ouvert, followed by text 23 when played Hand.
std::string declarationMessage(const GameState& state, int trumpSuit, int gameFlags);

}  // namespace skat
