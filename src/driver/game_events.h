// What happened in a hand, for whoever keeps a record of it (the simulator's
// game records). The driver reports every event to its list of listeners;
// the default does nothing.
#pragma once

#include <array>
#include <utility>
#include <vector>

namespace skat {

enum class BidAction { Bid, Yes, Pass };

struct HandResult {
  bool won = false;
  int declarerPoints = 0;  // card points in the declarer's tricks and the skat
  int declarerTricks = 0;
  int value = 0;        // the settled value, won or lost, before the losing rule
  int scoreChange = 0;  // what the declarer's score moved by
  bool overbid = false;
  bool endedEarly = false;
  bool bock = false;       // a Bock deal: the score change counted double
  int bockDealsAdded = 0;  // Bock deals the game's events added
  // A Ramsch: no declarer, so the fields above say only whether a seat won
  // by Durchmarsch (won) and the loss or the win (value); each seat's card
  // points, tricks and score change are here, [seat 1..4].
  bool ramsch = false;
  std::array<int, 5> ramschPoints{};
  std::array<int, 5> ramschTricks{};
  std::array<int, 5> ramschChange{};
};

class GameEvents {
 public:
  virtual ~GameEvents() = default;
  virtual void dealt() {}  // hands and skat are dealt
  virtual void bid(int /*seat*/, BidAction /*action*/, int /*value*/) {}
  virtual void skatTaken(bool /*taken*/) {}
  virtual void declared() {}                              // trumpSuit, gameFlags set
  virtual void cardPlayed(int /*seat*/, int /*card*/) {}  // card number 1..32
  virtual void trickWon(int /*trick*/, int /*winner*/) {}
  virtual void settled(const HandResult& /*result*/) {}
  virtual void handOver(bool /*thrownIn*/) {}  // after the scores are final
  virtual void seriesOver(const std::vector<int>& /*winners*/) {}
};

}  // namespace skat

namespace skat {

// The driver's listeners: every event goes to each listener added, in the
// order added (the simulator's record and summary; the program's computer
// strengths and seating, or autoplay's record).
class GameEventList : public GameEvents {
 public:
  GameEventList() = default;
  GameEventList(GameEvents& listener) {
    add(listener);
  }  // NOLINT(google-explicit-constructor): one listener is a list of one
  explicit GameEventList(std::vector<GameEvents*> listeners) : listeners_(std::move(listeners)) {}
  void add(GameEvents& listener) { listeners_.push_back(&listener); }

  void dealt() override {
    each([](GameEvents& e) { e.dealt(); });
  }
  void bid(int seat, BidAction action, int value) override {
    each([&](GameEvents& e) { e.bid(seat, action, value); });
  }
  void skatTaken(bool taken) override {
    each([&](GameEvents& e) { e.skatTaken(taken); });
  }
  void declared() override {
    each([](GameEvents& e) { e.declared(); });
  }
  void cardPlayed(int seat, int card) override {
    each([&](GameEvents& e) { e.cardPlayed(seat, card); });
  }
  void trickWon(int trick, int winner) override {
    each([&](GameEvents& e) { e.trickWon(trick, winner); });
  }
  void settled(const HandResult& result) override {
    each([&](GameEvents& e) { e.settled(result); });
  }
  void handOver(bool thrownIn) override {
    each([&](GameEvents& e) { e.handOver(thrownIn); });
  }
  void seriesOver(const std::vector<int>& winners) override {
    each([&](GameEvents& e) { e.seriesOver(winners); });
  }

 private:
  template <typename F>
  void each(F f) {
    for (GameEvents* listener : listeners_) f(*listener);
  }
  std::vector<GameEvents*> listeners_;
};

}  // namespace skat
