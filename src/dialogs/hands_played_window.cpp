/*
 * Shows the hands played so far as a fixed-size, painted modal list. The constructor turns the
 * game state into a grid once, so later changes to the state don't reach an open window. It then
 * measures the font and derives the line height, margin and window size from it. paintEvent draws
 * from these stored measures, using columnX and lineY to turn grid columns and lines into pixels.
 * The text of each line comes from handsPlayedText, and the suit symbols and rings are drawn over
 * its blanks.
 */
#include "dialogs/hands_played_window.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "dialogs/button_keys.h"
#include "ui/card_pictures.h"
#include "ui/program_fonts.h"

namespace skat::dialogs {

namespace {

// Design twips.
constexpr int kMinWidth = 5400;
constexpr int kMargin = 180;
constexpr int kButtonW = 2100;
constexpr int kButtonH = 375;
constexpr double kGridPoints = 9.75;
constexpr double kButtonPoints = 8.25;
constexpr double kLineSpacing = 1.35;  // line height in font heights
constexpr int kLines = kTricks + 1;    // the heading and ten tricks
const QColor kPaper(250, 248, 240);
const QColor kHeadingInk(120, 30, 30);
const QColor kRingColour(0, 255, 255);

}  // namespace

HandsPlayedWindow::HandsPlayedWindow(const GameState& state, const ui::LayoutScale& layout,
                                     const std::array<QImage, 5>& symbols, QWidget* parent)
    : QDialog(parent), layout_(layout), grid_(handsPlayedGrid(state)) {
  enterPressesFocusedButton(*this);
  // A Ramsch and a Bock deal say so in the title (a Ramsch is not doubled).
  if (state.isRamsch())
    setWindowTitle(tr("Hands Played - Ramsch"));
  else
    setWindowTitle(state.bockDeal ? tr("Hands Played - Bock deal, counting double") : tr("Hands Played"));
  // The grid is painted; a screen reader reads it line by line from here.
  QStringList lines{grid_.heading};
  for (const HandsPlayedLine& line : grid_.lines) lines << handsPlayedText(grid_, line);
  setAccessibleDescription(lines.join('\n'));
  setModal(true);
  // Index 0 stands for no card, so the loop starts at 1. A missing picture stays null here, and
  // paintEvent tests for that before drawing.
  for (std::size_t suit = 1; suit < symbols.size(); ++suit) {
    if (!symbols[suit].isNull()) symbols_[suit] = ui::withTransparency(symbols[suit], ui::kCardMaskColour);
  }
  font_ = ui::programFont(ui::FontFace::CourierNew, layout_.fontPixels(kGridPoints), {.bold = true});
  const QFontMetricsF metrics(font_);
  charWidth_ = metrics.horizontalAdvance('0');
  // Rounded up to whole pixels, so that lines fall at exact multiples and lineY needs no rounding.
  lineHeight_ = static_cast<int>(std::ceil(metrics.height() * kLineSpacing));
  margin_ = layout_.x(kMargin);

  // The window widens to the heading when the names make it wide.
  const int textWidth = static_cast<int>(std::ceil(charWidth_ * (grid_.heading.size() + 1)));
  const int w = std::max(layout_.x(kMinWidth), textWidth + 2 * margin_);
  const int buttonH = layout_.y(kButtonH);
  // Room is kept for all kLines lines even when few tricks have been played, so the height doesn't
  // depend on the state of play.
  const int h = margin_ + kLines * lineHeight_ + margin_ + buttonH + margin_;
  setFixedSize(w, h);

  continueButton_ = new QPushButton(tr("&Click To Continue"), this);
  continueButton_->setFont(ui::programFont(ui::FontFace::Arial, layout_.fontPixels(kButtonPoints)));
  // A longer translated caption widens the button beyond its design width.
  const int buttonW = std::max(layout_.x(kButtonW), continueButton_->sizeHint().width());
  continueButton_->setGeometry((w - buttonW) / 2, h - margin_ - buttonH, buttonW, buttonH);
  continueButton_->setDefault(true);
  connect(continueButton_, &QPushButton::clicked, this, &QDialog::accept);
}

int HandsPlayedWindow::columnX(int column) const {
  // The grid stands in the middle of the window.
  const double textWidth = charWidth_ * static_cast<double>(grid_.heading.size());
  // Rounding comes last, so fractions of a character don't add up across columns. With a width of
  // 400, 30 heading characters and 8.4 pixels each, the text starts at 74 and column 10 at 158.
  return static_cast<int>(std::lround((width() - textWidth) / 2.0 + column * charWidth_));
}

int HandsPlayedWindow::lineY(int line) const { return margin_ + line * lineHeight_; }

void HandsPlayedWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), kPaper);
  painter.setFont(font_);
  const QFontMetricsF metrics(font_);
  // Centres the text in its line: with a line height of 27, ascent 15 and descent 5 the baseline
  // is 18.5, leaving 3.5 pixels above and below.
  const double baseline = (lineHeight_ + metrics.ascent() - metrics.descent()) / 2.0;

  painter.setPen(kHeadingInk);
  painter.drawText(QPointF(columnX(0), lineY(0) + baseline), grid_.heading);
  painter.setPen(QPen(kHeadingInk, 1));
  painter.drawLine(columnX(0), lineY(1) - 1, columnX(static_cast<int>(grid_.heading.size())), lineY(1) - 1);

  int row = 1;
  for (const HandsPlayedLine& line : grid_.lines) {
    const int y = lineY(row++);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(columnX(0), y + baseline), handsPlayedText(grid_, line));
    for (const HandsPlayedCell& cell : line.cells) {
      // Skips seats without a card and keeps the index into symbols_ in range.
      if (cell.suit < 1 || cell.suit > 4) continue;
      const QImage& symbol = symbols_[static_cast<std::size_t>(cell.suit)];
      // A symbol is never taller than the line less 2 pixels. Without a picture the side takes
      // that limit, so the leader's rings still get a size.
      const int side = std::min(lineHeight_ - 2, symbol.isNull() ? lineHeight_ : std::max(symbol.height(), 1));
      // The rank is two characters wide, so end - 2 is its first column; the symbol ends 0.3 of a
      // character to the left of it.
      const QRectF place(columnX(cell.end - 2) - side - charWidth_ * 0.3, y + (lineHeight_ - side) / 2.0, side, side);
      if (!symbol.isNull()) painter.drawImage(place, symbol);
      if (cell.led) {
        painter.setPen(QPen(kRingColour, std::max(1.0, layout_.scaleY)));
        painter.setBrush(Qt::NoBrush);
        const QPointF centre = place.center();
        // For a side of 16 the outer radius is 12; at a scale of 1 the inner ring is 2 less, 10.
        const double r = side * 0.75;
        painter.drawEllipse(centre, r, r);
        painter.drawEllipse(centre, r - std::max(2.0, 1.5 * layout_.scaleY), r - std::max(2.0, 1.5 * layout_.scaleY));
      }
    }
  }
}

}  // namespace skat::dialogs
