// The main menu's picture "BACKGRND.BMP", the splash picture and the
// program icon.
#pragma once

#include <QImage>

namespace artgen {

QImage renderMenuBackground();  // kMenuPictureW x kMenuPictureH
QImage renderSplash();          // kSplashW x kSplashH
QImage renderIcon();            // kIconSize square, with transparency

}  // namespace artgen
