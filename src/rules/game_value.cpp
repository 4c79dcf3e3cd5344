/*
 * Computes what a game is worth and whether it reaches the bid. Null games take a fixed value,
 * while the others multiply a base value by levels that start from the matador count.
 */
#include "rules/game_value.h"

#include "rules/trump_coding.h"

namespace skat {

// Suit games add 8 to the suit number, so clubs (4) gives 12.
int baseValue(int gameType) { return gameType == kGameGrand ? 24 : gameType + 8; }

int nullValue(int gameType, int ruleBits) {
  switch (gameType) {
    case kGameNull: return 23;
    case kGameNullHand: return 35;
    case kGameNullOuvert: return 46;
    case kGameNullOuvertHand: return (ruleBits & kRuleNullOuvertHand69) ? 69 : 59;
    default: return 0;
  }
}

int countMatadors(const GameState& state, int player, int gameType, bool countSkat) {
  // The jacks from the top, then (suit games, when all four or none of the
  // jacks are held) the trump suit from the ace down.
  static constexpr int kJackSuits[] = {kClubs, kSpades, kHearts, kDiamonds};
  static constexpr int kTrumpRanks[] = {kAce, kTen, kKing, kQueen, kNine, kEight, kSeven};
  const std::uint32_t cards = naturalCardBits(state, player, countSkat);
  const auto holds = [cards](int rank, int suit) { return (cards & naturalCardBit(rank, suit)) != 0; };
  const bool with = holds(kJack, kClubs);
  int count = 0;
  for (int suit : kJackSuits) {
    // The run ends at the first card that differs from the club jack: clubs and spades held
    // without hearts gives 2, and only the spade jack held gives 1.
    if (holds(kJack, suit) != with) return count;
    ++count;
  }
  // Grand has no trumps beyond the jacks, so its count stops at 4; a suit game can go on to 11.
  if (gameType < kDiamonds || gameType > kClubs) return count;
  for (int rank : kTrumpRanks) {
    if (holds(rank, gameType) != with) return count;
    ++count;
  }
  return count;
}

GameValue calcGameValue(const GameState& state, int player, bool skatTaken, int gameType, bool countSkat,
                        bool schneider, bool schwarz, int bid) {
  GameValue result;
  if (isNullGameType(gameType)) {
    result.value = nullValue(gameType, state.ruleBits);
    return result;
  }
  if (gameType < 1 || gameType > kGameGrand || player < 1 || player > kSeats) return result;

  result.matadors = countMatadors(state, player, gameType, countSkat);
  // Hearts with two matadors played from the hand has 2 + 1 + 1 = 4 levels, worth 40.
  int levels = result.matadors + 1;
  if (!skatTaken) ++levels;
  if (state.gameFlags & kFlagOuvert) ++levels;
  if (schneider) ++levels;
  if (schwarz) ++levels;

  const int base = baseValue(gameType);
  result.value = base * levels;
  result.nextValue = base * (levels + 1);
  result.secondValue = base * (levels + 2);
  // With base 10, two levels and a bid of 33, k = 1 gives 30 and k = 2 gives 40, which becomes the
  // overbid value.
  if (bid != 0 && result.value < bid) {
    int k = 1;
    while (base * (levels + k) < bid) ++k;
    result.overbidValue = base * (levels + k);
  }
  return result;
}

bool canReachBid(const GameState& state, int player, int gameType, bool active) {
  if (!active) return true;
  // The bid argument is 0 because only the plain value is compared, so no overbid value is worked
  // out.
  return calcGameValue(state, player, true, gameType, true, false, false, 0).value >= state.bidValue;
}

}  // namespace skat
