// Moves card pictures over the table: a card glides from its place to
// another in steps, drawn as a moving picture with a trail one step behind,
// on a timer. The table asks it to move a card and it reports, through
// running(), when every movement has ended; finish() ends them at once.
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

class QWidget;
namespace stencilbox {
class StencilBox;
}

namespace skat::table {

// The step counts and step times of the movements, from the card speed
// (0 slow .. 20 fast).
struct MoveTiming {
  int steps = 0;   // positions along the way
  int stepMs = 0;  // time per shown position
  int stride = 1;  // every stride-th position is shown
};
MoveTiming humanCardTiming(int cardSpeed);
MoveTiming openHandCardTiming(int cardSpeed);
MoveTiming pocketTiming(int cardSpeed);

// Positions of a straight movement from `from` to `to` in `steps` steps:
// the positions after step 1, 1 + stride, ... and always the end.
std::vector<QPoint> movementPath(QPoint from, QPoint to, int steps, int stride);

class CardMover : public QObject {
  Q_OBJECT

 public:
  // The sprites are children of `surface`.
  explicit CardMover(QWidget* surface);
  ~CardMover() override;

  struct Movement {
    QImage picture;            // the moving card
    std::vector<QPoint> path;  // the shown positions, the last the end
    int stepMs = 20;
    std::function<void()> onDone;  // shows the card at its end, or hides it
  };
  // Queues a movement; it starts when the ones before it have ended.
  void move(Movement movement);
  bool running() const { return current_ || !queue_.empty(); }
  // Ends every movement at once, each with its onDone.
  void finish();
  // The sprites' size follows the card pictures.
  void setCardSize(QSize size);

 private:
  void startNext();
  void step();
  void endCurrent();

  QWidget* surface_;
  stencilbox::StencilBox* front_;
  stencilbox::StencilBox* trail_;
  QTimer timer_;
  std::deque<Movement> queue_;
  std::optional<Movement> current_;
  std::size_t index_ = 0;
};

}  // namespace skat::table
