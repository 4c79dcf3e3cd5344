#include "search/solver_table.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <new>

namespace skat::solver {

namespace {

// Entries stored by this many of the latest searches are kept before older ones.
constexpr std::uint32_t kRecentSearches = 16;
// When an entry must give way, the one of lowest rank does: the number of
// cards it holds, far less for an empty entry, less for an old one.
constexpr int kEmptyRank = -1000;
constexpr int kOldPenalty = 100;

}  // namespace

TranspositionTable::TranspositionTable(int tableBits)
    : bucketMask_((std::size_t{1} << std::max(0, tableBits - kBucketBits)) - 1) {
  // The table is read at random: on large pages the processor finds its
  // places with far fewer misses of the address cache.
  constexpr std::size_t kLargePage = std::size_t{2} << 20;
  const std::size_t count = bucketMask_ + 1;
  const std::size_t bytes = (count * sizeof(Bucket) + kLargePage - 1) / kLargePage * kLargePage;
  void* memory = std::aligned_alloc(kLargePage, bytes);
  if (memory == nullptr) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  madvise(memory, bytes, MADV_HUGEPAGE);
#endif
  buckets_.reset(static_cast<Bucket*>(memory));
  std::uninitialized_default_construct_n(buckets_.get(), count);
}

// Of the entries of the bucket, an empty one, else the one holding the fewest
// cards among those no recent search has stored, else the one holding the
// fewest cards gives way.
TranspositionTable::Entry& TranspositionTable::replaceable(Bucket& bucket) {
  Entry* weakest = nullptr;
  int lowest = 0;
  for (Entry& e : bucket.entries) {
    int rank = std::popcount((e.key | e.key >> 1) & 0x5555555555555555ull);
    if (e.context == 0 || e.generation < validFrom_)
      rank = kEmptyRank;
    else if (generation_ - e.generation > kRecentSearches)
      rank -= kOldPenalty;
    if (weakest == nullptr || rank < lowest) {
      lowest = rank;
      weakest = &e;
    }
  }
  return *weakest;
}

void TranspositionTable::store(const Slot& slot, Entry* found, int best, int alpha, int beta, int bestMove, int most) {
  // The entry found before the search, unless the positions searched since
  // took its place (none of them has this key: they hold fewer cards).
  Entry* entry = found;
  if (entry != nullptr && (entry->key != slot.key || entry->context != slot.context)) entry = nullptr;
  if (entry == nullptr) {
    entry = &replaceable(*slot.bucket);
    entry->key = slot.key;
    entry->context = static_cast<std::uint8_t>(slot.context);
    entry->lower = 0;
    entry->upper = static_cast<std::uint8_t>(most);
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
  setMark(slot.mark);
}

}  // namespace skat::solver
