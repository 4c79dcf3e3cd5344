// Why a file of the player's could not be written, in words for the player:
// a full disk and a folder that may not be written are named as such; any
// other failure by its error number and the system's description.
#pragma once

#include <string>

#include "storage/safe_write.h"

namespace skat {

// The reason as the end of a sentence, in English (language 0) or German
// (language 1), for example "there is no space left on the disk".
std::string writeFailureReason(const WriteFailure& failure, int language);

// English or German, by the settings' language.
inline std::string inLanguage(int language, const std::string& english, const std::string& german) {
  return language == 1 ? german : english;
}

}  // namespace skat
