#include "search/solver_moves.h"

#include <optional>

namespace skat::solver {

namespace {

// The scores that order the cards of a node, the highest first. Within a
// band of scores the card's points (weighed by kPointWeight) and its place in
// the suit (the bit) decide.

// The table's best card of the position comes before every other.
constexpr int kTableMove = 10000;
// A card's points count this many times a step of its place in the suit.
constexpr int kPointWeight = 4;

// Leads in a suit game or Grand (leadScore).
// A lead the other side cannot beat: most points first, trumps after the
// plain suits.
constexpr int kSureLead = 300;
constexpr int kSureTrumpDelay = 20;
// A defender's lead the partner wins by a higher card, or by a ruff.
constexpr int kPartnerLead = 250;
constexpr int kPartnerRuffLead = 150;
// The declarer's other trumps: the highest first.
constexpr int kDeclarerTrumpLead = 100;
// Every other lead: the cheapest first.
constexpr int kOtherLead = 50;
// A top card the other side ruffs is led after every lead it does not ruff.
constexpr int kRuffedTopLead = -100;
// Puts any other lead the other side ruffs last.
constexpr int kRuffedLeadPenalty = 300;

// The second and third hands in a suit game or Grand.
// A card with which the player's side takes the trick whatever the players
// after it do (a third hand smearing points on its partner's trick): most
// points first.
constexpr int kSideTakes = 300;
// The same for a second hand's card that overtakes its partner's lead:
// after the others.
constexpr int kOvertake = 250;
// A card that wins the trick so far: the lowest first (in a plain suit led,
// the most points first).
constexpr int kWins = 200;
// A card that loses the trick: the fewest points first.
constexpr int kDiscard = 100;

// A Null declarer's card that stays below the trick's best card: the highest
// of them first, all before the cards that would take the trick.
constexpr int kNullDuck = 100;

// The plain suits (bit g for suit g) in which a player of the other side than
// `player` holds no card but a trump.
unsigned ruffedSuits(const Position& pos, int player) {
  const bool declarerSide = player == pos.declarer;
  const CardMask trumps = pos.game.groupMask(kTrumpGroup);
  unsigned suits = 0;
  for (std::size_t p = 0; p < 3; ++p) {
    const CardMask hand = pos.hands[p];
    if ((static_cast<int>(p) == pos.declarer) == declarerSide || (hand & trumps) == 0) continue;
    for (int g = 0; g < kTrumpGroup; ++g)
      if ((hand & pos.game.groupMask(g)) == 0) suits |= 1u << g;
  }
  return suits;
}

// The order of a lead of `bit` by `player` in a suit game or Grand: leads
// the other side cannot beat first (most points first, trumps after the plain
// suits), then a defender's leads the partner wins, by a higher card or a
// ruff, then the declarer's lower trumps, then the other leads, cheapest
// first, those the other side ruffs (`ruffedMask`, see ruffedSuits) last.
int leadScore(const Position& pos, int player, int bit, unsigned ruffedMask) {
  const int group = pos.game.group(bit);
  const bool ruffed = (ruffedMask >> group & 1u) != 0;
  const CardMask suit = pos.game.groupMask(group);
  const CardMask trumps = pos.game.groupMask(kTrumpGroup);
  const bool declarerMoves = player == pos.declarer;
  const int pts = pos.game.points(bit);
  const CardMask own = at(pos.hands, player);
  const CardMask others =
      declarerMoves ? (pos.hands[0] | pos.hands[1] | pos.hands[2]) & ~own : at(pos.hands, pos.declarer);
  const CardMask otherSuit = others & suit;
  if (!ruffed && (otherSuit >> bit) == 0) return kSureLead + pts - (group == kTrumpGroup ? kSureTrumpDelay : 0);
  if (!declarerMoves && !ruffed) {
    const CardMask partnerHand = at(pos.hands, 3 - pos.declarer - player);
    const CardMask partnerSuit = partnerHand & suit;
    if (partnerSuit != 0 && (otherSuit == 0 || highestBit(partnerSuit) > highestBit(otherSuit)))
      return kPartnerLead + pts;
    // The declarer has to follow and the partner ruffs.
    if (group != kTrumpGroup && partnerSuit == 0 && otherSuit != 0 && (partnerHand & trumps) != 0)
      return kPartnerRuffLead + pts;
  }
  const int cheapest = kOtherLead - pts - bit % 8;
  if (ruffed) return (otherSuit >> bit) == 0 ? kRuffedTopLead + pts : cheapest - kRuffedLeadPenalty;
  return group == kTrumpGroup && declarerMoves ? kDeclarerTrumpLead + bit : cheapest;
}

// The legal cards with a legal card of their suit below them and only cards
// out of play (not in `live`) between: flooded upwards from the legal cards
// through the cards out of play, never across the bottom of a suit (up to 15
// of them, more than a suit has).
CardMask linkedCards(const Position& pos, CardMask legal, CardMask live) {
  const CardMask through = ~live & ~pos.groupBottoms;
  CardMask reach = legal;
  reach |= (reach << 1) & through;
  const CardMask through2 = through & through << 1;
  reach |= (reach << 2) & through2;
  const CardMask through4 = through2 & through2 << 2;
  reach |= (reach << 4) & through4;
  const CardMask through8 = through4 & through4 << 4;
  reach |= (reach << 8) & through8;
  return reach << 1 & legal & ~pos.groupBottoms;
}

// Of a set of linked cards, one of each run worth the same points.
CardMask oneOfEachPoints(const Position& pos, CardMask set) {
  CardMask kept = 0;
  int previous = -1;
  for (; set != 0; set &= set - 1) {
    const int bit = std::countr_zero(set);
    if (previous < 0 || pos.game.points(previous) != pos.game.points(bit)) kept |= CardMask{1} << bit;
    previous = bit;
  }
  return kept;
}

// The card of the set with the most points (`most`), else the fewest; the
// lowest of equal ones.
int byPoints(const Position& pos, CardMask set, bool most) {
  int chosen = std::countr_zero(set);
  for (CardMask others = set & (set - 1); others != 0; others &= others - 1) {
    const int bit = std::countr_zero(others);
    if (most ? pos.game.points(bit) > pos.game.points(chosen) : pos.game.points(bit) < pos.game.points(chosen))
      chosen = bit;
  }
  return chosen;
}

// Whether a card of the other side (`otherSide`, its cards) can beat the lead
// of `first`: one of its cards of the suit is higher, or one of its players
// can ruff.
bool leadBeaten(const Position& pos, int first, CardMask otherSide, bool declarerSide) {
  const int g = pos.game.group(first);
  const CardMask groupMask = pos.game.groupMask(g);
  const CardMask trumpMask = pos.game.groupMask(kTrumpGroup);
  bool beaten = ((otherSide & groupMask) >> first >> 1) != 0;
  for (int p = 0; p < 3 && !beaten && g != kTrumpGroup; ++p) {
    const CardMask hand = at(pos.hands, p);
    if ((p == pos.declarer) != declarerSide && (hand & groupMask) == 0 && (hand & trumpMask) != 0) beaten = true;
  }
  return beaten;
}

// The second or last hand `player` plays a card of the set starting at
// `first`: whether its side takes the trick whichever card of the set it
// plays, nullopt when the last hand's card decides it.
template <int Count>
std::optional<bool> ownSideTakes(const Position& pos, int player, int first, const TrickSoFar& trick) {
  const bool declarerSide = player == pos.declarer;
  const int leadBit = trick.leadBit;
  const int winBit = pos.game.winningBit(leadBit, trick.onTable | CardMask{1} << first);
  const int winner = winBit == first ? player : (winBit == leadBit ? pos.leader : pos.seatAt(1));
  const bool takes = (winner == pos.declarer) == declarerSide;
  if constexpr (Count == 1) {
    // The last hand's cards that beat the best card so far.
    const CardMask lastLegal = trick.lastLegal;
    const CardMask above = ~((CardMask{2} << winBit) - 1);
    CardMask beaters = lastLegal & above & pos.game.groupMask(pos.game.group(winBit));
    if (pos.game.group(winBit) != kTrumpGroup) beaters |= lastLegal & pos.game.groupMask(kTrumpGroup);
    const bool lastOnOwnSide = (pos.seatAt(2) == pos.declarer) == declarerSide;
    if (beaters != 0 && beaters != lastLegal && lastOnOwnSide != takes) return std::nullopt;
    if (beaters == lastLegal) return lastOnOwnSide;
  }
  return takes;
}

}  // namespace

// The cards worth trying. Cards of one suit with no other card in play
// between them take the same tricks, now and later, and differ only in their
// points: in Null one of them is enough, and of those worth the same points
// one is enough. When the side that takes the trick does not hang on the one
// of them played (the last hand; the second hand when the last hand's cards
// cannot change the side; a lead no card of the other side can beat), the
// player gives the most points of such a set when its side takes the trick,
// else the fewest, and keeps the other cards for later, where they do the
// same work.
template <int Count>
CardMask choicesByPoints(const Position& pos, int player, CardMask legal, const TrickSoFar& trick) {
  const CardMask live = pos.hands[0] | pos.hands[1] | pos.hands[2] | trick.onTable;
  const CardMask linked = linkedCards(pos, legal, live);
  if (linked == 0) return legal;
  // Each set starts at a legal card not linked to one below it.
  const CardMask starts = legal & ~linked;
  if (pos.null) return starts;
  const bool declarerSide = player == pos.declarer;
  const CardMask otherSide = declarerSide ? live & ~at(pos.hands, pos.declarer) : at(pos.hands, pos.declarer);
  // A set takes the linked cards up to the next start; only sets of two or
  // more are weighed. Where the set's card decides the trick, each of its
  // cards is tried but one of each run worth the same points.
  CardMask choices = starts;
  for (CardMask rest = starts; rest != 0; rest &= rest - 1) {
    const int first = std::countr_zero(rest);
    const CardMask higherStarts = starts & ~((CardMask{2} << first) - 1);
    const CardMask end = higherStarts == 0 ? 0 : higherStarts & (~higherStarts + 1);
    const CardMask set = legal & (end - (CardMask{1} << first));
    if ((set & (set - 1)) == 0) continue;
    choices &= ~(CardMask{1} << first);
    bool most = true;
    if constexpr (Count == 0) {
      if (leadBeaten(pos, first, otherSide, declarerSide)) {
        choices |= oneOfEachPoints(pos, set);
        continue;
      }
    } else {
      const std::optional<bool> takes = ownSideTakes<Count>(pos, player, first, trick);
      if (!takes) {
        choices |= oneOfEachPoints(pos, set);
        continue;
      }
      most = *takes;
    }
    choices |= CardMask{1} << byPoints(pos, set, most);
  }
  return choices;
}

template <int Count>
int orderMoves(const Position& pos, int player, CardMask legal, const TrickSoFar& trick, int tableMove,
               std::array<int, 10>& moves) {
  if ((legal & (legal - 1)) == 0) {
    moves[0] = std::countr_zero(legal);
    return 1;
  }
  const CardMask onTable = trick.onTable;
  const int leadBit = trick.leadBit;
  const int winnerPlayer = trick.winnerSeat;
  const CardMask lastLegal = trick.lastLegal;

  std::array<int, 10> score;
  int n = 0;
  const bool declarerMoves = player == pos.declarer;
  const bool sideWinning = winnerPlayer >= 0 && ((winnerPlayer == pos.declarer) == declarerMoves);
  // The cards the last player of the trick may play, and whether it plays for
  // the side of `player`.
  const int last = pos.seatAt(2);
  const bool lastIsPartner = !declarerMoves && last != pos.declarer;
  const unsigned ruffed = Count == 0 && !pos.null ? ruffedSuits(pos, player) : 0;

  for (CardMask rest = legal; rest != 0; rest &= rest - 1) {
    const int bit = std::countr_zero(rest);
    int s = 0;
    const int pts = pos.game.points(bit);
    if (pos.null) {
      if (leadBit < 0) {
        s = declarerMoves ? -bit : bit;
      } else {
        const bool wins = pos.game.winningBit(leadBit, onTable | CardMask{1} << bit) == bit;
        if (declarerMoves)
          s = wins ? -bit : kNullDuck + bit;
        else
          s = winnerPlayer == pos.declarer ? -bit : (wins ? -bit : bit);
      }
    } else if (leadBit < 0) {
      s = leadScore(pos, player, bit, ruffed);
    } else {
      const bool wins = pos.game.winningBit(leadBit, onTable | CardMask{1} << bit) == bit;
      const bool followsLead = pos.game.group(bit) == pos.game.group(leadBit);
      const int cheapWin = kWins - bit + (followsLead && pos.game.group(bit) != kTrumpGroup ? pts * kPointWeight : 0);
      const int discard = kDiscard - pts * kPointWeight - bit % 8;
      if constexpr (Count == 1) {
        // Second hand: a card with which its side takes the trick whatever
        // the last player does gives points (overtaking the partner only
        // after the others), the others win cheaply or lose their fewest
        // points.
        const int winBit = wins ? bit : leadBit;
        const bool ours = wins || sideWinning;
        const bool lastBeats = pos.game.winningBit(leadBit, onTable | CardMask{1} << bit | lastLegal) != winBit;
        if (lastIsPartner ? ours || lastBeats : ours && !lastBeats) {
          s = (wins && sideWinning ? kOvertake : kSideTakes) + pts * kPointWeight - bit;
        } else if (wins) {
          // A card the last player can beat by following: the lowest first.
          const CardMask lastFollows = lastLegal & pos.game.groupMask(pos.game.group(leadBit));
          s = lastFollows != 0 && highestBit(lastFollows) > bit ? kWins - bit : cheapWin;
        } else {
          s = discard;
        }
      } else {
        s = sideWinning ? kSideTakes + pts * kPointWeight : (wins ? cheapWin : discard);
      }
    }
    if (bit == tableMove) s = kTableMove;
    int i = n++;
    while (i > 0 && at(score, i - 1) < s) {
      at(score, i) = at(score, i - 1);
      at(moves, i) = at(moves, i - 1);
      --i;
    }
    at(score, i) = s;
    at(moves, i) = bit;
  }
  return n;
}

template CardMask choicesByPoints<0>(const Position&, int, CardMask, const TrickSoFar&);
template CardMask choicesByPoints<1>(const Position&, int, CardMask, const TrickSoFar&);
template CardMask choicesByPoints<2>(const Position&, int, CardMask, const TrickSoFar&);
template int orderMoves<0>(const Position&, int, CardMask, const TrickSoFar&, int, std::array<int, 10>&);
template int orderMoves<1>(const Position&, int, CardMask, const TrickSoFar&, int, std::array<int, 10>&);
template int orderMoves<2>(const Position&, int, CardMask, const TrickSoFar&, int, std::array<int, 10>&);

}  // namespace skat::solver
