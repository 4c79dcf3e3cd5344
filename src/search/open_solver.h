// The open-handed solver: with every hand known, the declarer's card points
// under best play of both sides (alpha-beta search over the cards, a
// transposition table of the positions at the start of a trick, move ordering
// and equivalent cards searched once). For Null it tells whether the declarer
// gets through without a trick.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "search/search_game.h"

namespace skat {

// Players 0..2 in turn order (player p + 1 plays after p).
struct OpenPosition {
  std::array<CardMask, 3> hands{};
  int declarer = 0;
  int leader = 0;                    // leads the trick in progress
  std::array<int, 2> trick{-1, -1};  // bits of the cards already on it, in order
  int trickCount = 0;

  int toMove() const { return (leader + trickCount) % 3; }
  CardMask trickMask() const;
  bool finished() const { return trickCount == 0 && (hands[0] | hands[1] | hands[2]) == 0; }
};

class OpenSolver {
 public:
  // A table of 2^tableBits positions.
  explicit OpenSolver(int tableBits = 17);

  // The game and declarer of the positions that follow; the table is kept
  // while both stay the same.
  void setGame(const SearchGame& game, int declarer);
  const SearchGame& game() const { return game_; }
  // Forgets every position searched so far.
  void clear();

  // The value of the position: for a suit game or Grand the declarer's card
  // points in the trick in progress (its cards on the table included) and
  // every later trick; for Null 1 when the declarer takes no trick, else 0.
  int solve(const OpenPosition& position);
  // Whether the value reaches `target` (a search with a null window).
  bool reaches(const OpenPosition& position, int target);
  // The value, exact when it lies inside (alpha, beta), else a bound beyond it.
  int search(const OpenPosition& position, int alpha, int beta);

  std::uint64_t nodes() const { return nodes_; }
  // A search that visits more than `limit` nodes (0: no limit) gives up;
  // aborted() then tells that its answer means nothing.
  void setNodeLimit(std::uint64_t limit) { nodeLimit_ = limit; }
  std::uint64_t nodeLimit() const { return nodeLimit_; }
  bool aborted() const { return aborted_; }

 private:
  struct Entry {
    std::uint64_t key = 0;         // see keyOf
    std::uint32_t generation = 0;  // the search that stored it
    std::uint8_t context = 0;      // game, declarer and leader
    std::uint8_t lower = 0;
    std::uint8_t upper = 0;
    std::int8_t move = -1;
  };

  // Entries sharing a hash slot, together in one cache line.
  static constexpr int kBucketBits = 2;
  struct alignas(64) Bucket {
    std::array<Entry, std::size_t{1} << kBucketBits> entries{};
  };

  void load(const OpenPosition& position);
  // The trick in progress.
  struct TrickSoFar {
    CardMask onTable = 0;    // its cards
    int leadBit = -1;        // the card led, -1 before the lead
    int winnerSeat = -1;     // the seat whose card takes it so far
    CardMask lastLegal = 0;  // after the lead: the cards the last hand may play
  };
  template <int Count>
  TrickSoFar trickSoFar() const;
  // The seat playing the trick's card `place` (0: the leader).
  int seatAt(int place) const;
  std::uint64_t keyOf(const std::array<CardMask, 3>& hands) const;
  // The search from a position with `Count` cards of the trick on the table.
  template <int Count>
  int alphaBeta(int alpha, int beta);
  template <int Count>
  CardMask choicesByPoints(int player, CardMask legal, const TrickSoFar& trick) const;
  int lastTrick(CardMask all) const;
  // The seats of a trick led by `leader` in the order they play, whether
  // each is the declarer, and their hands (of `byPlayer`, the hands by seat).
  struct SeatsInTurn {
    std::array<int, 3> players;
    std::array<bool, 3> maximising;
    std::array<CardMask, 3> hands;
  };
  SeatsInTurn seatsInTurn(int leader, const std::array<CardMask, 3>& byPlayer) const;
  int lastTwoTricks(int leader, const std::array<CardMask, 3>& hands, int alpha, int beta) const;
  // The cards of `cards` but those right above an equal card of the same
  // holder (one of each such pair is enough).
  CardMask distinctCards(CardMask cards) const { return cards & ~(cards << 1 & runUpper_); }
  int lastThreeTricks(int alpha, int beta);
  void surePoints(CardMask all, int& least, int& most) const;
  unsigned ruffedSuits(int player) const;
  int leadScore(int player, int bit, unsigned ruffedMask) const;
  template <int Count>
  int orderMoves(int player, CardMask legal, const TrickSoFar& trick, int ttMove, std::array<int, 10>& moves) const;
  static std::uint64_t hashOf(std::uint64_t key, int context);
  bool marked(std::size_t mark) const { return (marks_[mark >> 6] >> (mark & 63) & 1) != 0; }
  void setMark(std::size_t mark) { marks_[mark >> 6] |= std::uint64_t{1} << (mark & 63); }
  Entry* probe(Bucket& bucket, std::uint64_t key, int context);
  Entry& replaceable(Bucket& bucket);
  void store(Bucket& bucket, Entry* entry, std::uint64_t key, int context, int best, int alpha, int beta, int bestMove);

  SearchGame game_{SearchKind::Suit, 4};
  int declarer_ = -1;
  int gameTag_ = 0;  // the game and declarer, part of every table entry
  bool null_ = false;
  struct FreeTable {
    void operator()(Bucket* buckets) const { std::free(buckets); }
  };
  std::unique_ptr<Bucket[], FreeTable> table_;
  std::size_t tableMask_;
  // The hashes fall into 2^kMarkBits slices (by their top bits), each with a
  // mark: set when a position of the slice is stored, cleared with the
  // table. A clear mark spares the look at the table (which is slow to
  // reach) for a position never stored.
  static constexpr int kMarkBits = 18;
  static constexpr int kMarkShift = 64 - kMarkBits;
  std::array<std::uint64_t, (std::size_t{1} << kMarkBits) / 64> marks_{};
  std::uint64_t nodes_ = 0;
  std::uint64_t nodeLimit_ = 0;
  std::uint64_t stopAt_ = 0;
  bool aborted_ = false;

  // The position being searched (the cards of the trick on the table are
  // counted by alphaBeta's Count; count_ is their number when the search
  // starts).
  std::array<CardMask, 3> hands_{};
  int leader_ = 0;
  int count_ = 0;
  std::array<int, 3> trick_{};
  std::uint32_t generation_ = 1;  // counts the searches
  std::uint32_t validFrom_ = 1;   // entries of earlier searches were cleared

  // Runs of equal cards: cards next to each other in one following suit and
  // worth the same points. Which cards of a run are still in play does not
  // matter, only how many and who holds them; so the search keeps the cards
  // of each run that are in play (in hand or on the table) at the bottom of
  // the run, in their order. runOf_: the bits of the run holding a card, 0
  // for a card of no run. dropFromRuns takes a card of a run out of play.
  std::array<CardMask, kSearchCards> runOf_{};
  CardMask inRuns_ = 0;        // the cards of all runs
  CardMask runUpper_ = 0;      // the cards of all runs but their lowest
  CardMask groupBottoms_ = 0;  // the lowest card of each following suit
  void dropFromRuns(int bit);
  void packRuns(CardMask onTable);
};

// Every line of play tried (no table, no pruning): the reference of the tests.
int bruteForceValue(const SearchGame& game, const OpenPosition& position);

}  // namespace skat
