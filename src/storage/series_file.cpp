#include "storage/series_file.h"

#include <filesystem>
#include <system_error>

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

void removeKeptSeries(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  removeKeptList(path);
}

void removeKeptList(const std::string& seriesPath) {
  std::error_code ignored;
  std::filesystem::remove(keptListPath(seriesPath), ignored);
}

std::string keptListPath(const std::string& seriesPath) {
  return (std::filesystem::path(seriesPath).parent_path() / kKeptListFile).string();
}

}  // namespace skat
