/*
 * Creates, places, colours and fills the text labels on the table: the seats' messages and names,
 * the bid panels, the score board and the bid line. The constructor makes them all as children of
 * the surface. place() then stores the layout and sets fonts and starting positions, which the
 * methods that write text rely on for aligning each label to its new width. Names and scores are
 * read from the game state, while messages, bid line and panel texts come from the caller.
 */
#include "table/table_labels.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "rules/tables.h"
#include "table/score_board.h"
#include "table/table_background.h"
#include "table/table_geometry.h"
#include "ui/design_pixels.h"
#include "ui/program_fonts.h"
#include "ui/qt_text.h"

namespace skat::table {

using ui::qt;

namespace {

// The smallest font a message is set in to fit the table.
constexpr int kSmallestMessagePixels = 9;

// Changes a copy of the label's own palette, so its other colours stay as they were.
void setTextColour(QLabel* label, QColor colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

TableLabels::TableLabels(const GameState& state, QWidget* surface) : state_(state), surface_(surface) {
  for (int seat = 1; seat <= 4; ++seat) {
    auto* label = new QLabel(surface_);
    // Mouse clicks pass through to whatever lies beneath, so a label never blocks a card.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    at(messages_, seat) = label;
  }
  for (int seat = 1; seat <= 3; ++seat) {
    auto* label = new QLabel(surface_);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    at(names_, seat) = label;
  }
  for (int seat = 1; seat <= 4; ++seat) {
    auto* panel = new QLabel(surface_);
    panel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    panel->setWordWrap(true);
    panel->setStyleSheet("background: rgb(255,0,0); color: white; border: 6px solid rgb(255,0,0)");
    panel->hide();
    at(bidPanels_, seat) = panel;
  }
  for (int row = 0; row < kScoreRows; ++row)
    for (int group = 0; group < 3; ++group) {
      // A reference to the array's entry, so the assignment below fills the array itself.
      QLabel*& label = at(scoreLabels_, row, group);
      label = new QLabel(surface_);
      label->setObjectName(QString("score%1-%2").arg(row).arg(group));
      label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
  bidLine_ = new QLabel(surface_);
  bidLine_->setObjectName("bidLine");
  bidLine_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Sets left edges without regard to the texts: the right seat's name is not yet right aligned,
// messages are not centred, and all three groups of a score row share one left edge. showNames(),
// setMessage() and showScores() must run afterwards to align them.
void TableLabels::place(const ui::LayoutScale& layout) {
  layout_ = layout;
  const ui::LayoutScale& l = layout_;
  using ui::FontFace;
  messageFont_ = ui::programFont(FontFace::TimesNewRoman, l.fontPixels(15.75), {true, false, true});
  for (int seat = 1; seat <= 4; ++seat) {
    QLabel* label = at(messages_, seat);
    label->setFont(messageFont_);
    const DesignPoint p = kMessageLabelPlace[seat];
    int top = l.y(p.y);
    // layoutShift is already in screen twips, so it is converted to pixels without the layout's
    // scaling.
    if (seat == kHumanSeat) top -= ui::LayoutScale::toPixels(1.5 * l.layoutShift);
    label->move(l.x(p.x), top);
  }
  const QFont nameFont = ui::programFont(FontFace::TimesNewRoman, l.fontPixels(11.25, l.scaleX), {true});
  for (int seat = 1; seat <= 3; ++seat) {
    QLabel* label = at(names_, seat);
    label->setFont(nameFont);
    label->move(l.x(kNameLabelPlace[seat].x), l.y(kNameLabelPlace[seat].y));
  }
  const QFont scoreFont = ui::programFont(FontFace::CourierNew, l.fontPixels(9), {true});
  QFont scoreItalic = scoreFont;
  scoreItalic.setItalic(true);
  for (int row = 0; row < kScoreRows; ++row)
    for (auto* label : at(scoreLabels_, row)) {
      label->setFont(row == 0 ? scoreItalic : scoreFont);
      label->move(scoreBoardLeft(l), l.y(kScoreRowTop[row]));
    }
  bidLine_->setFont(ui::programFont(FontFace::TimesNewRoman, l.fontPixels(9.75, l.scaleX), {true, true}));
  bidLine_->move(l.x(kBidLinePlace.x), l.y(kBidLinePlace.y));
  bidLine_->adjustSize();  // the line as it reads, in the new font
}

// The middle score group stays grey in every scheme. The bid line takes the scheme's colour here,
// even if setBidLine() had made it black.
void TableLabels::colour(const LabelScheme& scheme) {
  for (int seat = 1; seat <= 4; ++seat) setTextColour(at(messages_, seat), scheme.text);
  for (int row = 0; row < kScoreRows; ++row)
    for (int group = 0; group < 3; ++group)
      setTextColour(at(scoreLabels_, row, group), group == 1 ? QColor(128, 128, 128) : scheme.text);
  for (int seat = 1; seat <= 3; ++seat) setTextColour(at(names_, seat), scheme.names);
  setTextColour(bidLine_, scheme.bidLine);
}

void TableLabels::showNames() {
  for (int seat = 1; seat <= 3; ++seat) {
    QLabel* label = at(names_, seat);
    label->setText(qt(at(state_.playerNames, seat)));
    label->adjustSize();
    if (seat == 3) {  // right aligned, ending at the table's right edge
      // Ends 8 pixels before the nearer of the design's right edge and the screen's width. With
      // edges at 640 and 600 the name ends at 592, so one 70 pixels wide starts at 522.
      const int right = std::min(layout_.x(kDesignRightEdge), layout_.widthPixels()) - 8;
      label->move(std::max(0, right - label->width()), label->y());
    }
  }
}

void TableLabels::showNamesOfSeatsPlaying() {
  for (int seat = 1; seat <= 3; ++seat) at(names_, seat)->setVisible(seat != state_.sitOutSeat);
}

// Returns whether the text differs from the one shown before. The seat must be 1 to 4, as it
// indexes the place table directly.
bool TableLabels::setMessage(int seat, const std::string& text) {
  QLabel* label = at(messages_, seat);
  const bool news = label->text() != qt(text);
  label->setText(qt(text));
  // Starts from the full size each time, so a short message after a shrunken one is large again.
  label->setFont(messageFont_);
  label->adjustSize();
  // A line wider than the table (a long hint in German) is set smaller until
  // it fits.
  const int room = surface_->width();
  // pixelSize() is -1 for a font set in points; such a font is left at its size.
  if (label->width() > room && messageFont_.pixelSize() > 0) {
    QFont smaller = messageFont_;
    // Goes down one pixel at a time and stops at the first size that fits, or at 9 pixels even if
    // the line is still too wide.
    for (int pixels = messageFont_.pixelSize() - 1; pixels >= kSmallestMessagePixels && label->width() > room;
         --pixels) {
      smaller.setPixelSize(pixels);
      label->setFont(smaller);
      label->adjustSize();
    }
  }
  // Left, centred, right and centred, as the seats sit; always inside the table.
  const DesignPoint p = kMessageLabelPlace[seat];
  int x = layout_.x(p.x);
  if (seat == 2 || seat == 4) x -= label->width() / 2;
  // The right end is meant for 9420 + 3000 = 12420 twips; where the table ends sooner, the clamp
  // below sets the message against its right edge.
  if (seat == 3) x = layout_.x(p.x + 3000) - label->width();
  x = std::clamp(x, 0, std::max(0, surface_->width() - label->width()));
  label->move(x, label->y());
  label->raise();
  return news;
}

// Gives nullptr for a seat outside 1 to 4, where setMessage() makes no such check.
QLabel* TableLabels::message(int seat) const { return seat >= 1 && seat <= 4 ? at(messages_, seat) : nullptr; }

// The human's seat has no name label, so seat 4 gives nullptr too.
QLabel* TableLabels::name(int seat) const { return seat >= 1 && seat <= 3 ? at(names_, seat) : nullptr; }

// The colour is set even when the text is unchanged; the result reports a change of text only.
bool TableLabels::setBidLine(const std::string& text, TableDisplay::BidLineColour colour) {
  const bool news = bidLine_->text() != qt(text);
  bidLine_->setText(qt(text));
  bidLine_->adjustSize();
  setTextColour(bidLine_, colour == TableDisplay::BidLineColour::Black ? QColor(0, 0, 0)
                                                                       : labelScheme(state_.textureIndex).bidLine);
  return news;
}

// Replaces only the text: the colour chosen by the last setBidLine() or colour() stays, and no
// change is reported.
void TableLabels::refreshBidLine(const std::string& text) {
  bidLine_->setText(qt(text));
  bidLine_->adjustSize();
}

void TableLabels::showScores() {
  const ScoreBoardText board = scoreBoardText(state_);
  const int rowHeight = scoreRowHeight(layout_);
  for (int row = 0; row < kScoreRows; ++row) {
    int x = scoreBoardLeft(layout_);
    for (int group = 0; group < 3; ++group) {
      QLabel* label = at(scoreLabels_, row, group);
      // The text groups are indexed by group first, the labels by row first.
      label->setText(qt(at(board.groups, group, row)));
      label->adjustSize();
      // Makes the label at least a row high while keeping the width that adjustSize() has just
      // fitted to the text. That width then decides where the next group starts.
      label->resize(label->width(), std::max(label->height(), rowHeight));
      label->move(x, label->y());
      label->show();
      x += label->width();
    }
  }
}

// showScores() shows all score labels together, so the first one stands for the board.
// isVisibleTo() also answers true while the window itself is not yet shown.
bool TableLabels::scoreBoardShown() const { return scoreLabels_[0][0]->isVisibleTo(surface_); }

QRect TableLabels::scoreBoardRect() const {
  QRect rect;
  for (const auto& row : scoreLabels_)
    for (const QLabel* label : row) rect = rect.united(label->geometry());
  return rect;
}

// One line of text for the whole board: runs of spaces shrink to one, empty rows drop out, and the
// rest are joined with "; ".
QString TableLabels::scoreBoardReading() const {
  QStringList rows;
  for (const auto& row : scoreLabels_) {
    QString line;
    for (const QLabel* label : row) line += label->text() + ' ';
    line = line.simplified();
    if (!line.isEmpty()) rows << line;
  }
  return rows.join("; ");
}

// Compares pointers only, so any other widget, or a null pointer, gives false.
bool TableLabels::isScoreLabel(const QWidget* control) const {
  for (const auto& row : scoreLabels_)
    if (std::find(row.begin(), row.end(), control) != row.end()) return true;
  return false;
}

// Entry 0 of the texts is unused. An empty text, or the seat sitting out, hides that seat's panel.
void TableLabels::showBidPanels(const std::array<std::string, 5>& texts) {
  for (int seat = 1; seat <= 4; ++seat) {
    QLabel* panel = at(bidPanels_, seat);
    const std::string& text = at(texts, seat);
    if (text.empty() || seat == state_.sitOutSeat) {
      panel->hide();
      continue;
    }
    // Kept in its original form for bidPanelsShown(). A hidden panel keeps its old text here,
    // which is why that method checks visibility first.
    at(bidPanelTexts_, seat) = text;
    // place() does not touch the panels, so their font and size are taken from the current layout
    // each time they are shown.
    panel->setFont(ui::programFont(ui::FontFace::Arial, layout_.fontPixels(9.75, layout_.scaleX), {true}));
    panel->setGeometry(ui::pixelRect(layout_, kBidPanelPlace[seat]));
    panel->setText(qt(text));
    panel->show();
    panel->raise();
  }
}

void TableLabels::hideBidPanels() {
  for (int seat = 1; seat <= 4; ++seat) at(bidPanels_, seat)->hide();
}

std::array<std::string, 5> TableLabels::bidPanelsShown() const {
  std::array<std::string, 5> texts{};
  for (int seat = 1; seat <= 4; ++seat)
    if (at(bidPanels_, seat)->isVisibleTo(surface_)) at(texts, seat) = at(bidPanelTexts_, seat);
  return texts;
}

// Uses the size the text asks for, not the label's present size. Any seat outside 1 to 3 gets the
// human's message area.
QRect TableLabels::seatLabelRect(int seat) const {
  if (seat >= 1 && seat <= 3) {
    const QLabel* label = at(names_, seat);
    return QRect(label->pos(), label->sizeHint());
  }
  const QLabel* label = at(messages_, kHumanSeat);
  // Keeps an area even for an empty message: a label 10 pixels wide counts as 40, reaching 20 to
  // each side of its centre.
  const int width = std::max(label->width(), 40);
  return QRect(layout_.x(kMessageLabelPlace[4].x) - width / 2, label->y(), width, label->sizeHint().height());
}

}  // namespace skat::table
