// The one way a file of the player's is written: the new bytes go to a
// temporary file in the same folder, which is flushed to the disk and then
// renamed over the old file; the folder is flushed too. When any step fails
// the old file stays as it was and the temporary file is removed, so a full
// disk, a read-only folder or a crash in the middle of a write never leaves a
// cut or empty file behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skat {

// What went wrong, for the message to the player.
struct WriteFailure {
  int number = 0;  // errno of the failed step
  int step = 0;    // 1 creating the temporary file, 2 writing it, 3 putting it in place
};

// Replaces (or creates) the file at `path` with `bytes`.
std::optional<WriteFailure> writeFileSafely(const std::string& path, std::string_view bytes);

// Adds `bytes` to the end of the file at `path` (created when missing) by
// writing the old contents and the new bytes to a temporary file that takes
// the old file's place. The old contents are read up to `maxOldBytes`; a
// longer file keeps only its last `maxOldBytes` bytes.
std::optional<WriteFailure> appendFileSafely(const std::string& path, std::string_view bytes, std::size_t maxOldBytes);

// True when the failure means the disk is full (or the file is over the
// size the system allows).
bool isNoSpace(const WriteFailure& failure);

// True when the failure means the folder or file may not be written.
bool isNoPermission(const WriteFailure& failure);

}  // namespace skat
