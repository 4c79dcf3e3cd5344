// The state of the bidding, kept for the whole hand: the computer declarer
// reads its plan, the review of the bids reads the history.
#pragma once

#include "rules/cards.h"
#include "rules/tables.h"

namespace skat {

inline constexpr int kMaxBidRounds = 64;

// bidHistory entries beside a plain bid.
inline constexpr int kBidSaidYes = 1000;  // added to the bid a seat said yes to
inline constexpr int kBidPassed = 999;

// What a computer seat intends, written when it bids or says yes.
struct BidPlan {
  int plannedGame = 0;      // game type 1..9
  bool planHand = false;    // planned as a Hand game
  bool planOuvert = false;  // the best Hand game is Null Ouvert (Hand)
  int planAnnounce = 0;     // 1 after a Schneider, 2 after a Schwarz announcement
  int planLimit = 0;        // the game value the seat bids up to
  int planScore = 0;        // evaluation score of the planned game
};

struct BiddingState {
  // Set while the bidding runs. Until it is over nobody has seen the skat,
  // not even the seat that holds the highest bid so far.
  bool biddingInProgress = false;
  int sayerSeat = 0;
  int hearerSeat = 0;
  int actingSeat = 0;
  int bidRound = 0;
  // [round 0..kMaxBidRounds][seat]: the bid named, bid + 1000 for a yes,
  // 999 for a pass, 0 for nothing.
  Table2<int, kMaxBidRounds + 1, kSeats + 1> bidHistory{};
  int firstPassRound = 0;
  bool forehandLastChance = false;
  std::array<BidPlan, kSeats + 1> bidPlan{};  // [seat]
  int evaluationScore = 0;
  // [seat]: evaluationScore as it was when that seat last evaluated its hand;
  // a declarer's Re reads its own.
  std::array<int, kSeats + 1> seatEvaluationScore{};
  int bubbleSeat = 0;
  int bidThreshold = 36;   // 38 - 2 * bidStyle, set when a bidding starts
  int bidPanelAnswer = 0;  // packed BidPanelAnswer (rules/bid_panel_answer.h); 0: no answer yet
};

}  // namespace skat
