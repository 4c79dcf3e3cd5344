// Pictures of the table window and its small windows: the score card, the
// end-of-hand picture, the skat pocket, the bidding panel's second row, the
// save and load dialog and the score table's close cross.
#pragma once

#include <QImage>

#include "layout.h"

namespace artgen {

QImage renderScoreCard();  // kScoreCardW x kScoreCardH
// kEndOfHandW x kEndOfHandH, with its title painted in (English or German).
QImage renderEndOfHand(const QString& title);
QImage renderPocket(const CardSetLayout& set);  // (3 + card width + 3) x kPocketH
QImage renderAcceptUpTo();                      // kAcceptUpToW x kAcceptUpToH
QImage renderSaveLoad();                        // kSaveLoadW x kSaveLoadH
QImage renderCloseCross();                      // kCrossSize square

}  // namespace artgen
