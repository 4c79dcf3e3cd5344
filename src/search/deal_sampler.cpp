/*
 * Reduces a table position to what one player may know of it, then deals the remaining cards at
 * random to fit. knowledgeOf builds the masks and the bid condition once, and sampleDeal can then
 * be called repeatedly with them, advancing the caller's random source. Hand sizes and shown voids
 * are binding for a deal, while the bid is only preferred. Masks use the bit order of the
 * SearchGame and are turned into natural order just for counting matadors.
 */
#include "search/deal_sampler.h"

#include <algorithm>

#include "rules/game_value.h"
#include "rules/trump_coding.h"

namespace skat {

namespace {

constexpr int kSkatSlot = 3;  // the skat as a fourth holder of the sampler
constexpr int kAttempts = 60;
constexpr int kBidAttempts = 12;  // samples tried for one that meets the bid

int randomBelow(SplitMix64& random, int n) { return static_cast<int>(random.next() % static_cast<std::uint64_t>(n)); }

// Shuffles the unknown cards and hands them out one by one, without backtracking. room holds the
// free places of the three players and the skat and shrinks with every card, so allowed gives
// different answers as the deal fills up.
std::optional<SampledDeal> assignOnce(const SearchGame& game, const SeatKnowledge& k, SplitMix64& random) {
  std::array<int, 4> room{k.handCount[0] - std::popcount(k.known[0]), k.handCount[1] - std::popcount(k.known[1]),
                          k.handCount[2] - std::popcount(k.known[2]), k.skatKnown ? 0 : 2};
  std::array<int, kSearchCards> cards{};
  std::array<int, kSearchCards> options{};
  int n = 0;
  for (CardMask rest = k.unknown; rest != 0; rest &= rest - 1) at(cards, n++) = std::countr_zero(rest);
  for (int i = n - 1; i > 0; --i) std::swap(at(cards, i), at(cards, randomBelow(random, i + 1)));
  auto allowed = [&](int bit, int holder) {
    if (at(room, holder) <= 0) return false;
    if (holder == kSkatSlot) return true;
    return (at(k.voids, holder) >> game.group(bit) & 1) == 0;
  };
  // The most constrained cards first.
  for (int i = 0; i < n; ++i) {
    // Counted once, before any card is dealt. The stable sort below keeps the shuffled order among
    // cards with equally many takers.
    int count = 0;
    for (int h = 0; h < 4; ++h) count += allowed(at(cards, i), h) ? 1 : 0;
    at(options, i) = count;
  }
  std::array<int, kSearchCards> order{};
  for (int i = 0; i < n; ++i) at(order, i) = i;
  std::stable_sort(order.begin(), order.begin() + n, [&](int a, int b) { return at(options, a) < at(options, b); });

  SampledDeal deal;
  deal.hands = k.known;
  deal.skat = k.knownSkat;
  for (int i = 0; i < n; ++i) {
    const int bit = at(cards, at(order, i));
    int total = 0;
    // Each holder is weighted by its free places. With 3, 2 and 0 places for the players and 2 in
    // the skat, all allowed, pick runs 0..6: 0..2 means the first player, 3..4 the second, 5..6
    // the skat.
    for (int h = 0; h < 4; ++h)
      if (allowed(bit, h)) total += at(room, h);
    // The holders with room left all lack this suit, so the whole attempt is given up and
    // sampleDeal starts a new one.
    if (total == 0) return std::nullopt;
    int pick = randomBelow(random, total);
    int holder = 0;
    for (int h = 0; h < 4; ++h) {
      if (!allowed(bit, h)) continue;
      if (pick < at(room, h)) {
        holder = h;
        break;
      }
      pick -= at(room, h);
    }
    --at(room, holder);
    if (holder == kSkatSlot)
      deal.skat |= CardMask{1} << bit;
    else
      at(deal.hands, holder) |= CardMask{1} << bit;
  }
  return deal;
}

bool meetsBid(const SearchGame& game, const SeatKnowledge& k, const SampledDeal& deal, int declarer) {
  if (k.bidToReach == 0) return true;
  // Matadors count over all the declarer's original cards, including those already played and the
  // skat. Three levels at a base value of 12 make 36 and meet a bid of 36.
  const CardMask cards = naturalMask(game, at(deal.hands, declarer) | deal.skat | k.declarerPlayed);
  const int levels = matadorLevels(cards, k.trumpSuit) + k.extraLevels;
  return levels * baseValue(k.trumpSuit) >= k.bidToReach;
}

}  // namespace

SeatKnowledge knowledgeOf(const GameState& state, const TableReading& table, int player) {
  SeatKnowledge k;
  const auto self = static_cast<std::size_t>(player);
  k.known[self] = table.hands[self];
  for (int p = 0; p < 3; ++p) at(k.handCount, p) = std::popcount(at(table.hands, p));
  const bool declarerSelf = player == table.declarer;
  const bool hand = (state.gameFlags & kFlagHand) != 0;
  if (declarerSelf && !hand) {
    k.skatKnown = true;
    k.knownSkat = table.skat;
  }
  if ((state.gameFlags & kFlagOuvert) != 0) at(k.known, table.declarer) = at(table.hands, table.declarer);
  k.voids = table.voids;
  k.declarer = table.declarer;
  // For a declarer playing Hand the skat stays among the unknown cards, as knownSkat is then
  // empty.
  k.unknown = ~table.played & ~k.known[0] & ~k.known[1] & ~k.known[2] & ~k.knownSkat;
  if (!declarerSelf && !state.isNullGame() && state.bidValue >= 18) {
    k.bidToReach = state.bidValue;
    k.trumpSuit = state.trumpSuit;
    k.extraLevels = (hand ? 1 : 0) + ((state.gameFlags & kFlagSchneider) != 0 ? 1 : 0) +
                    ((state.gameFlags & kFlagSchwarz) != 0 ? 1 : 0) + ((state.gameFlags & kFlagOuvert) != 0 ? 1 : 0);
    for (int trick = 1; trick <= state.trickNumber && trick <= kTricks; ++trick) {
      const int rank = state.playedRank[trick][state.declarerSeat];
      if (rank == 0) continue;
      const CardCode card = naturalCard(state, rank, state.playedSuit[trick][state.declarerSeat]);
      k.declarerPlayed |= table.game.maskOf(cardNumberOf(card.rank, card.suit));
    }
  }
  return k;
}

// Returns the first deal that meets the bid. After 12 consistent deals that miss it, the first of
// those is returned instead; dead ends use up the 60 attempts but not the 12. The result is empty
// only when every attempt was a dead end.
std::optional<SampledDeal> sampleDeal(const SearchGame& game, const SeatKnowledge& knowledge, SplitMix64& random) {
  std::optional<SampledDeal> fallback;
  int bidTries = 0;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    auto deal = assignOnce(game, knowledge, random);
    if (!deal) continue;
    if (meetsBid(game, knowledge, *deal, knowledge.declarer)) return deal;
    if (!fallback) fallback = deal;
    if (++bidTries >= kBidAttempts) return fallback;
  }
  return fallback;
}

}  // namespace skat
