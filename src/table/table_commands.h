// The commands of the table's menus, its "Review Options" pop-up and its
// Options button. The table serves the ones that only set a request flag or
// change the hand's order itself; it reports the others, which open windows
// of their own, to the program.
#pragma once

namespace skat::table {

enum class TableCommand {
  ReturnToMainMenu,
  SaveHand,
  LoadHand,
  ReplayThisHand,
  AbortHand,
  Exit,
  SortLeftToRight,
  TrumpsStandard,
  TrumpsLeft,
  TrumpsRight,
  BiddingRules,
  PlayingRules,
  Preferences,
  ReviewBids,
  PeekOrRecallSkat,
  ReviewCards,
  ReviewLastTrick,
  ReviewCardSummary,
  ReviewScoreCard,
  ToggleScoreTable,
  Help,
  SendErrorInfo,
  About,
};

}  // namespace skat::table
