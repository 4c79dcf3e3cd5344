/*
 * Minimax over the last tricks: the declarer picks the highest value, the defenders the lowest. A
 * value is the card points the declarer takes in the tricks left, or in Null kNullWin if it takes
 * none of them and 0 otherwise. lastThreeTricks tries the first trick and passes the remaining
 * hands to lastTwoTricks, which tries the next and scores the forced final one itself. lastTrick
 * handles a position with one card a hand.
 */
#include "search/solver_endings.h"

#include "search/solver_window.h"

namespace skat::solver {

namespace {

// The seats of a trick led by `leader` in the order they play, whether each
// is the declarer, and their hands (of `byPlayer`, the hands by seat).
struct SeatsInTurn {
  // Places 0, 1 and 2 match the result of winningPlace, which can therefore index these arrays.
  std::array<int, 3> players;
  std::array<bool, 3> maximising;
  std::array<CardMask, 3> hands;
};

SeatsInTurn seatsInTurn(const Position& pos, int leader, const std::array<CardMask, 3>& byPlayer) {
  SeatsInTurn seats;
  for (std::size_t place = 0; place < 3; ++place) {
    const int player = Position::seatAfter(leader + static_cast<int>(place));
    seats.players[place] = player;
    seats.maximising[place] = player == pos.declarer;
    seats.hands[place] = at(byPlayer, player);
  }
  return seats;
}

}  // namespace

// The leader's lowest bit is its only card, so that hand must not be empty.
int lastTrick(const Position& pos, CardMask all) {
  const int winBit = pos.game.winningBit(std::countr_zero(at(pos.hands, pos.leader)), all);
  const bool declarerWins = (at(pos.hands, pos.declarer) >> winBit & 1) != 0;
  if (pos.null) return declarerWins ? 0 : kNullWin;
  return declarerWins ? pos.game.pointsOf(all) : 0;
}

// Leader and hands are arguments because pos still describes the position a trick earlier when
// lastThreeTricks calls.
int lastTwoTricks(const Position& pos, int leader, const std::array<CardMask, 3>& byPlayer, int alpha, int beta) {
  const SeatsInTurn seats = seatsInTurn(pos, leader, byPlayer);
  const std::array<bool, 3>& maximising = seats.maximising;
  const std::array<CardMask, 3>& hands = seats.hands;
  const CardMask all = hands[0] | hands[1] | hands[2];
  const CardMask declarerHand = at(byPlayer, pos.declarer);
  const int allPoints = pos.null ? 0 : pos.game.pointsOf(all);
  // The value of the two tricks for the cards a, b, c of the first.
  const auto play = [&](int a, int b, int c) {
    const CardMask first = CardMask{1} << a | CardMask{1} << b | CardMask{1} << c;
    const int winnerPlace = pos.game.winningPlace(a, b, c);
    const CardMask last = all & ~first;
    // The winner of the first trick leads its one remaining card.
    const int lastWinBit = pos.game.winningBit(std::countr_zero(at(hands, winnerPlace) & ~first), last);
    const bool firstToDeclarer = at(maximising, winnerPlace);
    const bool lastToDeclarer = (declarerHand >> lastWinBit & 1) != 0;
    if (pos.null) return firstToDeclarer || lastToDeclarer ? 0 : kNullWin;
    // With 28 points in all and 21 in the first trick, the declarer gets 28 for both, 21 for the
    // first alone and 7 for the second alone.
    if (firstToDeclarer == lastToDeclarer) return firstToDeclarer ? allPoints : 0;
    const int firstPoints = pos.game.pointsOf(first);
    return firstToDeclarer ? firstPoints : allPoints - firstPoints;
  };
  Window w0{maximising[0], alpha, beta};
  for (CardMask r0 = pos.distinctCards(hands[0]); r0 != 0 && !w0.cut(); r0 &= r0 - 1) {
    const int a = std::countr_zero(r0);
    // The third hand's choice depends only on the card led, so one mask serves every card of the
    // second hand.
    const CardMask legal2 = pos.distinctCards(pos.game.legal(hands[2], a));
    Window w1 = w0.below(maximising[1]);
    for (CardMask r1 = pos.distinctCards(pos.game.legal(hands[1], a)); r1 != 0 && !w1.cut(); r1 &= r1 - 1) {
      const int b = std::countr_zero(r1);
      Window w2 = w1.below(maximising[2]);
      for (CardMask r2 = legal2; r2 != 0 && !w2.cut(); r2 &= r2 - 1) w2.add(play(a, b, std::countr_zero(r2)));
      w1.add(w2.best);
    }
    w0.add(w1.best);
  }
  return w0.best;
}

int lastThreeTricks(const Position& pos, int alpha, int beta, std::uint64_t& nodes) {
  const SeatsInTurn seats = seatsInTurn(pos, pos.leader, pos.hands);
  const std::array<int, 3>& players = seats.players;
  const std::array<bool, 3>& maximising = seats.maximising;
  const std::array<CardMask, 3>& hands = seats.hands;
  // The cards of each hand from the highest.
  const auto takeHighest = [](CardMask& cards) {
    const int bit = highestBit(cards);
    cards &= ~(CardMask{1} << bit);
    return bit;
  };
  Window w0{maximising[0], alpha, beta};
  // No step here: takeHighest removes the card it returns.
  for (CardMask r0 = pos.distinctCards(hands[0]); r0 != 0 && !w0.cut();) {
    const int a = takeHighest(r0);
    const CardMask legal2 = pos.distinctCards(pos.game.legal(hands[2], a));
    Window w1 = w0.below(maximising[1]);
    for (CardMask r1 = pos.distinctCards(pos.game.legal(hands[1], a)); r1 != 0 && !w1.cut();) {
      const int b = takeHighest(r1);
      Window w2 = w1.below(maximising[2]);
      for (CardMask r2 = legal2; r2 != 0 && !w2.cut();) {
        const int c = takeHighest(r2);
        ++nodes;
        const CardMask cards = CardMask{1} << a | CardMask{1} << b | CardMask{1} << c;
        const int winner = at(players, pos.game.winningPlace(a, b, c));
        std::array<CardMask, 3> rest = pos.hands;
        for (CardMask& hand : rest) hand &= ~cards;
        if (pos.null) {
          // In Null a trick taken by the declarer settles the value, so the rest is not searched.
          w2.add(winner == pos.declarer ? 0 : lastTwoTricks(pos, winner, rest, w2.alpha, w2.beta));
        } else {
          const int gain = winner == pos.declarer ? pos.game.pointsOf(cards) : 0;
          // The points just won shift the window: with alpha 20, beta 40 and a gain of 14, the
          // last two tricks are searched from 6 to 26, and adding 14 restores the scale.
          w2.add(gain + lastTwoTricks(pos, winner, rest, w2.alpha - gain, w2.beta - gain));
        }
      }
      w1.add(w2.best);
    }
    w0.add(w1.best);
  }
  return w0.best;
}

}  // namespace skat::solver
