// The numbers of the text-table entries that the game driver shows (bidding,
// skat exchange, play, settlement, series), named once.
#pragma once

namespace skat {

// Series.
inline constexpr int kTextSeriesAfterDeals = 26;  // " won the series after " N
inline constexpr int kTextDeals = 27;             // "deals."
inline constexpr int kTextBackFromMenu = 28;
inline constexpr int kTextSaysKontra = 29;
inline constexpr int kTextSaysRe = 30;

// Settlement.
inline constexpr int kTextGameWon = 31;
inline constexpr int kTextGameWonHead = 32;  // followed by the card points
inline constexpr int kTextPointsInTricks = 33;
inline constexpr int kTextPointsInSkat = 34;
inline constexpr int kTextKontraDoubled = 35;
inline constexpr int kTextKontraAndRe = 36;
inline constexpr int kTextGameLost = 37;
inline constexpr int kTextGameLostHead = 38;
inline constexpr int kTextTargetReached = 39;
inline constexpr int kTextOverbid = 40;  // after a computer declarer's name
inline constexpr int kTextHumanOverbid = 41;

// Bidding.
inline constexpr int kTextWonBiddingAt = 42;
inline constexpr int kTextThrownIn = 43;
inline constexpr int kTextClickTwoCards = 45;
inline constexpr int kTextBidTooLow = 46;
inline constexpr int kTextBidAbove120 = 47;
inline constexpr int kTextNotAValidBid = 48;  // followed by the next legal bid and "?"
inline constexpr int kTextHumanBids = 49;
inline constexpr int kTextHumanPassesAt = 50;
inline constexpr int kTextHumanPasses = 51;
inline constexpr int kTextHumanHolds = 52;
inline constexpr int kTextBids = 53;
inline constexpr int kTextPassesAfter = 54;
inline constexpr int kTextPass = 55;
inline constexpr int kTextHolds = 56;
inline constexpr int kTextPassesAt = 57;

// Play.
inline constexpr int kTextYourLead = 60;
inline constexpr int kTextYourTurn = 61;
inline constexpr int kTextMustFollowSuit = 62;
inline constexpr int kTextWonTheTrick = 63;

inline constexpr int kTextRule = 68;  // a line of dashes in the result message
inline constexpr int kTextYou = 69;
inline constexpr int kTextHoldUpTo = 71;
inline constexpr int kTextBidUpTo = 72;
inline constexpr int kTextAutomatic = 74;

// Settlement details.
inline constexpr int kTextSchneiderAnnouncedDetail = 75;
inline constexpr int kTextSchwarzAnnouncedDetail = 76;
inline constexpr int kTextOuvertDetail = 77;
inline constexpr int kTextSchneiderMade = 78;
inline constexpr int kTextSchwarzMade = 79;
inline constexpr int kTextDeclarerSchneider = 81;
inline constexpr int kTextDeclarerSchwarz = 82;
inline constexpr int kTextGameValue = 87;
inline constexpr int kTextSpitzeShort = 88;  // the Spitze took the last trick, the game has fewer than 61
inline constexpr int kTextSpitzeWon = 89;
inline constexpr int kTextSpitzeLost = 91;

// Skat or Hand.
inline constexpr int kTextPickUpSkat = 92;
inline constexpr int kTextSkatOrHand = 93;

// Series result and saving.
inline constexpr int kTextSeriesWonSoFar = 94;  // followed by the count
inline constexpr int kTextSeriesSoFar = 95;
inline constexpr int kTextHandSaved = 96;
inline constexpr int kTextDeal = 117;  // "Deal " v
inline constexpr int kTextOf = 118;    // " of " N
inline constexpr int kTextInSeries = 119;
inline constexpr int kTextSeriesEndsAt = 120;
inline constexpr int kTextVerbPlural = 121;

}  // namespace skat
