/*
 * Gives screen readers a tree over a table that is mostly pictures: the surface holds readable
 * widgets and containers, and the containers hold cards. A factory makes the interface objects
 * when Qt asks for them. They keep no copy of the game; on each question they ask the TableWindow,
 * which works out a card's place from where its picture lies and from the game state. The same
 * answer, cardShown, decides a card's parent and its container's children, so both directions of
 * the tree agree. Changes and spoken messages go out as events from the window's own methods at
 * the end.
 */
#include "table/table_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <vector>

#include "rules/card_names.h"
#include "rules/tables.h"
#include "rules/trick_rules.h"
#include "rules/trump_coding.h"
#include "stencil_box.h"
#include "table/card_input.h"
#include "table/card_layer.h"
#include "table/table_geometry.h"
#include "table/table_labels.h"
#include "table/table_window.h"
#include "ui/qt_text.h"

namespace skat::table {

namespace {

constexpr const char* kSurfaceName = "tableSurface";
constexpr const char* kAnnouncerName = "tableAnnouncer";

// Goes through the widget's top-level window, so it works at any depth. The result is null for a
// null widget or one in another kind of window, and callers must test for that.
TableWindow* tableOf(const QWidget* widget) {
  return widget != nullptr ? qobject_cast<TableWindow*>(widget->window()) : nullptr;
}

// Takes a rectangle in surface coordinates. An empty one stays empty, so an item without a place
// does not turn up at the surface's corner on the screen.
QRect onScreen(const QWidget* surface, const QRect& rect) {
  if (rect.isEmpty()) return {};
  return QRect(surface->mapToGlobal(rect.topLeft()), rect.size());
}

class SurfaceAccessible;

// A container (hand, trick, skat, open hand) or a single object (a fan of
// backs, the score board) that has no widget of its own.
class TableItemAccessible : public QAccessibleInterface {
 public:
  // Item and seat are the whole identity of the object; texts, children and rectangle are asked of
  // the table anew each time. Seat 0 stands for an item that belongs to no seat.
  TableItemAccessible(QWidget* surface, TableItem item, int seat) : surface_(surface), item_(item), seat_(seat) {}

  TableItem item() const { return item_; }
  int seat() const { return seat_; }

  // A screen reader may still hold this object after the surface is gone. The guarded pointer is
  // null by then, and the object reports itself invalid.
  bool isValid() const override { return !surface_.isNull() && tableOf(surface_) != nullptr; }
  // There is no QObject behind the item, so Qt cannot find the interface through one; the surface
  // has to register it by hand.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return surface_ ? surface_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return surface_ ? QAccessible::queryAccessibleInterface(surface_.data()) : nullptr;
  }
  QAccessibleInterface* child(int index) const override {
    // The list is built again for each call, so an index holds good only until a card moves.
    const std::vector<QWidget*> cards = cardControls();
    if (index < 0 || index >= static_cast<int>(cards.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(at(cards, index));
  }
  int childCount() const override { return static_cast<int>(cardControls().size()); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    const std::vector<QWidget*> cards = cardControls();
    // Compares the widgets behind the interfaces, since the list holds card pictures and not
    // interfaces.
    const auto at = std::find(cards.begin(), cards.end(), child->object());
    return at == cards.end() ? -1 : static_cast<int>(at - cards.begin());
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const std::vector<QWidget*> cards = cardControls();
    // Searched from the end, so that where cards overlap the later one in the order is found.
    for (auto it = cards.rbegin(); it != cards.rend(); ++it)
      if (onScreen(surface_, (*it)->geometry()).contains(x, y)) return QAccessible::queryAccessibleInterface(*it);
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    const TableWindow* table = tableOf(surface_);
    if (table == nullptr) return {};
    if (t == QAccessible::Name) return table->itemName(item_, seat_);
    if (t == QAccessible::Description) return table->itemDescription(item_, seat_);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const TableWindow* table = tableOf(surface_);
    return table != nullptr ? onScreen(surface_, table->itemRect(item_, seat_)) : QRect();
  }
  QAccessible::Role role() const override {
    switch (item_) {
      case TableItem::Fan: return QAccessible::Graphic;
      case TableItem::ScoreBoard: return QAccessible::StaticText;
      // The hand, the trick, the skat and an open hand are groups, as they have cards for
      // children.
      default: return QAccessible::Grouping;
    }
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    const TableWindow* table = tableOf(surface_);
    state.invisible = table == nullptr || !table->itemShown(item_, seat_);
    return state;
  }

 private:
  // The children in the order of cardsIn: left to right for the hand, order of play for the trick.
  // Without a table the list is empty, which makes childCount 0 and child null.
  std::vector<QWidget*> cardControls() const {
    std::vector<QWidget*> controls;
    const TableWindow* table = tableOf(surface_);
    if (table == nullptr) return controls;
    for (const int card : table->cardsIn(item_, seat_)) controls.push_back(table->cardPicture(card));
    return controls;
  }

  // Turns null by itself when Qt deletes the surface; a plain pointer would dangle.
  QPointer<QWidget> surface_;
  TableItem item_;
  int seat_;
};

// The table's surface: its readable controls, then the containers and the
// single objects of the table.
class SurfaceAccessible : public QAccessibleWidget {
 public:
  // Makes the items once, shown or not; children() picks out the ones that show. The order of the
  // add calls is the order in which a screen reader meets them.
  explicit SurfaceAccessible(QWidget* surface) : QAccessibleWidget(surface, QAccessible::Pane) {
    auto add = [this, surface](TableItem item, int seat) {
      auto* interface = new TableItemAccessible(surface, item, seat);
      // From here on Qt's accessibility cache owns the item and has an id for it, which the
      // destructor uses.
      QAccessible::registerAccessibleInterface(interface);
      items_.push_back(interface);
    };
    add(TableItem::ScoreBoard, 0);
    for (int seat = 1; seat <= 3; ++seat) add(TableItem::Fan, seat);
    for (int seat = 1; seat <= 3; ++seat) add(TableItem::OpenHand, seat);
    add(TableItem::Trick, 0);
    add(TableItem::Skat, 0);
    add(TableItem::Hand, 0);
  }
  ~SurfaceAccessible() override {
    // The items belong to the cache, so they are removed through it by id; a plain delete would
    // leave the cache with a dead pointer.
    for (QAccessibleInterface* item : items_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
  }
  // A copy would share the items and remove them a second time.
  SurfaceAccessible(const SurfaceAccessible&) = delete;
  SurfaceAccessible& operator=(const SurfaceAccessible&) = delete;

  // Finds the container for a card's parent(). Both values must match: an open hand needs its seat
  // 1 to 3, the others seat 0. Null means there is no such pair.
  QAccessibleInterface* item(TableItem item, int seat) const {
    for (TableItemAccessible* candidate : items_)
      if (candidate->item() == item && candidate->seat() == seat) return candidate;
    return nullptr;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QCoreApplication::translate("TableAccessibility", "Table");
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return static_cast<int>(children().size()); }
  QAccessibleInterface* child(int index) const override {
    // Count, index and position search all use children(), so they agree as long as nothing on the
    // table changes between the calls.
    const std::vector<QAccessibleInterface*> all = children();
    return index >= 0 && index < static_cast<int>(all.size()) ? at(all, index) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<QAccessibleInterface*> all = children();
    const auto at = std::find(all.begin(), all.end(), child);
    return at == all.end() ? -1 : static_cast<int>(at - all.begin());
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const std::vector<QAccessibleInterface*> all = children();
    // Runs from the last child back, so cards lying elsewhere are tried before the items, and the
    // items before the widgets.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
      if ((*it)->rect().contains(x, y)) return *it;
    return nullptr;
  }

 private:
  // Three parts in a fixed order: the surface's readable widgets, the items that show now, and the
  // cards in no container. Cards inside a container are left out here, or they would be read
  // twice.
  std::vector<QAccessibleInterface*> children() const {
    std::vector<QAccessibleInterface*> all;
    const TableWindow* table = tableOf(widget());
    if (table == nullptr) return all;
    for (QObject* object : widget()->children()) {
      auto* control = qobject_cast<QWidget*>(object);
      // A window can be a child object of the surface too, but it has a place of its own in the
      // tree.
      if (control != nullptr && !control->isWindow() && table->readable(control))
        if (QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(control)) all.push_back(interface);
    }
    for (TableItemAccessible* item : items_)
      if (table->itemShown(item->item(), item->seat())) all.push_back(item);
    // Cards shown elsewhere (a review) stand on the table itself.
    for (const int card : table->cardsElsewhere())
      if (QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(table->cardPicture(card)))
        all.push_back(interface);
    return all;
  }

  std::vector<TableItemAccessible*> items_;
};

// A card picture: named by its card, described by its place; a card of the
// hand (or of the skat while laying away) is a button whose press clicks it.
class CardAccessible : public QAccessibleWidget {
 public:
  explicit CardAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

  QString text(QAccessible::Text t) const override {
    const TableWindow* table = tableOf(widget());
    const int card = table != nullptr ? table->cardOfControl(widget()) : 0;
    // Card 0 means that the picture shows no card, as with a back or a marker; the widget's own
    // text is used then.
    if (card == 0) return QAccessibleWidget::text(t);
    if (t == QAccessible::Name) return ui::qt(cardName(table->gameState(), card));
    if (t == QAccessible::Description) {
      const CardShown shown = table->cardShown(card);
      return cardPlaceText(shown.spot, table->seatName(shown.seat), shown.playable);
    }
    return {};
  }
  QAccessible::Role role() const override {
    // Other pictures (a back, a marker, a moving card) stay pictures.
    const TableWindow* table = tableOf(widget());
    if (table == nullptr || table->cardOfControl(widget()) == 0) return QAccessible::Graphic;
    return shown().pressable ? QAccessible::Button : QAccessible::StaticText;
  }
  QAccessible::State state() const override {
    // Keeps the state the widget reports and adds to it: a card with no visible place is marked
    // invisible.
    QAccessible::State state = QAccessibleWidget::state();
    if (shown().spot == CardSpot::Hidden) state.invisible = true;
    return state;
  }
  QAccessibleInterface* parent() const override {
    // Must name the container that lists this card in cardsIn, or moving up and down the tree
    // would not meet. A card that is elsewhere or hidden has the surface for its parent.
    QWidget* surface = widget()->parentWidget();
    QAccessibleInterface* surfaceInterface = QAccessible::queryAccessibleInterface(surface);
    // The surface may have an interface of another kind, which has no items to look in; that
    // interface is then the parent itself.
    auto* table = dynamic_cast<SurfaceAccessible*>(surfaceInterface);
    if (table == nullptr) return surfaceInterface;
    const CardShown where = shown();
    QAccessibleInterface* container = nullptr;
    switch (where.spot) {
      case CardSpot::Hand: container = table->item(TableItem::Hand, 0); break;
      case CardSpot::Trick: container = table->item(TableItem::Trick, 0); break;
      case CardSpot::Skat: container = table->item(TableItem::Skat, 0); break;
      case CardSpot::OpenHand: container = table->item(TableItem::OpenHand, where.seat); break;
      default: break;
    }
    return container != nullptr ? container : surfaceInterface;
  }
  QStringList actionNames() const override { return shown().pressable ? QStringList{pressAction()} : QStringList{}; }
  void doAction(const QString& action) override {
    // Tested again because the card may have moved since the action was offered.
    if (action != pressAction() || !shown().pressable) return;
    // Sends the signal of a real click, so the press takes the same path as the mouse and meets
    // the same rules.
    if (auto* box = qobject_cast<stencilbox::StencilBox*>(widget())) emit box->Click();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // Falls back to a default CardShown, hidden and not pressable, when there is no table or no
  // card. The callers therefore need no null test of their own.
  CardShown shown() const {
    const TableWindow* table = tableOf(widget());
    const int card = table != nullptr ? table->cardOfControl(widget()) : 0;
    return card != 0 ? table->cardShown(card) : CardShown{};
  }
};

// Surface and announcer are plain QWidgets and can be told from others by object name alone, so
// the names must be set before Qt first asks for their interfaces. Null leaves the object to Qt's
// other factories.
QAccessibleInterface* tableFactory(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("stencilbox::StencilBox")) return new CardAccessible(widget);
  if (className == QLatin1String("QWidget") && widget->objectName() == QLatin1String(kSurfaceName))
    return new SurfaceAccessible(widget);
  if (className == QLatin1String("QWidget") && widget->objectName() == QLatin1String(kAnnouncerName))
    return new QAccessibleWidget(widget, QAccessible::AlertMessage);
  return nullptr;
}

}  // namespace

void installTableAccessibility() {
  // Holds for the whole program: a second table window must not install the factory again.
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(tableFactory);
}

// Only the hand uses `playable`, and only the trick and an open hand use the name. A hidden card
// gives an empty text.
QString cardPlaceText(CardSpot spot, const QString& seatName, bool playable) {
  switch (spot) {
    case CardSpot::Hand:
      return playable ? QCoreApplication::translate("TableAccessibility", "in your hand, playable")
                      : QCoreApplication::translate("TableAccessibility", "in your hand");
    case CardSpot::Trick:
      return QCoreApplication::translate("TableAccessibility", "in the trick, played by %1").arg(seatName);
    case CardSpot::Skat: return QCoreApplication::translate("TableAccessibility", "in the skat");
    case CardSpot::OpenHand:
      return QCoreApplication::translate("TableAccessibility", "in the open hand of %1").arg(seatName);
    case CardSpot::Other: return QCoreApplication::translate("TableAccessibility", "on the table");
    case CardSpot::Hidden: break;
  }
  return {};
}

QString cardPlayedText(const QString& seatName, const QString& card, bool german) {
  // English speaks of "the ten of clubs" in a sentence; German card names
  // are nouns and keep their capital.
  QString named = card;
  // "Ten of clubs" from Bob becomes "Bob plays the ten of clubs". An empty card text is left
  // alone, as it has no first letter to change.
  if (!german && !named.isEmpty()) named[0] = named[0].toLower();
  // Both texts go in with one call, so a "%2" inside a player's name is not taken for the card's
  // place.
  return QCoreApplication::translate("TableAccessibility", "%1 plays the %2").arg(seatName, named);
}

// --- The table's side ---

void TableWindow::describeControls() {
  // The factory and the surface's name come first, because the factory knows the surface by that
  // name.
  installTableAccessibility();
  surface()->setObjectName(kSurfaceName);
  for (int seat = 1; seat <= 4; ++seat) labels_->message(seat)->setObjectName(QString("message%1").arg(seat));
  for (int seat = 1; seat <= 3; ++seat) labels_->name(seat)->setObjectName(QString("name%1").arg(seat));
  kontraButton_->setObjectName("kontra");
  optionsButton_->setObjectName("options");
  // The announcer has to be a real widget to carry a name and send events. It is one pixel in size
  // and lets the mouse through, so it does not get in the way of play.
  announcer_ = new QWidget(surface());
  announcer_->setObjectName(kAnnouncerName);
  announcer_->setAttribute(Qt::WA_TransparentForMouseEvents);
  announcer_->setGeometry(0, 0, 1, 1);
  announcer_->hide();
  describeSeats();
}

// The seat names are written into the descriptions as they are now, so this has to run again after
// a name changes.
void TableWindow::describeSeats() {
  for (int seat = 1; seat <= 4; ++seat)
    labels_->message(seat)->setAccessibleDescription(seat == kHumanSeat ? tr("Your message")
                                                                        : tr("Message of %1").arg(seatName(seat)));
  for (int seat = 1; seat <= 3; ++seat) labels_->name(seat)->setAccessibleDescription(tr("Player"));
  labels_->bidLine()->setAccessibleDescription(tr("Bids and game"));
  optionsButton_->setAccessibleDescription(tr("The review, file and view commands"));
  kontraButton_->setAccessibleDescription(tr("Doubles the game"));
}

// The human is asked for first and reads as "you". A seat outside 1 to 3, such as the 0 of a
// default CardShown, gives an empty name.
QString TableWindow::seatName(int seat) const {
  if (seat == kHumanSeat) return tr("you");
  if (seat < 1 || seat > 3) return {};
  return ui::qt(at(state_.playerNames, seat));
}

int TableWindow::cardOfControl(const QWidget* control) const { return layer_->cardOf(control); }

bool TableWindow::readable(const QWidget* control) const {
  // Accepted before the other tests: the announcer is mostly hidden and is a bare widget, so they
  // would turn it away.
  if (control == announcer_) return true;
  // Cards, backs, markers and moving sprites are read through the containers.
  if (!control->isVisibleTo(surface()) || qobject_cast<const stencilbox::StencilBox*>(control) != nullptr) return false;
  if (layer_->isPocketCover(control)) return false;
  if (labels_->isScoreLabel(control)) return false;
  // The trick marks and the pocket's slot are bare pictures.
  const bool bare = control->metaObject() == &QWidget::staticMetaObject && control->children().isEmpty();
  return !bare && !input_->isKeyLabel(control);
}

// It must be the human's turn to play a card, input must not be locked, and the turn must have
// been given for the trick now running. A rank already set for the human means the card for this
// trick is down.
bool TableWindow::humanMayPlayNow() const {
  if (input_->turn() != HumanTurn::PlayCard || state_.cardInputLocked || state_.trickNumber != input_->playTurnTrick())
    return false;
  // Keeps the index inside the table when the trick number is outside 1 to kTricks, as before the
  // first trick.
  const int trick = std::clamp(state_.trickNumber, 1, kTricks);
  return at(state_.playedRank, trick, kHumanSeat) == 0;
}

// Finds the place by comparing the picture's corner with the known places, and the first match
// wins: hand, trick, skat, then open hands. The match is exact, so a picture one pixel off its
// place does not count. A card without a visible picture keeps the default, Hidden.
CardShown TableWindow::cardShown(int card) const {
  CardShown shown;
  const auto* box = cardPicture(card);
  if (box == nullptr || !box->isVisibleTo(surface())) return shown;
  const QPoint pos = box->pos();
  for (int slot = 1; slot <= kSlots; ++slot)
    if (pos == handPlace(layout_, slot)) {
      shown.spot = CardSpot::Hand;
      shown.seat = kHumanSeat;
      shown.order = pos.x();
      shown.pressable = true;
      const int trick = std::clamp(state_.trickNumber, 1, kTricks);
      // The human leads as long as nobody has a card in this trick; isLegalPlay needs to know
      // this, since a led card has no suit to follow.
      bool leading = true;
      for (int seat = 1; seat <= 4; ++seat)
        if (at(state_.playedRank, trick, seat) != 0) leading = false;
      // The slot is looked up in the game state by card, not taken from the picture's position. If
      // no filled slot holds the card, it stays not playable.
      for (int s = 1; s <= kSlots; ++s)
        if (at(state_.handRank, s, kHumanSeat) != 0 && cardOfSlot(state_, kHumanSeat, s) == card)
          shown.playable = humanMayPlayNow() && isLegalPlay(state_, kHumanSeat, s, leading);
      return shown;
    }
  for (int seat = 1; seat <= 4; ++seat)
    if (pos == trickPlace(layout_, seat)) {
      shown.spot = CardSpot::Trick;
      shown.seat = seat;
      const int leader = at(state_.trickLeader, std::clamp(state_.trickNumber, 1, kTricks));
      // Counts from the leader round the table. With leader 3, seats 3, 4, 1 and 2 get 0, 1, 2 and
      // 3. Without a valid leader the seat number serves as the order.
      shown.order = leader >= 1 && leader <= 4 ? (seat - leader + 4) % 4 : seat;
      return shown;
    }
  for (int slot = 1; slot <= 2; ++slot)
    if (pos == skatCardPlace(layout_, slot)) {
      shown.spot = CardSpot::Skat;
      shown.order = slot;
      // The skat can be pressed only while the human lays away; at other times its cards are just
      // read.
      shown.pressable = input_->turn() == HumanTurn::Discard;
      return shown;
    }
  // Open hands are found through the game state and not by position, so this must follow the place
  // tests: a card already matched to the trick or skat is not looked for here.
  for (int seat = 1; seat <= 3; ++seat)
    for (int slot = 1; slot <= kSlots; ++slot)
      if (at(state_.handRank, slot, seat) != 0 && cardOfSlot(state_, seat, slot) == card) {
        shown.spot = CardSpot::OpenHand;
        shown.seat = seat;
        // Seat 2 is ordered by x alone, the other seats from top to bottom and then left to right:
        // a card at x 120, y 40 gets 400120. This works while x stays below 10000.
        shown.order = seat == 2 ? pos.x() : pos.y() * 10000 + pos.x();
        return shown;
      }
  shown.spot = CardSpot::Other;
  shown.order = pos.y() * 10000 + pos.x();
  return shown;
}

std::vector<int> TableWindow::cardsIn(TableItem item, int seat) const {
  // The order stands first in the pair so that the sort goes by it; the card number settles a tie.
  std::vector<std::pair<int, int>> found;  // order, card
  for (int card = 1; card <= kCardsInDeck; ++card) {
    const CardShown shown = cardShown(card);
    bool in = false;
    switch (item) {
      case TableItem::Hand: in = shown.spot == CardSpot::Hand; break;
      case TableItem::Trick: in = shown.spot == CardSpot::Trick; break;
      case TableItem::Skat: in = shown.spot == CardSpot::Skat; break;
      case TableItem::OpenHand: in = shown.spot == CardSpot::OpenHand && shown.seat == seat; break;
      default: break;
    }
    if (in) found.push_back({shown.order, card});
  }
  std::sort(found.begin(), found.end());
  std::vector<int> cards;
  for (const auto& [order, card] : found) cards.push_back(card);
  return cards;
}

std::vector<int> TableWindow::cardsElsewhere() const {
  std::vector<int> cards;
  for (int card = 1; card <= kCardsInDeck; ++card)
    if (cardShown(card).spot == CardSpot::Other) cards.push_back(card);
  return cards;
}

// The trick counts as shown even without cards, so that a reader can find it and hear "empty". The
// hand, skat and open hands vanish with their last card.
bool TableWindow::itemShown(TableItem item, int seat) const {
  switch (item) {
    case TableItem::Fan: return backsShown(seat) > 0;
    case TableItem::ScoreBoard: return labels_->scoreBoardShown();
    case TableItem::Trick: return true;
    default: return !cardsIn(item, seat).empty();
  }
}

QString TableWindow::itemName(TableItem item, int seat) const {
  switch (item) {
    case TableItem::Hand: return tr("Your hand");
    case TableItem::Trick: return tr("Trick");
    case TableItem::Skat: return tr("Skat");
    case TableItem::OpenHand: return tr("Open hand of %1").arg(seatName(seat));
    // The count is part of the name, as a fan has no children from which it could be learned.
    case TableItem::Fan: {
      const int shown = backsShown(seat);
      return shown == 1 ? tr("%1: one card").arg(seatName(seat)) : tr("%1: %2 cards").arg(seatName(seat)).arg(shown);
    }
    case TableItem::ScoreBoard: return tr("Score board");
  }
  return {};
}

QString TableWindow::itemDescription(TableItem item, int) const {
  if (item == TableItem::ScoreBoard) return labels_->scoreBoardReading();
  if (item == TableItem::Trick && cardsIn(item, 0).empty()) return tr("empty");
  return {};
}

// The trick covers all four card places whether or not they are filled, so its area stays the same
// during play. The other containers are as large as their cards together, and empty when they have
// none.
QRect TableWindow::itemRect(TableItem item, int seat) const {
  QRect rect;
  switch (item) {
    case TableItem::Fan: return fanBounds(seat);
    case TableItem::ScoreBoard: return labels_->scoreBoardRect();
    case TableItem::Trick:
      for (int s = 1; s <= 4; ++s)
        rect = rect.united(QRect(trickPlace(layout_, s), QSize(pictures().cardWidth(), pictures().cardHeight())));
      return rect;
    default:
      for (const int card : cardsIn(item, seat)) rect = rect.united(cardPicture(card)->geometry());
      return rect;
  }
}

// Call this after the picture has reached its new place: parent and description are worked out
// from its position when the reader asks, and would otherwise still be the old ones.
void TableWindow::cardPlaceChanged(int card) {
  if (!QAccessible::isActive()) return;
  QWidget* box = cardPicture(card);
  if (box == nullptr || !box->isVisibleTo(surface())) return;
  QAccessibleEvent parent(box, QAccessible::ParentChanged);
  QAccessible::updateAccessibility(&parent);
  QAccessibleEvent description(box, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&description);
}

// Does nothing before describeControls has made the announcer, or for a text of blanks only.
void TableWindow::announce(const QString& text) {
  if (announcer_ == nullptr || text.trimmed().isEmpty()) return;
  // The announcer is an alert without a picture: shown anew with the text as
  // its name, which a screen reader speaks at once.
  announcer_->hide();
  // The name is set while the widget is hidden, so that showing it brings the new text, even if
  // the last one was the same. Line breaks and runs of blanks become single blanks.
  announcer_->setAccessibleName(text.simplified());
  announcer_->show();
  if (QAccessible::isActive()) {
    QAccessibleEvent alert(announcer_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }
}

QString TableWindow::lastAnnouncement() const { return announcer_ != nullptr ? announcer_->accessibleName() : ""; }

void TableWindow::announceCardPlayed(int seat, int card) {
  // Plays from other seats, the human's among them if it lies outside 1 to 3, are passed over.
  if (seat < 1 || seat > 3) return;
  announce(cardPlayedText(seatName(seat), ui::qt(cardName(state_, card)), state_.language == 1));
}

void TableWindow::announceMessage(int seat, const QString& text) {
  const QString name = seatName(seat);
  // "Pass" from Bob is read as "Bob: Pass", but "Bob passes" stays as it is, so the name is not
  // heard twice.
  if (seat == kHumanSeat || name.isEmpty() || text.startsWith(name)) {
    announce(text);
    return;
  }
  announce(name + ": " + text);
}

}  // namespace skat::table
