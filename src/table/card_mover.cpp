/*
 * Plays card movements one after another with two sprites and one timer, along positions worked
 * out from a card speed. A movement waits in queue_ until startNext() makes it current_ and shows
 * its first position; each timer tick then shows the next. Once the positions are used up,
 * endCurrent() hides the sprites, runs onDone and goes on to the queue. A filled current_ means
 * that a movement is on show, which is how move() knows whether to start at once.
 */
#include "table/card_mover.h"

#include <algorithm>

#include "stencil_box.h"

namespace skat::table {

MoveTiming humanCardTiming(int cardSpeed) {
  const int speed = std::clamp(cardSpeed, 0, 20);
  return {66 - 3 * speed, 20, 2};
}

MoveTiming openHandCardTiming(int cardSpeed) {
  const int speed = std::clamp(cardSpeed, 0, 20);
  return {std::max(1, static_cast<int>((22 - speed) * 0.6 * 3)), 20, 2};
}

MoveTiming pocketTiming(int cardSpeed) {
  const int speed = std::clamp(cardSpeed, 0, 20);
  return {66 - 3 * speed, 10, 1};
}

// With 6 steps and a stride of 2 the card shows at 1/6, 3/6 and 5/6 of the way and then at the
// end. The loop stops before the last step, so `to` is added just once, free of rounding; one step
// gives only `to`.
std::vector<QPoint> movementPath(QPoint from, QPoint to, int steps, int stride) {
  std::vector<QPoint> path;
  steps = std::max(1, steps);
  stride = std::max(1, stride);
  for (int i = 0; i + 1 < steps; i += stride) {
    const double f = (i + 1.0) / steps;
    path.push_back(
        {from.x() + static_cast<int>((to.x() - from.x()) * f), from.y() + static_cast<int>((to.y() - from.y()) * f)});
  }
  path.push_back(to);
  return path;
}

CardMover::CardMover(QWidget* surface)
    : surface_(surface), front_(new stencilbox::StencilBox(surface)), trail_(new stencilbox::StencilBox(surface)) {
  for (auto* sprite : {front_, trail_}) {
    sprite->hide();
    sprite->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &CardMover::step);
}

CardMover::~CardMover() = default;

void CardMover::setCardSize(QSize size) {
  front_->resize(size);
  trail_->resize(size);
}

void CardMover::move(Movement movement) {
  // Nothing to show: onDone runs at once, ahead of movements still queued.
  if (movement.path.empty()) {
    if (movement.onDone) movement.onDone();
    return;
  }
  queue_.push_back(std::move(movement));
  if (!current_) startNext();
}

void CardMover::startNext() {
  if (queue_.empty()) return;
  current_ = std::move(queue_.front());
  queue_.pop_front();
  index_ = 0;
  for (auto* sprite : {front_, trail_}) {
    sprite->setPicture(current_->picture);
    sprite->setMaskPicture(current_->picture);
    sprite->raise();
  }
  front_->raise();
  step();
  if (current_) timer_.start(std::max(1, current_->stepMs));
}

void CardMover::step() {
  if (!current_) return;
  // Tested on the tick after the last position, so the card rests at its end for one step time
  // before the sprites go.
  if (index_ >= current_->path.size()) {
    endCurrent();
    return;
  }
  if (index_ > 0) {
    trail_->move(current_->path[index_ - 1]);
    trail_->show();
  }
  front_->move(current_->path[index_]);
  front_->show();
  front_->raise();
  ++index_;
}

void CardMover::endCurrent() {
  timer_.stop();
  front_->hide();
  trail_->hide();
  auto done = std::move(current_->onDone);
  current_.reset();
  if (done) done();
  startNext();
}

void CardMover::finish() {
  while (current_) endCurrent();
}

}  // namespace skat::table
