// An independent referee for the simulator's game records: it works the
// rules out again from the cards in each record (who may play what, who wins
// each trick, how many card points there are) and reports every deal that
// does not add up.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace skat {

struct RecordCheck {
  int deals = 0;
  std::vector<std::string> problems;
};

// Reads a header line and one deal per line.
RecordCheck checkRecords(std::istream& in);

}  // namespace skat
