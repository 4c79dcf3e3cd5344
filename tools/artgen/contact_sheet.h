// A picture for people to look at: one card set of each design and every
// table texture, not used by the program.
#pragma once

#include <QImage>

namespace artgen {

QImage renderContactSheet();

}  // namespace artgen
