// The bidding markers stand below the computer seats' fans of backs, never
// over them, and the human's below the bidding panel, at every screen size.
#include <gtest/gtest.h>

#include <QApplication>

#include "driver/game_state_actions.h"
#include "rules/text_table.h"
#include "stencil_box.h"
#include "table/table_geometry.h"
#include "table/table_window.h"

namespace skat::table {
namespace {

// Each screen size gets a fresh state and window. The expected places are worked out from the same
// layout that the table is given, so both sides of each comparison use one scale.
TEST(BiddingMarkers, BelowTheFansAndBelowTheBiddingPanel) {
  const QSize screens[] = {{640, 480}, {1024, 768}, {1366, 768}, {1920, 1080}};
  for (const QSize& screen : screens) {
    GameState state;
    state.textTable = loadTextTable(SKAT_PROGRAM_FOLDER "33.crd").table;
    GameStateActions actions(state);
    TableWindow table(state, actions, SKAT_PROGRAM_FOLDER);
    table.resize(screen);
    const ui::LayoutScale layout = ui::layoutForScreen(screen.width(), screen.height());
    table.applyLayout(layout);
    table.show();
    // Lets the resize and show events take effect before sizes and positions are read.
    QApplication::processEvents();
    const QSize marker = table.biddingMarker(true)->size();
    // A marker without a size would overlap nothing, and the checks below would pass without
    // proving anything.
    ASSERT_FALSE(marker.isEmpty());
    const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
    for (int seat = 1; seat <= 3; ++seat) {
      const QRect place(table.biddingMarkerPlace(seat, marker), marker);
      // Seat 2 has a back picture different from that of seats 1 and 3, and the fan's extent
      // depends on the size of the right one.
      const QImage& back = seat == 2 ? table.pictures().back : table.pictures().leftBack;
      // Ends as the lowest edge of the ten backs, the line that the marker must stay under.
      int fanBottom = 0;
      for (int i = 0; i < 10; ++i) {
        const QRect backRect(fanPlace(layout, seat, i), back.size());
        EXPECT_FALSE(place.intersects(backRect)) << size << " seat " << seat << " back " << i;
        fanBottom = std::max(fanBottom, backRect.bottom());
      }
      EXPECT_GT(place.top(), fanBottom) << size << " seat " << seat;
      // Close below the fan, never down by the human's hand.
      EXPECT_LT(place.top(), fanBottom + back.height()) << size << " seat " << seat;
      EXPECT_LT(place.bottom(), handPlace(layout, 1).y()) << size << " seat " << seat;
      EXPECT_TRUE(QRect(QPoint(0, 0), table.surface()->size()).contains(place)) << size << " seat " << seat;
    }
    const QRect human(table.biddingMarkerPlace(kHumanSeat, marker), marker);
    const QPoint trick = trickPlace(layout, kHumanSeat);
    EXPECT_LE(human.right(), trick.x()) << size;
    // The marker belongs at least 2400 layout units below the top of the human's trick card. Where
    // the window is too low for that, the minimum accepts a marker that rests on the bottom edge.
    EXPECT_GE(human.top(), std::min(trick.y() + layout.y(2400), table.surface()->height() - marker.height())) << size;

    table.setBiddingMarkers(1, true);
    table.setBiddingMarkers(3, false);
    // Checked after both calls, so this also proves that placing the second marker leaves the
    // first at seat 1.
    EXPECT_EQ(table.biddingMarker(true)->pos(), table.biddingMarkerPlace(1, marker));
    EXPECT_TRUE(table.biddingMarker(false)->isVisible());
  }
}

}  // namespace
}  // namespace skat::table
