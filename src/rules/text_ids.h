// The numbers of the text table's entries the program shows, each named
// once (TextTable::get, GameState::text). A text that follows or precedes
// another piece says so; a leading space belongs to the text.
#pragma once

namespace skat {

// Cards and suits.
inline constexpr int kTextOf = 1;                // "of" between a rank and a suit
inline constexpr int kTextJack = 2;              // "Jack"
inline constexpr int kTextSuitNames = 6;         // 6..9: Diamonds, Hearts, Spades, Clubs
inline constexpr int kTextGermanSuitNames = 83;  // 83..86: Bells, Hearts, Leaves, Acorns

// The replay panel's tool tips.
inline constexpr int kTextTipBack = 10;
inline constexpr int kTextTipForward = 11;
inline constexpr int kTextTipStop = 12;

// The bid line on the table: name, text 65, the bid; then the game.
inline constexpr int kTextBidsMade = 13;
inline constexpr int kTextBidLineGrand = 14;
inline constexpr int kTextBidLineNull = 15;
inline constexpr int kTextSuitGame = 16;  // " game" after a suit's name
inline constexpr int kTextBidLineWonAt = 65;
inline constexpr int kTextBidLineHand = 66;
inline constexpr int kTextBidLineYourGrand = 100;

// A computer declarer's announcement: the suit with text 16, or text 17 for
// Grand, then text 23 for Hand or text 18 and text 19 or 20; Null is text 21
// or 22 followed by text 23 when played Hand.
inline constexpr int kTextGrand = 17;
inline constexpr int kTextAfterPickup = 18;
inline constexpr int kTextWithSchneider = 19;
inline constexpr int kTextWithSchwarz = 20;
inline constexpr int kTextNull = 21;
inline constexpr int kTextNullOuvert = 22;
inline constexpr int kTextHand = 23;
inline constexpr int kTextSchneiderAnnounced = 24;
inline constexpr int kTextSchwarzAnnounced = 80;
inline constexpr int kTextSpitzeAnnounced = 90;

// Reviews.
inline constexpr int kTextNoSkatYet = 25;
inline constexpr int kTextNothingPlayedYet = 44;
inline constexpr int kTextTheSkatCards = 58;
inline constexpr int kTextHideTheSkat = 59;
inline constexpr int kTextClickOk = 97;
inline constexpr int kTextChooseAReview = 116;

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
inline constexpr int kTextOffer = 64;
inline constexpr int kTextYes = 70;
inline constexpr int kTextHoldUpTo = 71;
inline constexpr int kTextBidUpTo = 72;
inline constexpr int kTextAsLimit = 73;
inline constexpr int kTextAutomatic = 74;

// Play.
inline constexpr int kTextYourLead = 60;
inline constexpr int kTextYourTurn = 61;
inline constexpr int kTextMustFollowSuit = 62;
inline constexpr int kTextWonTheTrick = 63;

inline constexpr int kTextRule = 68;  // a line of dashes in the result message
inline constexpr int kTextYou = 69;   // the human's name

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
inline constexpr int kTextDeal = 117;     // "Deal " N
inline constexpr int kTextOfDeals = 118;  // " of " the deals of the series
inline constexpr int kTextInSeries = 119;
inline constexpr int kTextSeriesEndsAt = 120;
inline constexpr int kTextVerbPlural = 121;

// The verb after a seat's name: " has" for the others, " have" for the human.
inline constexpr int kTextHas = 98;
inline constexpr int kTextHave = 99;

// The declaration dialog's question when Spitze is ticked without the lowest trump.
inline constexpr int kTextSpitzeSuit = 104;  // followed by the trump suit's name
inline constexpr int kTextSpitzeTitle = 105;
inline constexpr int kTextSpitzeGrand = 106;
inline constexpr int kTextSpitzeGrandTraditional = 115;

// Saving and loading.
inline constexpr int kTextBadName = 107;
inline constexpr int kTextReplaceSaved = 108;
inline constexpr int kTextNoSuchSaved = 109;
inline constexpr int kTextNothingToLoad = 110;

// Questions.
inline constexpr int kTextAbortQuestion = 111;
inline constexpr int kTextQuitQuestion = 112;
inline constexpr int kTextRestartForFaces = 113;
inline constexpr int kTextResetQuestion = 114;

// A Ramsch (a deal everybody passed, played out). Its result line reads
// "Ramsch: " name text 142 (143 for the human, 144 after several names) and
// the loss, or name text 145 (146 for the human), the win and text 147.
inline constexpr int kTextRamschFollows = 140;
inline constexpr int kTextRamsch = 141;
inline constexpr int kTextRamschLoses = 142;
inline constexpr int kTextRamschHumanLoses = 143;
inline constexpr int kTextRamschLosePlural = 144;
inline constexpr int kTextRamschWins = 145;
inline constexpr int kTextRamschHumanWins = 146;
inline constexpr int kTextRamschDurchmarsch = 147;
inline constexpr int kTextRamschCardPoints = 148;  // name ": " points, this, text 149, tricks
inline constexpr int kTextRamschTricks = 149;
inline constexpr int kTextRamschJungfrau = 150;
inline constexpr int kTextRamschJungfrauTwice = 151;

}  // namespace skat
