// The marker sheet "4.crd": for each card set the marker of the seat that
// answers (an ear) and of the seat that names the bids (a speech bubble).
#pragma once

#include <QImage>

namespace artgen {

QImage renderMarker(bool listener, int w, int h);
QImage renderMarkerSheet();

}  // namespace artgen
