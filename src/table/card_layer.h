// The cards on the table: the 32 card pictures, the computer seats' fans of
// backs, the trick marks, the skat pocket and the sprites that move cards
// over the table. It lays the cards where the game state says they lie and
// moves them there; the table window tells it when. It reads the game state
// and never writes it; it reports each card it puts down (cardPlaced) and,
// through moving(), whether a movement is still under way.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "driver/game_windows.h"
#include "rules/game_state.h"
#include "table/card_mover.h"
#include "ui/card_pictures.h"
#include "ui/layout_scale.h"

class QLabel;
namespace stencilbox {
class StencilBox;
}

namespace skat::table {

class TableSurface;
class TrickMark;

// The card number of a holder's slot, also of a played slot (from its
// mark); 0 for an empty slot.
int cardOfSlot(const GameState& state, int holder, int slot);

class CardLayer : public QObject {
  Q_OBJECT

 public:
  CardLayer(const GameState& state, TableSurface* surface);
  ~CardLayer() override;

  // New pictures for a layout: the cards, backs and sprites take their size,
  // the fans and the trick marks their places. `topDrop` lowers the top
  // seat's cards below its name; the right seat's open hand starts below
  // `buttons` (the Options and Kontra buttons).
  void setPictures(const ui::LayoutScale& layout, ui::CardPictures pictures, int topDrop, QRect buttons);
  const ui::CardPictures& pictures() const { return pictures_; }
  QSize cardSize() const { return {pictures_.cardWidth(), pictures_.cardHeight()}; }
  // The picture of a card number; null for any other number.
  stencilbox::StencilBox* picture(int card) const;
  // The card a control shows; 0 for any other control.
  int cardOf(const QWidget* control) const;
  QImage faceOf(int card) const;

  // Shows a card at a place of the surface, in front of the others.
  void place(int card, QPoint at, bool front = true);
  void hideAll();
  void showHumanHand();
  void showTrick();
  // Hides the cards that still lie at the hand places of slots played.
  void hidePlayedHandCards();
  // Each fan shows as many backs as its seat holds cards.
  void showFans(bool show);
  int backsShown(int seat) const;
  QRect fanBounds(int seat) const;
  void showCardAtTrickPlace(int seat, int card);
  void clearTrickPlaces();
  void setTrickMarkVisible(int seat, bool visible);
  bool trickMarkVisible(int seat) const;
  void hideTrickMarks();

  // A computer seat's hand laid open (or shown in a review); the hands laid
  // open by the driver in this deal are remembered to be shown again.
  void showOpenHand(int seat, OpenHandRequest request);
  void showOpenHands();
  void forgetOpenHands() { openHands_ = {}; }

  // Moves a shown card from where it lies to `to` in steps; when it arrives
  // `landed` runs and the card shows there.
  void moveCard(int card, QPoint to, MoveTiming timing, const std::function<void()>& landed = {});
  void moveHumanCardToTrick(int card);
  bool moving() const { return mover_->running(); }
  void finishMoving() { mover_->finish(); }

  // The skat pocket: a slot in the table that laid-away cards sink into,
  // under a cover cut from `background`.
  void buildPocket(const QPixmap& background);
  void hidePocket();
  bool pocketBuilt() const { return pocketBuilt_; }
  // The pocket is built again before its next use (new pictures or colours).
  void pocketOutdated() { pocketBuilt_ = false; }
  bool pocketShown() const;
  // The slot with the height of a card above it; empty when hidden.
  QRect pocketRect() const;
  bool isPocketCover(const QWidget* control) const;
  void showSkatCard(int slot, int card);
  void dropIntoPocket(int card);

  // The human's cards that lie at their hand places now, by slot, to be put
  // at their new places after the hand is sorted again.
  std::array<int, kSlots + 1> handCardsAtPlaces() const;
  void placeHandCards(const std::array<int, kSlots + 1>& shown);

  // The cards that show, by their places on the table, to lay them at the
  // same places of a new layout.
  struct ShownCard {
    enum class Where { Hand, Trick, Skat, Other } where;
    int card;
    int index;
    QPoint pos;
  };
  std::vector<ShownCard> shownCards() const;
  void showAgain(const std::vector<ShownCard>& shown, const ui::LayoutScale& old);

 signals:
  // A card was put down at a place (a screen reader may read it differently).
  void cardPlaced(int card);

 private:
  void thinFan(int seat, int shown);
  bool playedInCurrentTrick(int seat, int mark) const;
  QPoint openPlace(int seat, int place) const;

  const GameState& state_;
  TableSurface* surface_;
  ui::LayoutScale layout_;
  ui::CardPictures pictures_;
  int topDrop_ = 0;
  QRect buttons_;
  std::unique_ptr<CardMover> mover_;
  std::array<stencilbox::StencilBox*, kCardsInDeck + 1> cards_{};
  std::array<std::array<stencilbox::StencilBox*, 10>, 4> fans_{};  // [seat 1..3][place]
  std::array<TrickMark*, 5> trickMarks_{};                         // [seat 1..4]
  QWidget* pocketSlot_ = nullptr;
  QLabel* pocketCover_ = nullptr;
  bool pocketBuilt_ = false;
  std::array<int, 3> skatShown_{};   // [slot 1..2]: the card shown face up
  std::array<bool, 4> openHands_{};  // [seat 1..3]: laid open by the driver in this deal
};

}  // namespace skat::table
