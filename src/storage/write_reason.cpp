/*
 * Builds the sentence end by testing for a full disk first, then for missing permission; any
 * remaining failure shows its number with strerror's text, which does not follow `language`.
 */
#include "storage/write_reason.h"

#include <cstring>

namespace skat {

std::string writeFailureReason(const WriteFailure& failure, int language) {
  if (isNoSpace(failure))
    return inLanguage(language, "there is no space left on the disk", "auf dem Datenträger ist kein Platz mehr frei");
  if (isNoPermission(failure))
    return inLanguage(language, "the folder or the file may not be written",
                      "der Ordner oder die Datei darf nicht beschrieben werden");
  return inLanguage(language, "error ", "Fehler ") + std::to_string(failure.number) + " (" +
         std::strerror(failure.number) + ")";
}

}  // namespace skat
