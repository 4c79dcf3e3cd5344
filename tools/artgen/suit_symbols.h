// The suit symbols of the three card designs: French shapes for the English/
// French and the four-colour Modern German cards, acorns, leaves, hearts and
// bells for the Traditional German cards.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

#include "layout.h"

namespace artgen {

// Suit 1 diamonds (bells), 2 hearts, 3 spades (leaves), 4 clubs (acorns).
// Draws the symbol centred on `centre`, `size` pixels (of the painter's
// current units) high, upside down when asked.
void drawSuit(QPainter& p, Design design, int suit, QPointF centre, double size, bool upsideDown = false);

// The colour of the suit's corner indices.
QColor suitColour(Design design, int suit);

// A picture of just one suit symbol on the transparent grey, `side` pixels square.
QImage suitSymbolImage(Design design, int suit, int side);

}  // namespace artgen
