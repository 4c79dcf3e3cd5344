/*
 * Looks topics up by exact name in the fixed table and builds the folder path from which a
 * language's pages are loaded.
 */
#include "dialogs/help_topics.h"

namespace skat::dialogs {

const HelpTopic* findHelpTopic(std::string_view name) {
  for (const HelpTopic& topic : kHelpTopics) {
    if (topic.name == name) return &topic;
  }
  return nullptr;
}

std::string helpFolder(const std::string& programFolder, int language) {
  std::string folder = programFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + (language == 1 ? "help/de/" : "help/en/");
}

}  // namespace skat::dialogs
