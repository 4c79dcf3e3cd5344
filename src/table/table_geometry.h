// The table's places in design twips (a 640 x 480 screen at 15 twips per
// pixel) and their pixel positions on the real screen. Plain arithmetic over
// LayoutScale, so the layout is tested without pixels.
#pragma once

#include <QPoint>
#include <QRect>

#include "ui/layout_scale.h"

namespace skat::table {

struct DesignPoint {
  int x;
  int y;
};
using ui::DesignRect;

// The table window's design size.
inline constexpr int kDesignWidth = 12945;
inline constexpr int kDesignHeight = 8325;

// Where the card of seat 1 (left), 2 (top), 3 (right), 4 (the human) lands
// in a trick; index 0 unused.
inline constexpr DesignPoint kTrickPlace[5] = {{0, 0}, {3090, 2370}, {4185, 1500}, {5280, 2370}, {4185, 3240}};
// The human's hand: slot i at (900 i - 500, 5650), moved up by layoutShift.
inline constexpr int kHandStep = 900;
inline constexpr int kHandOffset = -500;
inline constexpr int kHandTop = 5650;
// The skat cards face up, and the skat pocket (the slot's top left corner);
// both move up by twice layoutShift.
inline constexpr DesignPoint kSkatCard[3] = {{0, 0}, {4200, 3900}, {5200, 3900}};
inline constexpr DesignPoint kPocket = {6500, 3000};
// The seats' message labels (seats 1..4): seat 1 starts at its place, 2 and
// 4 are centred on it, 3 ends 3000 twips right of it; the human's moves up
// by 1.5 layoutShift.
inline constexpr DesignPoint kMessageLabelPlace[5] = {{0, 0}, {0, 1515}, {5655, 0}, {9420, 1515}, {4610, 5160}};
// The score board's rows (names, scores, card points, tricks) at the top
// right, and the bid line at the top left.
inline constexpr DesignPoint kScoreBoardPlace = {6600, 0};
inline constexpr int kScoreRowTop[4] = {0, 245, 480, 715};
inline constexpr int kScoreRowHeight = 225;
inline constexpr DesignPoint kBidLinePlace = {100, 0};
// The right edge of the design's 640 pixels, where the right seat's name ends.
inline constexpr int kDesignRightEdge = 9600;
// The seats' red bid panels of the bids review: left, top, right, the human.
inline constexpr DesignRect kBidPanelPlace[5] = {
    {0, 0, 0, 0}, {240, 1680, 1970, 1860}, {3870, 300, 1970, 1860}, {7440, 1680, 1970, 1860}, {3870, 4680, 1970, 1860}};
// The seats' name labels (seats 1..3).
inline constexpr DesignPoint kNameLabelPlace[4] = {{0, 0}, {120, 1950}, {4575, 0}, {9375, 1950}};
// Key letters Y and Z under the skat cards (up by layoutShift).
inline constexpr DesignPoint kSkatKeyLabel[3] = {{0, 0}, {4540, 5015}, {5540, 5015}};
// Lefts of the key names F1..F10 under the hand.
inline constexpr int kFKeyLeft[10] = {720, 1635, 2535, 3435, 4320, 5235, 6120, 7035, 7935, 8820};
// The Kontra button, and the Options button in its place when no Kontra is
// offered.
inline constexpr DesignRect kTableButtonPlace = {8280, 1080, 975, 375};

// Screen pixel positions.
QPoint trickPlace(const ui::LayoutScale& layout, int seat);
QPoint handPlace(const ui::LayoutScale& layout, int slot);
QPoint skatCardPlace(const ui::LayoutScale& layout, int slot);
QPoint pocketPlace(const ui::LayoutScale& layout);
// Place a (0, 1, 2 ...) of a computer seat's open hand.
QPoint openHandPlace(const ui::LayoutScale& layout, int seat, int place);
// The score board's left edge: on a portrait screen it shrinks with the font
// scale.
int scoreBoardLeft(const ui::LayoutScale& layout);
// A score row's height: it scales with the screen's height, or on a portrait
// screen with its width (the labels never get lower than their font's line).
int scoreRowHeight(const ui::LayoutScale& layout);
// Place a of a computer seat's open hand as it shows on a table `room`
// describes: the top seat's cards lowered by `topDrop`, the right seat's
// line kept inside the table, its last place included, and started below
// the Options and Kontra buttons.
struct OpenHandRoom {
  int topDrop;     // pixels
  QSize card;      // the card pictures' size
  int tableWidth;  // the surface's width; 0 before it shows
  QRect buttons;   // where the Options and Kontra buttons stand
};
QPoint openHandPlaceOnTable(const ui::LayoutScale& layout, int seat, int place, const OpenHandRoom& room);
// How far the top seat's cards (its fan and its open hand) stand lower so
// that they stay clear of its name above them, a line `nameHeight` high.
int topSeatDrop(const ui::LayoutScale& layout, int nameHeight);
// The top of the key names F1..F10: just under the human's cards; where the
// table ends too soon for that, just above them, so that they never cover a
// card.
int keyLabelTop(const ui::LayoutScale& layout, int cardHeight, int labelHeight, int tableHeight);
// The Kontra and Options buttons, never smaller than 40 x 18 pixels.
QRect tableButtonRect(const ui::LayoutScale& layout);
// Where a bidding marker of the given size stands for a seat (1..4), kept
// inside a table of size `table`: below the computer seats' fans of backs
// (the side seats' backs `sideBackHeight` high, the top seat's
// `topBackHeight`); the human's below the bidding panel, which stands on the
// human's trick place, left of that place.
QPoint biddingMarkerPlace(const ui::LayoutScale& layout, int seat, QSize marker, QSize table, int sideBackHeight,
                          int topBackHeight);
// Place i (0..9) of a seat's fan of backs: 1 left, 2 top, 3 right.
QPoint fanPlace(const ui::LayoutScale& layout, int seat, int place);
// The first visible place of a fan showing `shown` backs, centred in ten.
int firstFanPlace(int shown);

}  // namespace skat::table
