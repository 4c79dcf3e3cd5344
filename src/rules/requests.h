// What the windows pass to the game: the human's requests and clicked card,
// and the table's mode. The windows only set these; the driver serves them.
#pragma once

#include <cstdint>
#include <vector>

namespace skat {

// tableMode values.
inline constexpr int kModePlaying = 0;
inline constexpr int kModeSkatExchange = 1;
inline constexpr int kModeDealing = 2;
inline constexpr int kModeReviewMenuOpen = 3;
inline constexpr int kModeReviewAgain = 4;
inline constexpr int kModeStartUp = 5;
inline constexpr int kModeTableReview = 6;

struct Requests {
  int clickedCard = 0;  // card number the human clicked or dropped, 0 = none
  bool cardInputLocked = false;
  bool loadRequested = false;      // Load Game or Replay This Hand
  bool abortRequested = false;     // Abort Hand
  bool mainMenuRequested = false;  // Return to main menu
  int tableMode = kModeStartUp;
  // Set by the table menu's "Recall Skat Cards" after it has put the dealt
  // hand and skat back; the driver starts the human's exchange again.
  bool recallSkat = false;
  // Set when a request closed the declaration dialog; it is shown again once
  // the request has been served.
  bool declarationPending = false;
  // "Replay This Hand": the hand record kept in memory until the driver
  // loads it; empty when there is none.
  std::vector<std::uint8_t> replayRecord;

  bool anyRequest() const { return loadRequested || abortRequested || mainMenuRequested; }
};

}  // namespace skat
