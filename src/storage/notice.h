// A message for the player that a core routine cannot show itself: the
// caller puts it in a message box with the given icon and title.
#pragma once

#include <string>

namespace skat {

enum class NoticeIcon { None, Information, Warning, Error, Question };

struct Notice {
  NoticeIcon icon = NoticeIcon::None;
  std::string title;
  std::string text;
};

}  // namespace skat
