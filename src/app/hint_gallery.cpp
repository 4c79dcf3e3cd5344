/*
 * Plays through one hint without the Hint command's worker thread: it sets up a clubs game at the
 * first lead, asks the search directly and saves the table with the answer. The search runs on the
 * calling thread, so the label and the outline are in place before the picture is taken.
 */
#include "app/hint_gallery.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "app/gallery_pages.h"
#include "app/hint_text.h"
#include "driver/deal.h"
#include "driver/game_state_actions.h"
#include "rules/hand_sort.h"
#include "rules/random_source.h"
#include "rules/trump_coding.h"
#include "search/advice.h"
#include "stencilbox/stencil_box.h"
#include "table/hint_mark.h"
#include "table/table_window.h"

namespace skat::app {

int hintGalleryShots(const ui::GallerySetup& setup) {
  // A clubs game of seat 3; the human leads the first trick and asks for a hint.
  GameState s = sampleState(setup);
  s.declarerSeat = 3;
  s.bidValue = 22;
  s.trumpSuit = kClubs;
  s.gameFlags = kKindSuit;
  s.tableMode = kModePlaying;
  // The trick number, that trick's leader and the leading seat have to agree, so that it is the
  // human's turn to play a card.
  s.trickNumber = 1;
  s.trickLeader[1] = kHumanSeat;
  s.leaderSeat = kHumanSeat;
  for (int holder = 1; holder <= kHolders; ++holder) {
    encodeTrumps(s, holder, kClubs);
    if (holder <= kSeats) sortHand(s, holder);
  }
  GameStateActions actions(s);
  table::TableWindow table(s, actions, setup.programFolder);
  table.resize(setup.screen.width, setup.screen.height);
  table.applyLayout(setup.layout());
  table.show();
  table.redrawTable(RedrawMode::Full, 1);
  QApplication::processEvents();

  const Advice advice = expertChoice(s, kHumanSeat, Decision::PlayCard, SearchSettings{});
  // The `false` for the sayer has no effect here, as hintText uses it for bids only.
  table.setMessageLabel(kHumanSeat, hintText(s, advice, false).toStdString());
  // Without a picture for the card there is no outline, but the line of text is still saved.
  if (stencilbox::StencilBox* card = table.cardPicture(advice.cards[0]); card != nullptr) new table::HintMark(card);
  QApplication::processEvents();
  QDir().mkpath(setup.folder);
  return table.grab().save(QDir(setup.folder).filePath("table-hint.png"), "PNG") ? 0 : 1;
}

}  // namespace skat::app
