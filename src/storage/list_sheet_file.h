// The rows of the tournament list of a kept series ("series_list.txt" beside
// "series.skt"), so that a series continued at the next start shows its list
// from the first deal. A line of text for each row:
//
//   skat tournament list 1
//   number dealer sitOut declarer trumpSuit gameFlags value won points1..points4 kontraFactor
//
// The hand record of the series stays as older copies of the program read
// it; a series kept without this file continues with the list's running
// scores and the rows of the deals still to come.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/list_scoring.h"
#include "storage/safe_write.h"

namespace skat {

inline constexpr const char* kKeptListFile = "series_list.txt";

std::string listSheetText(const std::vector<ListDeal>& rows);

// The rows of the text; nothing when the text is not a list (the whole list
// is dropped then: a list with a row missing would add up wrong).
std::vector<ListDeal> parseListSheet(const std::string& text);

// Reads the file at `path`; nothing when it is missing or damaged.
std::vector<ListDeal> readListSheetFile(const std::string& path);

std::optional<WriteFailure> writeListSheetFile(const std::string& path, const std::vector<ListDeal>& rows);

}  // namespace skat
