/*
 * Picks a computer seat's card in stages that share one snapshot of the cards. The per-suit counts
 * are stored in the state first, then the Null or the trump game routine proposes a slot, and the
 * corrections may replace it.
 */
#include "players/computer_card.h"

#include "players/null_play.h"
#include "players/play_adjustments.h"
#include "players/play_context.h"
#include "players/trump_game_play.h"
#include "rules/higher_cards.h"

namespace skat {

void refreshSuitCounts(GameState& state, int seat) {
  refreshSuitCounts(state, seat, PlayedCards::of(state, seat, kSkatHolder));
}

void refreshSuitCounts(GameState& state, int seat, const PlayedCards& played) {
  // Counted into local tables and stored at the end, so that what the
  // counting reads of the state is read once.
  std::array<int, kSuitsWithGrand + 1> held{};
  std::array<int, kSuitsWithGrand + 1> once{};
  std::array<int, kSuitsWithGrand + 1> twice{};
  if (seat >= 1 && seat <= kSeats) {
    const GameState& view = state;
    const SuitCodes& own = played.hand(seat);
    for (int suit = 1; suit <= kSuitsWithGrand; ++suit) {
      const auto s = static_cast<std::size_t>(suit);
      const std::uint32_t cards = own[s];
      if (cards == 0) continue;
      held[s] = countBits(cards);
      const HigherCardsOut::Beatable beatable = HigherCardsOut(view, played, seat, suit).beatable(cards);
      once[s] = beatable.once;
      twice[s] = beatable.twice;
    }
  }
  // Stored for an invalid seat too, so that such a call leaves zeros and not the counts of an
  // earlier seat.
  state.handSuitCount = held;
  state.beatableCount = once;
  state.beatableTwiceCount = twice;
  if (seat < 1 || seat > kSeats) return;

  const int trump = state.trumpSuit;
  if (seat != state.declarerSeat || !state.trumpGameInForce()) return;
  // A single playing opponent not assumed void in trumps refutes this. The last index of
  // assumedVoid is the observer, so the declarer's own view decides, and an inferred void is
  // enough.
  bool bothVoid = true;
  for (int other = 1; other <= kSeats; ++other)
    if (other != seat && other != state.sitOutSeat && state.assumedVoid[trump][other][seat] == 0) bothVoid = false;
  if (bothVoid) state.trumpLeads = 4;
}

namespace {

// At most one positional correction applies, and none unless a trump game is in force. The Spitze
// guard runs last in every case, so it sees the slot the correction left.
int correct(const PlayContext& ctx, int slot) {
  if (ctx.state.trumpGameInForce()) {
    if (ctx.position == 1) slot = leadCorrection(ctx, slot);
    if (ctx.position == 2) slot = secondHandCorrection(ctx, slot);
    if (ctx.position == 3) slot = thirdHandCorrection(ctx, slot);
  }
  return spitzeGuard(ctx, slot);
}

}  // namespace

// Leaves the suit counts as they are and returns the corrected slot without the mayPlay test that
// chooseComputerCard makes.
int correctChosenCard(GameState& state, RandomSource& random, int seat, int position, int slot) {
  return correct(PlayContext(state, random, seat, position), slot);
}

int chooseComputerCard(GameState& state, RandomSource& random, int seat, int position) {
  // Nothing is played and no hand changes while the seat chooses, so one
  // context serves the rule chains and the corrections.
  return withCurrentCards(
      state,
      [&](const PlayedCards& played) {
        refreshSuitCounts(state, seat, played);
        PlayContext ctx(state, random, seat, position, played);
        int slot = 0;
        if (state.isNullGame()) {
          slot = skate_misplay(state, position, seat, ctx.next, ctx.partner, ctx.previous, state.ledSuit,
                               state.bestRank, state.bestSuit);
        } else {
          slot = chooseTrumpGameCard(ctx);
        }
        const int corrected = correct(ctx, slot);
        // A correction that the seat may not play is dropped, and the card first proposed stands.
        return ctx.mayPlay(corrected) ? corrected : slot;
      },
      seat, kSkatHolder);
}

}  // namespace skat
