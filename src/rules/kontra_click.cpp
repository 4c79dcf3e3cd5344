/*
 * Moves kontraState from 1 to 3, then from 3 to 7; a human declarer cannot take the first step.
 */
#include "rules/kontra_click.h"

namespace skat {

bool kontraClicked(GameState& state) {
  if (state.kontraState == 1 && state.declarerSeat == kHumanSeat) return false;
  if (state.kontraState == 1) {
    state.kontraState = 3;
    return true;
  }
  if (state.kontraState == 3) {
    state.kontraState = 7;
    return true;
  }
  return false;
}

}  // namespace skat
