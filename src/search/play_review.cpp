/*
 * Turns a finished or running hand into a compact record, rebuilds the table from it at a chosen
 * card, and weighs one seat's play and bidding. Cards are kept as natural masks and translated
 * into the bit order of a SearchGame where the solver is asked. reviewPlay first collects the
 * Expert's choices under the node limit, then walks the played cards through one OpenGame,
 * comparing the value after each of the seat's cards with that of its legal alternatives. The
 * bidding comes last, because it sets the shared solver to other games.
 */
#include "search/play_review.h"

#include <algorithm>
#include <bit>

#include "players/announcer.h"
#include "rules/trump_coding.h"
#include "search/advice.h"
#include "search/expert_bidding.h"
#include "search/expert_card.h"
#include "search/table_reading.h"

namespace skat {

namespace {

constexpr CardMask kAllCards = ~CardMask{0};
constexpr int kCardsPerTrick = 3;

// Card numbers run from 1 to 32 and bits from 0 to 31. Card 0 would shift by a negative amount, so
// callers must rule out an empty card first.
CardMask naturalBit(int card) { return CardMask{1} << (card - 1); }

// Reads the packed layout that fillDealt writes: slot s has its rank at 2s and its suit at 2s + 1.
// A rank of 0 marks an empty slot.
CardMask dealtMask(const DealtHand& dealt, int slots) {
  CardMask mask = 0;
  for (int slot = 1; slot <= slots; ++slot) {
    const int rank = at(dealt, 2 * slot);
    const int suit = at(dealt, 2 * slot + 1);
    if (rank != 0) mask |= naturalBit(naturalCardNumber(rank, suit));
  }
  return mask;
}

// The three playing seats from forehand on.
std::array<int, 3> seatsInTurn(const PlayedHand& hand) {
  Seating seating;
  seating.middlehandSeat = hand.middlehandSeat;
  seating.sitOutSeat = hand.sitOutSeat;
  std::array<int, 3> seats{};
  int seat = forehandSeat(seating);
  for (int p = 0; p < 3; ++p) {
    at(seats, p) = seat;
    seat = nextPlayingSeat(seating, seat);
  }
  return seats;
}

// Turns a table seat into the solver's player number, 0 for forehand. The result is -1 for a seat
// that is not playing, such as seat 0 or the one sitting out, and playedHandOf uses that to find
// the end of the play.
int playerOf(const std::array<int, 3>& seats, int seat) {
  for (int p = 0; p < 3; ++p)
    if (at(seats, p) == seat) return p;
  return -1;
}

SearchGame searchGameOfHand(const PlayedHand& hand) {
  // The flags settle Null before the trump suit is looked at, since Null has no trump value that
  // could tell it apart.
  if (hand.isNull()) return SearchGame(SearchKind::Null, 0);
  if (hand.trumpSuit == kGrandTrumps) return SearchGame(SearchKind::Grand, 0);
  return SearchGame(SearchKind::Suit, hand.trumpSuit);
}

// Natural masks and game masks number their bits differently, so a set must pass through here
// before it is combined with solver masks. Each round of the loop translates the lowest card and
// then clears it.
CardMask toGame(const SearchGame& game, CardMask natural) {
  CardMask mask = 0;
  for (; natural != 0; natural &= natural - 1) mask |= game.maskOf(std::countr_zero(natural) + 1);
  return mask;
}

// Schwarz is tested before schneider so that a game carrying both flags needs all the points and
// not just the schneider ones.
int neededPoints(int gameFlags) {
  if (isNullKind(gameFlags)) return kNullWin;
  if ((gameFlags & kFlagSchwarz) != 0) return kTotalPoints;
  if ((gameFlags & kFlagSchneider) != 0) return kSchneiderPoints;
  return kWinningPoints;
}

// Writes a set of cards into a holder's slots, in natural coding.
void fillHolder(GameState& state, int holder, CardMask natural) {
  int slot = 1;
  for (; natural != 0 && slot <= kSlots; natural &= natural - 1, ++slot) {
    const CardCode card = cardOfNumber(std::countr_zero(natural) + 1);
    state.handRank[slot][holder] = card.rank;
    state.handSuit[slot][holder] = card.suit;
  }
}

void fillDealt(DealtHand& dealt, CardMask natural) {
  int slot = 1;
  for (; natural != 0 && slot <= kSlots; natural &= natural - 1, ++slot) {
    const CardCode card = cardOfNumber(std::countr_zero(natural) + 1);
    at(dealt, 2 * slot) = static_cast<std::uint8_t>(card.rank);
    at(dealt, 2 * slot + 1) = static_cast<std::uint8_t>(card.suit);
  }
}

// A game state with the hand's seating, game and rules and nothing dealt.
GameState bareState(const PlayedHand& hand) {
  GameState state;
  state.middlehandSeat = hand.middlehandSeat;
  state.sitOutSeat = hand.sitOutSeat;
  state.ruleBits = hand.ruleBits;
  state.tableMode = kModePlaying;
  return state;
}

// Takes announcements and messages of a declaration and drops them.
class SilentAnnouncer : public Announcer {
 public:
  void showScrollMessage(const std::string&) override {}
  void playSound(int, int) override {}
  void showErrorMessage(const std::string&, const std::string&) override {}
};

// Whether two cards of a hand take the same tricks: neighbours of one
// following suit (every card in play between them in the same hand) worth
// the same points.
bool workTheSame(const SearchGame& game, CardMask live, CardMask hand, int a, int b) {
  if (a == b) return true;
  if (game.group(a) != game.group(b)) return false;
  if (!game.isNull() && game.points(a) != game.points(b)) return false;
  const int low = std::min(a, b);
  const int high = std::max(a, b);
  // The bits strictly between the two cards. For low 3 and high 6 the first mask leaves bits 0 to
  // 5 and the second removes 0 to 3, so 4 and 5 remain. Cards no longer in play drop out through
  // `live`, which lets cards become neighbours as the hand goes on.
  const CardMask between = live & ((CardMask{1} << high) - 1) & ~((CardMask{2} << low) - 1);
  return (between & ~hand) == 0;
}

// The open-handed game as it is played card by card: the position, the
// declarer's points so far (the skat's included), and the value of a
// position from there.
class OpenGame {
 public:
  // Sets the shared solver to this game and lifts its node limit, so values are exact. Setting the
  // solver to another game while this object is still asked for values would make them wrong. The
  // hand and the solver are held by reference and must outlive it.
  OpenGame(const PlayedHand& hand, OpenSolver& solver)
      : hand_(hand), seats_(seatsInTurn(hand)), game_(searchGameOfHand(hand)), solver_(solver) {
    pos_.declarer = playerOf(seats_, hand.declarerSeat);
    pos_.leader = 0;
    CardMask held = 0;
    for (int p = 0; p < 3; ++p) {
      at(pos_.hands, p) = toGame(game_, at(hand.startHands, at(seats_, p)));
      held |= at(pos_.hands, p);
    }
    // The cards in no hand at the start are the skat, and they count for the declarer from the
    // beginning. This relies on startHands being the hands after laying away.
    if (!game_.isNull()) soFar_ = game_.pointsOf(~held);
    solver_.setGame(game_, pos_.declarer);
    solver_.setNodeLimit(0);
  }

  const SearchGame& game() const { return game_; }
  const OpenPosition& position() const { return pos_; }
  int playerOfSeat(int seat) const { return playerOf(seats_, seat); }
  bool nullLost() const { return nullLost_; }
  int pointsSoFar() const { return soFar_; }

  // The value of the game now, with best play from here.
  int value() { return valueOf(pos_, soFar_, nullLost_); }
  // The value after the player to move plays `bit`.
  int valueAfter(int bit) {
    // Works on copies, so trying a card leaves the game itself where it was; play() runs the same
    // step on the members.
    OpenPosition next = pos_;
    int points = soFar_;
    bool lost = nullLost_;
    advance(next, bit, points, lost);
    return valueOf(next, points, lost);
  }
  void play(int bit) { advance(pos_, bit, soFar_, nullLost_); }
  // The cards still in play: the hands and the trick on the table.
  CardMask live() const { return pos_.hands[0] | pos_.hands[1] | pos_.hands[2] | pos_.trickMask(); }

 private:
  // Points are credited when a card closes a trick that the declarer wins. The lost flag is set in
  // trump games too, but it is read for Null alone.
  void advance(OpenPosition& pos, int bit, int& points, bool& lost) const {
    const OpenPosition::Played played = pos.play(game_, bit);
    if (played.winner != pos.declarer) return;
    points += game_.pointsOf(played.cards);
    lost = true;
  }
  // The solver knows nothing of closed tricks, so what they brought is added here. Cards of a
  // trick still on the table are counted by the solver and not yet in `points`, so nothing counts
  // twice. In Null an earlier trick of the declarer settles the value at 0 without a search.
  int valueOf(const OpenPosition& pos, int points, bool lost) {
    if (game_.isNull()) {
      if (lost) return 0;
      return pos.finished() ? kNullWin : solver_.solve(pos);
    }
    return points + (pos.finished() ? 0 : solver_.solve(pos));
  }

  const PlayedHand& hand_;
  std::array<int, 3> seats_;
  SearchGame game_;
  OpenSolver& solver_;
  OpenPosition pos_;
  int soFar_ = 0;
  bool nullLost_ = false;
};

// The game state at `step` as it really was: every hand as dealt and as
// held then, the skat laid away, the tricks so far.
GameState stateAt(const PlayedHand& hand, int step) {
  // Replays the first `step` cards from the starting hands, keeping the held cards as natural
  // masks and writing the played ones into the state. The result shows all hands, so it has to go
  // through knowableCopy before a player may choose from it.
  GameState state = bareState(hand);
  state.declarerSeat = hand.declarerSeat;
  state.trumpSuit = hand.trumpSuit;
  state.gameFlags = hand.gameFlags;
  state.bidValue = hand.bidValue;
  for (int seat = 1; seat <= kSeats; ++seat) fillDealt(at(state.dealtHands, seat), at(hand.dealt, seat));
  fillDealt(at(state.dealtHands, kSkatHolder), hand.dealtSkat);

  // The hands at the step, and the tricks so far.
  const std::array<int, 3> seats = seatsInTurn(hand);
  std::array<CardMask, kSeats + 1> held = hand.startHands;
  const SearchGame game = searchGameOfHand(hand);
  int leader = at(seats, 0);
  std::array<int, 3> trickBits{};
  state.trickNumber = 1;
  state.trickLeader[1] = leader;
  for (int k = 0; k < step && k < static_cast<int>(hand.cards.size()); ++k) {
    const PlayedCard& card = hand.cards[static_cast<std::size_t>(k)];
    // Tricks count from 1 and places from 0: card index 7 is place 1 of trick 3.
    const int trick = k / kCardsPerTrick + 1;
    const int place = k % kCardsPerTrick;
    at(held, card.seat) &= ~naturalBit(card.card);
    CardCode code = cardOfNumber(card.card);
    // The state holds played cards in trump order while a trump game is in force, but `held` and
    // the solver's bits are taken from the natural number. playedHandOf converts the state's
    // coding back.
    if (state.trumpGameInForce()) code = toTrumpOrder(code, state.trumpSuit);
    state.playedRank[trick][card.seat] = code.rank;
    state.playedSuit[trick][card.seat] = code.suit;
    at(trickBits, place) = game.bitOf(card.card);
    if (place == kCardsPerTrick - 1) {
      // The winning place counts from the leader, so it is added to the leader's player number and
      // wrapped: leader 2 with place 2 winning gives 4, which is player 1.
      const int winner = playerOf(seats, leader) + game.winningPlace(trickBits[0], trickBits[1], trickBits[2]);
      leader = at(seats, winner % 3);
      state.trickLeader[trick + 1] = leader;
      state.trickNumber = std::min(trick + 1, kTricks);
    }
  }

  // The hands then, and the skat: the cards no seat held at the first card.
  for (int seat : seats) fillHolder(state, seat, at(held, seat));
  // Taken from the starting hands and not from `held`, otherwise the cards already played would
  // appear in the skat.
  const CardMask skat =
      kAllCards & ~(hand.startHands[1] | hand.startHands[2] | hand.startHands[3] | hand.startHands[4]);
  fillHolder(state, kSkatHolder, skat);
  // Must follow the filling of the slots, which writes natural coding.
  if (state.trumpGameInForce())
    for (int holder = 1; holder <= kHolders; ++holder) encodeTrumps(state, holder, state.trumpSuit);
  return state;
}

// The seat's bid and what the Expert would have bid and declared.
BiddingReview reviewBidding(const PlayedHand& hand, int seat, OpenSolver& solver, const SearchSettings& settings) {
  // Builds a state with the seat's own ten cards and no others, so the Expert bids on what the
  // seat could see. The options weighed there serve both the bid limit and, if the seat declared,
  // the choice of game. The outcome of that choice is then measured against the real hands.
  BiddingReview review;
  review.seatBid = at(hand.highestBid, seat);
  GameState state = bareState(hand);
  fillHolder(state, seat, at(hand.dealt, seat));
  fillDealt(at(state.dealtHands, seat), at(hand.dealt, seat));
  state.biddingInProgress = true;
  const std::vector<GameOption> options = weighHand(state, seat, solver, settings);
  const BidLimit limit = expertLimitFrom(state, options, settings);
  review.expertLimit = limit.limit;
  review.expertGame = limit.limit > 0 ? limit.plannedGame : 0;
  review.expertHand = limit.planHand;
  if (hand.declarerSeat != seat) return review;

  review.declared = true;
  // The same state moves on from bidding to declaring, with the bid that was really reached and
  // the dealt skat added.
  state.biddingInProgress = false;
  state.declarerSeat = seat;
  state.bidValue = hand.bidValue;
  fillHolder(state, kSkatHolder, hand.dealtSkat);
  SilentAnnouncer announcer;
  expertDeclare(state, announcer, options, solver, settings);
  review.expertDeclaredHand = (state.gameFlags & kFlagHand) != 0;
  // The trump suit cannot tell the four forms of Null apart, so they are picked by the ouvert and
  // hand flags; for other games the trump suit itself is the game type.
  review.expertDeclaredGame =
      isNullKind(state.gameFlags)
          ? ((state.gameFlags & kFlagOuvert) != 0 ? (review.expertDeclaredHand ? kGameNullOuvertHand : kGameNullOuvert)
                                                  : (review.expertDeclaredHand ? kGameNullHand : kGameNull))
          : state.trumpSuit;
  const CardMask twelve = at(hand.dealt, seat) | hand.dealtSkat;
  // Read after expertDeclare, when the skat holder has the cards laid away. A hand game leaves the
  // skat untouched and reports no discard.
  review.expertDiscard = review.expertDeclaredHand ? 0 : naturalCardBits(state, kSkatHolder);

  // The Expert's game played open-handed against the real hands.
  PlayedHand expertHand = hand;
  expertHand.trumpSuit = state.trumpSuit;
  expertHand.gameFlags = state.gameFlags;
  expertHand.cards.clear();
  // OpenGame takes the skat to be whatever no hand holds, so the declarer's hand must be the one
  // after the Expert's own discard. Keeping the real starting hand would count the wrong skat
  // cards.
  at(expertHand.startHands, seat) = review.expertDeclaredHand ? at(hand.dealt, seat) : twelve & ~review.expertDiscard;
  OpenGame game(expertHand, solver);
  review.expertDeclaredValue = game.value();
  // Measured by the flags of the Expert's game, which may need a different number of points from
  // the game really declared.
  review.expertDeclaredWins = review.expertDeclaredValue >= neededPoints(state.gameFlags);
  return review;
}

}  // namespace

// Reads the state back into natural masks and a flat list of cards. It works during play as well
// as at the end: the list stops at the first card not yet played, and an unfinished trick keeps
// the cards it has.
PlayedHand playedHandOf(const GameState& state) {
  PlayedHand hand;
  hand.middlehandSeat = state.middlehandSeat;
  hand.sitOutSeat = state.sitOutSeat;
  hand.declarerSeat = state.declarerSeat;
  hand.trumpSuit = state.trumpSuit;
  hand.gameFlags = state.gameFlags;
  hand.bidValue = state.bidValue;
  hand.ruleBits = state.ruleBits;
  for (int seat = 1; seat <= kSeats; ++seat) at(hand.dealt, seat) = dealtMask(at(state.dealtHands, seat), kSlots);
  hand.dealtSkat = dealtMask(at(state.dealtHands, kSkatHolder), 2);
  for (int round = 0; round <= kMaxBidRounds; ++round) {
    for (int seat = 1; seat <= kSeats; ++seat) {
      const int entry = state.bidHistory[round][seat];
      if (entry == 0 || entry == kBidPassed) continue;
      // An accepted bid is stored with an offset, which is removed so that bids made and bids
      // accepted compare as plain values.
      const int value = entry >= kBidSaidYes ? entry - kBidSaidYes : entry;
      at(hand.highestBid, seat) = std::max(at(hand.highestBid, seat), value);
    }
  }
  // Without a declarer there was no play, so the list of cards and the starting hands stay empty.
  if (hand.declarerSeat == 0) return hand;

  const std::array<int, 3> seats = seatsInTurn(hand);
  for (int trick = 1; trick <= kTricks; ++trick) {
    const int leader = state.trickLeader[trick];
    const int first = playerOf(seats, leader);
    // A trick not yet begun has no playing seat as its leader.
    if (first < 0) break;
    bool complete = true;
    for (int i = 0; i < kCardsPerTrick; ++i) {
      const int seat = at(seats, (first + i) % 3);
      const int rank = state.playedRank[trick][seat];
      if (rank == 0) {
        complete = false;
        break;
      }
      hand.cards.push_back({seat, cardNumber(state, rank, state.playedSuit[trick][seat])});
    }
    if (!complete) break;
  }
  // The hands at the first card: what each seat played and what it still holds.
  for (const PlayedCard& played : hand.cards) at(hand.startHands, played.seat) |= naturalBit(played.card);
  // Adding the cards still held restores the starting hand at any moment: after four full tricks,
  // four cards come from the list and six from here.
  for (int seat : seats) at(hand.startHands, seat) |= naturalCardBits(state, seat);
  return hand;
}

GameState seatViewAt(const PlayedHand& hand, int seat, int step) {
  return knowableCopy(stateAt(hand, step), seat, Decision::PlayCard);
}

int expertChoiceFromView(const PlayedHand& hand, int seat, int step, OpenSolver& solver,
                         const SearchSettings& settings) {
  const GameState view = seatViewAt(hand, seat, step);
  const int slot = chooseExpertCard(view, seat, solver, settings);
  // Slot 0 means no card was chosen. It is passed on as card 0, which reviewPlay never counts as
  // agreement.
  return slot == 0 ? 0 : cardNumberAt(view, seat, slot);
}

int PlayReview::costlyCards() const {
  int n = 0;
  for (const CardReview& c : cards) n += c.costly() ? 1 : 0;
  return n;
}

int PlayReview::pointsLost() const {
  int n = 0;
  for (const CardReview& c : cards) n += c.cost;
  return n;
}

int PlayReview::agreements() const {
  int n = 0;
  for (const CardReview& c : cards) n += c.agrees ? 1 : 0;
  return n;
}

bool PlayReview::gameLost() const {
  for (const CardReview& c : cards)
    if (c.costsGame) return true;
  return false;
}

// Values are seen from the declarer's side throughout, so a defender's best card is the one with
// the lowest value. Cards of the other seats are played without being weighed, to keep the
// position in step.
PlayReview reviewPlay(const PlayedHand& hand, int seat, const SearchSettings& settings) {
  PlayReview review;
  review.seat = seat;
  if (hand.declarerSeat == 0 || seat == hand.sitOutSeat) return review;
  review.seatInHand = true;
  review.seatDeclarer = seat == hand.declarerSeat;
  review.isNull = hand.isNull();
  review.needed = neededPoints(hand.gameFlags);
  OpenSolver solver(settings.tableBits);
  auto wins = [&](int value) { return value >= review.needed; };

  // The Expert's choices first: its searches leave the solver's table to
  // the exact values after them.
  std::vector<int> expertCards(hand.cards.size(), 0);
  // This limit holds for the Expert's choices; constructing OpenGame below removes it for the
  // exact values.
  solver.setNodeLimit(static_cast<std::uint64_t>(settings.nodeLimit));
  for (std::size_t k = 0; k < hand.cards.size(); ++k)
    if (hand.cards[k].seat == seat)
      expertCards[k] = expertChoiceFromView(hand, seat, static_cast<int>(k), solver, settings);

  OpenGame game(hand, solver);
  const SearchGame& g = game.game();
  review.startValue = game.value();
  review.startWins = wins(review.startValue);
  const int me = game.playerOfSeat(seat);
  const bool declarerSide = review.seatDeclarer;
  for (std::size_t k = 0; k < hand.cards.size(); ++k) {
    const PlayedCard& played = hand.cards[k];
    const int bit = g.bitOf(played.card);
    if (played.seat == seat) {
      const OpenPosition& pos = game.position();
      const CardMask myHand = at(pos.hands, me);
      const CardMask legal = g.legal(myHand, pos.trickCount > 0 ? pos.trick[0] : -1);
      CardReview c;
      c.step = static_cast<int>(k);
      c.trick = static_cast<int>(k) / kCardsPerTrick + 1;
      c.card = played.card;
      c.valueBefore = game.value();
      c.valueAfter = game.valueAfter(bit);
      c.bestCard = played.card;
      // Starting from the card played and asking for a strict improvement means that a tie leaves
      // it as the best card, with no cost.
      int best = c.valueAfter;
      for (CardMask rest = legal & ~(CardMask{1} << bit); rest != 0; rest &= rest - 1) {
        const int other = std::countr_zero(rest);
        const int v = game.valueAfter(other);
        if (declarerSide ? v > best : v < best) {
          best = v;
          c.bestCard = g.cardOf(other);
        }
      }
      // If the declarer could have kept 65 but the card leaves 58, the cost is 7, and with 61
      // needed it also costs the game. For a defender the signs turn round: 65 instead of 58 costs
      // 7 as well.
      c.cost = review.isNull ? 0 : (declarerSide ? best - c.valueAfter : c.valueAfter - best);
      c.costsGame = wins(best) != wins(c.valueAfter);
      c.expertCard = expertCards[k];
      // Both masks are from before the card is played, so cards of the seat's own hand lying
      // between the two do not separate them.
      c.agrees = c.expertCard != 0 && workTheSame(g, game.live(), myHand, g.bitOf(c.expertCard), bit);
      review.cards.push_back(c);
    }
    game.play(bit);
  }
  review.endValue = review.isNull ? (game.nullLost() ? 0 : kNullWin) : game.pointsSoFar();
  review.endWins = wins(review.endValue);
  review.bidding = reviewBidding(hand, seat, solver, settings);
  return review;
}

}  // namespace skat
