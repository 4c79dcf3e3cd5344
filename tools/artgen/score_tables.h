// The score tables "50.crd" .. "53.crd": the Skat game values by matadors,
// in English (50, 52) and German (51, 53), multipliers 2..5 (50, 51) or
// 3..6 (52, 53).
#pragma once

#include <QImage>

namespace artgen {

QImage renderScoreTable(bool german, int variant);

}  // namespace artgen
