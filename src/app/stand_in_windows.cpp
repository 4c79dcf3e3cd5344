/*
 * Lets the player bid, declare a game, answer a menu and read a result with simple Qt widgets. The
 * bidding panel and the bubble are children of the table that start hidden and return at once when
 * shown; a click on the panel leaves its result in the shared GameState and hides it. The
 * declaration, menu and result functions block in a modal dialog until it closes.
 */
#include "app/stand_in_windows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "players/bid_list.h"
#include "ui/qt_text.h"

namespace skat::app {

namespace {
// These codes share one number with the bid, which is multiplied by 8, so each must stay between 1
// and 7.
inline constexpr int kActionOffer = 1;
inline constexpr int kActionPass = 2;
inline constexpr int kActionYes = 3;
}  // namespace

StandInBiddingPanel::StandInBiddingPanel(GameState& state, QWidget* table) : QFrame(table), state_(state) {
  setFrameStyle(QFrame::Box);
  setAutoFillBackground(true);
  setStyleSheet("background: rgb(220, 30, 30); color: white");
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  bid_ = new QSpinBox;
  bid_->setRange(18, 264);
  offer_ = new QPushButton("&Offer");
  yes_ = new QPushButton("&Yes");
  pass_ = new QPushButton("&Pass");
  row->addWidget(bid_);
  row->addWidget(offer_);
  row->addWidget(yes_);
  row->addWidget(pass_);
  layout->addLayout(row);
  auto* acceptRow = new QHBoxLayout;
  limit_ = new QSpinBox;
  limit_->setRange(18, 264);
  accept_ = new QPushButton("Accept Up To");
  acceptRow->addWidget(limit_);
  acceptRow->addWidget(accept_);
  layout->addLayout(acceptRow);
  connect(offer_, &QPushButton::clicked, this, [this] { answer(bid_->value(), kActionOffer); });
  connect(yes_, &QPushButton::clicked, this, [this] { answer(state_.bidValue, kActionYes); });
  connect(pass_, &QPushButton::clicked, this, [this] { answer(state_.bidValue, kActionPass); });
  // Stores the limit and hides the panel without going through answer, so bidPanelAnswer keeps its
  // value.
  connect(accept_, &QPushButton::clicked, this, [this] {
    state_.acceptUpToLimit = limit_->value();
    hide();
  });
  hide();
}

// The size follows from which widgets are visible, so adjustSize comes after the visibility calls
// and before move, which centres by the new width. With a table 600 high the top edge lands at
// 372.
void StandInBiddingPanel::open(const BiddingWindows::PanelSetup& setup) {
  bid_->setValue(nextValidBid(state_, std::max(setup.bidScroll - 1, state_.bidValue)));
  bid_->setVisible(setup.humanIsSayer);
  offer_->setVisible(setup.humanIsSayer);
  yes_->setVisible(!setup.humanIsSayer);
  limit_->setVisible(setup.acceptRowVisible);
  accept_->setVisible(setup.acceptRowVisible);
  if (!setup.acceptButtonCaption.empty()) accept_->setText(ui::qt(setup.acceptButtonCaption));
  adjustSize();
  auto* table = parentWidget();
  move((table->width() - width()) / 2, table->height() * 62 / 100);
  show();
  raise();
}

void StandInBiddingPanel::answer(int value, int action) {
  if (action == kActionOffer) {
    // Offers snap to the next valid bid.
    value = nextValidBid(state_, value - 1);
  }
  // Bid and action are packed together: an offer of 20 gives 20 * 8 + 1 = 161, from which 161 / 8
  // is the bid and 161 % 8 the action.
  state_.bidPanelAnswer = value * 8 + action;
  hide();
}

StandInBubble::StandInBubble(QWidget* table) : QLabel(table) {
  setStyleSheet("background: white; color: black; border: 2px solid black; border-radius: 8px; padding: 6px");
  setWordWrap(true);
  hide();
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &QLabel::hide);
}

void StandInBubble::showAt(QRect nameLabel, const std::string& text, int milliseconds) {
  setText(ui::qt(text));
  adjustSize();
  auto* table = parentWidget();
  int x = nameLabel.center().x() - width() / 2;
  int y = nameLabel.bottom() + 10;
  // A bubble that would cross the table's lower edge goes above the label instead: with height 50,
  // table height 600 and a label from 550 to 570, y is 580 at first and then 490.
  if (y + height() > table->height()) y = nameLabel.top() - height() - 10;
  // The inner max keeps the upper bound from going below 0 when the bubble is larger than the
  // table; clamp requires ordered bounds.
  x = std::clamp(x, 0, std::max(0, table->width() - width()));
  y = std::clamp(y, 0, std::max(0, table->height() - height()));
  move(x, y);
  show();
  raise();
  // Starting a running timer restarts it, so a new text gets its full time.
  timer_.start(std::max(1, milliseconds));
}

void standInDeclaration(GameState& state, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle("Your game");
  dialog.setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto* layout = new QVBoxLayout(&dialog);
  const char* games[] = {"Diamonds", "Hearts", "Spades", "Clubs", "Grand", "Null", "Null Ouvert"};
  QButtonGroup group;
  for (int i = 0; i < 7; ++i) {
    auto* option = new QRadioButton(games[i]);
    group.addButton(option, i);
    layout->addWidget(option);
  }
  auto* schneider = new QCheckBox("Schneider");
  auto* schwarz = new QCheckBox("Schwarz");
  auto* ouvert = new QCheckBox("Ouvert");
  const bool hand = (state.gameFlags & kFlagHand) != 0;
  for (auto* box : {schneider, schwarz, ouvert}) {
    box->setEnabled(hand);
    layout->addWidget(box);
  }
  auto* ok = new QPushButton("OK");
  ok->setEnabled(false);
  layout->addWidget(ok);
  QObject::connect(&group, &QButtonGroup::idClicked, &dialog, [ok] { ok->setEnabled(true); });
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  dialog.exec();
  // checkedId is -1 when nothing is chosen, which becomes 0, Diamonds.
  const int chosen = std::max(0, group.checkedId());
  // Only the Hand bit survives; kind and announcements are set afresh below.
  int flags = state.gameFlags & kFlagHand;
  // The button ids follow the order of the games array, so Clubs, id 3, gives trumpSuit 4.
  if (chosen <= 3) {
    state.trumpSuit = chosen + 1;
    flags |= kKindSuit;
  } else if (chosen == 4) {
    state.trumpSuit = kGrandTrumps;
    flags |= kKindGrand;
  } else {
    state.trumpSuit = 0;
    flags |= chosen == 5 ? kKindNull : (kKindNullOuvert | kFlagOuvert);
  }
  // A higher announcement includes the lower ones, so Ouvert alone sets all three flags. For Null
  // and Null Ouvert the boxes are ignored.
  if (chosen <= 4 && hand) {
    if (schneider->isChecked()) flags |= kFlagSchneider;
    if (schwarz->isChecked()) flags |= kFlagSchneider | kFlagSchwarz;
    if (ouvert->isChecked()) flags |= kFlagSchneider | kFlagSchwarz | kFlagOuvert;
  }
  state.gameFlags = flags;
}

MenuChoice standInMainMenu(QWidget* parent, bool midGame) {
  QMessageBox box(parent);
  box.setWindowTitle("Skat from Brindle Software");
  box.setText("Skat");
  QPushButton* start = box.addButton(midGame ? "Continue &Game" : "&Start a Game", QMessageBox::AcceptRole);
  box.addButton("&Quit", QMessageBox::RejectRole);
  box.exec();
  // Closing the box without pressing the start button counts as Quit.
  return box.clickedButton() == start ? MenuChoice::Start : MenuChoice::Quit;
}

void standInEndOfHand(QWidget* parent, const std::string& result) {
  QMessageBox::information(parent, "Skat", ui::qt(result + "\n\nclick to continue ......"));
}

}  // namespace skat::app
