// The framed, double-headed court figures: jack (Unter), queen (Ober), king.
#pragma once

#include <QPainter>

#include "layout.h"

namespace artgen {

// Draws the figure of `rank` (11 jack/Unter, 12 queen/Ober, 13 king) of `suit`
// into the painter's card of 100 x `cardH` units.
void drawCourt(QPainter& p, Design design, int rank, int suit, double cardH);

}  // namespace artgen
