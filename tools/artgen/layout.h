// The sheet places are shared with the program (src/ui/sheet_layout.h).
#pragma once

#include "ui/sheet_layout.h"

namespace artgen {
using namespace skat::sheets;
}  // namespace artgen
