/*
 * Routes a computer seat's turn to a rule chain by its place in the trick, its role and, for a
 * lead, the trump-lead count. The chooseTrumpGameCard overloads build a PlayContext and meet in
 * the last one, which swaps the chain's slot for a fallback when the seat may not play it.
 * trumpGameChainCard hands the slot back untested.
 */
#include "players/trump_game_play.h"

#include "players/declarer_lead_chains.h"
#include "players/general_lead_chain.h"
#include "players/play_context.h"
#include "players/second_hand_chains.h"
#include "players/shared_play_rules.h"
#include "players/third_hand_chain.h"

namespace skat {

namespace {

bool declarerHasLed(const GameState& state) {
  // The trick in progress is left out: its leader is the seat now choosing. In trick 1 the answer
  // is therefore false.
  for (int trick = 1; trick < state.trickNumber && trick <= kTricks; ++trick)
    if (state.trickLeader[trick] == state.declarerSeat) return true;
  return false;
}

int lead(PlayContext& ctx) {
  const int trumpLeads = ctx.state.trumpLeads;
  if (ctx.isDeclarer && !ctx.grand && trumpLeads == 0) return openingLeadChain(ctx);
  if (ctx.isDeclarer && !ctx.grand && (trumpLeads == 1 || trumpLeads == 2)) return continuationChain(ctx);
  if (ctx.isDeclarer && ctx.grand && !declarerHasLed(ctx.state)) {
    // Slot 0 means that no opening rule chose a card.
    if (const int slot = grandOpeningChain(ctx); slot != 0) return slot;
    return generalLeadChain(ctx);
  }
  if (trumpLeads > 2 || !ctx.isDeclarer) return generalLeadChain(ctx);
  // Reached by a Grand declarer who has led before, while trumpLeads is at most 2.
  return openingLeadChain(ctx);
}

int chooseFromChains(PlayContext& ctx) {
  switch (ctx.position) {
    case 1: return lead(ctx);
    case 2:
      if (ctx.isDeclarer) return declarerSecondChain(ctx);
      if (ctx.previous == ctx.declarer) return defenderSecondAfterDeclarerChain(ctx);
      if (ctx.next == ctx.declarer) return defenderSecondBeforeDeclarerChain(ctx);
      break;
    case 3: return thirdHandChain(ctx);
    default: break;
  }
  // Also taken in second place when neither neighbour is the declarer.
  return openingLeadChain(ctx);
}

}  // namespace

int trumpGameChainCard(GameState& state, RandomSource& random, int seat, int position) {
  PlayContext ctx(state, random, seat, position);
  return chooseFromChains(ctx);
}

int chooseTrumpGameCard(GameState& state, RandomSource& random, int seat, int position) {
  return chooseTrumpGameCard(state, random, seat, position, PlayedCards::of(state, seat, kSkatHolder));
}

int chooseTrumpGameCard(GameState& state, RandomSource& random, int seat, int position, const PlayedCards& played) {
  PlayContext ctx(state, random, seat, position, played);
  return chooseTrumpGameCard(ctx);
}

int chooseTrumpGameCard(PlayContext& ctx) {
  const int slot = chooseFromChains(ctx);
  return ctx.mayPlay(slot) ? slot : chainFallback(ctx);
}

}  // namespace skat
