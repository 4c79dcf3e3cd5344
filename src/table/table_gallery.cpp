#include "table/table_gallery.h"

#include <QApplication>

#include "driver/deal.h"
#include "rules/hand_sort.h"
#include "rules/random_source.h"
#include "rules/tables.h"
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
    const int rank = at(s.handRank, slot, seat);
    if (rank == 0) continue;
    at(s.playedRank, s.trickNumber, seat) = rank;
    at(s.playedSuit, s.trickNumber, seat) = at(s.handSuit, slot, seat);
    at(s.handSuit, slot, seat) = rank * 10 + at(s.handSuit, slot, seat);
    at(s.handRank, slot, seat) = 0;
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
    TableWindow table(s, setup.programFolder);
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
    TableWindow table(s, setup.programFolder);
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
    TableWindow table(s, setup.programFolder);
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
    TableWindow table(s, setup.programFolder);
    table.resize(setup.screen.width, setup.screen.height);
    table.applyLayout(layout);
    table.show();
    table.redrawTable(RedrawMode::Full, 1);
    shoot(table, "table-scores");
  }
  return failed;
}

}  // namespace skat::table
