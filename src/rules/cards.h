// Card, seat and game codes shared by every part of the game.
//
// A card is a pair of small integers (rank, suit), kept in the parallel hand
// and trick tables of the game state. Natural coding: ranks 7, 8, 9, 10,
// jack 11, queen 12, king 13, ace 14; suits 1 diamonds, 2 hearts, 3 spades,
// 4 clubs. During a suit game or Grand the hands are held in trump order
// (see trump_coding.h): queen 10, king 11, ten 12, ace 13 and the jacks 14..17
// carrying the trump suit (5 in Grand).
#pragma once

namespace skat {

// Suits (natural coding). Suit 5 is the jacks-only trump suit of Grand.
inline constexpr int kDiamonds = 1;
inline constexpr int kHearts = 2;
inline constexpr int kSpades = 3;
inline constexpr int kClubs = 4;
inline constexpr int kGrandTrumps = 5;

// Ranks in natural coding.
inline constexpr int kSeven = 7;
inline constexpr int kEight = 8;
inline constexpr int kNine = 9;
inline constexpr int kTen = 10;
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;
inline constexpr int kAce = 14;

// Ranks in trump-order coding. A jack of suit s is coded 13 + s.
inline constexpr int kCodedQueen = 10;
inline constexpr int kCodedKing = 11;
inline constexpr int kCodedTen = 12;
inline constexpr int kCodedAce = 13;
inline constexpr int kCodedDiamondJack = 14;
inline constexpr int kCodedClubJack = 17;

// Seats and holders: 1 left, 2 top, 3 right, 4 the human; holder 5 is the skat.
inline constexpr int kSeatLeft = 1;
inline constexpr int kSeatTop = 2;
inline constexpr int kSeatRight = 3;
inline constexpr int kHumanSeat = 4;
inline constexpr int kSkatHolder = 5;

// Table sizes. Every table keeps index 0 unused so that the 1-based numbers
// of the rules (slots 1..10, seats 1..4, tricks 1..10, suits 1..5) index it
// directly.
inline constexpr int kSlots = 10;
inline constexpr int kHolders = 5;
inline constexpr int kSeats = 4;
inline constexpr int kTricks = 10;
inline constexpr int kSuitsWithGrand = 5;
inline constexpr int kCardsInDeck = 32;

// Game flag bits (gameFlags).
inline constexpr int kKindMask = 7;  // bits 0-2: the game kind below
inline constexpr int kKindSuit = 1;
inline constexpr int kKindGrand = 2;
inline constexpr int kKindNull = 3;
inline constexpr int kKindNullOuvert = 4;
// Everybody passed and the house rules play the deal out: no declarer, the
// jacks alone are trumps as in Grand (trumpSuit 5), every seat for itself.
inline constexpr int kKindRamsch = 5;
inline constexpr int kFlagHand = 8;
inline constexpr int kFlagSchneider = 16;
inline constexpr int kFlagSchwarz = 32;  // always set together with Schneider
inline constexpr int kFlagOuvert = 64;   // also set for Null Ouvert
inline constexpr int kFlagSpitze = 128;

// Game type codes, the argument of calcGameValue: 1..4 suit games (= trump
// suit), 5 Grand, 6..9 the Null games, 0 none.
inline constexpr int kGameNone = 0;
inline constexpr int kGameGrand = 5;
inline constexpr int kGameNull = 6;
inline constexpr int kGameNullHand = 7;
inline constexpr int kGameNullOuvert = 8;
inline constexpr int kGameNullOuvertHand = 9;

// Flags of the original rules are 16-bit words with -1 for true; the options
// stored that way (neverSitOut) keep the value.
inline constexpr int kTrueFlag = -1;

constexpr bool isNullGameType(int gameType) { return gameType >= kGameNull && gameType <= kGameNullOuvertHand; }
constexpr int gameKind(int gameFlags) { return gameFlags & kKindMask; }
constexpr bool isNullKind(int gameFlags) {
  return gameKind(gameFlags) == kKindNull || gameKind(gameFlags) == kKindNullOuvert;
}
constexpr bool isRamschKind(int gameFlags) { return gameKind(gameFlags) == kKindRamsch; }

}  // namespace skat
