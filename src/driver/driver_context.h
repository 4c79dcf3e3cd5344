// What every step of the game driver works with: the one game state, the
// windows, the random source, the event listeners, and the driver's own
// values that no window reads.
#pragma once

#include <array>
#include <string>

#include "driver/game_events.h"
#include "driver/game_windows.h"
#include "rules/game_state.h"
#include "rules/random_source.h"

namespace skat {

class ExpertPlayers;

// Wait points, where requests from the windows are served.
enum class WaitPoint {
  None = 0,
  AfterBidding = 1,
  SkatDiscard = 2,
  AfterComputerCard = 3,
  HumanCard = 4,
  AfterEndOfHand = 5,
  NewSeries = 6,
};

struct DriverOptions {
  // Seat 4 is played by the computer like the other seats (the simulator).
  bool computerPlaysSeat4 = false;
  // Started again after the screen was turned: continue with the temporary hand.
  bool resumeSwitch = false;
  // The hands are already in place (a saved hand applied before the start):
  // the first deal plays them instead of dealing.
  bool startWithRestoredHand = false;
  std::string programFolder;  // ends in "/"
  std::string dataFolder;     // ends in "/"
  std::string settingsPath;
  std::string supportEmail = "skat-support@brindle.example";
};

// How far the deal on the table has come, for keeping a series that the
// program ends in the middle of.
enum class DealStage {
  BeforeDeal,  // the last hand is over; the next one is not yet counted
  InPlay,      // dealt and counted, not yet scored
  Scored,      // the declarer's score is settled; the history is not yet moved on
  Over,        // the hand and its history are done
};

struct DriverState {
  int step = 0;  // the driver's step in progress, for error reports
  DealStage dealStage = DealStage::BeforeDeal;
  double pauseStart = 0.0;
  WaitPoint resumePoint = WaitPoint::None;
  WaitPoint abortPoint = WaitPoint::None;
  bool orientationDeclined = false;
  // The play of a hand.
  int turnSeat = 0;
  int trickPosition = 0;
  int chosenSlot = 0;
  // The human's laid-away cards, in the order chosen.
  std::array<int, 3> discardRank{};
  std::array<int, 3> discardSuit{};
};

struct Driver {
  GameState& state;
  WindowRoles ui;
  RandomSource& random;
  GameEventList events;
  DriverOptions options;
  DriverState progress;
  // The seats that play at Expert strength; none when null (every computer
  // seat plays Standard).
  ExpertPlayers* expert = nullptr;

  // Seat 4 decides through the windows (not the computer).
  bool humanAt(int seat) const { return seat == kHumanSeat && !options.computerPlaysSeat4; }
  // A computer seat that plays at Expert strength.
  bool expertAt(int seat) const;
};

// Ends the deal in progress: the main loop deals a new hand (abort), or
// starts the restored hand from its bidding (a hand was loaded).
struct DealInterrupted {
  bool handLoaded = false;
};

}  // namespace skat
