// The open-handed solver's transposition table: the bounds of the value (and
// the best card) of positions at the start of a trick that earlier searches
// found, so that a position reached again by another order of the cards is
// settled at once or searched with its best card first.
//
// Entries sharing a hash sit together in one cache line; the table lies on
// large pages; each slice of the hashes has a mark, set when a position of
// the slice is stored, so that a position never stored needs no look at the
// table (which is slow to reach). Entries are kept by search: clearing the
// table only raises the first search whose entries count.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace skat::solver {

class TranspositionTable {
 public:
  struct Entry {
    std::uint64_t key = 0;         // the position's key (Position::key)
    std::uint32_t generation = 0;  // the search that stored it
    std::uint8_t context = 0;      // game, declarer and leader
    std::uint8_t lower = 0;
    std::uint8_t upper = 0;
    std::int8_t move = -1;
  };

 private:
  static constexpr int kBucketBits = 2;
  struct alignas(64) Bucket {
    std::array<Entry, std::size_t{1} << kBucketBits> entries{};
  };

 public:
  // A position's place in the table: its bucket and its slice's mark.
  struct Slot {
    std::uint64_t key = 0;
    int context = 0;
    Bucket* bucket = nullptr;
    std::size_t mark = 0;
  };

  // A table of 2^tableBits positions.
  explicit TranspositionTable(int tableBits);

  // The place of the position of `key` in `context` (1..255); starts
  // fetching its bucket, which is read at once when the position's mark is
  // set, else written after the search.
  Slot slotOf(std::uint64_t key, int context) {
    const std::uint64_t hash = hashOf(key, context);
    Slot slot{key, context, &buckets_[static_cast<std::size_t>(hash) & bucketMask_],
              static_cast<std::size_t>(hash >> kMarkShift)};
    __builtin_prefetch(slot.bucket);
    return slot;
  }
  // The entry of the position, nullptr when none was stored since the table
  // was last cleared.
  Entry* probe(const Slot& slot) {
    if (!marked(slot.mark)) return nullptr;
    for (Entry& e : slot.bucket->entries)
      if (e.key == slot.key && e.context == slot.context && e.generation >= validFrom_) return &e;
    return nullptr;
  }
  // Stores the value `best` that a search with the window (alpha, beta) found
  // for the position, with its best card; `found` is what probe gave before
  // the search, `most` the highest value the position can have.
  void store(const Slot& slot, Entry* found, int best, int alpha, int beta, int bestMove, int most);

  // A new search begins (entries of recent searches are kept before others).
  void startSearch() { ++generation_; }
  // Forgets every position stored so far.
  void clear() {
    validFrom_ = ++generation_;
    marks_.fill(0);
  }

 private:
  static std::uint64_t hashOf(std::uint64_t key, int context) {
    std::uint64_t h = key ^ static_cast<std::uint64_t>(context) * 0x9E3779B97F4A7C15ull;
    h = (h ^ h >> 33) * 0xFF51AFD7ED558CCDull;
    h = (h ^ h >> 33) * 0xC4CEB9FE1A85EC53ull;
    return h ^ h >> 33;
  }
  Entry& replaceable(Bucket& bucket);

  bool marked(std::size_t mark) const { return (marks_[mark >> 6] >> (mark & 63) & 1) != 0; }
  void setMark(std::size_t mark) { marks_[mark >> 6] |= std::uint64_t{1} << (mark & 63); }

  struct FreeBuckets {
    void operator()(Bucket* buckets) const { std::free(buckets); }
  };
  std::unique_ptr<Bucket[], FreeBuckets> buckets_;
  std::size_t bucketMask_;
  // The hashes fall into 2^kMarkBits slices (by their top bits), each with a
  // mark, cleared with the table.
  static constexpr int kMarkBits = 18;
  static constexpr int kMarkShift = 64 - kMarkBits;
  std::array<std::uint64_t, (std::size_t{1} << kMarkBits) / 64> marks_{};
  std::uint32_t generation_ = 1;  // counts the searches
  std::uint32_t validFrom_ = 1;   // entries of earlier searches were cleared
};

}  // namespace skat::solver
