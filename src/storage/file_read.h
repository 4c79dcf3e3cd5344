// The one way a file that a player or a user can name is read: only a
// regular file is opened (a pipe, a device or a folder never blocks the
// program or feeds it without end), and never more than a fixed number of
// bytes is taken from it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace skat {

// The first `limit` bytes of the regular file at `path` (all of a shorter
// file); nullopt when it is missing, not a regular file or cannot be read.
// A caller that refuses longer files asks for one byte more than it accepts.
std::optional<std::string> readFileStart(const std::string& path, std::size_t limit);

// The first line of the regular file at `path`, without its line end, read
// from at most its first `limit` bytes.
std::optional<std::string> readFirstLine(const std::string& path, std::size_t limit);

}  // namespace skat
