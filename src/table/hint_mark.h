// The outline that points out what a hint advises: a card on the table, a
// button of the bidding panel, a game of the declaration dialog. It lies
// over the control on the control's parent, lets every click through, and
// is deleted when the decision is made or another hint comes (or with the
// window it lies on).
#pragma once

#include <QWidget>

namespace skat::table {

class HintMark : public QWidget {
  Q_OBJECT

 public:
  // Shows the outline around `target`, which must have a parent.
  explicit HintMark(QWidget* target);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace skat::table
