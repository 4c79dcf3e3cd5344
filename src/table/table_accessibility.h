// What a screen reader finds on the table: every card that shows face up is
// an object named by the card ("Ace of hearts") and described by where it
// lies ("in your hand, playable", "in the trick, played by Bob"); the human's
// hand, the trick, the skat and an open hand are containers of their cards;
// each computer seat's fan of backs is one object ("Bob: 7 cards"); the
// score board is one object with its rows; the labels and buttons keep
// their own texts. Pressing a card of the hand (or of the skat while the
// human lays away) through the screen reader is its click.
#pragma once

#include <QString>

namespace skat::table {

// Where a card shows on the table.
enum class CardSpot {
  Hidden,    // not shown (or moving)
  Hand,      // the human's hand
  Trick,     // the trick in the middle
  Skat,      // the skat, face up
  OpenHand,  // a computer seat's hand laid open
  Other,     // elsewhere (a review)
};

struct CardShown {
  CardSpot spot = CardSpot::Hidden;
  int seat = 0;            // Trick: who played it; OpenHand: whose hand
  int order = 0;           // left to right in a hand, order of play in the trick
  bool playable = false;   // Hand: the human may play it now
  bool pressable = false;  // a click on it chooses it (hand, or skat while laying away)
};

// The containers and single objects the table adds for screen readers.
enum class TableItem {
  Hand,
  Trick,
  Skat,
  OpenHand,  // with a seat 1..3
  Fan,       // with a seat 1..3
  ScoreBoard,
};

// Installs, once for the program, what makes the table's cards and
// containers readable; the table window calls it when it is made.
void installTableAccessibility();

// The texts read out, in the program's language.
QString cardPlaceText(CardSpot spot, const QString& seatName, bool playable);
QString cardPlayedText(const QString& seatName, const QString& card, bool german);

}  // namespace skat::table
