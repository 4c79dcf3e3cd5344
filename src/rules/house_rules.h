// The club options beyond the settings line: scoring by the tournament list,
// Ramsch when every seat passes, and Bock rounds. All are off by default, and
// with all of them off the game is played and scored as without them. They
// are kept in "house_rules.txt" beside the settings file (see
// storage/house_rules_file.h), so that the settings line stays as older
// copies of the program read it.
#pragma once

namespace skat {

// The events after which Bock rounds follow (bits of HouseRules::bockEvents).
inline constexpr int kBockKontraRe = 1;   // a game lost with Kontra, or won after Re
inline constexpr int kBockSixtyAll = 2;   // a game that ends 60 to 60
inline constexpr int kBockHundred = 4;    // a game worth 100 or more
inline constexpr int kBockSchneider = 8;  // a game won or lost Schneider or Schwarz
inline constexpr int kBockAllEvents = kBockKontraRe | kBockSixtyAll | kBockHundred | kBockSchneider;
inline constexpr int kBockEventCount = 4;

struct HouseRules {
  // The series is one tournament list (36 deals at three players, 48 at
  // four) scored as clubs and tournaments score it.
  bool tournamentList = false;

  // A deal every seat passes is played as a Ramsch instead of thrown in.
  bool ramsch = false;
  bool ramschJungfrau = true;     // a seat that takes no trick doubles the loser's score
  bool ramschDurchmarsch = true;  // a seat that takes every trick wins 120
  bool schieberamsch = false;     // each seat in turn may take the skat and pass two cards on

  // Bock rounds: after an event the next round counts double.
  bool bock = false;
  int bockEvents = kBockAllEvents;
  bool ramschAfterBock = false;  // a round of Ramsch follows each Bock round

  // The tournament list is scored by the international rules alone: while
  // it is on, a deal every seat passes is thrown in and no Bock round is
  // played, whatever the other options say.
  bool ramschInForce() const { return ramsch && !tournamentList; }
  bool bockInForce() const { return bock && !tournamentList; }

  friend bool operator==(const HouseRules&, const HouseRules&) = default;
};

}  // namespace skat
