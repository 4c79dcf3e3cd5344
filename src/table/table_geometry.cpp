/*
 * Turns design places in twips into pixel places for cards, buttons, markers and labels. The
 * functions keep no state: each result follows from the layout and the arguments alone. Simple
 * places such as handPlace(), openHandPlace() and fanPlace() scale a constant or a small formula,
 * and others build on them to correct for the real table, as openHandPlaceOnTable(), topSeatDrop()
 * and keyLabelTop() do.
 */
#include "table/table_geometry.h"

#include <algorithm>
#include <cmath>

#include "rules/cards.h"
#include "ui/design_pixels.h"

namespace skat::table {

namespace {

int px(double twips) { return ui::LayoutScale::toPixels(twips); }
// Drops the fraction and moves to the pixel grid before converting; the side fans use it for their
// scaled places.
int snapped(double twips) { return px(ui::snapToPixel(static_cast<int>(twips), ui::kTwipsPerPixel)); }

}  // namespace

QPoint trickPlace(const ui::LayoutScale& layout, int seat) {
  if (seat < 1 || seat > 4) return {};
  return {layout.x(kTrickPlace[seat].x), layout.y(kTrickPlace[seat].y)};
}

// Slots count from 1: slot 1 starts at 900 - 500 = 400 design twips, slot 10 at 8500. The shift is
// subtracted after scaling, so it must not be scaled again.
QPoint handPlace(const ui::LayoutScale& layout, int slot) {
  return {layout.x(kHandStep * slot + kHandOffset), px(kHandTop * layout.scaleY - layout.layoutShift)};
}

QPoint skatCardPlace(const ui::LayoutScale& layout, int slot) {
  if (slot < 1 || slot > 2) return {};
  return {layout.x(kSkatCard[slot].x), px(kSkatCard[slot].y * layout.scaleY - 2.0 * layout.layoutShift)};
}

QPoint pocketPlace(const ui::LayoutScale& layout) {
  return {layout.x(kPocket.x), px(kPocket.y * layout.scaleY - 2.0 * layout.layoutShift)};
}

// The side seats' cards run down in a slanted line, the top seat's along a shallow arc: place 0
// lies at 270 + 20 * 4.5 * 4.5 = 675 twips, places 4 and 5 highest at 275.
QPoint openHandPlace(const ui::LayoutScale& layout, int seat, int place) {
  const double a = place;
  switch (seat) {
    case 1: return {layout.x(1000 - 100 * a), layout.y(1315 + 300 * a)};
    case 2: return {layout.x(2900 + 300 * a), layout.y(270 + 20 * (a + 1 - 5.5) * (a + 1 - 5.5))};
    case 3: return {layout.x(7850 + 100 * a), layout.y(1315 + 300 * a)};
    default: return {};
  }
}

int scoreBoardLeft(const ui::LayoutScale& layout) {
  // A larger font needs more room, so the board starts further left: a font scale of 1.5 gives
  // 6600 / 1.5 = 4400 twips. The test for a positive scale prevents a division by zero.
  if (layout.portraitScreen && layout.fontScale > 0) return px(kScoreBoardPlace.x / layout.fontScale);
  return layout.x(kScoreBoardPlace.x);
}

int scoreRowHeight(const ui::LayoutScale& layout) {
  return px(kScoreRowHeight * (layout.portraitScreen ? layout.scaleX : layout.scaleY));
}

QPoint openHandPlaceOnTable(const ui::LayoutScale& layout, int seat, int place, const OpenHandRoom& room) {
  QPoint at = openHandPlace(layout, seat, place);
  if (seat == 2) at.ry() += room.topDrop;
  if (seat != 3) return at;
  const QPoint first = openHandPlace(layout, seat, 0);
  const QPoint last = openHandPlace(layout, seat, kSlots - 1);
  // Measured on the line's last place, not on this card, so all cards move by the same amount and
  // keep their spacing. With the last card at 700, 80 wide, on a table of 760, it is 780 - 758 =
  // 22 pixels.
  const int overflow = last.x() + room.card.width() - (room.tableWidth - 2);
  if (room.tableWidth > 0 && overflow > 0) at.rx() -= overflow;
  const QRect firstCard(QPoint(first.x() - std::max(0, overflow), first.y()), room.card);
  // Again decided by the first card for the whole line. bottom() is the last row inside the
  // buttons, so two pixel rows stay clear.
  if (firstCard.intersects(room.buttons)) at.ry() += room.buttons.bottom() + 3 - first.y();
  return at;
}

int topSeatDrop(const ui::LayoutScale& layout, int nameHeight) {
  const int nameBottom = layout.y(kNameLabelPlace[2].y) + nameHeight + 2;
  // Place 4 is a highest point of both arcs (place 5 equals it), so checking it covers the whole
  // fan and the whole open hand.
  const int highest = std::min(fanPlace(layout, 2, 4).y(), openHandPlace(layout, 2, 4).y());
  return std::max(0, nameBottom - highest);
}

int keyLabelTop(const ui::LayoutScale& layout, int cardHeight, int labelHeight, int tableHeight) {
  const int handTop = handPlace(layout, 1).y();
  const int keyTop = handTop + cardHeight + 2;
  // With the hand at 380, cards 96 high, labels 16 high and a table of 480, the labels would end
  // at 478 + 16 = 494, so they go to 380 - 16 - 1 = 363 instead.
  return keyTop + labelHeight > tableHeight ? std::max(0, handTop - labelHeight - 1) : keyTop;
}

QRect tableButtonRect(const ui::LayoutScale& layout) {
  const QRect place = ui::pixelRect(layout, kTableButtonPlace);
  return {place.x(), place.y(), std::max(40, place.width()), std::max(18, place.height())};
}

QPoint biddingMarkerPlace(const ui::LayoutScale& layout, int seat, QSize marker, QSize table, int sideBackHeight,
                          int topBackHeight) {
  constexpr int kSideTop = 2750;                       // twips, above the side fans' last back
  constexpr double kTopFanLow = 270 + 10 * 4.5 * 4.5;  // twips, the top fan's lowest back
  constexpr int kTopMiddle = 4530;                     // twips
  constexpr int kPanelHeight = 2400;                   // twips, the bidding panel's full height
  const auto round = [](double v) { return static_cast<int>(std::lround(v)); };
  const int w = marker.width();
  const int h = marker.height();
  QPoint at;
  switch (seat) {
    case 1: at = {round(0.05 * w), layout.y(kSideTop) + round(1.2 * sideBackHeight)}; break;
    case 2: at = {layout.x(kTopMiddle) - w / 2, layout.y(kTopFanLow) + round(1.2 * topBackHeight)}; break;
    case 3: at = {table.width() - round(1.05 * w), layout.y(kSideTop) + round(1.2 * sideBackHeight)}; break;
    default: {
      const QPoint trick = trickPlace(layout, kHumanSeat);
      at = {trick.x() - round(1.05 * w), trick.y() + layout.y(kPanelHeight) + round(0.1 * h)};
      break;
    }
  }
  // The inner max keeps the upper bound from going negative when the marker is larger than the
  // table; std::clamp needs its bounds in order.
  at.setX(std::clamp(at.x(), 0, std::max(0, table.width() - w)));
  at.setY(std::clamp(at.y(), 0, std::max(0, table.height() - h)));
  return at;
}

QPoint fanPlace(const ui::LayoutScale& layout, int seat, int place) {
  const double i = place;
  switch (seat) {
    case 1: return {snapped((1200 - 90 * i) * layout.scaleX), snapped((2250 + 50 * i) * layout.scaleY)};
    case 2: return {layout.x(3750 + 130 * i), layout.y(270 + 10 * (i - 4.5) * (i - 4.5))};
    case 3: return {snapped((8400 + 90 * i) * layout.scaleX), snapped((2250 + 50 * i) * layout.scaleY)};
    default: return {};
  }
}

// Integer division rounds down: 10 backs start at place 0, 7 at place 1, a single one at place 4.
int firstFanPlace(int shown) { return (10 - shown) / 2; }

}  // namespace skat::table
