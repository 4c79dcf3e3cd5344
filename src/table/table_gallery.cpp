#include "table/table_gallery.h"

#include <QApplication>
#include <memory>

#include "driver/deal.h"
#include "driver/game_state_actions.h"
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

// A table window at the gallery's size after the driver's full redraw.
std::unique_ptr<TableWindow> openTable(const GameState& s, HumanActions& actions, const ui::GallerySetup& setup) {
  auto table = std::make_unique<TableWindow>(s, actions, setup.programFolder);
  table->resize(setup.screen.width, setup.screen.height);
  table->applyLayout(setup.layout());
  table->show();
  table->redrawTable(RedrawMode::Full, 1);
  return table;
}

// Each page returns how many of its pictures could not be written.
int shot(TableWindow& table, const ui::GallerySetup& setup, const char* name) {
  return ui::saveShot(table, setup, name) ? 0 : 1;
}

// The bidding: two computer seats have bid, with their markers.
int biddingShots(GameState& s, const ui::GallerySetup& setup) {
  dealSample(s);
  s.biddingInProgress = true;
  s.bidValue = 20;
  GameStateActions actions(s);
  const auto table = openTable(s, actions, setup);
  table->setMessageLabel(1, "18");
  table->setMessageLabel(3, "20");
  table->setBiddingMarkers(1, true);
  table->setBiddingMarkers(3, false);
  return shot(*table, setup, "table-bidding");
}

// The human lays two cards away: the skat face up and the pocket.
int skatShots(GameState& s, const ui::GallerySetup& setup) {
  dealSample(s);
  s.biddingInProgress = false;
  s.declarerSeat = kHumanSeat;
  s.bidValue = 23;
  s.tableMode = kModeSkatExchange;
  GameStateActions actions(s);
  const auto table = openTable(s, actions, setup);
  table->buildSkatPocket();
  for (int slot = 1; slot <= 2; ++slot) table->showSkatCard(slot, cardNumberAt(s, kSkatHolder, slot));
  table->setMessageLabel(kHumanSeat, s.text(kTextClickTwoCards));
  return shot(*table, setup, "table-skat");
}

// A trick half played, and then the declarer's hand laid open.
int trickShots(GameState& s, const ui::GallerySetup& setup) {
  dealSample(s);
  declareHearts(s, 1);
  s.trickNumber = 1;
  s.tableMode = kModePlaying;
  play(s, 1);
  play(s, 3);
  GameStateActions actions(s);
  const auto table = openTable(s, actions, setup);
  table->setTrickMarkVisible(kHumanSeat, true);
  table->setMessageLabel(kHumanSeat, s.text(kTextYourTurn));
  int failed = shot(*table, setup, "table-trick");

  s.gameFlags = kKindSuit | kFlagHand | kFlagSchneider | kFlagSchwarz | kFlagOuvert;
  table->redrawTable(RedrawMode::Full, 1);
  table->showOpenHand(1, OpenHandRequest::layOpen());
  table->finishAnimations();
  failed += shot(*table, setup, "table-ouvert");
  return failed;
}

// Four players, the third sitting out, after a few hands.
int scoreShots(GameState& s, const ui::GallerySetup& setup) {
  dealSample(s);
  s.playerCount = 4;
  s.sitOutSeat = 3;
  s.scoreHistory[1] = 48;
  s.scoreHistory[2] = -120;
  s.scoreHistory[3] = 216;
  s.scoreHistory[4] = 23;
  s.tricksWon = {0, 2, 1, 0, 3};
  GameStateActions actions(s);
  const auto table = openTable(s, actions, setup);
  return shot(*table, setup, "table-scores");
}

}  // namespace

int tableGalleryShots(const ui::GallerySetup& setup) {
  GameState s;
  if (setup.texts) s.textTable = *setup.texts;
  s.language = setup.language;
  s.cardFaces = setup.cardFaces;
  s.playerNames = {"", "Joe", "Bob", "Sam", s.text(kTextYou)};
  // One state goes from page to page, in this order, as the hands of a
  // series do.
  int failed = biddingShots(s, setup);
  failed += skatShots(s, setup);
  failed += trickShots(s, setup);
  failed += scoreShots(s, setup);
  return failed;
}

}  // namespace skat::table
