#include "dialogs/end_of_hand_gallery.h"

#include <QApplication>
#include <QMouseEvent>

#include "dialogs/end_of_hand_window.h"
#include "dialogs/hands_played_window.h"
#include "dialogs/score_table_window.h"
#include "driver/game_state_actions.h"
#include "rules/ramsch_message.h"
#include "ui/card_pictures.h"

namespace skat::dialogs {

namespace {

void play(GameState& s, int trick, int leader, std::initializer_list<std::pair<int, int>> cards) {
  s.trickLeader[static_cast<std::size_t>(trick)] = leader;
  int seat = leader;
  for (const auto& [rank, suit] : cards) {
    s.playedRank[trick][seat] = rank;
    s.playedSuit[trick][seat] = suit;
    seat = nextPlayingSeat(s, seat);
  }
}

// A spades game after seven tricks, seat 2 sitting out.
GameState madeUpHand(const ui::GallerySetup& setup) {
  GameState s;
  if (setup.texts != nullptr) s.textTable = *setup.texts;
  s.language = setup.language;
  s.cardFaces = setup.cardFaces;
  s.playerCount = 4;
  s.sitOutSeat = 2;
  s.playerNames = {"", "Joe", "Bob", "Sam", s.text(kTextYou).empty() ? "You" : s.text(kTextYou)};
  s.trumpSuit = kSpades;
  s.gameFlags = kKindSuit;
  s.declarerSeat = kHumanSeat;
  for (int holder : {1, 3, 4}) s.trumpCoded[static_cast<std::size_t>(holder)] = true;
  play(s, 1, 1, {{kCodedAce, kHearts}, {kCodedTen, kHearts}, {kCodedClubJack, kSpades}});
  play(s, 2, 4, {{16, kSpades}, {kSeven, kSpades}, {kCodedQueen, kSpades}});
  play(s, 3, 4, {{kCodedAce, kClubs}, {kEight, kClubs}, {kCodedKing, kClubs}});
  play(s, 4, 4, {{kCodedTen, kClubs}, {kNine, kClubs}, {kSeven, kClubs}});
  play(s, 5, 4, {{kNine, kDiamonds}, {kCodedAce, kDiamonds}, {kCodedKing, kDiamonds}});
  play(s, 6, 1, {{kCodedTen, kDiamonds}, {kCodedAce, kSpades}, {kSeven, kDiamonds}});
  play(s, 7, 3, {{kCodedQueen, kHearts}, {kEight, kHearts}});
  s.trickNumber = 7;
  return s;
}

}  // namespace

void endOfHandGalleryShots(const ui::GallerySetup& setup) {
  const ui::LayoutScale layout = setup.layout();
  struct Frame {
    int style;
    int steps;
    const char* name;
    bool bock = false;
  };
  const Frame frames[] = {
      {0, 0, "dialog-end-of-hand-picture"},
      {705, 0, "dialog-end-of-hand-framed"},
      {775, 70, "dialog-end-of-hand-shrinking"},
      {781, 16, "dialog-end-of-hand-growing"},
      {785, 23, "dialog-end-of-hand-trail"},
      {788, 9, "dialog-end-of-hand-random-circle"},
      {795, 5, "dialog-end-of-hand-circle"},
      {0, 0, "dialog-end-of-hand-bock", true},
      {705, 0, "dialog-end-of-hand-framed-bock", true},
  };
  for (const Frame& f : frames) {
    GameState played;
    GameStateActions actions(played);
    EndOfHandWindow window(actions, layout, setup.programFolder, {f.style, 0});
    window.setBockDeal(f.bock);
    window.show();
    window.stepEffect(f.steps);
    ui::saveShot(window, setup, f.name);
    window.done(EndOfHandWindow::Continue);
  }

  {
    // After a Ramsch that Bob lost with 47 card points, over the picture and framed.
    GameState ramsch = madeUpHand(setup);
    RamschScore score;
    score.loser[2] = true;
    score.loserPoints = 47;
    GameStateActions actions(ramsch);
    for (const Frame& f :
         {Frame{0, 0, "dialog-end-of-hand-ramsch"}, Frame{705, 0, "dialog-end-of-hand-ramsch-framed"}}) {
      EndOfHandWindow window(actions, layout, setup.programFolder, {f.style, 0});
      window.setResultLine(QString::fromStdString(ramschResultLine(ramsch, score)));
      window.show();
      window.stepEffect(f.steps);
      ui::saveShot(window, setup, f.name);
      window.done(EndOfHandWindow::Continue);
    }
  }

  GameState state = madeUpHand(setup);
  {
    // During the bidding at 23, the mouse over hearts x 3 (30).
    state.bidValue = 23;
    state.hearerSeat = kHumanSeat;
    state.handRank[1][kHumanSeat] = kJack;
    state.handSuit[1][kHumanSeat] = kClubs;
    state.trumpCoded[kHumanSeat] = false;
    GameStateActions actions(state);
    ScoreTableWindow table(state, actions, layout, setup.programFolder);
    table.show();
    QApplication::processEvents();  // the window's activation puts the frame on the Null cell first
    const QPointF cell = table.toWindow(scoreCellRect({1, 1}).center());
    QMouseEvent move(QEvent::MouseMove, cell, table.mapToGlobal(cell), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(&table, &move);
    ui::saveShot(table, setup, "dialog-score-table");
    state.trumpCoded[kHumanSeat] = true;
  }
  {
    const ui::CardPictures pictures =
        ui::loadCardPictures(setup.programFolder, layout.standardSize, ui::CardSizeOption::Standard, setup.cardFaces);
    HandsPlayedWindow hands(state, layout, pictures.handsSymbols);
    ui::saveShot(hands, setup, "dialog-hands-played");
  }
}

}  // namespace skat::dialogs
