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

// Four cards' two-bit codes with the zero codes (cards played) taken out and
// the others moved down in order.
constexpr std::array<std::uint8_t, 256> kPackedCodes = [] {
  std::array<std::uint8_t, 256> table{};
  for (unsigned codes = 0; codes < 256; ++codes) {
    unsigned packed = 0;
    int n = 0;
    for (int i = 0; i < 4; ++i) {
      const unsigned code = codes >> 2 * i & 3u;
      if (code != 0) packed |= code << 2 * n++;
    }
    table[codes] = static_cast<std::uint8_t>(packed);
  }
  return table;
}();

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
  // Runs of cards next to each other in one following suit and worth the same
  // points: which of them are still in play does not matter, only how many and
  // who holds them.
  runCount_ = 0;
  for (int bit = 0; bit < kSearchCards;) {
    int end = bit + 1;
    while (end < kSearchCards && game.group(end) == game.group(bit) && game.points(end) == game.points(bit)) ++end;
    if (end - bit >= 2) runs_[static_cast<std::size_t>(runCount_++)] = {bit, end - bit};
    bit = end;
  }
}

// The table's key of the position: the hands with the cards of each run still
// in play moved to the bottom of the run, keeping their order and holders.
// Positions that differ only in which cards of a run were played have the
// same value and share an entry.
std::uint64_t OpenSolver::keyOf(const std::array<CardMask, 3>& hands) const {
  // Two bits a card: 0 when played, else the holder 1..3.
  std::uint64_t key = spreadBits(hands[0] | hands[2]) | spreadBits(hands[1] | hands[2]) << 1;
  for (int r = 0; r < runCount_; ++r) {
    const auto [offset, width] = runs_[static_cast<std::size_t>(r)];
    const std::uint64_t fieldMask = ((std::uint64_t{1} << 2 * width) - 1) << 2 * offset;
    const std::uint64_t field = (key & fieldMask) >> 2 * offset;
    std::uint64_t packed = 0;
    int shift = 0;
    for (int i = 0; i < width; i += 4) {
      const auto chunk = static_cast<unsigned>(field >> 2 * i & 0xFF);
      packed |= std::uint64_t{kPackedCodes[chunk]} << shift;
      shift += 2 * std::popcount((chunk | chunk >> 1) & 0x55u);
    }
    key = (key & ~fieldMask) | packed << 2 * offset;
  }
  return key;
}

OpenSolver::Entry* OpenSolver::probe(std::uint64_t key, int context) {
  for (Entry& e : table_[slotOf(key, context)].entries)
    if (e.key == key && e.context == context && e.generation >= validFrom_) return &e;
  return nullptr;
}

// Of the entries of the bucket, an empty one, else the one holding the fewest
// cards among those no recent search has stored, else the one holding the
// fewest cards gives way.
OpenSolver::Entry& OpenSolver::replaceable(std::uint64_t key, int context) {
  Entry* weakest = nullptr;
  int lowest = 0;
  for (Entry& e : table_[slotOf(key, context)].entries) {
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

void OpenSolver::clear() { validFrom_ = ++generation_; }

void OpenSolver::load(const OpenPosition& position) {
  hands_ = position.hands;
  leader_ = position.leader;
  count_ = position.trickCount;
  for (int i = 0; i < count_; ++i) trick_[static_cast<std::size_t>(i)] = position.trick[static_cast<std::size_t>(i)];
}

int OpenSolver::solve(const OpenPosition& position) {
  // Null-window tests halving the range of the value; each result also bounds
  // the value (from below when the test succeeds, from above when it fails).
  int lower = 0;
  int upper = null_ ? kNullWin : kTotalPoints;
  while (lower < upper) {
    const int target = (lower + upper + 1) / 2;
    const int bound = search(position, target - 1, target);
    if (aborted_) return lower;
    if (bound >= target)
      lower = std::max(target, std::min(bound, upper));
    else
      upper = std::min(target - 1, std::max(bound, lower));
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
  return alphaBeta(alpha, beta);
}

std::size_t OpenSolver::slotOf(std::uint64_t key, int context) const {
  std::uint64_t h = key ^ static_cast<std::uint64_t>(context) * 0x9E3779B97F4A7C15ull;
  h = (h ^ h >> 33) * 0xFF51AFD7ED558CCDull;
  h = (h ^ h >> 33) * 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  return static_cast<std::size_t>(h) & tableMask_;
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

// Orders the moves of `player`, leaving out all but one of each set of equal
// cards (cards of one hand next to each other among the cards still in play,
// worth the same points; in Null every such neighbour). Returns their number.
int OpenSolver::orderMoves(int player, CardMask legal, int ttMove, std::array<int, 10>& moves) const {
  if ((legal & (legal - 1)) == 0) {
    moves[0] = std::countr_zero(legal);
    return 1;
  }
  CardMask live = hands_[0] | hands_[1] | hands_[2];
  CardMask onTable = 0;
  for (int i = 0; i < count_; ++i) onTable |= CardMask{1} << trick_[static_cast<std::size_t>(i)];
  live |= onTable;

  std::array<int, 10> score{};
  int n = 0;
  const bool declarerMoves = player == declarer_;
  int winnerPlayer = -1;
  int leadBit = -1;
  if (count_ > 0) {
    leadBit = trick_[0];
    const int winBit = game_.winningBit(leadBit, onTable);
    for (int i = 0; i < count_; ++i)
      if (trick_[static_cast<std::size_t>(i)] == winBit) winnerPlayer = (leader_ + i) % 3;
  }
  const bool sideWinning = winnerPlayer >= 0 && ((winnerPlayer == declarer_) == declarerMoves);
  // The cards the last player of the trick may play, and whether it plays for
  // the side of `player`.
  const int last = (leader_ + 2) % 3;
  const CardMask lastLegal = count_ == 1 ? game_.legal(hands_[static_cast<std::size_t>(last)], leadBit) : 0;
  const bool lastIsPartner = !declarerMoves && last != declarer_;
  const unsigned ruffed = count_ == 0 && !null_ ? ruffedSuits(player) : 0;

  for (CardMask rest = legal; rest != 0; rest &= rest - 1) {
    const int bit = std::countr_zero(rest);
    const CardMask below = live & ((CardMask{1} << bit) - 1);
    if (below != 0) {
      const int previous = highestBit(below);
      if ((legal >> previous & 1) != 0 && game_.group(previous) == game_.group(bit) &&
          (null_ || game_.points(previous) == game_.points(bit)))
        continue;
    }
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
      if (count_ == 1) {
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

// The last trick: every hand holds one card, so the play is forced.
int OpenSolver::lastTrick(CardMask all) const {
  const int winBit = game_.winningBit(std::countr_zero(hands_[static_cast<std::size_t>(leader_)]), all);
  const bool declarerWins = (hands_[static_cast<std::size_t>(declarer_)] >> winBit & 1) != 0;
  if (null_) return declarerWins ? 0 : kNullWin;
  return declarerWins ? game_.pointsOf(all) : 0;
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
  int declarerTricks = 0;
  int declarerOwn = 0;
  int defenderTricks = 0;
  int defenderOwn = 0;

  CardMask trumps = all & trumpMask;
  if (trumps != 0) {
    const bool declarerSide = (declarerHand >> highestBit(trumps) & 1) != 0;
    CardMask run = 0;
    while (trumps != 0) {
      const int bit = highestBit(trumps);
      if (((declarerHand >> bit & 1) != 0) != declarerSide) break;
      run |= CardMask{1} << bit;
      trumps &= ~(CardMask{1} << bit);
    }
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
  const bool declarerLeads = leader_ == declarer_;
  int cashed = 0;
  int cashedPoints = 0;
  for (int g = 0; g < kTrumpGroup; ++g) {
    const CardMask suit = game_.groupMask(g);
    CardMask live = all & suit;
    if ((leaderHand & live) == 0) continue;
    // Rounds before another player can ruff (a defender's partner too: a
    // ruff of its own would take a trick counted among the trumps).
    int rounds = 10;
    for (int p = 0; p < 3; ++p) {
      if (p == leader_) continue;
      const CardMask hand = hands_[static_cast<std::size_t>(p)];
      if ((hand & trumpMask) != 0) rounds = std::min(rounds, std::popcount(hand & suit));
    }
    while (rounds > 0 && live != 0) {
      const int bit = highestBit(live);
      if ((leaderHand >> bit & 1) == 0) break;
      ++cashed;
      cashedPoints += game_.points(bit);
      live &= ~(CardMask{1} << bit);
      --rounds;
    }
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

int OpenSolver::alphaBeta(int alpha, int beta) {
  if (++nodes_ > stopAt_) aborted_ = true;
  if (aborted_) return alpha;
  Entry* entry = nullptr;
  const int alpha0 = alpha;
  const int beta0 = beta;
  int ttMove = -1;
  std::uint64_t key = 0;
  if (count_ == 0) {
    const CardMask all = hands_[0] | hands_[1] | hands_[2];
    if (all == 0) return null_ ? kNullWin : 0;
    if (std::popcount(all) == 3) return lastTrick(all);
    int least = 0;
    int most = null_ ? kNullWin : game_.pointsOf(all);
    if (most <= alpha) return most;
    if (!null_) {
      surePoints(all, least, most);
      if (most <= alpha) return most;
      if (least >= beta) return least;
    }
    const int context = gameTag_ * 4 + leader_;
    key = keyOf(hands_);
    entry = probe(key, context);
    if (entry != nullptr) {
      const int lower = entry->lower;
      const int upper = entry->upper;
      if (lower >= beta) return lower;
      if (upper <= alpha) return upper;
      if (lower == upper) return lower;
      alpha = std::max(alpha, lower);
      beta = std::min(beta, upper);
      ttMove = entry->move;
    }
  }

  const int player = (leader_ + count_) % 3;
  const CardMask legal = game_.legal(hands_[static_cast<std::size_t>(player)], count_ > 0 ? trick_[0] : -1);
  std::array<int, 10> moves{};
  const int n = orderMoves(player, legal, ttMove, moves);
  const bool maximising = player == declarer_;
  int best = maximising ? -1 : kTotalPoints + 2;
  int bestMove = -1;

  for (int i = 0; i < n; ++i) {
    const int bit = moves[static_cast<std::size_t>(i)];
    hands_[static_cast<std::size_t>(player)] &= ~(CardMask{1} << bit);
    trick_[static_cast<std::size_t>(count_)] = bit;
    ++count_;
    int value = 0;
    if (count_ == 3) {
      const CardMask cards = CardMask{1} << trick_[0] | CardMask{1} << trick_[1] | CardMask{1} << trick_[2];
      const int winBit = game_.winningBit(trick_[0], cards);
      const int winner = winBit == trick_[0] ? leader_ : (winBit == trick_[1] ? (leader_ + 1) % 3 : (leader_ + 2) % 3);
      const int savedLeader = leader_;
      const std::array<int, 3> savedTrick = trick_;
      leader_ = winner;
      count_ = 0;
      if (null_) {
        value = winner == declarer_ ? 0 : alphaBeta(alpha, beta);
      } else {
        const int gain = winner == declarer_ ? game_.pointsOf(cards) : 0;
        value = gain + alphaBeta(alpha - gain, beta - gain);
      }
      leader_ = savedLeader;
      trick_ = savedTrick;
      count_ = 3;
    } else {
      value = alphaBeta(alpha, beta);
    }
    --count_;
    hands_[static_cast<std::size_t>(player)] |= CardMask{1} << bit;

    if (maximising) {
      if (value > best) {
        best = value;
        bestMove = bit;
      }
      alpha = std::max(alpha, value);
    } else {
      if (value < best) {
        best = value;
        bestMove = bit;
      }
      beta = std::min(beta, value);
    }
    if (alpha >= beta) break;
  }

  if (count_ == 0 && !aborted_) {
    const int context = gameTag_ * 4 + leader_;
    entry = probe(key, context);
    if (entry == nullptr) {
      entry = &replaceable(key, context);
      entry->key = key;
      entry->context = static_cast<std::uint8_t>(context);
      entry->lower = 0;
      entry->upper = static_cast<std::uint8_t>(null_ ? kNullWin : game_.pointsOf(hands_[0] | hands_[1] | hands_[2]));
    }
    if (best <= alpha0) {
      entry->upper = static_cast<std::uint8_t>(std::min<int>(entry->upper, best));
    } else if (best >= beta0) {
      entry->lower = static_cast<std::uint8_t>(std::max<int>(entry->lower, best));
    } else {
      entry->lower = static_cast<std::uint8_t>(best);
      entry->upper = static_cast<std::uint8_t>(best);
    }
    entry->move = static_cast<std::int8_t>(bestMove);
    entry->generation = generation_;
  }
  return best;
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
