// skat-record-check FILE: checks the game records written by skat-sim --log.
#include <fstream>
#include <iostream>

#include "record_check.h"

// Returns 2 for wrong usage or an unreadable file, 1 when there are problems or no deal was found,
// and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: skat-record-check FILE\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "skat-record-check: cannot read " << argv[1] << "\n";
    return 2;
  }
  const skat::RecordCheck check = skat::checkRecords(in);
  // Only the first 20 problems are printed; the summary still counts them all.
  for (std::size_t i = 0; i < check.problems.size() && i < 20; ++i) std::cerr << check.problems[i] << "\n";
  std::cout << check.deals << " deals checked, " << check.problems.size() << " problems\n";
  return check.problems.empty() && check.deals > 0 ? 0 : 1;
}
