#include "dialogs/talk_bubble.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <cmath>

namespace skat::dialogs {
namespace {

// The name labels of a table of the given size: left, top and right seats,
// the human's message label.
QRect nameLabel(int seat, const QSize& table) {
  const int w = table.width();
  const int h = table.height();
  switch (seat) {
    case 1: return {w / 80, h / 2, w / 7, h / 30};
    case 2: return {w / 2 - w / 14, h / 100, w / 7, h / 30};
    case 3: return {w - w / 80 - w / 7, h / 2, w / 7, h / 30};
    default: return {w / 3, h - h / 5, w / 3, h / 30};
  }
}

double distanceToOutline(const QPolygonF& outline, QPointF p) {
  double best = 1e9;
  for (const QPointF& q : outline) best = std::min(best, std::hypot(q.x() - p.x(), q.y() - p.y()));
  return best;
}

TEST(TalkBubble, StaysOnTheTableAndReachesTheSpeaker) {
  const QSize sizes[] = {{640, 480}, {800, 600}, {1920, 1080}, {768, 1024}, {320, 240}};
  for (const QSize& size : sizes) {
    const ui::LayoutScale layout = ui::layoutForScreen(size.width(), size.height());
    for (int seat = 1; seat <= 4; ++seat) {
      for (const int width : {80, 300, 5000}) {  // a bid, a sentence, far too long
        const QRect label = nameLabel(seat, size);
        const QSize body(std::min(width, bubbleMaxWidth(seat, size, label)), 60);
        const BubbleShape shape = bubbleShape(seat, size, label, body, layout);
        if (seat != 4) {
          EXPECT_FALSE(shape.body.intersects(label)) << size.width() << " seat " << seat;
        }
        const QRectF table(0, 0, size.width(), size.height());
        EXPECT_TRUE(table.contains(shape.outline.boundingRect())) << size.width() << " seat " << seat;
        EXPECT_TRUE(QRectF(table).contains(shape.body)) << size.width() << " seat " << seat;
        EXPECT_LT(distanceToOutline(shape.outline, shape.tip), 3.0) << size.width() << " seat " << seat;
        for (const QPointF& p : shape.outline) EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
      }
    }
  }
}

// Each seat's tail leaves its own edge: the left seat's the left edge and
// the right seat's the right edge, both from the middle and less steep than
// 45 degrees; the top seat's the right end of the top edge, 20 pixels or more
// right of its name; the human's the right end of the bottom edge.
TEST(TalkBubble, EachSeatsTailLeavesItsOwnEdge) {
  const QSize sizes[] = {{640, 480}, {1024, 768}, {1366, 768}, {1920, 1080}};
  for (const QSize& size : sizes) {
    const ui::LayoutScale layout = ui::layoutForScreen(size.width(), size.height());
    for (int seat = 1; seat <= 4; ++seat) {
      const QRect label = nameLabel(seat, size);
      const BubbleShape shape = bubbleShape(seat, size, label, QSize(120, 60), layout);
      const QRectF body(shape.body);
      QPolygonF tail;  // the outline's points outside the body
      for (const QPointF& p : shape.outline)
        if (!body.adjusted(-0.5, -0.5, 0.5, 0.5).contains(p)) tail << p;
      ASSERT_FALSE(tail.isEmpty()) << size.width() << " seat " << seat;
      const QRectF around = tail.boundingRect();
      const std::string where = std::to_string(size.width()) + " seat " + std::to_string(seat);
      switch (seat) {
        case 1:
        case 3: {
          if (seat == 1) {
            EXPECT_LE(around.right(), body.left() + 0.5) << where;
          } else {
            EXPECT_GE(around.left(), body.right() - 0.5) << where;
          }
          const double across = std::abs(shape.tip.x() - (seat == 1 ? body.left() : body.right()));
          EXPECT_LT(std::abs(shape.tip.y() - body.center().y()), across + 0.5) << where;
          break;
        }
        case 2:
          EXPECT_LE(around.bottom(), body.top() + 0.5) << where;
          EXPECT_GE(shape.outline[1].x(), label.right() + 20) << where;  // the tail's root, clockwise first
          break;
        default:
          EXPECT_GE(around.top(), body.bottom() - 0.5) << where;
          // The root sits at the bubble's right end, clear of the message
          // in the middle below the bubble.
          for (const QPointF& p : tail) {
            if (p.y() <= body.bottom() + 10) {
              EXPECT_GT(p.x(), body.center().x()) << where;
            }
          }
          break;
      }
    }
  }
}

TEST(TalkBubble, LabelStraightAboveBesideOrBehindTheBubble) {
  const QSize size(640, 480);
  const ui::LayoutScale layout = ui::layoutForScreen(640, 480);
  const BubbleShape plain = bubbleShape(2, size, QRect(), QSize(100, 60), layout);
  const QRect body = plain.body;
  // Labels whose tail target lies straight above, beside, below, on a
  // corner, or inside the bubble.
  const QRect labels[] = {
      QRect(body.center().x() - 40, body.top() - 60, 41, 20),
      QRect(body.left() - 80, body.center().y() - 19, 81, 20),
      QRect(body.right() + 1, body.center().y() - 19, 80, 20),
      QRect(body.left() - 40, body.top() - 40, 41, 41),
      QRect(body.center().x() - 10, body.center().y() - 10, 11, 11),
  };
  for (int seat = 1; seat <= 3; ++seat) {
    for (const QRect& label : labels) {
      const BubbleShape shape = bubbleShape(seat, size, label, QSize(100, 60), layout);
      ASSERT_GE(shape.outline.size(), 4);
      for (const QPointF& p : shape.outline) ASSERT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
      EXPECT_TRUE(shape.outline.boundingRect().intersects(shape.body));
    }
  }
}

TEST(TalkBubble, ClosesAfterTheDisplayDelay) {
  EXPECT_EQ(bubbleMilliseconds(0.25), 500);
  EXPECT_EQ(bubbleMilliseconds(0), 200);
  EXPECT_EQ(bubbleMilliseconds(1.25), 2500);

  QWidget table;
  table.resize(640, 480);
  table.show();
  TalkBubble bubble(ui::layoutForScreen(640, 480), &table);
  QSignalSpy closed(&bubble, &TalkBubble::closed);
  bubble.showBubble(1, "bids 18", nameLabel(1, table.size()), 0);
  EXPECT_TRUE(bubble.isOpen());
  EXPECT_TRUE(bubble.isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !bubble.isOpen(); }, 5000));
  EXPECT_FALSE(bubble.isVisible());
  EXPECT_EQ(closed.count(), 1);

  // Closed early (a request): the timer does not fire again.
  bubble.showBubble(2, "holds 18", nameLabel(2, table.size()), 0);
  bubble.closeBubble();
  QTest::qWait(300);
  EXPECT_EQ(closed.count(), 2);
}

TEST(TalkBubble, LongTextsWidenTheBubbleAndWrap) {
  QWidget table;
  table.resize(640, 480);
  table.show();
  TalkBubble bubble(ui::layoutForScreen(640, 480), &table);
  bubble.showBubble(3, "18", nameLabel(3, table.size()), 5);
  const QRect shortBody = bubble.shape().body;
  bubble.showBubble(3, "passes at 18 and tells us why", nameLabel(3, table.size()), 5);
  const QRect sentence = bubble.shape().body;
  bubble.showBubble(3, QString("a long message ").repeated(20), nameLabel(3, table.size()), 5);
  const QRect longBody = bubble.shape().body;
  EXPECT_EQ(shortBody.width(), 83);  // the narrowest bubble at 640 x 480
  EXPECT_GT(sentence.width(), shortBody.width());
  EXPECT_LE(longBody.width(), bubbleMaxWidth(3, table.size(), nameLabel(3, table.size())));
  EXPECT_GT(longBody.height(), sentence.height());
  EXPECT_TRUE(QRect(0, 0, 640, 480).contains(bubble.geometry()));
  bubble.closeBubble();
}

}  // namespace
}  // namespace skat::dialogs
