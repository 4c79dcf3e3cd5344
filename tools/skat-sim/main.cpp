// skat-sim: plays Skat deals on the command line with every seat played by
// the computer, and reports what happened.
//
//   skat-sim --deals N [--seed S] [--players 3|4] [--settings FILE] [--log FILE]
//   skat-sim --hand FILE [--seed S] [--players 3|4] [--settings FILE] [--log FILE]
//   skat-sim --help
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "driver/game_loop.h"
#include "driver/game_record.h"
#include "driver/headless_table.h"
#include "driver/load_hand.h"
#include "driver/record_log.h"
#include "driver/self_play.h"
#include "duplicate_match.h"
#include "rules/processor_check.h"
#include "search/expert_players.h"
#include "sim_options.h"
#include "sim_summary.h"
#include "storage/data_folder.h"

// Exit codes: 0 for a finished run or the help text, 1 for a failure, 2 for bad options or a log
// that cannot be opened.
int main(int argc, char** argv) {
  // Checked before anything else, so that an unsuitable processor gets a message before any search
  // code runs.
  if (const auto missing = skat::missingProcessorFeature()) {
    std::cerr << "skat-sim: " << *missing << "\n";
    return 1;
  }
  skat::SimOptions options;
  skat::GameState state;
  if (const auto problem = skat::parseSimOptions(argc, argv, options, state)) {
    std::cerr << "skat-sim: " << *problem << "\n" << skat::kSimUsage;
    return 2;
  }
  if (options.help) {
    std::cout << skat::kSimUsage;
    return 0;
  }

  // Duplicate mode returns from here, before the log and the saved hand are looked at; progress
  // goes to stderr, leaving stdout to the result.
  if (options.duplicateDeals != 0) {
    const auto start = std::chrono::steady_clock::now();
    try {
      const skat::DuplicateResult result = skat::playDuplicateMatch(
          state, options.duplicateDeals, options.seed, options.search, skat::currentProgramFolder(), std::cerr);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      skat::printDuplicateResult(std::cout, result, seconds);
    } catch (const std::exception& e) {
      std::cerr << "skat-sim: " << e.what() << "\n";
      return 1;
    }
    return 0;
  }

  skat::RecordLog log;
  // Opened before play, so a bad path shows up before time is spent. Without a path the log stays
  // unopened.
  if (!options.logPath.empty() && !log.open(options.logPath)) {
    std::cerr << "skat-sim: cannot write the log " << log.failure() << "\n";
    return 2;
  }

  skat::HeadlessTable table;
  skat::DeterministicRandom random(options.seed);
  skat::DriverOptions driverOptions;
  driverOptions.computerPlaysSeat4 = true;
  driverOptions.programFolder = skat::currentProgramFolder();

  if (!options.handPath.empty()) {
    const auto bytes = skat::readHandRecordFile(options.handPath);
    if (!bytes) {
      std::cerr << "skat-sim: cannot read the saved hand " << options.handPath << "\n";
      return 1;
    }
    // Must precede the header line and the recorder, which work from the state it fills.
    if (const auto problem = skat::applyHandRecord(state, *bytes)) {
      std::cerr << "skat-sim: the saved hand " << options.handPath << " is damaged: " << *problem << "\n";
      return 1;
    }
    driverOptions.startWithRestoredHand = true;
    // A saved hand is one deal, whatever number was asked for.
    options.deals = 1;
  }

  skat::RecordSignature signature;
  // Record lines pass through here, so the signature covers the same lines with or without a log
  // file.
  auto writeLine = [&](const std::string& line) {
    signature.add(line);
    log.writeLine(line);
  };
  // Written before the recorder exists, so the header is the first line, and it counts in the
  // signature.
  writeLine(skat::recordHeaderLine(options.seed, state));

  skat::SimSummary summary(state);
  skat::GameRecorder recorder(state, writeLine);
  // A log that cannot be written ends the play at once.
  table.onKeepPlaying = [&] { return !log.failed() && recorder.deals() < options.deals; };
  // No one is there to click, so questions get Yes and the rest Ok.
  table.onMessageBox = [&](const std::string& title, const std::string& text, skat::GameDialogs::Buttons buttons) {
    if (title == "Nobody's Perfect") std::cerr << "skat-sim: " << text << "\n";
    return buttons == skat::GameDialogs::Buttons::YesNo ? skat::GameDialogs::Answer::Yes
                                                        : skat::GameDialogs::Answer::Ok;
  };

  skat::Driver driver{state, table, random, {}, driverOptions, {}};
  driver.events.add(recorder);
  driver.events.add(summary);
  // Declared outside the if because the driver keeps a pointer into it that must stay valid
  // through runGame.
  std::optional<skat::ExpertPlayers> expert;
  if (options.anyExpert) {
    expert.emplace(options.strengths, options.search);
    driver.expert = &*expert;
  }
  const auto start = std::chrono::steady_clock::now();
  const int result = skat::runGame(driver);
  // Comes before the close and the signature, so that any line still written here reaches both.
  recorder.finish();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Looked at before the game result, since a failed log also ends the play early and is then the
  // real cause.
  if (!log.close()) {
    std::cerr << "skat-sim: the log could not be written: " << log.failure() << "\n";
    return 1;
  }
  if (result != 0) return 1;

  summary.print(std::cout, seconds);
  if (expert) {
    // Times are held in seconds: 0.5 s over 10 decisions prints as an average of 50 ms; no
    // decisions prints 0.
    auto show = [](const char* what, const skat::ExpertPlayers::Timing& t) {
      std::cout << "expert " << what << " decisions " << t.count << " average "
                << (t.count == 0 ? 0.0 : 1000.0 * t.seconds / t.count) << " ms longest " << 1000.0 * t.longest
                << " ms\n";
    };
    show("card", expert->cardTiming());
    show("bid", expert->bidTiming());
    show("declaration", expert->declareTiming());
  }
  std::cout << "signature " << signature.hex() << "\n";
  return 0;
}
