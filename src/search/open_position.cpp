#include "search/open_position.h"

namespace skat {

CardMask OpenPosition::trickMask() const {
  CardMask mask = 0;
  for (int i = 0; i < trickCount; ++i) mask |= CardMask{1} << trick[static_cast<std::size_t>(i)];
  return mask;
}

}  // namespace skat
