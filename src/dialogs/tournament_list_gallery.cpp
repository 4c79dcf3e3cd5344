#include "dialogs/tournament_list_gallery.h"

#include "dialogs/tournament_list_window.h"
#include "rules/game_state.h"
#include "rules/list_scoring.h"

namespace skat::dialogs {

namespace {

struct MadeUpDeal {
  int declarer;  // 0: thrown in
  int trumpSuit;
  int gameFlags;
  int value;
  bool won;
};

// A list well under way, with every kind of row: suit games, Grand, Null,
// a lost Schneider, an overbid, a thrown-in deal.
constexpr MadeUpDeal kDeals[] = {
    {1, kClubs, kKindSuit, 24, true},
    {4, kGameGrand, kKindGrand, 72, true},
    {3, kHearts, kKindSuit | kFlagHand, 40, false},
    {0, 0, 0, 0, false},
    {4, 0, kKindNull, 23, true},
    {1, kSpades, kKindSuit | kFlagSchneider, 33, false},
    {3, 0, kKindNullOuvert | kFlagOuvert, 92, false},
    {4, kDiamonds, kKindSuit, 18, true},
    {1, kGameGrand, kKindGrand | kFlagHand | kFlagSchneider, 120, true},
    {3, kClubs, kKindSuit, 48, true},
};

GameState madeUpList(const ui::GallerySetup& setup, int players) {
  GameState s;
  if (setup.texts) s.textTable = *setup.texts;
  s.language = setup.language;
  s.playerCount = players;
  s.playerNames = {"", "Anna", "Bert", "Carl", s.text(kTextYou)};
  int number = 0;
  for (const MadeUpDeal& d : kDeals) {
    ListDeal row;
    row.number = ++number;
    // At four players the dealer sits out, seat after seat; at three,
    // seat 2 stays empty and the deal goes round seats 1, 3 and 4.
    const int fourDealer = (number - 1) % 4 + 1;
    const int threeDealers[] = {1, 3, 4};
    row.dealer = players == 4 ? fourDealer : threeDealers[(number - 1) % 3];
    row.sitOut = players == 4 ? fourDealer : kSeatTop;
    // A declarer who deals at four players hands the game to the seat after.
    row.declarer = d.declarer != 0 && d.declarer == row.sitOut ? d.declarer % 4 + 1 : d.declarer;
    if (players == 3 && row.declarer == kSeatTop) row.declarer = 3;
    row.trumpSuit = d.trumpSuit;
    row.gameFlags = d.gameFlags;
    row.value = d.value;
    row.won = d.won;
    if (row.declarer != 0) row.points = listPointsBySeat(listScore(d.value, d.won, players), row.declarer, row.sitOut);
    s.listSheet.push_back(row);
  }
  return s;
}

}  // namespace

bool tournamentListGalleryShots(const ui::GallerySetup& setup) {
  bool saved = true;
  for (const auto& [players, name] : {std::pair{3, "tournament-list-three"}, std::pair{4, "tournament-list-four"}}) {
    const GameState state = madeUpList(setup, players);
    TournamentListWindow window(state, setup.layout());
    saved = ui::saveShot(window, setup, name) && saved;
  }
  return saved;
}

}  // namespace skat::dialogs
