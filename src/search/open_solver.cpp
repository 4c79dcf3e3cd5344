#include "search/open_solver.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>

namespace skat {

namespace {

constexpr int kNullWin = 1;

int highestBit(CardMask mask) { return 31 - std::countl_zero(mask); }

// The bits of `mask` moved to the even bits of a 64-bit word (bit i to 2i).
std::uint64_t spreadBits(CardMask mask) {
  std::uint64_t x = mask;
  x = (x | x << 16) & 0x0000FFFF0000FFFFull;
  x = (x | x << 8) & 0x00FF00FF00FF00FFull;
  x = (x | x << 4) & 0x0F0F0F0F0F0F0F0Full;
  x = (x | x << 2) & 0x3333333333333333ull;
  x = (x | x << 1) & 0x5555555555555555ull;
  return x;
}

// Leads the other side cannot beat, and a defender's leads the partner wins
// by a higher card or a ruff.
constexpr int kSureLead = 300;
constexpr int kSureTrumpDelay = 20;
constexpr int kPartnerLead = 250;
constexpr int kPartnerRuffLead = 150;
// A top card the other side ruffs is led after every lead it does not ruff.
constexpr int kRuffedTopLead = -100;
// Puts any other lead the other side ruffs last.
constexpr int kRuffedLeadPenalty = 300;

// The seat `n` places after seat 0 (n up to 4), without a division.
constexpr std::array<int, 5> kSeatAfter{0, 1, 2, 0, 1};

// The best value so far of a player choosing among lines of play, and the
// window (alpha, beta) of the values that still matter.
struct Window {
  bool maximising;
  int alpha;
  int beta;
  int best = maximising ? -1 : kTotalPoints + 2;

  void add(int value) {
    if (maximising) {
      best = std::max(best, value);
      alpha = std::max(alpha, value);
    } else {
      best = std::min(best, value);
      beta = std::min(beta, value);
    }
  }
  bool cut() const { return alpha >= beta; }
  // The window of the next player's choice.
  Window below(bool nextMaximising) const { return Window{nextMaximising, alpha, beta}; }
};

// Entries stored by this many of the latest searches are kept before older ones.
constexpr std::uint32_t kRecentSearches = 16;

}  // namespace

CardMask OpenPosition::trickMask() const {
  CardMask mask = 0;
  for (int i = 0; i < trickCount; ++i) mask |= CardMask{1} << trick[static_cast<std::size_t>(i)];
  return mask;
}

OpenSolver::OpenSolver(int tableBits) : tableMask_((std::size_t{1} << std::max(0, tableBits - kBucketBits)) - 1) {
  // The table is read at random: on large pages the processor finds its
  // places with far fewer misses of the address cache.
  constexpr std::size_t kLargePage = std::size_t{2} << 20;
  const std::size_t count = tableMask_ + 1;
  const std::size_t bytes = (count * sizeof(Bucket) + kLargePage - 1) / kLargePage * kLargePage;
  void* memory = std::aligned_alloc(kLargePage, bytes);
  if (memory == nullptr) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  madvise(memory, bytes, MADV_HUGEPAGE);
#endif
  table_.reset(static_cast<Bucket*>(memory));
  std::uninitialized_default_construct_n(table_.get(), count);
}

void OpenSolver::setGame(const SearchGame& game, int declarer) {
  if (declarer == declarer_ && game.kind() == game_.kind() && game.trumpSuit() == game_.trumpSuit()) return;
  game_ = game;
  declarer_ = declarer;
  null_ = game.isNull();
  // Entries of other games and declarers stay in the table under their own tag.
  const int kindIndex =
      game.kind() == SearchKind::Suit ? game.trumpSuit() - 1 : (game.kind() == SearchKind::Grand ? 4 : 5);
  gameTag_ = 1 + kindIndex * 3 + declarer;
  // In Null only the order counts: every card of a suit is in one run.
  groupBottoms_ = 0;
  for (int g = 0; g <= kTrumpGroup; ++g)
    if (game.groupMask(g) != 0) groupBottoms_ |= game.groupMask(g) & (~game.groupMask(g) + 1);
  runOf_.fill(0);
  inRuns_ = 0;
  runUpper_ = 0;
  for (int bit = 0; bit < kSearchCards;) {
    int end = bit + 1;
    while (end < kSearchCards && game.group(end) == game.group(bit) && (null_ || game.points(end) == game.points(bit)))
      ++end;
    if (end - bit >= 2) {
      const CardMask run = ((CardMask{1} << (end - bit)) - 1) << bit;
      for (int b = bit; b < end; ++b) runOf_[static_cast<std::size_t>(b)] = run;
      inRuns_ |= run;
      runUpper_ |= run & (run - 1);
    }
    bit = end;
  }
}

// The card at `bit` has left play: the cards of its run above it move down
// one place, keeping their holders.
void OpenSolver::dropFromRuns(int bit) {
  const CardMask run = runOf_[static_cast<std::size_t>(bit)];
  const CardMask above = run & ~((CardMask{2} << bit) - 1);
  for (CardMask& hand : hands_) {
    const CardMask moving = hand & above;
    hand = (hand ^ moving) | moving >> 1;
  }
}

template <int Count>
OpenSolver::TrickSoFar OpenSolver::trickSoFar() const {
  TrickSoFar trick;
  if constexpr (Count == 0) return trick;
  trick.leadBit = trick_[0];
  trick.onTable = CardMask{1} << trick_[0];
  if constexpr (Count == 1) {
    trick.winnerSeat = leader_;
    trick.lastLegal = game_.legal(hands_[static_cast<std::size_t>(seatAt(2))], trick.leadBit);
  } else {
    trick.onTable |= CardMask{1} << trick_[1];
    trick.winnerSeat = game_.winningBit(trick.leadBit, trick.onTable) == trick.leadBit ? leader_ : seatAt(1);
  }
  return trick;
}

int OpenSolver::seatAt(int place) const { return kSeatAfter[static_cast<std::size_t>(leader_ + place)]; }

// Moves the cards in play (the hands' and `onTable`, the trick's) of every
// run to the bottom of the run, keeping their order and holders.
void OpenSolver::packRuns(CardMask onTable) {
  std::array<int, kSearchCards> place{};
  for (int bit = 0; bit < kSearchCards; ++bit) place[static_cast<std::size_t>(bit)] = bit;
  const CardMask live = hands_[0] | hands_[1] | hands_[2] | onTable;
  for (int bit = 0; bit < kSearchCards;) {
    const CardMask run = runOf_[static_cast<std::size_t>(bit)];
    if (run == 0) {
      ++bit;
      continue;
    }
    int next = bit;
    for (CardMask rest = live & run; rest != 0; rest &= rest - 1)
      place[static_cast<std::size_t>(std::countr_zero(rest))] = next++;
    bit = 32 - std::countl_zero(run);
  }
  std::array<CardMask, 3> packed{};
  for (std::size_t p = 0; p < 3; ++p)
    for (CardMask rest = hands_[p]; rest != 0; rest &= rest - 1)
      packed[p] |= CardMask{1} << place[static_cast<std::size_t>(std::countr_zero(rest))];
  hands_ = packed;
  for (int i = 0; i < count_; ++i) {
    int& card = trick_[static_cast<std::size_t>(i)];
    card = place[static_cast<std::size_t>(card)];
  }
}

// The table's key of the position: two bits a card, 0 when played, else the
// holder 1..3. The runs are packed, so positions that differ only in which
// cards of a run were played share an entry.
std::uint64_t OpenSolver::keyOf(const std::array<CardMask, 3>& hands) const {
  return spreadBits(hands[0] | hands[2]) | spreadBits(hands[1] | hands[2]) << 1;
}

OpenSolver::Entry* OpenSolver::probe(Bucket& bucket, std::uint64_t key, int context) {
  for (Entry& e : bucket.entries)
    if (e.key == key && e.context == context && e.generation >= validFrom_) return &e;
  return nullptr;
}

// Of the entries of the bucket, an empty one, else the one holding the fewest
// cards among those no recent search has stored, else the one holding the
// fewest cards gives way.
OpenSolver::Entry& OpenSolver::replaceable(Bucket& bucket) {
  Entry* weakest = nullptr;
  int lowest = 0;
  for (Entry& e : bucket.entries) {
    int rank = std::popcount((e.key | e.key >> 1) & 0x5555555555555555ull);
    if (e.context == 0 || e.generation < validFrom_)
      rank = -1000;
    else if (generation_ - e.generation > kRecentSearches)
      rank -= 100;
    if (weakest == nullptr || rank < lowest) {
      lowest = rank;
      weakest = &e;
    }
  }
  return *weakest;
}

void OpenSolver::clear() {
  validFrom_ = ++generation_;
  marks_.fill(0);
}

void OpenSolver::load(const OpenPosition& position) {
  hands_ = position.hands;
  leader_ = position.leader;
  count_ = position.trickCount;
  for (int i = 0; i < count_; ++i) trick_[static_cast<std::size_t>(i)] = position.trick[static_cast<std::size_t>(i)];
  packRuns(position.trickMask());
}

int OpenSolver::solve(const OpenPosition& position) {
  // Null-window tests; each result bounds the value (from below when the
  // test succeeds, from above when it fails). The first asks whether the
  // declarer wins; each later one asks just beyond the bound the one before
  // found, so that the tests close in on the value from the side it lies on
  // (fewer searches near the value, which are the costly ones, than halving
  // the range).
  int lower = 0;
  int upper = null_ ? kNullWin : kTotalPoints;
  int target = std::min(kWinningPoints, upper);
  while (lower < upper) {
    const int bound = search(position, target - 1, target);
    if (aborted_) return lower;
    if (bound >= target) {
      lower = std::max(target, std::min(bound, upper));
      target = lower + 1;
    } else {
      upper = std::min(target - 1, std::max(bound, lower));
      target = upper;
    }
  }
  return lower;
}

bool OpenSolver::reaches(const OpenPosition& position, int target) {
  return search(position, target - 1, target) >= target;
}

int OpenSolver::search(const OpenPosition& position, int alpha, int beta) {
  load(position);
  aborted_ = false;
  ++generation_;
  stopAt_ = nodeLimit_ == 0 ? ~std::uint64_t{0} : nodes_ + nodeLimit_;
  switch (count_) {
    case 0: return alphaBeta<0>(alpha, beta);
    case 1: return alphaBeta<1>(alpha, beta);
    default: return alphaBeta<2>(alpha, beta);
  }
}

std::uint64_t OpenSolver::hashOf(std::uint64_t key, int context) {
  std::uint64_t h = key ^ static_cast<std::uint64_t>(context) * 0x9E3779B97F4A7C15ull;
  h = (h ^ h >> 33) * 0xFF51AFD7ED558CCDull;
  h = (h ^ h >> 33) * 0xC4CEB9FE1A85EC53ull;
  return h ^ h >> 33;
}

// The plain suits (bit g for suit g) in which a player of the other side than
// `player` holds no card but a trump.
unsigned OpenSolver::ruffedSuits(int player) const {
  const bool declarerSide = player == declarer_;
  const CardMask trumps = game_.groupMask(kTrumpGroup);
  unsigned suits = 0;
  for (std::size_t p = 0; p < 3; ++p) {
    const CardMask hand = hands_[p];
    if ((static_cast<int>(p) == declarer_) == declarerSide || (hand & trumps) == 0) continue;
    for (int g = 0; g < kTrumpGroup; ++g)
      if ((hand & game_.groupMask(g)) == 0) suits |= 1u << g;
  }
  return suits;
}

// The order of a lead of `bit` by `player` in a suit game or Grand: leads
// the other side cannot beat first (most points first, trumps after the plain
// suits), then a defender's leads the partner wins, by a higher card or a
// ruff, then the declarer's lower trumps, then the other leads, cheapest
// first, those the other side ruffs (`ruffedMask`, see ruffedSuits) last.
int OpenSolver::leadScore(int player, int bit, unsigned ruffedMask) const {
  const int group = game_.group(bit);
  const bool ruffed = (ruffedMask >> group & 1u) != 0;
  const CardMask suit = game_.groupMask(group);
  const CardMask trumps = game_.groupMask(kTrumpGroup);
  const bool declarerMoves = player == declarer_;
  const int pts = game_.points(bit);
  const CardMask own = hands_[static_cast<std::size_t>(player)];
  const CardMask others =
      declarerMoves ? (hands_[0] | hands_[1] | hands_[2]) & ~own : hands_[static_cast<std::size_t>(declarer_)];
  const CardMask otherSuit = others & suit;
  if (!ruffed && (otherSuit >> bit) == 0) return kSureLead + pts - (group == kTrumpGroup ? kSureTrumpDelay : 0);
  if (!declarerMoves && !ruffed) {
    const CardMask partnerHand = hands_[static_cast<std::size_t>(3 - declarer_ - player)];
    const CardMask partnerSuit = partnerHand & suit;
    if (partnerSuit != 0 && (otherSuit == 0 || highestBit(partnerSuit) > highestBit(otherSuit)))
      return kPartnerLead + pts;
    // The declarer has to follow and the partner ruffs.
    if (group != kTrumpGroup && partnerSuit == 0 && otherSuit != 0 && (partnerHand & trumps) != 0)
      return kPartnerRuffLead + pts;
  }
  if (ruffed) return (otherSuit >> bit) == 0 ? kRuffedTopLead + pts : 50 - pts - bit % 8 - kRuffedLeadPenalty;
  return group == kTrumpGroup && declarerMoves ? 100 + bit : 50 - pts - bit % 8;
}

// Orders the moves of `player` (the cards worth trying, see
// choicesByPoints). Returns their number.
template <int Count>
int OpenSolver::orderMoves(int player, CardMask legal, const TrickSoFar& trick, int ttMove,
                           std::array<int, 10>& moves) const {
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
  const bool declarerMoves = player == declarer_;
  const bool sideWinning = winnerPlayer >= 0 && ((winnerPlayer == declarer_) == declarerMoves);
  // The cards the last player of the trick may play, and whether it plays for
  // the side of `player`.
  const int last = seatAt(2);
  const bool lastIsPartner = !declarerMoves && last != declarer_;
  const unsigned ruffed = Count == 0 && !null_ ? ruffedSuits(player) : 0;

  for (CardMask rest = legal; rest != 0; rest &= rest - 1) {
    const int bit = std::countr_zero(rest);
    int s = 0;
    const int pts = game_.points(bit);
    if (null_) {
      if (leadBit < 0) {
        s = declarerMoves ? -bit : bit;
      } else {
        const bool wins = game_.winningBit(leadBit, onTable | CardMask{1} << bit) == bit;
        if (declarerMoves)
          s = wins ? -bit : 100 + bit;
        else
          s = winnerPlayer == declarer_ ? -bit : (wins ? -bit : bit);
      }
    } else if (leadBit < 0) {
      s = leadScore(player, bit, ruffed);
    } else {
      const bool wins = game_.winningBit(leadBit, onTable | CardMask{1} << bit) == bit;
      const bool followsLead = game_.group(bit) == game_.group(leadBit);
      const int cheapWin = 200 - bit + (followsLead && game_.group(bit) != kTrumpGroup ? pts * 4 : 0);
      const int discard = 100 - pts * 4 - bit % 8;
      if constexpr (Count == 1) {
        // Second hand: a card with which its side takes the trick whatever
        // the last player does gives points (overtaking the partner only
        // after the others), the others win cheaply or lose their fewest
        // points.
        const int winBit = wins ? bit : leadBit;
        const bool ours = wins || sideWinning;
        const bool lastBeats = game_.winningBit(leadBit, onTable | CardMask{1} << bit | lastLegal) != winBit;
        if (lastIsPartner ? ours || lastBeats : ours && !lastBeats) {
          s = (wins && sideWinning ? 250 : 300) + pts * 4 - bit;
        } else if (wins) {
          // A card the last player can beat by following: the lowest first.
          const CardMask lastFollows = lastLegal & game_.groupMask(game_.group(leadBit));
          s = lastFollows != 0 && highestBit(lastFollows) > bit ? 200 - bit : cheapWin;
        } else {
          s = discard;
        }
      } else {
        s = sideWinning ? 300 + pts * 4 : (wins ? cheapWin : discard);
      }
    }
    if (bit == ttMove) s = 10000;
    int i = n++;
    while (i > 0 && score[static_cast<std::size_t>(i - 1)] < s) {
      score[static_cast<std::size_t>(i)] = score[static_cast<std::size_t>(i - 1)];
      moves[static_cast<std::size_t>(i)] = moves[static_cast<std::size_t>(i - 1)];
      --i;
    }
    score[static_cast<std::size_t>(i)] = s;
    moves[static_cast<std::size_t>(i)] = bit;
  }
  return n;
}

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
CardMask OpenSolver::choicesByPoints(int player, CardMask legal, const TrickSoFar& trick) const {
  const CardMask onTable = trick.onTable;
  const CardMask live = hands_[0] | hands_[1] | hands_[2] | onTable;
  // The legal cards with a legal card of their suit below them and only
  // cards out of play between: flooded upwards from the legal cards through
  // the cards out of play, never across the bottom of a suit (up to 15 of
  // them, more than a suit has).
  const CardMask through = ~live & ~groupBottoms_;
  CardMask reach = legal;
  reach |= (reach << 1) & through;
  const CardMask through2 = through & through << 1;
  reach |= (reach << 2) & through2;
  const CardMask through4 = through2 & through2 << 2;
  reach |= (reach << 4) & through4;
  const CardMask through8 = through4 & through4 << 4;
  reach |= (reach << 8) & through8;
  const CardMask linked = reach << 1 & legal & ~groupBottoms_;
  if (linked == 0) return legal;
  // Each set starts at a legal card not linked to one below it.
  const CardMask starts = legal & ~linked;
  if (null_) return starts;
  const bool declarerSide = player == declarer_;
  const int leadBit = trick.leadBit;
  const CardMask trumpMask = game_.groupMask(kTrumpGroup);
  const int lastPlayer = seatAt(2);
  const CardMask lastLegal = trick.lastLegal;
  const CardMask otherSide =
      declarerSide ? live & ~hands_[static_cast<std::size_t>(declarer_)] : hands_[static_cast<std::size_t>(declarer_)];
  // A set takes the linked cards up to the next start; only sets of two or
  // more are weighed. Where the set's card decides the trick, each of its
  // cards is tried but one of each run worth the same points.
  const auto unequal = [this](CardMask set) {
    CardMask kept = 0;
    int previous = -1;
    for (; set != 0; set &= set - 1) {
      const int bit = std::countr_zero(set);
      if (previous < 0 || game_.points(previous) != game_.points(bit)) kept |= CardMask{1} << bit;
      previous = bit;
    }
    return kept;
  };
  CardMask choices = starts;
  for (CardMask rest = starts; rest != 0; rest &= rest - 1) {
    const int first = std::countr_zero(rest);
    const CardMask higherStarts = starts & ~((CardMask{2} << first) - 1);
    const CardMask end = higherStarts == 0 ? 0 : higherStarts & (~higherStarts + 1);
    const CardMask set = legal & (end - (CardMask{1} << first));
    if ((set & (set - 1)) == 0) continue;
    choices &= ~(CardMask{1} << first);
    if constexpr (Count == 0) {
      // A lead that no card of the other side can beat: none of its cards
      // of the suit is higher, and none of its players can ruff.
      const int g = game_.group(first);
      const CardMask groupMask = game_.groupMask(g);
      bool beaten = ((otherSide & groupMask) >> first >> 1) != 0;
      for (int p = 0; p < 3 && !beaten && g != kTrumpGroup; ++p) {
        const CardMask hand = hands_[static_cast<std::size_t>(p)];
        if ((p == declarer_) != declarerSide && (hand & groupMask) == 0 && (hand & trumpMask) != 0) beaten = true;
      }
      if (beaten) {
        choices |= unequal(set);
        continue;
      }
      int chosen = first;
      for (CardMask others = set & (set - 1); others != 0; others &= others - 1)
        if (game_.points(std::countr_zero(others)) > game_.points(chosen)) chosen = std::countr_zero(others);
      choices |= CardMask{1} << chosen;
      continue;
    }
    // Which side takes the trick, if the set's card does not decide it.
    const int winBit = game_.winningBit(leadBit, onTable | CardMask{1} << first);
    const int winner = winBit == first ? player : (winBit == leadBit ? leader_ : seatAt(1));
    bool ownSideTakes = (winner == declarer_) == declarerSide;
    if constexpr (Count == 1) {
      // The last hand's cards that beat the best card so far.
      const CardMask above = ~((CardMask{2} << winBit) - 1);
      CardMask beaters = lastLegal & above & game_.groupMask(game_.group(winBit));
      if (game_.group(winBit) != kTrumpGroup) beaters |= lastLegal & trumpMask;
      const bool lastOnOwnSide = (lastPlayer == declarer_) == declarerSide;
      if (beaters != 0 && beaters != lastLegal && lastOnOwnSide != ownSideTakes) {
        choices |= unequal(set);  // the last hand decides
        continue;
      }
      if (beaters == lastLegal) ownSideTakes = lastOnOwnSide;
    }
    int chosen = first;
    for (CardMask others = set & (set - 1); others != 0; others &= others - 1) {
      const int bit = std::countr_zero(others);
      if (ownSideTakes ? game_.points(bit) > game_.points(chosen) : game_.points(bit) < game_.points(chosen))
        chosen = bit;
    }
    choices |= CardMask{1} << chosen;
  }
  return choices;
}

// The last trick: every hand holds one card, so the play is forced.
int OpenSolver::lastTrick(CardMask all) const {
  const int winBit = game_.winningBit(std::countr_zero(hands_[static_cast<std::size_t>(leader_)]), all);
  const bool declarerWins = (hands_[static_cast<std::size_t>(declarer_)] >> winBit & 1) != 0;
  if (null_) return declarerWins ? 0 : kNullWin;
  return declarerWins ? game_.pointsOf(all) : 0;
}

OpenSolver::SeatsInTurn OpenSolver::seatsInTurn(int leader, const std::array<CardMask, 3>& byPlayer) const {
  SeatsInTurn seats;
  for (std::size_t place = 0; place < 3; ++place) {
    const int player = kSeatAfter[static_cast<std::size_t>(leader) + place];
    seats.players[place] = player;
    seats.maximising[place] = player == declarer_;
    seats.hands[place] = byPlayer[static_cast<std::size_t>(player)];
  }
  return seats;
}

// The last two tricks, `leader` to lead and `hands` by seat: every line of
// play of the first (at most two cards a hand), the second forced, with
// cut-offs; worked out in place, without the table.
int OpenSolver::lastTwoTricks(int leader, const std::array<CardMask, 3>& byPlayer, int alpha, int beta) const {
  const SeatsInTurn seats = seatsInTurn(leader, byPlayer);
  const std::array<bool, 3>& maximising = seats.maximising;
  const std::array<CardMask, 3>& hands = seats.hands;
  const CardMask all = hands[0] | hands[1] | hands[2];
  const CardMask declarerHand = byPlayer[static_cast<std::size_t>(declarer_)];
  const int allPoints = null_ ? 0 : game_.pointsOf(all);
  // The value of the two tricks for the cards a, b, c of the first.
  const auto play = [&](int a, int b, int c) {
    const CardMask first = CardMask{1} << a | CardMask{1} << b | CardMask{1} << c;
    const int winBit = game_.winningBit(a, first);
    const std::size_t winnerIndex = winBit == a ? 0 : (winBit == b ? 1 : 2);
    const CardMask last = all & ~first;
    const int lastWinBit = game_.winningBit(std::countr_zero(hands[winnerIndex] & ~first), last);
    const bool firstToDeclarer = maximising[winnerIndex];
    const bool lastToDeclarer = (declarerHand >> lastWinBit & 1) != 0;
    if (null_) return firstToDeclarer || lastToDeclarer ? 0 : kNullWin;
    if (firstToDeclarer == lastToDeclarer) return firstToDeclarer ? allPoints : 0;
    const int firstPoints = game_.pointsOf(first);
    return firstToDeclarer ? firstPoints : allPoints - firstPoints;
  };
  Window w0{maximising[0], alpha, beta};
  for (CardMask r0 = distinctCards(hands[0]); r0 != 0 && !w0.cut(); r0 &= r0 - 1) {
    const int a = std::countr_zero(r0);
    const CardMask legal2 = distinctCards(game_.legal(hands[2], a));
    Window w1 = w0.below(maximising[1]);
    for (CardMask r1 = distinctCards(game_.legal(hands[1], a)); r1 != 0 && !w1.cut(); r1 &= r1 - 1) {
      const int b = std::countr_zero(r1);
      Window w2 = w1.below(maximising[2]);
      for (CardMask r2 = legal2; r2 != 0 && !w2.cut(); r2 &= r2 - 1) w2.add(play(a, b, std::countr_zero(r2)));
      w1.add(w2.best);
    }
    w0.add(w1.best);
  }
  return w0.best;
}

// The last three tricks: every line of play of the first, each followed by
// the last two tricks, with cut-offs; worked out in place, without the table.
int OpenSolver::lastThreeTricks(int alpha, int beta) {
  const SeatsInTurn seats = seatsInTurn(leader_, hands_);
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
  for (CardMask r0 = distinctCards(hands[0]); r0 != 0 && !w0.cut();) {
    const int a = takeHighest(r0);
    const CardMask legal2 = distinctCards(game_.legal(hands[2], a));
    Window w1 = w0.below(maximising[1]);
    for (CardMask r1 = distinctCards(game_.legal(hands[1], a)); r1 != 0 && !w1.cut();) {
      const int b = takeHighest(r1);
      Window w2 = w1.below(maximising[2]);
      for (CardMask r2 = legal2; r2 != 0 && !w2.cut();) {
        const int c = takeHighest(r2);
        ++nodes_;
        const CardMask cards = CardMask{1} << a | CardMask{1} << b | CardMask{1} << c;
        const int winBit = game_.winningBit(a, cards);
        const int winner = winBit == a ? players[0] : (winBit == b ? players[1] : players[2]);
        std::array<CardMask, 3> rest = hands_;
        for (CardMask& hand : rest) hand &= ~cards;
        if (null_) {
          w2.add(winner == declarer_ ? 0 : lastTwoTricks(winner, rest, w2.alpha, w2.beta));
        } else {
          const int gain = winner == declarer_ ? game_.pointsOf(cards) : 0;
          w2.add(gain + lastTwoTricks(winner, rest, w2.alpha - gain, w2.beta - gain));
        }
      }
      w1.add(w2.best);
    }
    w0.add(w1.best);
  }
  return w0.best;
}

// Points each side takes for sure from here, which bound the value: the
// highest trumps still in play, as far as one side holds them all, win a trick
// each whenever they are played; and the player on lead can cash the top
// cards it holds in a plain suit, one trick a round, as long as no other
// player can ruff (a player holding trumps has to follow the suit for as many
// rounds). Each of those tricks also takes a card
// of every hand of the other side: at least its cheapest ones.
void OpenSolver::surePoints(CardMask all, int& least, int& most) const {
  const CardMask trumpMask = game_.groupMask(kTrumpGroup);
  const CardMask declarerHand = hands_[static_cast<std::size_t>(declarer_)];
  const CardMask defenderHands = all & ~declarerHand;
  int declarerTricks = 0;
  int declarerOwn = 0;
  int defenderTricks = 0;
  int defenderOwn = 0;

  const CardMask trumps = all & trumpMask;
  if (trumps != 0) {
    // The trumps above the other side's highest one.
    const bool declarerSide = (declarerHand >> highestBit(trumps) & 1) != 0;
    const CardMask others = trumps & (declarerSide ? defenderHands : declarerHand);
    const CardMask run = others == 0 ? trumps : trumps & ~((CardMask{2} << highestBit(others)) - 1);
    if (declarerSide) {
      declarerTricks = std::popcount(run);
      declarerOwn = game_.pointsOf(run);
    } else {
      for (int p = 0; p < 3; ++p)
        if (p != declarer_)
          defenderTricks = std::max(defenderTricks, std::popcount(run & hands_[static_cast<std::size_t>(p)]));
      defenderOwn = game_.pointsOf(run);
    }
  }

  // The leader's plain suits.
  const CardMask leaderHand = hands_[static_cast<std::size_t>(leader_)];
  const CardMask otherHands = all & ~leaderHand;
  const bool declarerLeads = leader_ == declarer_;
  int cashed = 0;
  int cashedPoints = 0;
  for (int g = 0; g < kTrumpGroup; ++g) {
    const CardMask suit = all & game_.groupMask(g);
    const CardMask mine = suit & leaderHand;
    if (mine == 0) continue;
    const CardMask theirs = suit & otherHands;
    CardMask tops = theirs == 0 ? mine : mine & ~((CardMask{2} << highestBit(theirs)) - 1);
    if (tops == 0) continue;
    // Rounds before another player can ruff (a defender's partner too: a
    // ruff of its own would take a trick counted among the trumps).
    int rounds = std::popcount(tops);
    for (int p = 0; p < 3; ++p) {
      if (p == leader_) continue;
      const CardMask hand = hands_[static_cast<std::size_t>(p)];
      if ((hand & trumpMask) != 0) rounds = std::min(rounds, std::popcount(hand & suit));
    }
    // The highest `rounds` of them.
    for (int extra = std::popcount(tops) - rounds; extra > 0; --extra) tops &= tops - 1;
    cashed += rounds;
    cashedPoints += game_.pointsOf(tops);
  }
  if (declarerLeads) {
    declarerTricks += cashed;
    declarerOwn += cashedPoints;
  } else {
    defenderTricks += cashed;
    defenderOwn += cashedPoints;
  }

  if (declarerTricks > 0) {
    int sure = declarerOwn;
    for (int p = 0; p < 3; ++p)
      if (p != declarer_) sure += game_.cheapestPoints(hands_[static_cast<std::size_t>(p)], declarerTricks);
    least = sure;
  }
  if (defenderTricks > 0) most -= defenderOwn + game_.cheapestPoints(declarerHand, defenderTricks);
}

template <int Count>
int OpenSolver::alphaBeta(int alpha, int beta) {
  if (++nodes_ > stopAt_) aborted_ = true;
  if (aborted_) return alpha;
  Entry* entry = nullptr;
  const int alpha0 = alpha;
  const int beta0 = beta;
  int ttMove = -1;
  std::uint64_t key = 0;
  Bucket* bucket = nullptr;
  std::size_t mark = 0;
  if constexpr (Count == 0) {
    const CardMask all = hands_[0] | hands_[1] | hands_[2];
    if (all == 0) return null_ ? kNullWin : 0;
    const int cardsLeft = std::popcount(all);
    if (cardsLeft == 3) return lastTrick(all);
    if (cardsLeft == 6) return lastTwoTricks(leader_, hands_, alpha, beta);
    int least = 0;
    int most = null_ ? kNullWin : game_.pointsOf(all);
    if (most <= alpha) return most;
    const int context = gameTag_ * 4 + leader_;
    key = keyOf(hands_);
    const std::uint64_t hash = hashOf(key, context);
    bucket = &table_[static_cast<std::size_t>(hash) & tableMask_];
    mark = static_cast<std::size_t>(hash >> kMarkShift);
    // Fetched now: read at once when the position's mark is set, else
    // written after the search.
    __builtin_prefetch(bucket);
    // A position never stored needs no look at the table; one stored is
    // most often settled by its bounds before the sure points are worked out.
    if (marked(mark)) {
      entry = probe(*bucket, key, context);
      if (entry != nullptr) {
        const int lower = entry->lower;
        const int upper = entry->upper;
        if (lower >= beta) return lower;
        if (upper <= alpha) return upper;
        if (lower == upper) return lower;
      }
    }
    if (!null_) {
      surePoints(all, least, most);
      if (most <= alpha) return most;
      if (least >= beta) return least;
    }
    if (entry != nullptr) {
      alpha = std::max(alpha, static_cast<int>(entry->lower));
      beta = std::min(beta, static_cast<int>(entry->upper));
      ttMove = entry->move;
    }
    if (cardsLeft == 9) {
      const int best = lastThreeTricks(alpha, beta);
      store(*bucket, entry, key, context, best, alpha0, beta0, -1);
      setMark(mark);
      return best;
    }
  }

  const int player = seatAt(Count);
  CardMask legal = game_.legal(hands_[static_cast<std::size_t>(player)], Count > 0 ? trick_[0] : -1);
  std::array<int, 10> moves;
  int n = 1;
  moves[0] = std::countr_zero(legal);
  if ((legal & (legal - 1)) != 0) {
    const TrickSoFar trick = trickSoFar<Count>();
    legal = choicesByPoints<Count>(player, legal, trick);
    n = orderMoves<Count>(player, legal, trick, ttMove, moves);
  }
  Window choice{player == declarer_, alpha, beta};
  int bestMove = -1;

  for (int i = 0; i < n; ++i) {
    const int bit = moves[static_cast<std::size_t>(i)];
    hands_[static_cast<std::size_t>(player)] &= ~(CardMask{1} << bit);
    trick_[static_cast<std::size_t>(Count)] = bit;
    int value = 0;
    if constexpr (Count == 2) {
      const CardMask cards = CardMask{1} << trick_[0] | CardMask{1} << trick_[1] | CardMask{1} << trick_[2];
      const int winBit = game_.winningBit(trick_[0], cards);
      const int winner = winBit == trick_[0] ? leader_ : winBit == trick_[1] ? seatAt(1) : seatAt(2);
      const int savedLeader = leader_;
      const int first = trick_[0];
      const int second = trick_[1];
      const std::array<CardMask, 3> savedHands = hands_;
      // The trick's cards leave play, highest first so that the places of
      // the others stay as they are.
      for (CardMask gone = cards & inRuns_; gone != 0;) {
        const int card = highestBit(gone);
        dropFromRuns(card);
        gone &= ~(CardMask{1} << card);
      }
      leader_ = winner;
      if (null_) {
        value = winner == declarer_ ? 0 : alphaBeta<0>(choice.alpha, choice.beta);
      } else {
        const int gain = winner == declarer_ ? game_.pointsOf(cards) : 0;
        value = gain + alphaBeta<0>(choice.alpha - gain, choice.beta - gain);
      }
      leader_ = savedLeader;
      trick_[0] = first;
      trick_[1] = second;
      hands_ = savedHands;
    } else {
      value = alphaBeta<Count + 1>(choice.alpha, choice.beta);
    }
    hands_[static_cast<std::size_t>(player)] |= CardMask{1} << bit;

    const int before = choice.best;
    choice.add(value);
    if (choice.best != before) bestMove = bit;
    if (choice.cut()) break;
  }

  if constexpr (Count == 0) {
    if (!aborted_) {
      store(*bucket, entry, key, gameTag_ * 4 + leader_, choice.best, alpha0, beta0, bestMove);
      setMark(mark);
    }
  }
  return choice.best;
}

// Stores the value `best` of a search with the window (alpha, beta) of the
// position of `key` and `context` (the table's bounds of the position were
// in `entry`, if it had any).
void OpenSolver::store(Bucket& bucket, Entry* entry, std::uint64_t key, int context, int best, int alpha, int beta,
                       int bestMove) {
  // The entry found before the search, unless the positions searched since
  // took its place (none of them has this key: they hold fewer cards).
  if (entry != nullptr && (entry->key != key || entry->context != context)) entry = nullptr;
  if (entry == nullptr) {
    entry = &replaceable(bucket);
    entry->key = key;
    entry->context = static_cast<std::uint8_t>(context);
    entry->lower = 0;
    entry->upper = static_cast<std::uint8_t>(null_ ? kNullWin : game_.pointsOf(hands_[0] | hands_[1] | hands_[2]));
  }
  if (best <= alpha) {
    entry->upper = static_cast<std::uint8_t>(std::min<int>(entry->upper, best));
  } else if (best >= beta) {
    entry->lower = static_cast<std::uint8_t>(std::max<int>(entry->lower, best));
  } else {
    entry->lower = static_cast<std::uint8_t>(best);
    entry->upper = static_cast<std::uint8_t>(best);
  }
  entry->move = static_cast<std::int8_t>(bestMove);
  entry->generation = generation_;
}

namespace {

int bruteForce(const SearchGame& game, OpenPosition& p) {
  if (p.finished()) return game.isNull() ? kNullWin : 0;
  const int player = p.toMove();
  const CardMask legal = game.legal(p.hands[static_cast<std::size_t>(player)], p.trickCount > 0 ? p.trick[0] : -1);
  const bool maximising = player == p.declarer;
  int best = maximising ? -1 : kTotalPoints + 2;
  for (CardMask rest = legal; rest != 0; rest &= rest - 1) {
    const int bit = std::countr_zero(rest);
    OpenPosition next = p;
    next.hands[static_cast<std::size_t>(player)] &= ~(CardMask{1} << bit);
    int value = 0;
    if (p.trickCount < 2) {
      next.trick[static_cast<std::size_t>(p.trickCount)] = bit;
      ++next.trickCount;
      value = bruteForce(game, next);
    } else {
      const CardMask cards = p.trickMask() | CardMask{1} << bit;
      const int winBit = game.winningBit(p.trick[0], cards);
      const int winner = winBit == p.trick[0] ? p.leader : (winBit == p.trick[1] ? (p.leader + 1) % 3 : player);
      next.trickCount = 0;
      next.leader = winner;
      if (game.isNull())
        value = winner == p.declarer ? 0 : bruteForce(game, next);
      else
        value = (winner == p.declarer ? game.pointsOf(cards) : 0) + bruteForce(game, next);
    }
    best = maximising ? std::max(best, value) : std::min(best, value);
  }
  return best;
}

}  // namespace

int bruteForceValue(const SearchGame& game, const OpenPosition& position) {
  OpenPosition p = position;
  return bruteForce(game, p);
}

}  // namespace skat
