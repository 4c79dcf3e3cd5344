#include "table/score_card_panel.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include <QColor>  // qt_text.h uses QColor before it includes it
#include "rules/text_ids.h"
#include "ui/program_fonts.h"

#include "ui/qt_text.h"
#include "ui/sheet_layout.h"

namespace skat::table {

namespace {

constexpr QRgb kWhite = 0xFFFFFFu;
constexpr QRgb kBlack = 0x000000u;
// Design twips: the panel's place on the table; its size is the picture's
// at 15 twips a pixel, times fontScale / 1.25.
constexpr int kPanelX = 720;
constexpr int kPanelY = 480;
constexpr double kPanelW = sheets::kScoreCardW * ui::kTwipsPerPixel;
constexpr double kPanelH = sheets::kScoreCardH * ui::kTwipsPerPixel;
constexpr double kPanelFontDivisor = 1.25;
// The writing on the card, in pixels of the picture at its design size: the
// first character column, the character cell, the title's baseline and the
// ruled line the names stand on (the totals follow on the next rules).
constexpr double kTextLeft = 19;
constexpr double kCellW = 8;
constexpr double kRuleStep = 16;
constexpr double kTitleBaseline = 47;
constexpr double kNamesBaseline = 52 + kRuleStep;
constexpr double kBaselineLift = 2;  // text sits this far above its rule
// A card that keeps fewer of its own pixels than this share has vanished
// into the table (a white or damaged picture): the plain card is used.
constexpr double kLeastCardShare = 0.25;

QRgb rgb(QRgb pixel) { return pixel & 0xFFFFFFu; }

}  // namespace

int blendCardOutline(QImage& card, const QImage& behind) {
  if (card.isNull() || behind.size() != card.size()) return 0;
  card = card.convertToFormat(QImage::Format_RGB32);
  const QImage table = behind.convertToFormat(QImage::Format_RGB32);
  const int w = card.width(), h = card.height();
  int replaced = 0;
  auto line = [&card](int y) { return reinterpret_cast<QRgb*>(card.scanLine(y)); };
  auto tableLine = [&table](int y) { return reinterpret_cast<const QRgb*>(table.constScanLine(y)); };

  // 1. The white rows at the top.
  int top = 0;
  for (; top < h; ++top) {
    QRgb* row = line(top);
    if (rgb(row[0]) != kWhite && (w < 2 || rgb(row[1]) != kWhite)) break;
    for (int x = 0; x < w; ++x) {
      if (rgb(row[x]) == kWhite) {
        row[x] = tableLine(top)[x];
        ++replaced;
      }
    }
  }
  // 2. From the bottom up, the white run at the right end of each row.
  for (int y = h - 1; y >= top; --y) {
    QRgb* row = line(y);
    if (rgb(row[w - 1]) != kWhite) break;
    for (int x = w - 1; x >= 0 && rgb(row[x]) == kWhite; --x) {
      row[x] = tableLine(y)[x];
      ++replaced;
    }
  }
  // 3. From the bottom up, everything left of the first black pixel.
  for (int y = h - 1; y >= top; --y) {
    QRgb* row = line(y);
    if (rgb(row[0]) == kBlack) break;
    for (int x = 0; x < w && rgb(row[x]) != kBlack; ++x) {
      if (row[x] != tableLine(y)[x]) {
        row[x] = tableLine(y)[x];
        ++replaced;
      }
    }
  }
  return replaced;
}

QImage plainScoreCard(QSize size) {
  QImage card(size, QImage::Format_RGB32);
  card.fill(Qt::white);
  const int margin = std::max(2, size.width() / 50);
  QPainter painter(&card);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(QColor(250, 247, 232));
  painter.drawRect(QRect(margin, margin, size.width() - 2 * margin - 1, size.height() - 2 * margin - 1));
  return card;
}

ScoreCardPanel::ScoreCardPanel(const ui::LayoutScale& layout, const std::string& programFolder, QWidget* table)
    : QWidget(table), layout_(layout) {
  applyLayout(layout);
  picture_.load(QString::fromStdString(programFolder + "scorecard.png"));
  hide();
}

void ScoreCardPanel::applyLayout(const ui::LayoutScale& layout) {
  layout_ = layout;
  const double factor = layout_.fontScale / kPanelFontDivisor;
  const QRect place(layout_.x(kPanelX), layout_.y(kPanelY), ui::LayoutScale::toPixels(kPanelW * factor),
                    ui::LayoutScale::toPixels(kPanelH * factor));
  // A card drawn for the old size is put away; the review shows it anew.
  if (place != geometry()) hide();
  setGeometry(place);
}

void ScoreCardPanel::showCard(const Scores& scores, int playerCount, const std::array<std::string, 5>& names,
                              const QImage& behind) {
  QImage table = behind;
  if (table.size() != size()) {
    table = parentWidget() != nullptr && parentWidget()->isVisible() ? parentWidget()->grab(geometry()).toImage()
                                                                     : QImage();
    if (table.size() != size()) {
      table = QImage(size(), QImage::Format_RGB32);
      table.fill(parentWidget() != nullptr ? parentWidget()->palette().color(QPalette::Window) : QColor(Qt::darkGreen));
    }
  }
  plain_ = picture_.isNull();
  card_ = plain_ ? plainScoreCard(size())
                 : picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                       .convertToFormat(QImage::Format_RGB32);
  // Stretched without smoothing: the blend reads pure white and pure black.
  int replaced = blendCardOutline(card_, table);
  if (replaced > (1.0 - kLeastCardShare) * card_.width() * card_.height()) {
    plain_ = true;
    card_ = plainScoreCard(size());
    blendCardOutline(card_, table);
  }
  writeText(scoreCardText(scores, playerCount, names));
  raise();
  show();
  update();
}

void ScoreCardPanel::writeText(const ScoreCardText& text) {
  const double f = double(card_.width()) / sheets::kScoreCardW;
  const double fy = double(card_.height()) / sheets::kScoreCardH;
  QFont font =
      ui::programFont(ui::FontFace::CourierNew, std::max(1, static_cast<int>(std::lround(13 * f))), {.bold = true});
  // The font's characters fit the card's columns.
  while (font.pixelSize() > 4 && QFontMetricsF(font).horizontalAdvance('0') > kCellW * f) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  QPainter painter(&card_);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font);
  painter.setPen(Qt::black);
  auto write = [&](const QString& line, double baseline) {
    for (int i = 0; i < line.size(); ++i) {
      if (line[i] != ' ') painter.drawText(QPointF((kTextLeft + kCellW * i) * f, baseline * fy), QString(line[i]));
    }
  };
  write(text.title, kTitleBaseline - kBaselineLift);
  write(text.names, kNamesBaseline - kBaselineLift);
  painter.setPen(QPen(Qt::black, std::max(1.0, fy)));
  painter.drawLine(QPointF(kTextLeft * f, (kNamesBaseline + 2) * fy),
                   QPointF((kTextLeft + kCellW * (kScoreCardColumns + 2)) * f, (kNamesBaseline + 2) * fy));
  painter.setPen(Qt::black);
  double baseline = kNamesBaseline + kRuleStep;
  for (const QString& line : text.lines) {
    write(line, baseline - kBaselineLift);
    baseline += kRuleStep;
  }
}

void ScoreCardPanel::clearCard() {
  hide();
  card_ = QImage();
}

void ScoreCardPanel::paintEvent(QPaintEvent*) {
  if (card_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, card_);
}

void reviewScoreCard(ScoreCardPanel& panel, const GameState& state) {
  panel.showCard(state, state.playerCount, state.playerNames);
  QApplication::restoreOverrideCursor();
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("skat::table::ScoreCard", "score card review"),
                  ui::qt(state.text(kTextClickOk)) + "      ", QMessageBox::Ok, panel.parentWidget());
  box.exec();
  panel.clearCard();
}

}  // namespace skat::table
