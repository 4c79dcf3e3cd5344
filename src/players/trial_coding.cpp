#include "players/trial_coding.h"

#include "rules/trump_coding.h"

namespace skat {

void makeNatural(GameState& state, int holder) {
  // Decoding only needs to know that some trump suit was in force: every jack
  // carries its own suit in its rank code.
  if (holder >= 1 && holder <= kHolders && state.trumpCoded[holder]) decodeTrumps(state, holder, kGrandTrumps);
}

void recode(GameState& state, int holder, int trumpSuit) {
  makeNatural(state, holder);
  encodeTrumps(state, holder, trumpSuit);
}

TrialCoding::TrialCoding(GameState& state, int seat, bool withSkat, int trumpSuit) : state_(state) {
  state_.cardMirror.drop();  // the tables change under it
  save(seat_, seat);
  recode(state_, seat, trumpSuit);
  if (withSkat) {
    save(skat_, kSkatHolder);
    recode(state_, kSkatHolder, trumpSuit);
  }
}

TrialCoding::~TrialCoding() {
  restore(seat_);
  restore(skat_);
}

void TrialCoding::save(Saved& saved, int holder) {
  if (holder < 1 || holder > kHolders) return;
  saved.holder = holder;
  for (int slot = 1; slot <= kSlots; ++slot) {
    saved.rank[slot] = state_.handRank[slot][holder];
    saved.suit[slot] = state_.handSuit[slot][holder];
  }
  saved.coded = state_.trumpCoded[holder];
}

void TrialCoding::restore(const Saved& saved) {
  if (saved.holder == 0) return;
  for (int slot = 1; slot <= kSlots; ++slot) {
    state_.handRank[slot][saved.holder] = saved.rank[slot];
    state_.handSuit[slot][saved.holder] = saved.suit[slot];
  }
  state_.trumpCoded[saved.holder] = saved.coded;
}

}  // namespace skat
