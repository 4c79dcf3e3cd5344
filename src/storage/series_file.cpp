/*
 * Keeps, reads back and removes an unfinished series as a group of files in one folder. Each side
 * file's path is derived from the path of the series file, so callers pass that one path
 * everywhere. Writes go through writeFileSafely, while removals ignore errors because a file that
 * is already gone is the wanted result.
 */
#include "storage/series_file.h"

#include <filesystem>
#include <sstream>

#include <system_error>
#include "storage/file_read.h"

#include "storage/list_sheet_file.h"

namespace skat {

KeptSeriesRead readKeptSeries(const std::string& path) {
  KeptSeriesRead read;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return read;
  const std::optional<HandRecordBytes> bytes = readHandRecordFile(path);
  if (!bytes) {
    read.problem = "it cannot be read or is not a hand record";
    return read;
  }
  // The validator returns the reason for refusing the record, or nothing when it is sound; the
  // record is handed out only after this check, so record and problem are never both set.
  if (auto problem = validateHandRecord(decodeHandRecord(*bytes))) {
    read.problem = std::move(*problem);
    return read;
  }
  read.record = bytes;
  return read;
}

std::optional<WriteFailure> writeKeptSeries(const std::string& path, const HandRecordBytes& record) {
  std::string bytes(record.begin(), record.end());
  bytes += "\r\n";
  return writeFileSafely(path, bytes);
}

namespace {

// Far above any Bock rounds a series can owe, and above every mark.
constexpr long kLargestBockValue = 1L << 24;
constexpr std::size_t kLongestBockFile = 256;

std::string keptBockPath(const std::string& seriesPath) {
  return std::filesystem::path(seriesPath).replace_filename(kKeptBockFile).string();
}

}  // namespace

void removeKeptSeries(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  std::filesystem::remove(keptBockPath(path), ignored);
  removeKeptList(path);
}

void removeKeptList(const std::string& seriesPath) {
  std::error_code ignored;
  std::filesystem::remove(keptListPath(seriesPath), ignored);
}

std::string keptListPath(const std::string& seriesPath) {
  return (std::filesystem::path(seriesPath).parent_path() / kKeptListFile).string();
}

KeptBock readKeptBock(const std::string& seriesPath) {
  const std::optional<std::string> text = readFileStart(keptBockPath(seriesPath), kLongestBockFile);
  if (!text) return {};
  std::istringstream in(*text);
  KeptBock bock;
  std::string name;
  long value = 0;
  // Pairs may come in either order, a repeated name takes its last value, and an unknown name is
  // skipped together with its number.
  while (in >> name >> value) {
    if (value < 0 || value > kLargestBockValue) return {};
    if (name == "bock-deals") bock.deals = static_cast<int>(value);
    if (name == "bock-marks") bock.marks = static_cast<unsigned>(value);
  }
  // The loop also stops at a value that is not a number. Only the end of the text counts as a
  // proper finish, so "bock-deals x" followed by more text gives nothing owed.
  if (!in.eof()) return {};
  return bock;
}

std::optional<WriteFailure> writeKeptBock(const std::string& seriesPath, const KeptBock& bock) {
  const std::string path = keptBockPath(seriesPath);
  // A missing file reads back as this same empty value, so removing it also clears what an earlier
  // deal had stored.
  if (bock == KeptBock{}) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return std::nullopt;
  }
  return writeFileSafely(
      path, "bock-deals " + std::to_string(bock.deals) + "\nbock-marks " + std::to_string(bock.marks) + "\n");
}

}  // namespace skat
