/*
 * Replays recorded card games and reports where the record disagrees with the rules. checkRecords
 * takes the first valid line as the header with the house rules and gives every later one to a new
 * DealChecker, which plays the tricks again, works out winners, points and value with Game, and
 * compares them with what was written. The running scores and the Bock count pass from deal to
 * deal by reference, so lines must be handled in order. Differences are collected as text, and
 * checking goes on where it still can.
 */
#include "record_check.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "json_value.h"

namespace skat {

namespace {

// The position plus one is the suit number, so the order matters: it also ranks the jacks and sets
// the base values of the suit games.
const std::string kSuits = "DHSC";  // suit 1..4
const std::string kRanks = "789TJQKA";

struct Card {
  int suit = 0;  // 1..4
  char rank = 0;
  bool operator==(const Card&) const = default;
  // Exists for std::set only. Ranks compare by character code here, which is not their playing
  // order; Game::strength gives that.
  bool operator<(const Card& other) const { return suit != other.suit ? suit < other.suit : rank < other.rank; }
};

// Reads a suit letter and then a rank letter: "DT" gives suit 1 and rank T. The card is changed
// only on success.
bool parseCard(const JsonValue& value, Card& card) {
  if (value.kind != JsonValue::Kind::String || value.text.size() != 2) return false;
  const auto suit = kSuits.find(value.text[0]);
  if (suit == std::string::npos || kRanks.find(value.text[1]) == std::string::npos) return false;
  card = {static_cast<int>(suit) + 1, value.text[1]};
  return true;
}

// Appends to the vector. A missing field arrives as a null value and fails here, while an empty
// array passes, as the seat that sits out needs.
bool parseCards(const JsonValue& value, std::vector<Card>& cards) {
  if (value.kind != JsonValue::Kind::Array) return false;
  for (const JsonValue& item : value.items) {
    Card card;
    if (!parseCard(item, card)) return false;
    cards.push_back(card);
  }
  return true;
}

// Each suit adds up to 30 and the pack to 120, the total that the checks below rely on.
int points(const Card& c) {
  switch (c.rank) {
    case 'J': return 2;
    case 'A': return 11;
    case 'T': return 10;
    case 'K': return 4;
    case 'Q': return 3;
    default: return 0;
  }
}

// The rules of the game being played, worked out here on their own.
struct Game {
  int trumpSuit = 0;  // 1..4 suit game
  bool grand = false;
  bool null = false;

  // In a Grand trumpSuit stays 0, so the jacks alone are trumps; in a Null game nothing is, and
  // jacks belong to their suits.
  bool trump(const Card& c) const {
    if (null) return false;
    return c.rank == 'J' || (trumpSuit != 0 && c.suit == trumpSuit);
  }
  // The suit a card belongs to when following: 0 for trumps.
  int followSuit(const Card& c) const { return trump(c) ? 0 : c.suit; }
  // Only comparable between cards with the same followSuit. Jacks as trumps get 101 to 104, above
  // any position in the order string; without trumps the ten drops to between nine and jack.
  int strength(const Card& c) const {
    if (trump(c) && c.rank == 'J') return 100 + c.suit;  // clubs jack highest
    const std::string order = null ? "789TJQKA" : "789QKTA";
    return static_cast<int>(order.find(c.rank));
  }
  // The best card so far comes second, and it starts as the card led. A card of another plain suit
  // therefore never wins, however high: the ace of hearts does not beat the seven of spades.
  bool beats(const Card& card, const Card& best) const {
    if (trump(card) != trump(best)) return trump(card);
    if (followSuit(card) != followSuit(best)) return false;
    return strength(card) > strength(best);
  }
};

// Matadors "with" or "without": the run of top trumps (the jacks from the
// club jack down, then the trump suit from the ace down) that the declarer's
// twelve cards hold, or lack, from the top.
int matadors(const Game& game, const std::vector<Card>& cards) {
  // Four jacks and seven trump cards make 11 in a suit game; a Grand has only the four jacks.
  std::vector<Card> order;
  for (int suit = 4; suit >= 1; --suit) order.push_back({suit, 'J'});
  if (!game.grand)
    for (char rank : std::string("ATKQ987")) order.push_back({game.trumpSuit, rank});
  auto holds = [&](const Card& c) { return std::find(cards.begin(), cards.end(), c) != cards.end(); };
  // The club jack decides which way to count. Holding it and the spade jack but not the heart jack
  // gives 2; lacking the first two but holding the heart jack gives 2 as well.
  const bool with = holds(order[0]);
  int run = 0;
  while (run < static_cast<int>(order.size()) && holds(order[static_cast<std::size_t>(run)]) == with) ++run;
  return run;
}

// Bock rounds, followed from deal to deal: the events chosen (the header's
// "bock", 0 without Bock rounds) and the deals still to count double.
struct BockCount {
  int events = 0;
  int owed = 0;
};

// Each event is one bit, so the header's number can combine them: 3 selects the first two.
constexpr int kEventKontraRe = 1;
constexpr int kEventSixtyAll = 2;
constexpr int kEventHundred = 4;
constexpr int kEventSchneider = 8;

// The Ramsch house rules as the header names them.
struct RamschRules {
  bool on = false;
  bool jungfrau = false;
  bool durchmarsch = false;
};

// What each seat took in the tricks, [seat 1..4].
struct TrickTally {
  // Seats are numbered from 1, so entry 0 stays unused in these arrays and in the score arrays.
  std::array<int, 5> points{};
  std::array<int, 5> tricks{};
  int lastWinner = 0;   // the winner of the last trick recorded
  bool broken = false;  // a trick could not be read; the deal is not checked further
};

// Serves one deal: build it and call check() once. The deal, the scores, the Bock count and the
// problem list belong to the caller and must outlive it; the last three are changed for the next
// deal.
class DealChecker {
 public:
  // `scores`: the running scores before the deal, or nullopt when they are
  // not known (the first deal of a log, which may continue a series).
  DealChecker(const JsonValue& deal, int losingRule, RamschRules ramsch, std::optional<std::array<int, 5>>& scores,
              BockCount& bock, std::vector<std::string>& problems)
      : deal_(deal), losingRule_(losingRule), ramsch_(ramsch), known_(scores), bock_(bock), problems_(problems) {
    number_ = deal["deal"].asInt();
  }

  // Checks the deal, then moves the Bock count on: a Bock deal, played or
  // thrown in, uses one up; an event adds a round (a deal for each player);
  // the end of a series drops what is owed.
  void check() {
    // Settled before checkDeal(), which needs it for the doubling, and before this deal's own
    // events can add to the count.
    bockDeal_ = bock_.events != 0 && bock_.owed > 0;
    checkDeal();
    if (bockDeal_) --bock_.owed;
    // Several events in one deal still add a single round. With one deal owed and three players, a
    // Bock deal with an event goes from 1 to 0 and then to 3.
    if ((earned_ & bock_.events) != 0) bock_.owed += deal_["players"].asInt() == 4 ? 4 : 3;
    // Comes last so that a round earned in the final deal of a series is dropped too.
    if (deal_["seriesOver"].boolean) bock_.owed = 0;
  }

 private:
  void checkDeal();
  // The Bock events of a played game.
  static int bockEvents(bool null, bool won, int kontra, int points, int tricks, bool complete, int value);
  // Returns nothing, so the void checks can report and stop in one statement with return
  // problem(...).
  void problem(const std::string& what) { problems_.push_back("deal " + std::to_string(number_) + ": " + what); }
  // Works the game value out again from the cards and compares it and the
  // outcome with the record. Suit games and Grand with an announcement beyond
  // Hand are left to the checks of the score change.
  void checkValue(const Game& game, const std::vector<Card>& twelve, int points, int tricks, bool complete);
  // Plays the recorded tricks from the hands: turn, following suit, the
  // winner of each trick. A Null game ends with the declarer's first trick.
  TrickTally playTricks(const Game& game, std::array<std::vector<Card>, 5>& hands, int declarer);
  // A deal everybody passed and played as a Ramsch: the tricks, every
  // seat's card points with the skat to the last trick's winner, and the
  // scores by the house rules of the header.
  void checkRamsch(std::array<std::vector<Card>, 5>& hands, const std::vector<Card>& skat,
                   const std::array<int, 5>& after);
  // Goes round from 4 to 1 and passes over the seat that sits out: with seat 2 out, 1 is followed
  // by 3. The loop is bounded, so it ends whatever the record says.
  int nextSeat(int seat) const {
    for (int step = 0; step < 4; ++step) {
      seat = seat % 4 + 1;
      if (seat != sitOut_) return seat;
    }
    return seat;
  }

  const JsonValue& deal_;
  int losingRule_;
  RamschRules ramsch_;
  std::optional<std::array<int, 5>>& known_;
  BockCount& bock_;
  bool bockDeal_ = false;
  int earned_ = 0;
  // The running scores before this deal.
  std::array<int, 5> scores_{};
  std::vector<std::string>& problems_;
  int number_ = 0;
  int sitOut_ = 0;
};

// Points include the two laid-away cards, and value is the one before Bock doubling. A kontra
// factor of 4 counts in any case, a factor of 2 only if the declarer lost. The point and trick
// events need all ten tricks and never apply to Null.
int DealChecker::bockEvents(bool null, bool won, int kontra, int points, int tricks, bool complete, int value) {
  int events = 0;
  if (kontra >= 4 || (kontra >= 2 && !won)) events |= kEventKontraRe;
  if (!null && complete && points == 60) events |= kEventSixtyAll;
  if (value >= 100) events |= kEventHundred;
  if (!null && complete && (points >= 90 || points <= 30 || tricks == 0 || tricks == 10)) events |= kEventSchneider;
  return events;
}

void DealChecker::checkDeal() {
  // Must be set before any trick is played, since nextSeat() depends on it.
  sitOut_ = deal_["sitOut"].asInt();
  std::array<std::vector<Card>, 5> hands;
  std::set<Card> seen;
  std::size_t dealt = 0;
  for (int seat = 1; seat <= 4; ++seat) {
    if (!parseCards(deal_["hands"][std::to_string(seat)], hands[seat])) return problem("unreadable hand");
    const std::size_t expected = seat == sitOut_ ? 0 : 10;
    if (hands[seat].size() != expected) problem("seat " + std::to_string(seat) + " was not dealt the right cards");
    seen.insert(hands[seat].begin(), hands[seat].end());
    dealt += hands[seat].size();
  }
  std::vector<Card> skat;
  if (!parseCards(deal_["skat"], skat) || skat.size() != 2) return problem("unreadable skat");
  seen.insert(skat.begin(), skat.end());
  dealt += 2;
  // The set drops duplicates and the counter does not. A card dealt twice can leave the count at
  // 32 but shrinks the set to 31, so both are compared.
  if (seen.size() != 32 || dealt != 32) problem("the 32 cards were not dealt exactly once");

  const int declarer = deal_["declarer"].asInt();
  std::array<int, 5> after{};
  const JsonValue& recorded = deal_["scores"];
  for (int seat = 1; seat <= 4; ++seat)
    after[seat] = recorded.items.size() == 4 ? recorded.items[static_cast<std::size_t>(seat - 1)].asInt() : 0;
  if (known_) {
    scores_ = *known_;
  } else {
    // Works backwards from the recorded result: a score of 72 after a change of 48 means 24
    // before. The totals brought into the log are thus taken on trust.
    scores_ = after;  // a log that continues a series: take the scores as they come
    if (declarer >= 1 && declarer <= 4) scores_[declarer] -= deal_["result"]["scoreChange"].asInt();
    const JsonValue& ramschChanges = deal_["result"]["scoreChanges"];
    if (declarer == 0 && ramschChanges.items.size() == 4)
      for (int seat = 1; seat <= 4; ++seat)
        scores_[seat] -= ramschChanges.items[static_cast<std::size_t>(seat - 1)].asInt();
  }
  const bool seriesOver = deal_["seriesOver"].boolean;
  // Stored before the checks that may return early, and taken from the record rather than from the
  // sums here, so one wrong score is not reported again in every later deal. The end of a series
  // starts all seats at 0.
  known_ = seriesOver ? std::array<int, 5>{} : after;
  // Has to come before the thrown-in case, because both have declarer 0.
  if (declarer == 0 && deal_["game"]["type"].text == "ramsch") return checkRamsch(hands, skat, after);
  if (declarer == 0) {
    if (deal_.has("tricks")) problem("a thrown-in deal has tricks");
    if (after != scores_) problem("the scores changed in a thrown-in deal");
    return;
  }

  Game game;
  const std::string type = deal_["game"]["type"].text;
  game.null = type == "null";
  game.grand = type == "grand";
  // Listed in the order of the suit numbers, so diamonds gives 1 and clubs 4.
  const char* const kSuitNames[] = {"diamonds", "hearts", "spades", "clubs"};
  for (int suit = 1; suit <= 4; ++suit)
    if (type == kSuitNames[suit - 1]) game.trumpSuit = suit;
  if (!game.null && !game.grand && game.trumpSuit == 0) return problem("unknown game type " + type);

  // The declarer plays its hand with the skat, less the two cards laid away.
  std::vector<Card> discard;
  if (!parseCards(deal_["discard"], discard) || discard.size() != 2) return problem("unreadable discard");
  std::vector<Card> declarerCards = hands[declarer];
  declarerCards.insert(declarerCards.end(), skat.begin(), skat.end());
  // Copied before the discard, because matadors are counted over all twelve cards, including the
  // two laid away.
  const std::vector<Card> declarerTwelve = declarerCards;
  for (const Card& card : discard) {
    const auto found = std::find(declarerCards.begin(), declarerCards.end(), card);
    if (found == declarerCards.end()) return problem("a laid-away card was not the declarer's");
    // Removing each card as it is found also catches a discard that names the same card twice.
    declarerCards.erase(found);
  }
  // Compared as sets, since the two cards may be recorded in either order.
  if (!deal_["skatTaken"].boolean &&
      !(std::set<Card>(discard.begin(), discard.end()) == std::set<Card>(skat.begin(), skat.end())))
    problem("a Hand game changed the skat");
  // playTricks() must see the ten cards left after the discard, not those first dealt.
  hands[declarer] = declarerCards;

  const TrickTally tally = playTricks(game, hands, declarer);
  if (tally.broken) return;
  const int declarerPoints = tally.points[declarer];
  const int allPoints = tally.points[1] + tally.points[2] + tally.points[3] + tally.points[4];
  const int declarerTricks = tally.tricks[declarer];
  const JsonValue& tricks = deal_["tricks"];

  // The laid-away cards count for the declarer although they are in no trick.
  const int skatPoints = points(discard[0]) + points(discard[1]);
  const JsonValue& result = deal_["result"];
  const bool complete = tricks.items.size() == 10;
  if (complete && allPoints + skatPoints != 120) problem("the card points do not add up to 120");
  // Only a Null game marked as ended early may have fewer than ten tricks.
  if (!complete && !(game.null && result["endedEarly"].boolean)) problem("the hand ended before ten tricks");
  if (result["declarerPoints"].asInt() != declarerPoints + skatPoints) problem("wrong declarer points");
  if (result["declarerTricks"].asInt() != declarerTricks) problem("wrong declarer trick count");

  const bool won = result["won"].boolean;
  if (game.null && won && declarerTricks != 0) problem("a Null game won with a trick");
  if (!game.null && won && declarerPoints + skatPoints < 61) problem("a game won with fewer than 61 points");
  const int value = result["value"].asInt();
  checkValue(game, declarerTwelve, declarerPoints + skatPoints, declarerTricks, complete);
  const int change = result["scoreChange"].asInt();
  if (result["bock"].boolean != bockDeal_)
    problem(bockDeal_ ? "a Bock deal was not counted double" : "a deal was counted double without Bock rounds owed");
  const int kontra = deal_.has("kontra") ? deal_["kontra"].asInt() : 1;
  earned_ = bockEvents(game.null, won, kontra, declarerPoints + skatPoints, declarerTricks, complete, value);
  // A loss costs the value once plus losingRule times more: with rule 1 a lost game of 24 gives
  // -48, and -96 in a Bock deal.
  int expected = (won ? value : -value * (1 + losingRule_)) * (bockDeal_ ? 2 : 1);
  const int before = scores_[declarer];
  // The running score stops at 9999 either way, so the change expected is what is left after the
  // limit: from 9990 a win of 48 adds only 9.
  expected = std::clamp(before + expected, -9999, 9999) - before;
  if (change != expected) problem("the score change does not match the value");
  std::array<int, 5> computed = scores_;
  // Uses the recorded change, not the expected one, so a wrong change is not reported twice. This
  // check is about the sum and about the other seats staying as they were.
  computed[declarer] += change;
  if (computed != after) problem("the running scores do not follow from the score change");
}

// Removes the played cards from the hands. A wrong leader, turn or winner is reported and the
// replay goes on, but a trick that cannot be read sets broken, since nothing after it could be
// judged.
TrickTally DealChecker::playTricks(const Game& game, std::array<std::vector<Card>, 5>& hands, int declarer) {
  TrickTally tally;
  int leader = deal_["forehand"].asInt();
  const JsonValue& tricks = deal_["tricks"];
  for (std::size_t t = 0; t < tricks.items.size(); ++t) {
    const JsonValue& trick = tricks.items[t];
    if (trick["leader"].asInt() != leader) problem("trick " + std::to_string(t + 1) + " led by the wrong seat");
    const JsonValue& cards = trick["cards"];
    if (cards.items.size() != 3) {
      problem("a trick without three cards");
      tally.broken = true;
      return tally;
    }
    int seat = leader;
    Card led;
    Card best;
    int winner = leader;
    int trickPoints = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const JsonValue& entry = cards.items[i];
      Card card;
      if (entry.items.size() != 2 || !parseCard(entry.items[1], card)) {
        problem("unreadable card in a trick");
        tally.broken = true;
        return tally;
      }
      if (entry.items[0].asInt() != seat) problem("a card played out of turn");
      std::vector<Card>& hand = hands[static_cast<std::size_t>(seat)];
      const auto found = std::find(hand.begin(), hand.end(), card);
      if (found == hand.end()) {
        // The card still counts for the trick below, so the points and the winner follow the
        // record.
        problem("seat " + std::to_string(seat) + " played " + entry.items[1].text + ", not in its hand");
      } else {
        // Trumps are a suit of their own here, so with hearts led and diamonds trumps, the jack of
        // hearts does not follow and is a fault if the hand holds a plain heart.
        if (i > 0 && game.followSuit(card) != game.followSuit(led)) {
          const bool couldFollow = std::any_of(
              hand.begin(), hand.end(), [&](const Card& c) { return game.followSuit(c) == game.followSuit(led); });
          if (couldFollow) problem("seat " + std::to_string(seat) + " did not follow suit with " + entry.items[1].text);
        }
        hand.erase(found);
      }
      if (i == 0) {
        // The card led sets the suit to follow and is the one to beat.
        led = best = card;
      } else if (game.beats(card, best)) {
        best = card;
        winner = seat;
      }
      trickPoints += points(card);
      seat = nextSeat(seat);
    }
    if (trick["winner"].asInt() != winner) problem("trick " + std::to_string(t + 1) + " given to the wrong seat");
    if (winner >= 1 && winner <= 4) {
      tally.points[static_cast<std::size_t>(winner)] += trickPoints;
      ++tally.tricks[static_cast<std::size_t>(winner)];
    }
    tally.lastWinner = winner;
    // The next trick is led by the winner worked out here, not by the one recorded.
    leader = winner;
    // t counts from 0, so this asks whether another trick follows the one that lost the game.
    if (game.null && winner == declarer && t + 1 < tricks.items.size())
      problem("a Null game went on after the declarer's trick");
  }
  return tally;
}

void DealChecker::checkRamsch(std::array<std::vector<Card>, 5>& hands, const std::vector<Card>& skat,
                              const std::array<int, 5>& after) {
  if (!ramsch_.on) return problem("a Ramsch without the house rule");
  for (const JsonValue& bid : deal_["bidding"].items)
    if (bid["action"].text != "pass") problem("a Ramsch after a bid");
  Game game;
  game.grand = true;  // the jacks alone are trumps
  const TrickTally tally = playTricks(game, hands, 0);
  if (tally.broken) return;
  if (deal_["tricks"].items.size() != 10) return problem("a Ramsch ended before ten tricks");
  std::array<int, 5> taken = tally.points;
  // The skat goes to the winner of the last trick, so this must come before the points are
  // compared and the highest is sought.
  taken[static_cast<std::size_t>(tally.lastWinner)] += points(skat[0]) + points(skat[1]);
  const JsonValue& result = deal_["result"];
  std::array<int, 5> change{};
  int most = 0;
  int factor = 1;
  int everyTrick = 0;
  for (int seat = 1; seat <= 4; ++seat) {
    const auto at = static_cast<std::size_t>(seat);
    const auto index = static_cast<std::size_t>(seat - 1);
    if (result["points"].items.size() != 4 || result["points"].items[index].asInt() != taken[at])
      problem("wrong card points of seat " + std::to_string(seat));
    if (result["tricks"].items.size() != 4 || result["tricks"].items[index].asInt() != tally.tricks[at])
      problem("wrong trick count of seat " + std::to_string(seat));
    // The seat that sits out has its recorded zeros compared above but must go no further: having
    // no tricks, it would double the factor.
    if (seat == sitOut_) continue;
    most = std::max(most, taken[at]);
    // Doubles once for each player without a trick, so two of them make 4.
    if (ramsch_.jungfrau && tally.tricks[at] == 0) factor *= 2;
    if (tally.tricks[at] == 10) everyTrick = seat;
  }
  if (taken[1] + taken[2] + taken[3] + taken[4] != 120) problem("the card points do not add up to 120");
  if (ramsch_.durchmarsch && everyTrick != 0) {
    // The seat with all ten tricks gains 120 and the others keep a change of 0.
    change[static_cast<std::size_t>(everyTrick)] = 120;
  } else {
    // Every seat that shares the highest points loses them. With 50, 50 and 20 both seats get -50;
    // with 70, 50 and a player without tricks the change is -140 under the jungfrau rule.
    for (int seat = 1; seat <= 4; ++seat)
      if (seat != sitOut_ && taken[static_cast<std::size_t>(seat)] == most)
        change[static_cast<std::size_t>(seat)] = -most * factor;
  }
  if (result["durchmarsch"].boolean != (ramsch_.durchmarsch && everyTrick != 0))
    problem("a Durchmarsch recorded wrongly");
  std::array<int, 5> computed = scores_;
  for (int seat = 1; seat <= 4; ++seat) {
    const auto at = static_cast<std::size_t>(seat);
    const int before = computed[at];
    // Limited as in a normal game, and the recorded change is compared with the step left after
    // the limit.
    computed[at] = std::clamp(before + change[at], -9999, 9999);
    const JsonValue& recorded = result["scoreChanges"];
    if (recorded.items.size() != 4 || recorded.items[at - 1].asInt() != computed[at] - before)
      problem("the score change of seat " + std::to_string(seat) + " does not follow from the card points");
  }
  if (computed != after) problem("the running scores do not follow from the Ramsch");
}

// Points include the laid-away cards, and twelve is the hand with the skat before the discard.
// Value and outcome are compared only if the game reaches the bid.
void DealChecker::checkValue(const Game& game, const std::vector<Card>& twelve, int points, int tricks, bool complete) {
  const JsonValue& declared = deal_["game"];
  const JsonValue& result = deal_["result"];
  const int kontra = deal_.has("kontra") ? deal_["kontra"].asInt() : 1;
  const int bid = deal_["bid"].asInt();
  const bool hand = declared["hand"].boolean;
  const bool ouvert = declared["ouvert"].boolean;
  const bool won = result["won"].boolean;
  const bool overbid = result["overbid"].boolean;
  const int value = result["value"].asInt();
  int expected = 0;
  bool wonOnCards = false;
  if (game.null) {
    // Null games have fixed values, multiplied by the kontra factor: 23, 35 by Hand, 46 ouvert and
    // 59 for both.
    expected = kontra * (ouvert ? (hand ? 59 : 46) : (hand ? 35 : 23));
    if (ouvert && hand && value == kontra * 69) expected = value;  // Null Ouvert Hand by the rule option
    wonOnCards = tricks == 0;
  } else {
    if (ouvert || declared["schneider"].boolean || declared["schwarz"].boolean || declared["spitze"].boolean) return;
    if (!complete) return problem("a suit game or Grand ended before ten tricks");
    // The base is 9 for diamonds up to 12 for clubs.
    const int base = game.grand ? 24 : 8 + game.trumpSuit;
    wonOnCards = points >= 61;
    // Matadors, one for the game and one for Hand. Clubs with two jacks from the top, played by
    // Hand and won with 65 points, makes 4 levels of 12, so 48.
    int levels = matadors(game, twelve) + 1 + (hand ? 1 : 0);
    // The extra levels go to the side that won: a declarer who loses with 30 points or fewer pays
    // the level for it as well.
    if (wonOnCards)
      levels += (points >= 90 ? 1 : 0) + (tricks == 10 ? 1 : 0);
    else
      levels += (points <= 30 ? 1 : 0) + (tricks == 0 ? 1 : 0);
    expected = levels * base * kontra;
  }
  // A game below its bid must be marked as overbid and lost, even when the cards won. Its recorded
  // value is not compared, as the amount then does not come from the levels.
  if (expected < bid) {
    if (!overbid || won)
      problem("a game worth " + std::to_string(expected) + " below the bid " + std::to_string(bid) +
              " was not settled as overbid");
    return;
  }
  if (overbid)
    problem("a game worth " + std::to_string(expected) + " was settled as overbid at " + std::to_string(bid));
  if (won != wonOnCards)
    problem(wonOnCards ? "a game won on the cards was settled as lost" : "a lost game was settled as won");
  if (value != expected)
    problem("game value " + std::to_string(value) + " recorded, the cards make " + std::to_string(expected));
}

}  // namespace

RecordCheck checkRecords(std::istream& in) {
  RecordCheck check;
  std::string line;
  int losingRule = 1;
  RamschRules ramsch;
  // Empty until the first deal has been read, which tells that deal to work out its own starting
  // scores.
  std::optional<std::array<int, 5>> scores;
  BockCount bock;
  bool first = true;
  while (std::getline(in, line)) {
    const auto json = parseJson(line);
    if (!json) {
      check.problems.push_back("line " + std::to_string(check.deals + 1) + " is not valid JSON");
      // Leaves first as it is, so when the opening line cannot be parsed the next valid one is
      // read as the header.
      continue;
    }
    if (first) {
      first = false;
      if (!json->has("header")) check.problems.push_back("the first line is not the header");
      // Settings missing from the header read as 0 or false, which switches those rules off.
      losingRule = (*json)["header"]["losingRule"].asInt();
      bock.events = (*json)["header"].has("bock") ? (*json)["header"]["bock"].asInt() : 0;
      ramsch.on = (*json)["header"]["ramsch"].boolean;
      ramsch.jungfrau = (*json)["header"]["jungfrau"].boolean;
      ramsch.durchmarsch = (*json)["header"]["durchmarsch"].boolean;
      continue;
    }
    ++check.deals;
    // Each checker lives for this statement only; what must last is kept in scores, bock and
    // check.
    DealChecker(*json, losingRule, ramsch, scores, bock, check.problems).check();
  }
  return check;
}

}  // namespace skat
