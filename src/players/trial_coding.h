// Trying a hand out in another coding. The computer players look at a hand
// as every suit game and as Grand in turn; TrialCoding rewrites the seat's
// cards (and, on request, the skat's) into the trump order of one trial suit
// and, when it goes out of scope, puts back exactly the cards and coding
// flags it found, also when the caller leaves early or by an exception.
#pragma once

#include <array>

#include "rules/game_state.h"

namespace skat {

class TrialCoding {
 public:
  // trumpSuit 1..4 or 5 (Grand); 0 leaves the cards in natural coding.
  TrialCoding(GameState& state, int seat, bool withSkat, int trumpSuit);
  ~TrialCoding();
  TrialCoding(const TrialCoding&) = delete;
  TrialCoding& operator=(const TrialCoding&) = delete;

 private:
  struct Saved {
    int holder = 0;
    std::array<int, kSlots + 1> rank{};
    std::array<int, kSlots + 1> suit{};
    bool coded = false;
  };
  void save(Saved& saved, int holder);
  void restore(const Saved& saved);

  GameState& state_;
  Saved seat_;
  Saved skat_;
};

// Brings a holder back to natural coding, whatever trump suit it was coded for.
void makeNatural(GameState& state, int holder);

// Codes a holder for trumpSuit (natural coding for 0), whatever coding it is in.
void recode(GameState& state, int holder, int trumpSuit);

}  // namespace skat
