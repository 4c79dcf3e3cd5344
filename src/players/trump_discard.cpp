#include "players/trump_discard.h"

#include <array>
#include <vector>

#include "players/discard_staging.h"
#include "players/short_suit_discard.h"

namespace skat {

namespace {

struct Card {
  CardPlace place;
  int rank = 0;
  int suit = 0;
  int higherUnseen = 0;  // cards of the suit above it outside the declarer's twelve
};

struct SuitCounts {
  int held = 0;
  int beatable = 0;       // cards an unseen card beats
  int beatableTwice = 0;  // cards two unseen cards beat
  int lowestRank = 0;
};

class TrumpDiscard {
 public:
  TrumpDiscard(GameState& state, int declarer) : state_(state), declarer_(declarer), trump_(state.trumpSuit) {
    for (int slot = 1; slot <= kSlots; ++slot) add({declarer, slot});
    for (int slot = 1; slot <= 2; ++slot) add({kSkatHolder, slot});
    for (Card& card : cards_) {
      const int top = card.suit == trump_ ? kCodedClubJack : kCodedAce;
      int ownHigher = 0;
      for (const Card& other : cards_)
        if (other.suit == card.suit && other.rank > card.rank) ++ownHigher;
      card.higherUnseen = top - card.rank - ownHigher;
    }
  }

  void run() {
    if (counts(trump_).held >= 10) {
      layAwayNonTrumps();
    } else {
      layAwayShortSuits();
      blankSuit();
      // Every pass lays a card away or drops it from the list, so twelve
      // passes always finish.
      for (int pass = 0; pass < 12 && away_ < 2 && !cards_.empty(); ++pass) layAway(nextCard());
    }
    completeDiscard(state_, declarer_);
  }

 private:
  void add(CardPlace place) {
    const int rank = state_.handRank[place.slot][place.holder];
    if (rank != 0) cards_.push_back({place, rank, state_.handSuit[place.slot][place.holder], 0});
  }

  SuitCounts counts(int suit) const {
    SuitCounts c;
    for (const Card& card : cards_) {
      if (card.suit != suit) continue;
      ++c.held;
      if (card.higherUnseen > 0) ++c.beatable;
      if (card.higherUnseen > 1) ++c.beatableTwice;
      if (c.lowestRank == 0 || card.rank < c.lowestRank) c.lowestRank = card.rank;
    }
    return c;
  }

  bool isSideSuit(int suit) const { return suit >= kDiamonds && suit <= kClubs && suit != trump_; }

  // Cards are put away one by one; the counts follow from the cards left.
  void layAway(CardPlace place) {
    if (away_ >= 2) return;
    for (auto it = cards_.begin(); it != cards_.end(); ++it) {
      if (it->place != place) continue;
      if (stageDiscard(state_, place)) ++away_;
      cards_.erase(it);
      return;
    }
  }

  // The lowest card of the suit among the cards left (the hand's come first,
  // so the hand's card would win a tie).
  CardPlace lowestOf(int suit) const {
    const Card* lowest = nullptr;
    for (const Card& card : cards_)
      if (card.suit == suit && (lowest == nullptr || card.rank < lowest->rank)) lowest = &card;
    return lowest == nullptr ? CardPlace{} : lowest->place;
  }

  void layAwayNonTrumps() {
    std::vector<CardPlace> nonTrumps;
    for (const Card& card : cards_)
      if (card.suit != trump_) nonTrumps.push_back(card.place);
    for (CardPlace place : nonTrumps) layAway(place);
    for (int pass = 0; pass < 12 && away_ < 2 && !cards_.empty(); ++pass) {
      const CardPlace lowest = lowestOf(trump_);
      layAway(lowest.holder != 0 ? lowest : cards_.front().place);
    }
  }

  void layAwayShortSuits() {
    std::array<int, 3> shortSuits{};
    std::size_t found = 0;
    for (int suit = kDiamonds; suit <= kClubs && found < 3; ++suit) {
      const SuitCounts c = counts(suit);
      if (isSideSuit(suit) && c.held > 0 && c.held < 3 && c.beatable == c.held) shortSuits[found++] = suit;
    }
    if (found == 0) return;
    const ShortSuitDiscards chosen =
        chooseShortSuitDiscards(state_, declarer_, shortSuits[0], shortSuits[1], shortSuits[2]);
    if (chosen.holder1 != 0) layAway({chosen.holder1, chosen.slot1});
    if (chosen.holder2 != 0) layAway({chosen.holder2, chosen.slot2});
  }

  // A short suit whose every card is lost goes completely, so that its tricks
  // can be trumped: one or two cards (no more than still have to go), all
  // beatable and at most one of them only once, best all beatable twice.
  void blankSuit() {
    if (away_ >= 2) return;
    int chosen = 0;
    for (int suit = kDiamonds; suit <= kClubs; ++suit) {
      const SuitCounts c = counts(suit);
      if (!isSideSuit(suit) || c.held < 1 || c.held > 2 - away_ || c.beatable != c.held || c.held - c.beatableTwice > 1)
        continue;
      if (chosen == 0 || (c.beatableTwice == c.held && counts(chosen).beatableTwice != counts(chosen).held))
        chosen = suit;
    }
    if (chosen == 0) return;
    const int length = counts(chosen).held;
    while (counts(chosen).held > 0 && away_ < 2) layAway(cardOfSuitInSlotOrder(chosen));
    if (length != 1 || away_ >= 2) return;
    // A singleton went: the second card is the lowest of the shortest other
    // side suit whose every card is beatable.
    int other = 0;
    for (int suit = kDiamonds; suit <= kClubs; ++suit) {
      const SuitCounts c = counts(suit);
      if (!isSideSuit(suit) || c.held == 0 || c.beatable != c.held) continue;
      if (other == 0 || c.held < counts(other).held) other = suit;
    }
    if (other != 0) layAway(lowestOf(other));
  }

  // The suit's first card in slot order: the hand's slots, then the skat's.
  CardPlace cardOfSuitInSlotOrder(int suit) const {
    for (const Card& card : cards_)
      if (card.suit == suit) return card.place;
    return {};
  }

  // The next single card. The suit classes come in this order: a suit whose
  // every card is beatable twice, then one whose every card is beatable, then
  // a suit with cards beatable twice, then one with beatable cards, then any
  // side suit; trumps only when no side card is left. From the chosen suit
  // the lowest card goes, so that guarded tens and kings keep their guards
  // (the short suits, where a high card would be lost for nothing, were dealt
  // with before).
  //   Among suits whose every card is beatable (twice): the shortest first,
  //   since it is nearest to being void and trumped; then the one with the
  //   lower lowest card.
  //   Among suits with some beatable cards: the lower lowest card, then fewer
  //   safe cards, then fewer cards beatable twice, then fewer cards.
  //   Any side suit: the lowest card, then the shorter suit.
  //   Remaining ties keep the first suit in suit order.
  CardPlace nextCard() const {
    int suit = chooseSuit([](const SuitCounts& c) { return c.beatableTwice == c.held; }, shortestFirst);
    if (suit == 0) suit = chooseSuit([](const SuitCounts& c) { return c.beatable == c.held; }, shortestFirst);
    if (suit == 0) suit = chooseSuit([](const SuitCounts& c) { return c.beatableTwice > 0; }, weakestFirst);
    if (suit == 0) suit = chooseSuit([](const SuitCounts& c) { return c.beatable > 0; }, weakestFirst);
    if (suit == 0) suit = chooseSuit([](const SuitCounts&) { return true; }, lowestFirst);
    if (suit == 0) suit = trump_;
    const CardPlace place = lowestOf(suit);
    return place.holder != 0 || cards_.empty() ? place : cards_.front().place;
  }

  static bool shortestFirst(const SuitCounts& a, const SuitCounts& b) {
    if (a.held != b.held) return a.held < b.held;
    return a.lowestRank < b.lowestRank;
  }

  static bool weakestFirst(const SuitCounts& a, const SuitCounts& b) {
    if (a.lowestRank != b.lowestRank) return a.lowestRank < b.lowestRank;
    if (a.held - a.beatable != b.held - b.beatable) return a.held - a.beatable < b.held - b.beatable;
    if (a.beatableTwice != b.beatableTwice) return a.beatableTwice < b.beatableTwice;
    return a.held < b.held;
  }

  static bool lowestFirst(const SuitCounts& a, const SuitCounts& b) {
    if (a.lowestRank != b.lowestRank) return a.lowestRank < b.lowestRank;
    return a.held < b.held;
  }

  // The side suit with cards that passes the test and comes first by `less`.
  template <typename Test>
  int chooseSuit(Test test, bool (*less)(const SuitCounts&, const SuitCounts&)) const {
    int best = 0;
    SuitCounts bestCounts;
    for (int suit = kDiamonds; suit <= kClubs; ++suit) {
      const SuitCounts c = counts(suit);
      if (!isSideSuit(suit) || c.held == 0 || !test(c)) continue;
      if (best == 0 || less(c, bestCounts)) {
        best = suit;
        bestCounts = c;
      }
    }
    return best;
  }

  GameState& state_;
  int declarer_;
  int trump_;
  std::vector<Card> cards_;
  int away_ = 0;
};

}  // namespace

void discardForTrumpGame(GameState& state, int declarer) {
  if (declarer < 1 || declarer > kSeats) return;
  TrumpDiscard(state, declarer).run();
}

}  // namespace skat
