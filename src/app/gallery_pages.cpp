/*
 * Builds a fixed sample game, sets up windows around it and saves them as pictures. renderGallery
 * runs the gallery function of each window unit, then the pages made here, and adds up the
 * failures they report. The pages made here start from sampleState, change the fields their moment
 * needs, open a table on that state and place further windows over it. saveOverTable then paints
 * those windows onto a picture of the table, so one file shows the whole scene.
 */
#include "app/gallery_pages.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <initializer_list>

#include "app/hint_gallery.h"
#include "dialogs/about_box.h"
#include "dialogs/bidding_gallery.h"
#include "dialogs/bidding_panel.h"
#include "dialogs/end_of_hand_gallery.h"
#include "dialogs/help_window.h"
#include "dialogs/option_windows_gallery.h"
#include "dialogs/play_review_gallery.h"
#include "dialogs/score_table_window.h"
#include "dialogs/scroll_message.h"
#include "dialogs/tournament_list_gallery.h"
#include "driver/deal.h"
#include "driver/game_state_actions.h"
#include "driver/load_hand.h"
#include "driver/series.h"
#include "players/declaration_message.h"
#include "rules/hand_sort.h"
#include "rules/random_source.h"
#include "rules/trump_coding.h"
#include "storage/hand_record.h"
#include "table/review_gallery.h"
#include "table/table_gallery.h"
#include "table/table_geometry.h"
#include "table/table_window.h"
#include "ui/qt_text.h"

// Each window unit's gallery function, one line each; then the moments in
// which windows of both kinds stand over the table together.

namespace skat::app {

// The texts and the language are set before the names because the human's name is looked up with
// s.text(). Names are indexed by seat from 1, so entry 0 stays empty; Bob has a name although seat
// 2 sits out. The fixed seed 5 gives the same cards on every call, which keeps the pictures
// comparable from run to run.
GameState sampleState(const ui::GallerySetup& setup) {
  GameState s;
  if (setup.texts) s.textTable = *setup.texts;
  s.language = setup.language;
  s.cardFaces = setup.cardFaces;
  s.playerCount = 3;
  s.sitOutSeat = 2;
  s.middlehandSeat = 1;
  s.playerNames = {"", "Joe", "Bob", "Sam", s.text(kTextYou)};
  DeterministicRandom random(5);
  newDeal(s, random);
  return s;
}

namespace {

// The table with the windows that stand over it (each at its place on the
// screen), in one picture.
bool saveOverTable(QWidget& table, std::initializer_list<QWidget*> windows, const ui::GallerySetup& setup,
                   const QString& name) {
  // Pending layout and paint events are handled first, so the grab shows the windows in their
  // final state.
  QApplication::processEvents();
  QPixmap shot = table.grab();
  QPainter painter(&shot);
  // Windows are painted in list order, so a later one covers an earlier one where they overlap.
  for (QWidget* window : windows) {
    QPixmap picture = window->grab();
    if (!window->mask().isEmpty()) {
      // A shaped window shows only its shape.
      QPixmap shaped(picture.size());
      // A new QPixmap has undefined contents; without the fill, the area outside the mask would
      // show garbage instead of the table.
      shaped.fill(Qt::transparent);
      QPainter mask(&shaped);
      mask.setClipRegion(window->mask());
      mask.drawPixmap(0, 0, picture);
      mask.end();
      picture = shaped;
    }
    // The position goes through screen coordinates, so it works for child and top-level windows
    // alike: with the table at (100, 50) and a window at (300, 200), the picture lands at (200,
    // 150).
    painter.drawPixmap(table.mapFromGlobal(window->mapToGlobal(QPoint(0, 0))), picture);
  }
  // The painter has to let go of the pixmap before it is saved.
  painter.end();
  QDir().mkpath(setup.folder);
  return shot.save(QDir(setup.folder).filePath(name + ".png"), "PNG");
}

// Has to run before panels and scrolls are made, since they take their measures from
// table.layout().
void openTable(table::TableWindow& table, const ui::GallerySetup& setup) {
  table.resize(setup.screen.width, setup.screen.height);
  table.applyLayout(setup.layout());
  table.show();
}

void openPanel(dialogs::BiddingPanel& panel, const table::TableWindow& table, const GameState& s, bool sayer) {
  dialogs::BiddingPanelSetup panelSetup;
  panelSetup.humanIsSayer = sayer;
  // The scroll starts two above the current bid: 18 gives 20.
  panelSetup.bidScroll = s.bidValue + 2;
  panelSetup.acceptRowVisible = true;
  panelSetup.acceptButtonCaption = s.text(sayer ? 72 : 71);
  panel.open(panelSetup, table::trickPlace(table.layout(), kHumanSeat).y());
}

// A saved hand loaded through the driver's own reading of the record: the
// deal's number comes from the record, and the bidding starts again.
int loadedHandShots(const ui::GallerySetup& setup) {
  // Two states from the same sample: only `saved` gets the deal count and scores, so what `s`
  // shows of them later has come through the record.
  GameState saved = sampleState(setup);
  saved.dealCount = 4;
  saved.scoreHistory[1] = 24;
  saved.scoreHistory[3] = -46;
  GameState s = sampleState(setup);
  // A result here means that the record was refused; the page then counts as one failure and no
  // picture is made.
  if (applyHandRecord(s, encodeHandRecord(recordOfCurrentHand(saved)))) return 1;
  s.biddingInProgress = true;
  s.bidValue = 18;
  s.tableMode = kModeDealing;
  GameStateActions actions(s);
  table::TableWindow table(s, actions, setup.programFolder);
  openTable(table, setup);
  table.redrawTable(RedrawMode::Full, 1);
  table.setBidLine(seriesText(s), TableDisplay::BidLineColour::Black);
  table.setMessageLabel(1, s.text(kTextBids) + "18");
  table.setBiddingMarkers(1, false);
  table.setBiddingMarkers(kHumanSeat, true);
  dialogs::BiddingPanel panel(s, actions, table.layout(), setup.programFolder, table.surface());
  openPanel(panel, table, s, false);
  // The two pictures are counted separately, so the function returns 0, 1 or 2.
  int failed = saveOverTable(table, {}, setup, "table-loaded-hand-bidding") ? 0 : 1;

  dialogs::ScoreTableWindow scores(s, actions, table.layout(), setup.programFolder, &table);
  scores.setBiddingPanelOpen(true);
  scores.refresh();
  scores.show();
  // A quarter of the free height is left above the window and the rest below: with 400 pixels free
  // it stands 100 from the top.
  scores.move(table.mapToGlobal(QPoint((table.width() - scores.width()) / 2, (table.height() - scores.height()) / 4)));
  if (!saveOverTable(table, {&scores}, setup, "table-score-table-bidding")) ++failed;
  return failed;
}

// A computer declarer's game while the human's Kontra offer stands: the
// scroll names the declarer and carries the Kontra button.
int declaredShots(const ui::GallerySetup& setup) {
  GameState s = sampleState(setup);
  s.kontraOption = 1;
  s.kontraState = 1;
  s.declarerSeat = 3;
  s.bidValue = 22;
  s.trumpSuit = kClubs;
  s.gameFlags = kKindSuit;
  // Every holder's cards get the clubs trump coding, but only the holders up to kSeats have a hand
  // to sort. The coding comes before the sort of the same hand.
  for (int holder = 1; holder <= kHolders; ++holder) {
    encodeTrumps(s, holder, kClubs);
    if (holder <= kSeats) sortHand(s, holder);
  }
  GameStateActions actions(s);
  table::TableWindow table(s, actions, setup.programFolder);
  openTable(table, setup);
  table.redrawTable(RedrawMode::Full, 1);
  table.offerKontra("Kontra");
  const QLabel* human = table.messageLabelWidget(kHumanSeat);
  dialogs::ScrollMessage scroll(s.playerNames[3] + ": " + declarationMessage(s, s.trumpSuit, s.gameFlags),
                                table.layout(), setup.programFolder, table.surface(), human ? human->y() : -1);
  // The caption is read back from the table's own button, so offerKontra has to come first.
  scroll.addChoice(table.kontraButton()->text());
  scroll.show();
  QApplication::processEvents();
  // Both buttons are shown explicitly, so that they are in the picture taken next.
  scroll.okButton()->show();
  scroll.choiceButton()->show();
  return saveOverTable(table, {&scroll}, setup, "table-declared-kontra-offer") ? 0 : 1;
}

}  // namespace

// Units that return a count are added as they are, and those that return success as a bool add 0
// or 1. The calls that stand alone add nothing, so a total of 0 speaks only for the units that
// report.
int renderGallery(const ui::GallerySetup& setup) {
  int failed = 0;
  failed += table::tableGalleryShots(setup);
  failed += dialogs::helpGalleryShots(setup) ? 0 : 1;
  failed += dialogs::aboutGalleryShots(setup) ? 0 : 1;
  if (!dialogs::optionWindowsGalleryShots(setup)) ++failed;
  dialogs::biddingWindowsGalleryShots(setup);
  dialogs::endOfHandGalleryShots(setup);
  failed += dialogs::tournamentListGalleryShots(setup) ? 0 : 1;
  dialogs::playReviewGalleryShots(setup);
  table::reviewGalleryShots(setup);
  failed += loadedHandShots(setup);
  failed += declaredShots(setup);
  failed += hintGalleryShots(setup);
  return failed;
}

}  // namespace skat::app
