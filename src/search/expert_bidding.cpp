/*
 * Chooses bids, Hand or pickup, discards and the game by dealing the unseen cards many times and
 * letting the open solver play each deal. weighHand records per game and deal whether it was won
 * and what it was worth; expertLimitFrom and preferredHandGame only evaluate those records.
 * choosePickupGame runs fresh deals once twelve cards are known, and expertDeclare writes the
 * outcome into the game state. Card masks are in natural order here and are converted by toGame
 * just before a SearchGame or the solver needs them.
 */
#include "search/expert_bidding.h"

#include <algorithm>

#include "players/bid_list.h"
#include "players/declaration_message.h"
#include "players/trial_coding.h"
#include "rules/game_value.h"
#include "rules/random_source.h"
#include "rules/trump_coding.h"
#include "search/node_budget.h"
#include "search/table_reading.h"

namespace skat {

namespace {

constexpr int kTournamentBonus = 50;
constexpr int kTrumpGameTypes = 5;  // four suits and Grand

// Natural card numbers 1..32 as a mask (bit n - 1).
CardMask bitOfNatural(int card) { return CardMask{1} << (card - 1); }

// Only a suit game passes its type on as the trump suit; Null and Grand pass 0.
SearchGame gameOfType(int gameType) {
  if (isNullGameType(gameType)) return SearchGame(SearchKind::Null, 0);
  if (gameType == kGameGrand) return SearchGame(SearchKind::Grand, 0);
  return SearchGame(SearchKind::Suit, gameType);
}

CardMask toGame(const SearchGame& game, CardMask natural) {
  CardMask mask = 0;
  for (; natural != 0; natural &= natural - 1) mask |= game.maskOf(std::countr_zero(natural) + 1);
  return mask;
}

// With kGameGrand as the type this counts the jacks, which the callers use as a test for Grand.
int trumpCount(CardMask natural, int gameType) {
  const SearchGame game = gameOfType(gameType);
  return std::popcount(toGame(game, natural) & game.groupMask(kTrumpGroup));
}

// Reads through the holder's own coding flag, so the mask comes out the same whether or not the
// hand is in trump order.
CardMask naturalHand(const GameState& state, int holder) {
  CardMask mask = 0;
  const int last = holder == kSkatHolder ? 2 : kSlots;
  for (int slot = 1; slot <= last; ++slot) {
    if (state.handRank[slot][holder] == 0) continue;
    const CardCode c = naturalCardAt(state, holder, slot);
    mask |= bitOfNatural(cardNumberOf(c.rank, c.suit));
  }
  return mask;
}

// Discard heuristics: the most promising pairs of cards to lay away (natural masks).
std::vector<CardMask> discardCandidates(CardMask twelve, int gameType, int count, CardMask required = 0) {
  // Scores every pair of the cards and returns the best ones first, at most count of them. Twelve
  // cards give 66 pairs. Cards in required must be part of the pair, which leaves 11 pairs for one
  // such card and a single pair for two.
  const SearchGame game = gameOfType(gameType);
  const bool null = game.isNull();
  std::vector<int> cards;
  for (CardMask rest = twelve; rest != 0; rest &= rest - 1) cards.push_back(std::countr_zero(rest) + 1);
  // Jacks are left out of their printed suit except in Null, so a suit holding just a jack counts
  // as empty in a trump game.
  auto suitCount = [&](int suit) {
    int n = 0;
    for (int c : cards)
      if (suitOfCardNumber(c) == suit && !(rankOfCardNumber(c) == kJack && !null)) ++n;
    return n;
  };
  auto isTrump = [&](int c) { return (game.maskOf(c) & game.groupMask(kTrumpGroup)) != 0; };
  auto holds = [&](int rank, int suit) { return (twelve & bitOfNatural(cardNumberOf(rank, suit))) != 0; };
  auto cardScore = [&](int c) {
    const int rank = rankOfCardNumber(c);
    const int suit = suitOfCardNumber(c);
    if (null) {
      // High cards are the danger; a low card guards its suit.
      const int height = game.bitOf(c) % 8;
      // Three or more cards in the suit offset two steps of height: height 7 in such a suit scores
      // 21 - 6 = 15, the same as height 5 in a shorter one.
      return height * 3 - (suitCount(suit) >= 3 ? 6 : 0);
    }
    // A higher score means a better card to lay away. Points favour the discard because the skat
    // counts for the declarer, so an unprotected ten scores 10. An ace drops to 11 - 9 = 2 and a
    // ten beside its ace to 10 - 7 = 3, as these can win tricks.
    int s = cardPoints(rank);
    // Outweighs the points and the bonuses for emptied suits, so trumps go only when too few other
    // cards are left.
    if (isTrump(c)) s -= 40;
    if (rank == kAce) s -= 9;
    if (rank == kTen && holds(kAce, suit)) s -= 7;
    if (rank == kKing && holds(kAce, suit) && holds(kTen, suit)) s -= 3;
    return s;
  };
  struct Pair {
    CardMask mask;
    int score;
  };
  std::vector<Pair> pairs;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    for (std::size_t j = i + 1; j < cards.size(); ++j) {
      const int a = cards[i];
      const int b = cards[j];
      if (((bitOfNatural(a) | bitOfNatural(b)) & required) != required) continue;
      int score = cardScore(a) + cardScore(b);
      // Suits emptied by the discard.
      for (int suit = kDiamonds; suit <= kClubs; ++suit) {
        // The seven stands for its suit: it is a trump exactly when the whole suit is, and the
        // trump suit earns no bonus for being emptied.
        if (!null && !isTrump(cardNumberOf(kSeven, suit))) {
          const int n = suitCount(suit);
          const int gone = (suitOfCardNumber(a) == suit && rankOfCardNumber(a) != kJack ? 1 : 0) +
                           (suitOfCardNumber(b) == suit && rankOfCardNumber(b) != kJack ? 1 : 0);
          // Each emptied suit earns the bonus, so laying away two single cards of different suits
          // gains 24, while a suit of two cards gains 12.
          if (n > 0 && gone == n) score += 12;
        } else if (null) {
          const int n = suitCount(suit);
          const int gone = (suitOfCardNumber(a) == suit ? 1 : 0) + (suitOfCardNumber(b) == suit ? 1 : 0);
          if (n > 0 && gone == n) score += 10;
        }
      }
      pairs.push_back({bitOfNatural(a) | bitOfNatural(b), score});
    }
  }
  // Stable, so equal scores keep the order in which the pairs were formed and the choice is
  // repeatable.
  std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.score > y.score; });
  std::vector<CardMask> result;
  for (std::size_t i = 0; i < pairs.size() && static_cast<int>(result.size()) < count; ++i)
    result.push_back(pairs[i].mask);
  return result;
}

struct SeatOrder {
  std::array<int, 3> seatOfPlayer{};
  int player = 0;
};

// Numbers the three playing seats from forehand, who becomes player 0 and leads the first trick in
// declarerWins. The solver and the dealt hands use these indices, not seat numbers.
SeatOrder seatOrder(const GameState& state, int seat) {
  SeatOrder order;
  int s = forehandSeat(state);
  for (int p = 0; p < 3; ++p) {
    at(order.seatOfPlayer, p) = s;
    if (s == seat) order.player = p;
    s = nextPlayingSeat(state, s);
  }
  return order;
}

// Deals `unknown` (natural) to the two other players (`counts` cards each) and the skat.
struct BidDeal {
  std::array<CardMask, 3> hands{};  // natural masks
  CardMask skat = 0;
};

// Shuffles the unknown cards and deals from the front: ten to each of the other two players, the
// rest to the skat. Ten own cards leave 22 unknown, twelve leave 20 and no skat to deal. With
// fewer than 20 unknown cards the hands could not be filled.
BidDeal dealUnknown(CardMask own, int player, CardMask unknown, bool withSkat, SplitMix64& random) {
  std::array<int, kSearchCards> cards{};
  int n = 0;
  for (CardMask rest = unknown; rest != 0; rest &= rest - 1) at(cards, n++) = std::countr_zero(rest);
  for (int i = n - 1; i > 0; --i) std::swap(at(cards, i), at(cards, random.next() % static_cast<std::uint64_t>(i + 1)));
  BidDeal deal;
  at(deal.hands, player) = own;
  int next = 0;
  for (int p = 0; p < 3; ++p) {
    if (p == player) continue;
    for (int i = 0; i < 10; ++i) at(deal.hands, p) |= CardMask{1} << at(cards, next++);
  }
  if (withSkat)
    while (next < n) deal.skat |= CardMask{1} << at(cards, next++);
  return deal;
}

// Whether the declarer (player) wins the game with `declarerCards` in hand
// and `pushed` in the skat (natural masks); forehand (player 0) leads. 1 for
// a win, 0 for a loss, one half when the search gave up (a close deal).
float declarerWins(OpenSolver& solver, int gameType, const BidDeal& deal, int player, CardMask declarerCards,
                   CardMask pushed, int needed) {
  const SearchGame game = gameOfType(gameType);
  solver.setGame(game, player);
  OpenPosition pos;
  pos.declarer = player;
  pos.leader = 0;
  // The declarer's hand comes from declarerCards, not from the deal, because the deal may hold all
  // twelve cards for it.
  for (int p = 0; p < 3; ++p) at(pos.hands, p) = toGame(game, p == player ? declarerCards : at(deal.hands, p));
  constexpr float kUnknown = 0.5f;
  if (game.isNull()) {
    // In Null only the sign of the result matters; needed and the pushed cards play no part.
    // aborted has to be read after the search it refers to.
    const bool won = solver.solve(pos) > 0;
    return solver.aborted() ? kUnknown : (won ? 1.0f : 0.0f);
  }
  // Points in the skat already belong to the declarer. With 61 needed and a ten and a king pushed,
  // the tricks must bring 61 - 14 = 47.
  const int target = needed - game.pointsOf(toGame(game, pushed));
  const bool won = solver.reaches(pos, target);
  return solver.aborted() ? kUnknown : (won ? 1.0f : 0.0f);
}

int trumpGameValue(int gameType, CardMask twelve, bool hand) {
  // Matadors are counted over all twelve cards, since the skat belongs to the declarer even in a
  // Hand game. Points won beyond the target add no level here.
  return (matadorLevels(twelve, gameType) + (hand ? 1 : 0)) * baseValue(gameType);
}

// The value a lost game costs when the bid was above the game's value.
int lostValue(int gameType, int value, int bid) {
  if (isNullGameType(gameType) || value >= bid) return value;
  const int base = baseValue(gameType);
  // Rounds the bid up to the next multiple of the base value: a bid of 33 at base 10 costs (33 +
  // 9) / 10 * 10 = 40. Null games have a fixed value and skip this.
  return (bid + base - 1) / base * base;
}

int nullTypeOf(bool hand, bool ouvert) {
  if (ouvert) return hand ? kGameNullOuvertHand : kGameNullOuvert;
  return hand ? kGameNullHand : kGameNull;
}

}  // namespace

// Averages over the sampled deals; one whose value falls short of the bid counts as lost however
// the play went. A bid of 0 therefore gives the plain share of wins, and undecided deals add one
// half.
double GameOption::winChance(int bid) const {
  if (won.empty()) return 0.0;
  double n = 0;
  for (std::size_t i = 0; i < won.size(); ++i)
    if (value[i] >= bid) n += won[i];
  return n / static_cast<double>(won.size());
}

double GameOption::expectedScore(int bid) const {
  // Ranks an option without samples below any that was really weighed.
  if (won.empty()) return -1e9;
  double total = 0;
  for (std::size_t i = 0; i < won.size(); ++i) {
    // A loss costs twice the value plus the bonus, a win brings the value plus the bonus. A value
    // of 24 won half the time scores 0.5 * 74 - 0.5 * 98 = -12.
    const double lost = 2.0 * lostValue(gameType, value[i], bid) + kTournamentBonus;
    if (value[i] >= bid)
      total += won[i] * (value[i] + kTournamentBonus) - (1.0 - won[i]) * lost;
    else
      total -= lost;
  }
  return total / static_cast<double>(won.size());
}

std::vector<GameOption> weighHand(const GameState& state, int seat, OpenSolver& solver,
                                  const SearchSettings& settings) {
  const SeatOrder order = seatOrder(state, seat);
  const CardMask own = naturalHand(state, seat);
  const CardMask unknown = ~own;
  std::vector<GameOption> options;
  for (int type = kDiamonds; type <= kTrumpGameTypes; ++type) {
    const int trumps = trumpCount(own, type);
    const int jacks = trumpCount(own, kGameGrand);
    // Games with too few trumps are not searched at all: Grand needs two jacks, a suit game three
    // trumps with the jacks included.
    if (type == kGameGrand ? jacks < 2 : trumps < 3) continue;
    options.push_back({type, true, {}, {}});
    options.push_back({type, false, {}, {}});
  }
  options.push_back({kGameNull, true, {}, {}});
  options.push_back({kGameNull, false, {}, {}});

  SplitMix64 random(decisionSeed(settings.seed, &state.dealtHands, sizeof state.dealtHands, seat, 0, 1));
  // The budget is told the total number of searches, so it has to be set up after the list of
  // options is complete.
  NodeBudget budget(solver, settings.decisionNodes, settings.bidSamples * static_cast<int>(options.size()),
                    settings.nodeLimit);
  for (int sample = 0; sample < settings.bidSamples; ++sample) {
    // One deal serves all options, so they are compared on the same cards rather than on differing
    // luck.
    const BidDeal deal = dealUnknown(own, order.player, unknown, true, random);
    for (GameOption& o : options) {
      const CardMask twelve = own | deal.skat;
      float win = 0.0f;
      int value = 0;
      budget.beforeSearch();
      if (o.hand) {
        // A Hand declarer plays its ten cards with the skat unseen, yet the skat's points and
        // matadors still count for it.
        win = declarerWins(solver, o.gameType, deal, order.player, own, deal.skat, kWinningPoints);
        value = isNullGameType(o.gameType) ? nullValue(kGameNullHand, state.ruleBits)
                                           : trumpGameValue(o.gameType, twelve, true);
      } else {
        // Tries just the best-rated discard. The list cannot be empty, as twelve cards with
        // nothing required always form pairs.
        const CardMask pushed = discardCandidates(twelve, o.gameType, 1).front();
        win = declarerWins(solver, o.gameType, deal, order.player, twelve & ~pushed, pushed, kWinningPoints);
        value = isNullGameType(o.gameType) ? nullValue(kGameNull, state.ruleBits)
                                           : trumpGameValue(o.gameType, twelve, false);
      }
      budget.afterSearch();
      // won and value grow together, so the same index in both refers to the same deal.
      o.won.push_back(win);
      o.value.push_back(value);
    }
  }
  // Null Ouvert: the open solver already plays with every hand open.
  for (bool hand : {true, false}) {
    for (const GameOption& o : options) {
      if (o.gameType != kGameNull || o.hand != hand) continue;
      GameOption ouvert = o;
      ouvert.gameType = nullTypeOf(hand, true);
      // Below the required win chance the wins are wiped, so that the Ouvert option keeps its
      // place in the list but scores as a sure loss.
      const bool sure = o.winChance(0) >= settings.ouvertWinChance;
      for (std::size_t i = 0; i < ouvert.won.size(); ++i) {
        ouvert.value[i] = nullValue(ouvert.gameType, state.ruleBits);
        if (!sure) ouvert.won[i] = 0.0f;
      }
      options.push_back(ouvert);
      // Leaving the loop at once is essential: push_back may move the vector's storage, which
      // would invalidate the loop's iterators and o.
      break;
    }
  }
  // Null Hand carries the plain Null type up to this point because the Ouvert loop above looks for
  // that type. Renaming it earlier would lose Null Ouvert Hand.
  for (GameOption& o : options)
    if (o.gameType == kGameNull && o.hand) o.gameType = kGameNullHand;
  return options;
}

// Climbs through the valid bids until no option reaches its required win chance. Chances can only
// fall as the bid rises, since fewer deals are worth enough, so stopping at the first failure
// misses nothing. If the lowest bid already fails, the result stays as initialised.
BidLimit expertLimitFrom(const GameState& state, const std::vector<GameOption>& options,
                         const SearchSettings& settings) {
  BidLimit result;
  double bestScore = -1e9;
  for (int bid = kLowestBid; bid <= kHighestBid; bid = nextValidBid(state, bid + 1)) {
    const GameOption* best = nullptr;
    double score = -1e9;
    for (const GameOption& o : options) {
      const double wanted = isNullGameType(o.gameType) ? settings.nullWinChance : settings.bidWinChance;
      if (o.winChance(bid) < wanted) continue;
      const double e = o.expectedScore(bid);
      if (e > score) {
        score = e;
        best = &o;
      }
    }
    if (best == nullptr) break;
    result.limit = bid;
    if (bid == kLowestBid || score > bestScore || result.plannedGame == 0) {
      bestScore = std::max(bestScore, score);
    }
    // Overwritten at every bid passed, so the plan left at the end belongs to the highest
    // acceptable bid, not to the one with the best score.
    result.plannedGame = best->gameType;
    result.planHand = best->hand;
    result.handGameOuvert = best->gameType == kGameNullOuvert || best->gameType == kGameNullOuvertHand;
    result.planScore = static_cast<int>(score);
    if (bid >= kHighestBid) break;
  }
  return result;
}

// Tries several discards for each plausible game on common deals and keeps the best expected
// score. Every discard tried contains the cards in laidAway.
PickupChoice choosePickupGame(const GameState& state, int seat, CardMask twelve, CardMask laidAway, OpenSolver& solver,
                              const SearchSettings& settings) {
  const SeatOrder order = seatOrder(state, seat);
  const int bid = state.bidValue;
  struct Candidate {
    int gameType;
    CardMask discard;
    int value;
    double wins = 0;
  };
  std::vector<Candidate> candidates;
  for (int type = kDiamonds; type <= kTrumpGameTypes; ++type) {
    const int trumps = trumpCount(twelve, type);
    if (type == kGameGrand ? trumpCount(twelve, kGameGrand) < 1 : trumps < 3) continue;
    for (CardMask d : discardCandidates(twelve, type, settings.discardsPerGame, laidAway))
      candidates.push_back({type, d, trumpGameValue(type, twelve, false)});
  }
  for (CardMask d : discardCandidates(twelve, kGameNull, settings.discardsPerGame, laidAway))
    candidates.push_back({kGameNull, d, nullValue(kGameNull, state.ruleBits)});

  SplitMix64 random(decisionSeed(settings.seed, &state.dealtHands, sizeof state.dealtHands, seat, 0, 2));
  int samples = 0;
  NodeBudget budget(solver, settings.decisionNodes, settings.declareSamples * static_cast<int>(candidates.size()),
                    settings.nodeLimit);
  for (int sample = 0; sample < settings.declareSamples; ++sample) {
    // All twelve cards are known, so only the opponents' twenty are dealt. The deal gives the
    // player all twelve; each candidate then removes its own discard.
    const BidDeal deal = dealUnknown(twelve, order.player, ~twelve, false, random);
    for (Candidate& c : candidates) {
      budget.beforeSearch();
      c.wins += declarerWins(solver, c.gameType, deal, order.player, twelve & ~c.discard, c.discard, kWinningPoints);
      budget.afterSearch();
    }
    ++samples;
  }
  PickupChoice best;
  best.samples = samples;
  for (const Candidate& c : candidates) {
    const double p = samples == 0 ? 0.0 : c.wins / samples;
    std::vector<int> types{c.gameType};
    // The solver already plays with open hands, so the result for Null holds for Null Ouvert too
    // and only the value differs.
    if (isNullGameType(c.gameType) && p >= settings.ouvertWinChance) types.push_back(kGameNullOuvert);
    for (const int type : types) {
      const int value = isNullGameType(type) ? nullValue(type, state.ruleBits) : c.value;
      const bool reaches = value >= bid;
      const double lost = 2.0 * lostValue(type, value, bid) + kTournamentBonus;
      // Same scoring as expectedScore, but with one value for all deals because the skat is known.
      // At p = 0.75, value 48 and bid 40 this gives 0.75 * 98 - 0.25 * 146 = 37. A value below the
      // bid is a loss whatever p is.
      const double score = reaches ? p * (value + kTournamentBonus) - (1 - p) * lost : -lost;
      if (score > best.score) {
        best.gameType = type;
        best.discard = c.discard;
        best.score = score;
        best.wins = c.wins;
      }
    }
  }
  return best;
}

// Returns null unless a Hand game scores strictly higher than every pickup game, so a tie goes to
// taking up the skat. The pointer leads into options and lasts only while that vector is
// unchanged.
const GameOption* preferredHandGame(const std::vector<GameOption>& options, int bid) {
  const GameOption* bestHand = nullptr;
  double handScore = -1e18;
  double pickupScore = -1e18;
  for (const GameOption& o : options) {
    const double e = o.expectedScore(bid);
    if (o.hand && e > handScore) {
      handScore = e;
      bestHand = &o;
    }
    if (!o.hand) pickupScore = std::max(pickupScore, e);
  }
  return bestHand != nullptr && handScore > pickupScore ? bestHand : nullptr;
}

void expertDeclare(GameState& state, Announcer& announcer, const std::vector<GameOption>& options, OpenSolver& solver,
                   const SearchSettings& settings) {
  const int declarer = state.declarerSeat;
  // Natural ranks are written straight into the slots below, so all holders must be out of trump
  // order first; recode at the end puts them into the coding of the chosen game.
  for (int holder = 1; holder <= kHolders; ++holder) makeNatural(state, holder);
  at(state.bidPlan, declarer).planAnnounce = 0;
  const int bid = state.bidValue;

  // Hand, when a Hand game promises more than the best game found with the skat.
  const GameOption* bestHand = preferredHandGame(options, bid);

  int gameType = 0;
  bool hand = false;
  if (bestHand != nullptr) {
    gameType = bestHand->gameType;
    hand = true;
  } else {
    const CardMask own = naturalHand(state, declarer);
    const CardMask skat = naturalHand(state, kSkatHolder);
    const CardMask twelve = own | skat;
    const PickupChoice choice = choosePickupGame(state, declarer, twelve, 0, solver, settings);
    gameType = choice.gameType;
    // The new hand in slots 1..10, the discard in the skat.
    CardMask keep = twelve & ~choice.discard;
    int slot = 1;
    // Twelve cards less a pair leave ten, which fill slots 1..10 exactly in ascending card number.
    for (; keep != 0; keep &= keep - 1) {
      const int card = std::countr_zero(keep) + 1;
      state.handRank[slot][declarer] = rankOfCardNumber(card);
      state.handSuit[slot][declarer] = suitOfCardNumber(card);
      ++slot;
    }
    CardMask pushed = choice.discard;
    // Relies on the discard holding exactly two cards, as every pair from discardCandidates does.
    for (int s = 1; s <= 2; ++s) {
      const int card = std::countr_zero(pushed) + 1;
      pushed &= pushed - 1;
      state.handRank[s][kSkatHolder] = rankOfCardNumber(card);
      state.handSuit[s][kSkatHolder] = suitOfCardNumber(card);
    }
  }

  if (isNullGameType(gameType)) {
    const bool ouvert = gameType == kGameNullOuvert || gameType == kGameNullOuvertHand;
    state.trumpSuit = 0;
    state.gameFlags = (ouvert ? kKindNullOuvert | kFlagOuvert : kKindNull) | (hand ? kFlagHand : 0);
  } else {
    state.trumpSuit = gameType;
    state.gameFlags = (gameType == kGameGrand ? kKindGrand : kKindSuit) | (hand ? kFlagHand : 0);
  }
  BidPlan& plan = at(state.bidPlan, declarer);
  plan.plannedGame = gameType;
  plan.planHand = hand;
  const int trump = isNullGameType(gameType) ? 0 : gameType;
  // Runs for the skat as well as the seats, after cards and game are settled. Null passes 0, the
  // value that stands for no trump coding.
  for (int holder = 1; holder <= kHolders; ++holder) recode(state, holder, trump);
  announcer.showScrollMessage(declarationMessage(state, state.trumpSuit, state.gameFlags));
}

}  // namespace skat
