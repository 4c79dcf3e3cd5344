#include "driver/hand_saving.h"

#include "rules/text_ids.h"
#include "storage/data_folder.h"
#include "storage/hand_record.h"
#include "storage/write_reason.h"

namespace skat {

std::string savedGamesFolder(const DriverOptions& options) {
  return withTrailingSlash(options.dataFolder) + kSavedGamesFolder + "/";
}

std::optional<Notice> saveHandToNamedFile(const GameState& state, const std::string& folder, const std::string& name) {
  if (trimmedName(name).empty()) return std::nullopt;
  const HandRecordBytes bytes = encodeHandRecord(recordOfCurrentHand(state));
  // Without a data folder (autoplay) the folder is not absolute: nothing is
  // written into the folder the program was started from.
  if (!isValidSavedGameName(name) || folder.empty() || folder.front() != '/')
    return Notice{NoticeIcon::Warning, "them's the breaks", "There was a problem saving this game"};
  // The hand is written through a temporary file: a failure leaves a hand
  // saved earlier under the same name as it was, and says why.
  WriteFailure failure;
  if (!writeHandRecordFile(withTrailingSlash(folder) + trimmedName(name), bytes, &failure))
    return Notice{NoticeIcon::Warning, "them's the breaks",
                  inLanguage(state.language, "There was a problem saving this game",
                             "Dieses Spiel konnte nicht gespeichert werden") +
                      ":  " + writeFailureReason(failure, state.language) + "."};
  return Notice{NoticeIcon::Information, "some might call this cheating....", state.text(kTextHandSaved)};
}

void saveTemporaryHand(Driver& driver) {
  if (driver.options.dataFolder.empty()) return;  // autoplay and the simulator keep no files
  const HandRecordBytes bytes = encodeHandRecord(recordOfCurrentHand(driver.state));
  writeHandRecordFile(savedGamesFolder(driver.options) + kTemporaryHandName, bytes);
}

void keepHandForReplay(GameState& state) {
  const HandRecordBytes bytes = encodeHandRecord(recordOfCurrentHand(state));
  state.replayRecord.assign(bytes.begin(), bytes.end());
}

}  // namespace skat
