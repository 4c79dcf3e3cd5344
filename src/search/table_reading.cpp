/*
 * Turns the game state into the card masks the search works on. readTable settles the game first,
 * since the bit of a card depends on it, then numbers the playing seats from forehand, collects
 * hands and skat, and replays the recorded tricks to derive points, voids and who leads. Its
 * results use player indices; seats serve to look things up in the state. matadorLevels works on
 * natural card numbers instead, the form naturalMask produces.
 */
#include "search/table_reading.h"

#include "rules/trump_coding.h"

namespace skat {

SearchGame searchGameOf(const GameState& state) {
  if (state.isNullGame()) return SearchGame(SearchKind::Null, 0);
  if (state.trumpSuit == kGrandTrumps) return SearchGame(SearchKind::Grand, 0);
  return SearchGame(SearchKind::Suit, state.trumpSuit);
}

CardMask holderMask(const GameState& state, const SearchGame& game, int holder) {
  CardMask mask = 0;
  const int last = holder == kSkatHolder ? 2 : kSlots;
  for (int slot = 1; slot <= last; ++slot) {
    // Rank 0 marks an empty slot; the loop goes on, so gaps between cards do no harm.
    if (state.handRank[slot][holder] == 0) continue;
    const CardCode card = naturalCardAt(state, holder, slot);
    mask |= game.maskOf(cardNumberOf(card.rank, card.suit));
  }
  return mask;
}

CardMask naturalMask(const SearchGame& game, CardMask gameCards) {
  CardMask mask = 0;
  // Each round takes the lowest card and clears it. Natural card numbers start at 1, hence the
  // shift by one less.
  for (; gameCards != 0; gameCards &= gameCards - 1)
    mask |= CardMask{1} << (game.cardOf(std::countr_zero(gameCards)) - 1);
  return mask;
}

// Counts how far the top trumps are all held or all missing, then adds one. Holding the top two
// but not the third gives 3; missing only the top one gives 2. An empty mask runs to the end of
// the order: 12 in a suit game, 5 in Grand.
int matadorLevels(CardMask naturalCards, int trumpSuit) {
  // The trumps from the top: the four jacks, then (suit game) A 10 K Q 9 8 7.
  std::array<int, 11> order{};
  int n = 0;
  for (int suit = kClubs; suit >= kDiamonds; --suit) at(order, n++) = cardNumberOf(kJack, suit);
  if (trumpSuit >= kDiamonds && trumpSuit <= kClubs)
    for (int rank : {kAce, kTen, kKing, kQueen, kNine, kEight, kSeven}) at(order, n++) = cardNumberOf(rank, trumpSuit);
  auto holds = [&](int i) { return (naturalCards >> (at(order, i) - 1) & 1) != 0; };
  const bool with = holds(0);
  int matadors = 0;
  while (matadors < n && holds(matadors) == with) ++matadors;
  return matadors + 1;
}

TableReading readTable(const GameState& state) {
  TableReading table;
  table.game = searchGameOf(state);
  const SearchGame& game = table.game;
  int seat = forehandSeat(state);
  for (int p = 0; p < 3; ++p) {
    at(table.seatOfPlayer, p) = seat;
    seat = nextPlayingSeat(state, seat);
  }
  table.declarer = table.playerOfSeat(state.declarerSeat);
  for (int p = 0; p < 3; ++p) at(table.hands, p) = holderMask(state, game, at(table.seatOfPlayer, p));
  table.skat = holderMask(state, game, kSkatHolder);

  auto playedBit = [&](int trick, int s) {
    const int rank = state.playedRank[trick][s];
    if (rank == 0) return -1;
    const CardCode card = naturalCard(state, rank, state.playedSuit[trick][s]);
    return game.bitOf(cardNumberOf(card.rank, card.suit));
  };
  OpenPosition& pos = table.position;
  pos.declarer = table.declarer;
  for (int trick = 1; trick <= state.trickNumber && trick <= kTricks; ++trick) {
    const int leaderSeat = state.trickLeader[trick];
    const int leader = table.playerOfSeat(leaderSeat);
    // A leader who is not among the three playing seats ends the replay.
    if (leader < 0) break;
    std::array<int, 3> bits{-1, -1, -1};
    int count = 0;
    for (int i = 0; i < 3; ++i) {
      const int b = playedBit(trick, at(table.seatOfPlayer, (leader + i) % 3));
      // Cards are read in turn order from the leader, so the first one missing ends the trick.
      if (b < 0) break;
      at(bits, i) = b;
      table.played |= CardMask{1} << b;
      ++count;
    }
    for (int i = 1; i < count; ++i) {
      const int g = game.group(bits[0]);
      if (game.group(at(bits, i)) != g) at(table.voids, (leader + i) % 3) |= 1u << g;
    }
    if (count == 3) {
      const CardMask cards = CardMask{1} << bits[0] | CardMask{1} << bits[1] | CardMask{1} << bits[2];
      // winningPlace counts from the leader: with leader 2 and place 2, player 1 wins.
      const int winner = (leader + game.winningPlace(bits[0], bits[1], bits[2])) % 3;
      ++table.tricksDone;
      if (winner == table.declarer) {
        table.declarerTrickPoints += game.pointsOf(cards);
        ++table.declarerTricks;
      }
      // The winner leads an empty trick; this stands unless a later round of the loop replaces it.
      pos.leader = winner;
      pos.trickCount = 0;
    } else {
      pos.leader = leader;
      pos.trickCount = count;
      for (int i = 0; i < count; ++i) at(pos.trick, i) = at(bits, i);
      break;
    }
  }
  pos.hands = table.hands;
  return table;
}

}  // namespace skat
