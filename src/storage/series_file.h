// A series that the program ended in the middle of, kept in the data folder
// as one hand record ("series.skt": the hand as dealt, the running scores and
// their history, the deal counter, then CR LF) so that the next start can
// offer to continue it. A finished series is never kept.
#pragma once

#include <optional>
#include <string>

#include "storage/hand_record.h"
#include "storage/safe_write.h"

namespace skat {

inline constexpr const char* kKeptSeriesFile = "series.skt";

struct KeptSeriesRead {
  std::optional<HandRecordBytes> record;  // a sound record to continue with
  std::optional<std::string> problem;     // the file is there but cannot be used: why
};

// Reads the kept series at `path`; neither a record nor a problem when there
// is no file.
KeptSeriesRead readKeptSeries(const std::string& path);

// Keeps the record at `path`, through a temporary file.
std::optional<WriteFailure> writeKeptSeries(const std::string& path, const HandRecordBytes& record);

// Forgets the kept series, its Bock rounds and its tournament list (nothing
// happens when there is none).
void removeKeptSeries(const std::string& path);

// The Bock rounds owed by a kept series, in a file of their own beside it
// ("series_bock.txt": "bock-deals N" and "bock-marks M", the score history's
// Bock marks), so that the series file stays as older copies read it. No
// file, or a damaged one, reads as nothing owed.
inline constexpr const char* kKeptBockFile = "series_bock.txt";
struct KeptBock {
  int deals = 0;
  unsigned marks = 0;
  friend bool operator==(const KeptBock&, const KeptBock&) = default;
};
KeptBock readKeptBock(const std::string& seriesPath);
// Writes the file beside the series at `seriesPath`, or removes it when
// nothing is owed or marked.
std::optional<WriteFailure> writeKeptBock(const std::string& seriesPath, const KeptBock& bock);

// The tournament list kept beside the series at `seriesPath` (see
// storage/list_sheet_file.h).
std::string keptListPath(const std::string& seriesPath);
void removeKeptList(const std::string& seriesPath);

}  // namespace skat
