// Names of ranks and suits for messages, the score lines and tool tips, in
// the current language and card design.
#pragma once

#include <string>

#include "rules/game_state.h"

namespace skat {

// "7", "8", "9", "10", then Jack/Queen/King/Ace (Bauer/Dame/König/Daus in
// German). Natural ranks; any rank above 14 (a jack in trump order) is a jack.
std::string rankName(const GameState& state, int rank);

// True when the suits are named Schellen, Herz, Grün, Eichel (German mode
// with the traditional German faces, which show bells, hearts, leaves and
// acorns) rather than Karo, Herz, Pik, Kreuz (German mode with the French or
// the four-colour modern German faces, which show the French suits).
bool germanSuitNames(const GameState& state);

// The one name of a suit (1..4) in messages, the bid line and card names.
// English: diamonds, hearts, spades, clubs. German: as the card faces show
// the suits, Karo, Herz, Pik, Kreuz or Schellen, Herz, Grün, Eichel.
std::string suitName(const GameState& state, int suit);

// A suit's name as a caption of its own (the declaration dialog's game
// choices): English capitalised as the faces show the suits, Diamonds ..
// Clubs or, with the traditional German faces, Bells, Hearts, Leaves, Acorns;
// German the same as suitName.
std::string suitCaption(const GameState& state, int suit);

// A card's full name by its natural card number (1..32), as a person says
// it: "Ace of hearts", "Jack of clubs" in English; in German the suit's name
// joined to the rank's as the card faces have them: "Herz-Ass", "Kreuz-Bube"
// with French suits, "Herz-Daus", "Eichel-Unter" with German ones. Empty for
// a number outside the deck.
std::string cardName(const GameState& state, int card);

}  // namespace skat
