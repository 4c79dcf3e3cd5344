/*
 * Checks the score card from its text to its finished picture. setGroup() writes hands into the
 * score history, scoreCardText() turns them into lines, blendCardOutline() replaces the white
 * margin of a card with the table behind it, and ScoreCardPanel shows the result on a widget. Most
 * pictures are generated in memory, so the expected pixels can be worked out by hand.
 */
#include "table/score_card_panel.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace skat::table {
namespace {

// Indexed by seat number from 1, so entry 0 stays empty.
const std::array<std::string, 5> kNames{"", "Joe", "Bob", "Sam", "You"};

// Group 0 is the newest hand and fills entries 5 to 8; group 4 fills entries 21 to 24. The four
// values belong to seats 1 to 4.
void setGroup(Scores& s, int group, int a, int b, int c, int d) {
  const int base = 5 + 4 * group;
  s.scoreHistory[base] = a;
  s.scoreHistory[base + 1] = b;
  s.scoreHistory[base + 2] = c;
  s.scoreHistory[base + 3] = d;
}

TEST(ScoreCardText, HeadingAndNoLinesAtTheStart) {
  const ScoreCardText text = scoreCardText(Scores{}, 4, kNames);
  EXPECT_EQ(text.title, "       Score Card");
  EXPECT_EQ(text.names, " Joe   Bob   Sam   You");
  EXPECT_TRUE(text.lines.empty());
  // "Samantha" is cut to three letters to fit the column.
  const ScoreCardText three = scoreCardText(Scores{}, 3, {"", "Al", "Bob", "Samantha", "Du"});
  EXPECT_EQ(three.names, "   Al    Sam    Du");  // seat 2 absent, columns 7 apart
}

TEST(ScoreCardText, SeriesEndAndZeroLines) {
  Scores s;
  // Oldest first: two hands, the end of the series, a zero line (new series), one hand.
  setGroup(s, 4, 0, 0, 24, 0);
  setGroup(s, 3, 0, 0, 24, -60);
  setGroup(s, 2, kSeriesEndMark, 0, 0, 0);
  setGroup(s, 1, 0, 0, 0, 0);
  setGroup(s, 0, 36, 0, 0, 0);
  const ScoreCardText text = scoreCardText(s, 4, kNames);
  // Lines run from group 4 down to group 0. The all-zero group 1 prints as a line here because
  // older groups hold values, while the wholly empty history in the test above prints none.
  ASSERT_EQ(text.lines.size(), 5u);
  EXPECT_EQ(text.lines[0], "  0     0     24    0");
  EXPECT_EQ(text.lines[1], "  0     0     24   -60");
  EXPECT_EQ(text.lines[2], " -------------------------");
  EXPECT_EQ(text.lines[3], "  0     0     0     0");
  EXPECT_EQ(text.lines[4], "  36    0     0     0");
  // With three players the column of seat 2 drops out, so 0, 0, 24, -60 becomes 0, 24, -60.
  const ScoreCardText three = scoreCardText(s, 3, kNames);
  EXPECT_EQ(three.lines[1], "   0      24    -60");
}

TEST(ScoreCardText, ABockDealIsMarked) {
  Scores s;
  setGroup(s, 2, 0, 0, 24, 0);
  setGroup(s, 1, 0, 0, 24, -120);  // a Bock deal
  setGroup(s, 0, 36, 0, 24, -120);
  // Bit n stands for group n of setGroup(): bit 1 is set, so group 1 gets the B and group 0 does
  // not, although both hold -120.
  s.bockMarks = 0b10;  // group 2 of the history, the middle line
  const ScoreCardText text = scoreCardText(s, 4, kNames);
  ASSERT_EQ(text.lines.size(), 3u);
  EXPECT_EQ(text.lines[0], "  0     0     24    0");
  EXPECT_EQ(text.lines[1], "  0     0     24   -120 B");
  EXPECT_EQ(text.lines[2], "  36    0     24   -120");
}

QImage filled(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// A card: white margin, black outline, cream inside.
QImage drawnCard(QSize size) {
  // For 60 x 90 the outline runs along columns 4 and 55 and rows 4 and 85, leaving four pixels of
  // margin on each side.
  QImage card = filled(size, Qt::white);
  for (int y = 4; y < size.height() - 4; ++y) {
    for (int x = 4; x < size.width() - 4; ++x) {
      const bool edge = y == 4 || y == size.height() - 5 || x == 4 || x == size.width() - 5;
      card.setPixel(x, y, edge ? qRgb(0, 0, 0) : qRgb(250, 247, 232));
    }
  }
  return card;
}

TEST(ScoreCardBlend, TheMarginTakesTheTableAndTheCardStays) {
  const QSize size(60, 90);
  QImage card = drawnCard(size);
  const QImage table = filled(size, QColor(0, 100, 0));
  blendCardOutline(card, table);
  EXPECT_EQ(card.pixel(0, 0), table.pixel(0, 0));
  EXPECT_EQ(card.pixel(2, 50), table.pixel(0, 0));
  EXPECT_EQ(card.pixel(58, 50), table.pixel(0, 0));
  EXPECT_EQ(card.pixel(30, 88), table.pixel(0, 0));
  EXPECT_EQ(card.pixel(4, 50), qRgb(0, 0, 0));
  EXPECT_EQ(card.pixel(30, 50), qRgb(250, 247, 232));
}

// White, black, empty and mismatched pictures: the scans end at the edges.
TEST(ScoreCardBlend, BadPicturesDoNotHang) {
  const QSize size(40, 30);
  const QImage table = filled(size, Qt::darkGreen);
  for (QColor colour : {QColor(Qt::white), QColor(Qt::black), QColor(Qt::red)}) {
    QImage card = filled(size, colour);
    blendCardOutline(card, table);
    EXPECT_EQ(card.size(), size);
  }
  QImage white = filled(size, Qt::white);
  // The result is the number of pixels replaced: a wholly white picture gives 40 x 30 = 1200.
  EXPECT_EQ(blendCardOutline(white, table), size.width() * size.height());
  QImage empty;
  EXPECT_EQ(blendCardOutline(empty, table), 0);
  QImage small = filled(QSize(1, 1), Qt::white);
  EXPECT_EQ(blendCardOutline(small, filled(QSize(1, 1), Qt::blue)), 1);
  QImage other = filled(QSize(5, 5), Qt::white);
  EXPECT_EQ(blendCardOutline(other, table), 0);  // not the table's size: left alone
}

struct PanelFixture : ::testing::Test {
  QWidget table;
  ui::LayoutScale layout = ui::layoutForScreen(800, 600);
  Scores scores;
  void SetUp() override {
    table.resize(800, 600);
    setGroup(scores, 0, 120, -48, 0, 23);
  }
  // How many pixels of the card differ from the table behind it.
  static int cardPixels(const QImage& card, QRgb table) {
    int n = 0;
    // The top byte is masked off, so alpha does not count as a difference.
    for (int y = 0; y < card.height(); ++y)
      for (int x = 0; x < card.width(); ++x) n += (card.pixel(x, y) & 0xFFFFFF) != (table & 0xFFFFFF);
    return n;
  }
};

TEST_F(PanelFixture, TheGeneratedPictureShowsWithTheScores) {
  ScoreCardPanel panel(layout, SKAT_PROGRAM_FOLDER, &table);
  EXPECT_FALSE(panel.isVisible());
  const QImage behind = filled(panel.size(), QColor(0, 90, 0));
  panel.showCard(scores, 4, kNames, behind);
  EXPECT_FALSE(panel.usedPlainCard());
  // The parent widget is never shown, so isVisible() would be false even now; isHidden() tells
  // whether the panel itself was hidden.
  EXPECT_FALSE(panel.isHidden());
  EXPECT_EQ(panel.card().pixel(0, 0), behind.pixel(0, 0));
  EXPECT_GT(cardPixels(panel.card(), behind.pixel(0, 0)), panel.width() * panel.height() / 2);
  panel.clearCard();
  EXPECT_TRUE(panel.isHidden());
  EXPECT_TRUE(panel.card().isNull());
}

TEST_F(PanelFixture, AWhiteOrDamagedPictureStillShowsACard) {
  ScoreCardPanel panel(layout, SKAT_PROGRAM_FOLDER, &table);
  const QImage behind = filled(panel.size(), QColor(0, 90, 0));
  QImage damaged(QSize(7, 3), QImage::Format_RGB32);
  damaged.fill(Qt::black);
  damaged.setPixel(0, 0, qRgb(255, 255, 255));
  // A wholly white picture would vanish in the blend and a null one has nothing to draw, yet more
  // than half the area must still differ from the table.
  for (const QImage& picture : {filled(QSize(237, 416), Qt::white), QImage(), damaged}) {
    panel.setPicture(picture);
    panel.showCard(scores, 3, kNames, behind);
    EXPECT_GT(cardPixels(panel.card(), behind.pixel(0, 0)), panel.width() * panel.height() / 2);
    EXPECT_EQ(panel.card().pixel(0, 0), behind.pixel(0, 0));
  }
}

TEST_F(PanelFixture, AMissingFileStillShowsACard) {
  ScoreCardPanel panel(layout, "/nonexistent/", &table);
  panel.showCard(scores, 4, kNames);  // grabs nothing: the table is not shown
  EXPECT_TRUE(panel.usedPlainCard());
  EXPECT_EQ(panel.card().size(), panel.size());
}

}  // namespace
}  // namespace skat::table
