// The computer players' strength while the program runs: the Expert players
// the driver asks, and a new choice from the Bidding Rules dialog, which
// takes effect when the next hands are dealt (never in the middle of a hand,
// where a Standard player would lack what it noted earlier in the hand).
//
// program_main makes it from "strength.txt", gives it the driver's events
// (it listens for the deal) and attaches the driver's `expert` pointer;
// the option windows show chosen() in the dialog and pass the result to
// choose().
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "driver/game_events.h"
#include "rules/strength.h"

namespace skat {

class ExpertPlayers;

// Reads the strengths from "strength.txt" in the data folder. A damaged or
// unreadable file gives Standard seats, and `tell` gets the message for the
// player: which file, and that the computer players play Standard until a
// strength is chosen again.
// The message is put into words when `tell` calls it, in the language of
// that moment.
SeatStrengths readComputerStrengths(const std::string& dataFolder,
                                    const std::function<void(const std::function<QString()>&)>& tell);

class ComputerStrengths : public GameEvents {
 public:
  explicit ComputerStrengths(const SeatStrengths& strengths);
  ~ComputerStrengths() override;

  // Points the driver's Expert players at this table's (null while every
  // seat plays Standard) now and after every change.
  void attach(ExpertPlayers*& driverExpert);

  // The latest choice, in force or waiting for the next deal.
  const SeatStrengths& chosen() const { return chosen_; }
  // The strengths in force.
  const SeatStrengths& current() const { return current_; }
  // Takes effect at the next deal.
  void choose(const SeatStrengths& strengths) { chosen_ = strengths; }

  // New hands are dealt: a waiting choice takes effect.
  void dealt() override;

 private:
  void apply();

  SeatStrengths current_;
  SeatStrengths chosen_;
  std::unique_ptr<ExpertPlayers> expert_;
  ExpertPlayers** driverExpert_ = nullptr;
};

}  // namespace skat
