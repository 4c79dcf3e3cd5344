/*
 * Shows the score table as a floating window, highlights the cell under the mouse and lets the
 * player choose a bidding limit from it. Mouse positions go through toPicture() to the grid
 * functions, and the cells they return come back through toWindow() for painting. A press only
 * notes where it began; the release decides between closing, switching the variant and choosing a
 * cell. The game state is held by reference and read afresh, so the bid and the rules in force at
 * that moment count.
 */
#include "dialogs/score_table_window.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "dialogs/window_shapes.h"
#include "rules/game_value.h"

namespace skat::dialogs {

namespace {

// The window's design size: the picture at 15 twips a pixel.
constexpr int kWindowW = sheets::kScoreTableW * ui::kTwipsPerPixel;
constexpr int kWindowH = sheets::kScoreTableH * ui::kTwipsPerPixel;
// The picture's frame, as fractions of its size, and the outline's bevel.
constexpr double kFrameLeft = 0.016;
constexpr double kFrameRight = 0.973;
constexpr double kFrameBottom = 0.951;
constexpr int kBevel = 2;
// Pixels between the cross and the frame's top right corner (picture pixels).
constexpr int kCrossInset = 6;
// The yellow frame over the human's column: from 0.05 cell heights above the
// grid, six cell heights high, a third of a cell wide and a quarter of a cell
// in from the column's left edge.
constexpr double kYourPointsHeight = 6.0;
constexpr double kYourPointsAbove = 0.05;
constexpr double kYourPointsInset = 0.25;
constexpr double kYourPointsWidth = 1.0 / 3.0;
const ScoreCell kFirstNullCell{kNullRow, 0};

}  // namespace

// The state, the actions and the layout passed in must be kept alive by the caller where they are
// held by reference. The size is fixed before the outline is worked out, because the outline is
// measured from width() and height().
ScoreTableWindow::ScoreTableWindow(const GameState& state, HumanActions& actions, const ui::LayoutScale& layout,
                                   const std::string& programFolder, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      state_(state),
      actions_(actions),
      layout_(layout),
      programFolder_(programFolder) {
  caption();
  // One scale both ways, so the picture keeps its proportions on wide screens.
  const double scale = std::min(layout_.scaleX, layout_.scaleY);
  setFixedSize(ui::LayoutScale::toPixels(kWindowW * scale), ui::LayoutScale::toPixels(kWindowH * scale));
  // Without tracking, move events would arrive only with a button held, and the highlight would
  // not follow the mouse.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  cross_.load(QString::fromStdString(programFolder_ + "scoretable-close.png"));
  const int w = width(), h = height();
  const int left = static_cast<int>(kFrameLeft * w), right = static_cast<int>(kFrameRight * w);
  const int bottom = static_cast<int>(kFrameBottom * h);
  const QPolygon outline({QPoint(left + kBevel, 0), QPoint(right - kBevel, 0), QPoint(right, kBevel),
                          QPoint(right, bottom - kBevel), QPoint(right - kBevel, bottom), QPoint(left + kBevel, bottom),
                          QPoint(left, bottom - kBevel), QPoint(left, kBevel)});
  // The mask cuts off what lies outside the frame; those parts are neither drawn nor clickable.
  setMask(polygonRegion(outline, w, h));
  refresh();
  highlightFirstNullCell();
}

void ScoreTableWindow::caption() {
  setWindowTitle(tr("Score Table"));
  setAccessibleName(windowTitle());
  setAccessibleDescription(tr("The value of every game; the cross in the top right corner closes the table"));
}

// Sets the title and the accessible texts again when the program's language changes while the
// window exists.
void ScoreTableWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) caption();
  QWidget::changeEvent(event);
}

void ScoreTableWindow::loadPicture() {
  // Each variant has one picture per language: language 1 loads 51 with variant 0 and 53 with
  // variant 1.
  const int file = 50 + state_.language + 2 * variant_;
  picture_ = QImage();
  picture_.load(QString::fromStdString(programFolder_ + std::to_string(file) + ".crd"));
}

// The picture and the marked column both depend on variant_, so a switch of the variant has to
// come through here.
void ScoreTableWindow::refresh() {
  loadPicture();
  const int matadors = countMatadors(state_, kHumanSeat, kGameGrand, false);
  yourPointsColumn_ = matadorColumn(matadors, variant_);
  update();
}

void ScoreTableWindow::highlightFirstNullCell() {
  highlight_ = kFirstNullCell;
  update();
}

// Decides both the colour of the highlight and whether a click on it sets a limit, so the two
// cannot disagree.
bool ScoreTableWindow::highlightChosable() const {
  if (!highlight_) return false;
  return cellAboveBid(scoreCellValue(*highlight_, variant_, state_.ruleBits), state_.bidValue,
                      state_.hearerSeat == kHumanSeat);
}

// Width and height are scaled separately, which takes up the rounding of the window size.
// toPicture() is the exact inverse and must change along with this.
QPointF ScoreTableWindow::toWindow(QPointF p) const {
  return {p.x() * width() / sheets::kScoreTableW, p.y() * height() / sheets::kScoreTableH};
}

QPointF ScoreTableWindow::toPicture(QPointF p) const {
  return {p.x() * sheets::kScoreTableW / width(), p.y() * sheets::kScoreTableH / height()};
}

// Used for drawing and for hit testing alike, so the clickable area stays on the visible cross.
QRect ScoreTableWindow::crossRect() const {
  const QPointF corner =
      toWindow(QPointF(kFrameRight * sheets::kScoreTableW - kCrossInset - sheets::kCrossSize, kCrossInset));
  const QPointF end =
      toWindow(QPointF(kFrameRight * sheets::kScoreTableW - kCrossInset, kCrossInset + sheets::kCrossSize));
  return QRectF(corner, end).toRect();
}

void ScoreTableWindow::closeByUser() {
  hide();
  if (state_.tableMode == kModeReviewMenuOpen) actions_.setTableMode(kModeReviewAgain);
}

// Remembers only a table that was open, so resume() does not bring up one the player had closed.
void ScoreTableWindow::suspend() {
  if (!isVisible()) return;
  suspended_ = true;
  hide();
}

void ScoreTableWindow::resume() {
  if (!suspended_) return;
  suspended_ = false;
  show();
}

// Gives an empty rectangle when no column fits the human's hand.
QRectF ScoreTableWindow::yourPointsFrame() const {
  if (yourPointsColumn_ < 0) return {};
  const sheets::ScoreGrid grid;
  const double left = grid.columnLeft(yourPointsColumn_) + kYourPointsInset * grid.cellW;
  const double top = grid.originY - kYourPointsAbove * grid.cellH;
  return {toWindow(QPointF(left, top)),
          toWindow(QPointF(left + kYourPointsWidth * grid.cellW, top + kYourPointsHeight * grid.cellH))};
}

void ScoreTableWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_.isNull()) {
    painter.fillRect(rect(), QColor(245, 238, 215));
  } else {
    painter.drawImage(rect(), picture_);
  }
  painter.setRenderHint(QPainter::Antialiasing);
  // Keeps the lines at least 2 pixels thick; a vertical scale of 1.5 gives 3.
  const double pen = std::max(2.0, 2.0 * layout_.scaleY);
  if (yourPointsColumn_ >= 0) {
    painter.setPen(QPen(QColor(255, 255, 0), pen));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(yourPointsFrame());
  }
  if (highlight_) {
    const QRectF cell = scoreCellRect(*highlight_);
    painter.setPen(QPen(highlightChosable() ? QColor(Qt::black) : QColor(Qt::red), pen));
    painter.setBrush(Qt::NoBrush);
    // Drawn one pixel inside the cell on each side.
    painter.drawRect(QRectF(toWindow(cell.topLeft()), toWindow(cell.bottomRight())).adjusted(1, 1, -1, -1));
  }
  if (!cross_.isNull()) {
    painter.drawImage(crossRect(), cross_);
  } else {
    const QRect cross = crossRect();
    painter.setPen(QPen(Qt::black, pen));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
  }
}

void ScoreTableWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPointF picture = toPicture(event->position());
  // Only a press in the top strip can start a drag: 0.14 of the picture's height.
  pressInDragStrip_ = picture.y() < kDragStrip * sheets::kScoreTableH;
  if (pressInDragStrip_) drag_.press(*this, *event);
}

void ScoreTableWindow::mouseMoveEvent(QMouseEvent* event) {
  if (pressInDragStrip_ && drag_.move(*this, *event)) return;
  if (drag_.dragging()) return;
  const std::optional<ScoreCell> cell = scoreCellAt(toPicture(event->position()));
  // A point outside the grid keeps the last highlight, and the window is repainted only when the
  // cell changes.
  if (cell && cell != highlight_) {
    highlight_ = cell;
    update();
  }
}

void ScoreTableWindow::mouseReleaseEvent(QMouseEvent* event) {
  // Every release ends a drag; only a click that was no drag acts.
  const bool wasDrag = drag_.dragging();
  // The drag state has to be read before this call, which ends the drag.
  drag_.release();
  pressInDragStrip_ = false;
  if (event->button() != Qt::LeftButton || wasDrag) return;
  const QPointF point = event->position();
  // The cross is tested first. It lies within the drag strip, but a click there that moved nothing
  // still closes the table.
  if (crossRect().contains(point.toPoint())) {
    closeByUser();
    emit closedByUser();
    return;
  }
  const QPointF picture = toPicture(point);
  if (inVariantCorner(picture)) {
    // Switches between 0 and 1. The highlight keeps its row and column, so its value may change
    // with the new multipliers.
    variant_ = 1 - variant_;
    refresh();
    return;
  }
  const std::optional<ScoreCell> cell = scoreCellAt(picture);
  if (!cell) return;
  // Set before highlightChosable() is asked, since that judges the highlighted cell and not the
  // clicked one.
  highlight_ = cell;
  update();
  // Outside bidding, or on a cell too low for the bid, a click only moves the highlight.
  if (!biddingPanelOpen_ || !highlightChosable()) return;
  const int value = scoreCellValue(*cell, variant_, state_.ruleBits);
  actions_.acceptUpTo(value);
  emit acceptUpToChosen(value);
}

void ScoreTableWindow::keyPressEvent(QKeyEvent* event) {
  // Accepted whatever the key, so it does not travel on to the parent window as well.
  event->accept();
  if (event->key() == Qt::Key_L && event->modifiers() == Qt::NoModifier) {
    emit tournamentListRequested();
    return;
  }
  emit keyPressedInTable();
}

void ScoreTableWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* list = menu.addAction(tr("Tournament &List"));
  // exec() returns null when the menu is dismissed, which matches no entry.
  if (menu.exec(event->globalPos()) == list) emit tournamentListRequested();
}

void ScoreTableWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The hand, the language or the rules may have changed while the table was hidden.
  refresh();
  highlightFirstNullCell();
}

bool ScoreTableWindow::event(QEvent* event) {
  // Coming back to the table puts the highlight on the first Null cell again, wherever the mouse
  // had left it.
  if (event->type() == QEvent::WindowActivate) highlightFirstNullCell();
  return QWidget::event(event);
}

}  // namespace skat::dialogs
