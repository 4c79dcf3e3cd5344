// Card backs (the top seat's backs and the narrow edge-on backs of the left
// and right seats) and the icons of the replay buttons.
#pragma once

#include <QImage>

namespace artgen {

enum class BackKind { Top, Left, Right };
QImage renderCardBack(BackKind kind, int w, int h);

enum class ReplayIcon { Forward, Back, Stop };
QImage renderReplayIcon(ReplayIcon icon, int w, int h);

}  // namespace artgen
