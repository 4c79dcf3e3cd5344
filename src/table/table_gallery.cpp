#include "table/table_gallery.h"

#include <QApplication>

#include "driver/deal.h"
#include "driver/game_state_actions.h"
#include "rules/hand_sort.h"
#include "rules/random_source.h"
#include "rules/trump_coding.h"
#include "table/table_window.h"

namespace skat::table {

namespace {

// A dealt hand, the same on every run.
void dealSample(GameState& s) {
  DeterministicRandom random(7);
  s.middlehandSeat = 1;
  s.playerCount = 3;
  s.sitOutSeat = 2;
  newDeal(s, random);
}

void declareHearts(GameState& s, int declarer) {
  s.declarerSeat = declarer;
  s.bidValue = 30;
  s.trumpSuit = kHearts;
  s.gameFlags = kKindSuit;
  for (int holder = 1; holder <= kHolders; ++holder) {
    encodeTrumps(s, holder, kHearts);
    if (holder <= 4) sortHand(s, holder);
  }
}

// Seat plays the card of its first slot to the current trick.
void play(GameState& s, int seat) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    const auto sl = static_cast<std::size_t>(slot);
    const auto st = static_cast<std::size_t>(seat);
    const int rank = s.handRank[sl][st];
    if (rank == 0) continue;
    const auto trick = static_cast<std::size_t>(s.trickNumber);
    s.playedRank[trick][st] = rank;
    s.playedSuit[trick][st] = s.handSuit[sl][st];
    s.handSuit[sl][st] = rank * 10 + s.handSuit[sl][st];
    s.handRank[sl][st] = 0;
    return;
  }
}

}  // namespace

int tableGalleryShots(const ui::GallerySetup& setup) {
  int failed = 0;
  GameState s;
  if (setup.texts) s.textTable = *setup.texts;
  s.language = setup.language;
  s.cardFaces = setup.cardFaces;
  s.playerNames = {"", "Joe", "Bob", "Sam", s.text(kTextYou)};
  const ui::LayoutScale layout = setup.layout();
  auto shoot = [&](TableWindow& table, const char* name) {
    if (!ui::saveShot(table, setup, name)) ++failed;
  };

  {
    dealSample(s);
    s.biddingInProgress = true;
    s.bidValue = 20;
    GameStateActions actions(s);
    TableWindow table(s, actions, setup.programFolder);
    table.resize(setup.screen.width, setup.screen.height);
    table.applyLayout(layout);
    table.show();
    table.redrawTable(RedrawMode::Full, 1);
    table.setMessageLabel(1, "18");
    table.setMessageLabel(3, "20");
    table.setBiddingMarkers(1, true);
    table.setBiddingMarkers(3, false);
    shoot(table, "table-bidding");
  }
  {
    dealSample(s);
    s.biddingInProgress = false;
    s.declarerSeat = kHumanSeat;
    s.bidValue = 23;
    s.tableMode = kModeSkatExchange;
    GameStateActions actions(s);
    TableWindow table(s, actions, setup.programFolder);
    table.resize(setup.screen.width, setup.screen.height);
    table.applyLayout(layout);
    table.show();
    table.redrawTable(RedrawMode::Full, 1);
    table.buildSkatPocket();
    for (int slot = 1; slot <= 2; ++slot) table.showSkatCard(slot, cardNumberAt(s, kSkatHolder, slot));
    table.setMessageLabel(kHumanSeat, s.text(kTextClickTwoCards));
    shoot(table, "table-skat");
  }
  {
    dealSample(s);
    declareHearts(s, 1);
    s.trickNumber = 1;
    s.tableMode = kModePlaying;
    play(s, 1);
    play(s, 3);
    GameStateActions actions(s);
    TableWindow table(s, actions, setup.programFolder);
    table.resize(setup.screen.width, setup.screen.height);
    table.applyLayout(layout);
    table.show();
    table.redrawTable(RedrawMode::Full, 1);
    table.setTrickMarkVisible(kHumanSeat, true);
    table.setMessageLabel(kHumanSeat, s.text(kTextYourTurn));
    shoot(table, "table-trick");

    s.gameFlags = kKindSuit | kFlagHand | kFlagSchneider | kFlagSchwarz | kFlagOuvert;
    table.redrawTable(RedrawMode::Full, 1);
    table.showOpenHand(1, OpenHandRequest::layOpen());
    table.finishAnimations();
    shoot(table, "table-ouvert");
  }
  {
    dealSample(s);
    s.playerCount = 4;
    s.sitOutSeat = 3;
    s.scoreHistory[1] = 48;
    s.scoreHistory[2] = -120;
    s.scoreHistory[3] = 216;
    s.scoreHistory[4] = 23;
    s.tricksWon = {0, 2, 1, 0, 3};
    GameStateActions actions(s);
    TableWindow table(s, actions, setup.programFolder);
    table.resize(setup.screen.width, setup.screen.height);
    table.applyLayout(layout);
    table.show();
    table.redrawTable(RedrawMode::Full, 1);
    shoot(table, "table-scores");
  }
  return failed;
}

}  // namespace skat::table
