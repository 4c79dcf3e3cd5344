// One card face: paper, corner indices, pips, aces and court cards.
#pragma once

#include <QImage>
#include <QString>

#include "layout.h"

namespace artgen {

// The face of the card (natural rank 7..14, suit 1..4) at w x h pixels, on
// the transparent grey outside its rounded corners.
QImage renderCardFace(Design design, int rank, int suit, int w, int h);

// The corner letters: "J", "Q", "K", "A"; "B", "D", "K", "A"; "U", "O", "K", "A".
QString rankIndex(Design design, int rank);

}  // namespace artgen
