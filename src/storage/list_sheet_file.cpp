/*
 * Saves a tournament list as a heading line followed by one line of numbers for each deal, and
 * loads it again. The writer and the parser share the field order, so a change to one needs the
 * same change in the other. Parsing gives back either every row or none: a wrong heading, a
 * malformed row or a value out of range empties the result.
 */
#include "storage/list_sheet_file.h"

#include <sstream>

#include "rules/scores.h"
#include "storage/file_read.h"

namespace skat {

namespace {

constexpr const char* kFirstLine = "skat tournament list 1";
// More rows than the longest list cannot be a list.
constexpr std::size_t kMaxRows = kListDealsFour;
constexpr std::size_t kMaxFileBytes = 16 * 1024;

bool seatOrNone(int seat) { return seat >= 0 && seat <= kSeats; }

}  // namespace

std::string listSheetText(const std::vector<ListDeal>& rows) {
  std::ostringstream out;
  out << kFirstLine << "\n";
  for (const ListDeal& r : rows) {
    out << r.number << ' ' << r.dealer << ' ' << r.sitOut << ' ' << r.declarer << ' ' << r.trumpSuit << ' '
        << r.gameFlags << ' ' << r.value << ' ' << (r.won ? 1 : 0);
    for (int seat = 1; seat <= kSeats; ++seat) out << ' ' << r.points[static_cast<std::size_t>(seat)];
    out << ' ' << r.kontraFactor << "\n";
  }
  return out.str();
}

std::vector<ListDeal> parseListSheet(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kFirstLine) return {};
  std::vector<ListDeal> rows;
  while (std::getline(in, line)) {
    // Blank lines are passed over and do not count towards the row limit.
    if (line.empty()) continue;
    std::istringstream fields(line);
    ListDeal r;
    int won = 0;
    fields >> r.number >> r.dealer >> r.sitOut >> r.declarer >> r.trumpSuit >> r.gameFlags >> r.value >> won;
    for (int seat = 1; seat <= kSeats; ++seat) fields >> r.points[static_cast<std::size_t>(seat)];
    fields >> r.kontraFactor;
    std::string rest;
    // The order matters: fail() reports a missing or non-numeric field first, and only then does
    // the extra read look for something left over, which also spoils the row.
    if (fields.fail() || (fields >> rest)) return {};
    // Deal numbers must rise from row to row, so 3 then 5 is accepted, while 3 then 3 or 5 then 3
    // is refused.
    const bool sound = r.number >= 1 && r.number <= kMaxDealCount && seatOrNone(r.dealer) && seatOrNone(r.sitOut) &&
                       seatOrNone(r.declarer) && r.trumpSuit >= 0 && r.trumpSuit <= kSuitsWithGrand && r.value >= 0 &&
                       r.value <= kScoreCap && (won == 0 || won == 1) &&
                       (r.kontraFactor == 1 || r.kontraFactor == 2 || r.kontraFactor == 4) &&
                       (rows.empty() || r.number > rows.back().number);
    if (!sound || rows.size() >= kMaxRows) return {};
    // Unlike the value of the game, a seat's points may be negative, down to -kScoreCap.
    for (int seat = 1; seat <= kSeats; ++seat)
      if (r.points[static_cast<std::size_t>(seat)] < -kScoreCap || r.points[static_cast<std::size_t>(seat)] > kScoreCap)
        return {};
    r.won = won == 1;
    rows.push_back(r);
  }
  return rows;
}

// A missing, unreadable or damaged file gives the same empty list as a sheet without rows, so the
// caller cannot tell them apart.
std::vector<ListDeal> readListSheetFile(const std::string& path) {
  const std::optional<std::string> text = readFileStart(path, kMaxFileBytes);
  return text ? parseListSheet(*text) : std::vector<ListDeal>{};
}

std::optional<WriteFailure> writeListSheetFile(const std::string& path, const std::vector<ListDeal>& rows) {
  return writeFileSafely(path, listSheetText(rows));
}

}  // namespace skat
