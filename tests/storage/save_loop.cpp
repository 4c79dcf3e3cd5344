// The writer of the kill test: saves a hand, the settings and the
// strengths again and again, each time in the other of two versions, until
// it is killed; or checks that every file is whole, holding one of the two
// versions.
//
//   skat-save-loop write FOLDER   (FOLDER holds "scores.skt", "strength.txt"
//                                  and "saved games/friday")
//   skat-save-loop check FOLDER   exit 0 when every file is whole
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "driver/deal.h"
#include "driver/hand_saving.h"
#include "rules/random_source.h"
#include "storage/data_folder.h"
#include "storage/file_read.h"
#include "storage/hand_record.h"
#include "storage/settings_file.h"
#include "storage/strength_file.h"

namespace {

using namespace skat;

constexpr const char* kHandName = "friday";

struct Version {
  GameState state;
  HandRecordBytes hand{};
  SeatStrengths strengths{};
};

// Two versions that differ in every file.
Version version(int which) {
  Version v;
  DeterministicRandom random(static_cast<std::uint32_t>(which + 1));
  v.state.playerCount = 4;
  v.state.middlehandSeat = which == 0 ? 1 : 3;
  newDeal(v.state, random);
  v.state.cardSpeed = which == 0 ? 5 : 17;
  v.state.playerNames[1] = which == 0 ? "Anna" : "Berta";
  v.hand = encodeHandRecord(recordOfCurrentHand(v.state));
  v.strengths[1] = which == 0 ? Strength::Standard : Strength::Expert;
  v.strengths[3] = which == 0 ? Strength::Expert : Strength::Standard;
  return v;
}

std::string handPath(const std::string& folder) { return folder + kSavedGamesFolder + "/" + kHandName; }

int write(const std::string& folder) {
  const Version versions[2] = {version(0), version(1)};
  std::filesystem::create_directories(folder + kSavedGamesFolder);
  for (unsigned long round = 0;; ++round) {
    const Version& v = versions[round % 2];
    saveHandToNamedFile(v.state, folder + kSavedGamesFolder, kHandName);
    saveFile(folder + kSettingsFile, v.state, false);
    writeStrengthFile(folder + kStrengthFile, v.strengths);
    if (round == 0) std::cout << "ready" << std::endl;
  }
}

int check(const std::string& folder) {
  const Version versions[2] = {version(0), version(1)};
  int problems = 0;
  auto problem = [&](const std::string& what) {
    std::cerr << "skat-save-loop: " << what << "\n";
    ++problems;
  };

  const auto hand = readHandRecordFile(handPath(folder));
  if (!hand || (*hand != versions[0].hand && *hand != versions[1].hand))
    problem("the saved hand is not whole (" +
            std::to_string(readFileStart(handPath(folder), 1000).value_or("").size()) + " bytes)");
  const auto line = readSettingsLine(folder + kSettingsFile);
  if (!line || (*line != formatSettingsLine(versions[0].state) && *line != formatSettingsLine(versions[1].state)))
    problem("the settings file is not whole: " + line.value_or("(none)"));
  const StrengthRead strengths = readStrengthFile(folder + kStrengthFile);
  if (strengths.problem || (strengthLine(strengths.strengths) != strengthLine(versions[0].strengths) &&
                            strengthLine(strengths.strengths) != strengthLine(versions[1].strengths)))
    problem("the strength file is not whole");
  // A writer killed before its rename leaves its temporary file: hidden, so
  // that it never shows as a saved hand.
  for (const std::string& where : {folder, folder + kSavedGamesFolder})
    for (const auto& entry : std::filesystem::directory_iterator(where)) {
      const std::string name = entry.path().filename();
      if (name[0] == '.' || name == kSettingsFile || name == kStrengthFile || name == kSavedGamesFolder ||
          name == kHandName)
        continue;
      problem("a file that should not be there: " + entry.path().string());
    }
  return problems == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: skat-save-loop write|check FOLDER\n";
    return 2;
  }
  const std::string command = argv[1];
  const std::string folder = withTrailingSlash(argv[2]);
  if (command == "write") return write(folder);
  if (command == "check") return check(folder);
  std::cerr << "usage: skat-save-loop write|check FOLDER\n";
  return 2;
}
