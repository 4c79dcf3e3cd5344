// What a screen reader finds on the table: the cards by name in their
// containers, the hand's cards as buttons whose press plays them, the fans
// and the score board as single objects, and the announcements of cards
// played and messages.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>

#include "driver/deal.h"
#include "driver/game_state_actions.h"
#include "rules/card_names.h"
#include "rules/random_source.h"
#include "rules/trick_rules.h"
#include "rules/trump_coding.h"
#include "stencil_box.h"
#include "table/table_window.h"

namespace skat::table {
namespace {

struct ReaderFixture {
  GameState state;
  GameStateActions actions{state};
  std::unique_ptr<TableWindow> table;

  ReaderFixture() {
    state.textTable = loadTextTable(SKAT_PROGRAM_FOLDER "33.crd").table;
    state.playerNames[kHumanSeat] = state.text(69);
    state.playerCount = 3;
    state.sitOutSeat = 2;
    state.middlehandSeat = 1;
    DeterministicRandom random(5);
    newDeal(state, random);
    table = std::make_unique<TableWindow>(state, actions, SKAT_PROGRAM_FOLDER);
    table->resize(1024, 768);
    table->applyLayout(ui::layoutForScreen(1024, 768));
    table->show();
    table->redrawTable(RedrawMode::Full, 1);
    QApplication::processEvents();
  }
  QAccessibleInterface* surface() const { return QAccessible::queryAccessibleInterface(table->surface()); }
  // The surface's child of that name, or null.
  QAccessibleInterface* item(const QString& name) const {
    QAccessibleInterface* s = surface();
    for (int i = 0; i < s->childCount(); ++i)
      if (s->child(i)->text(QAccessible::Name) == name) return s->child(i);
    return nullptr;
  }
  QAccessibleInterface* card(int card) const { return QAccessible::queryAccessibleInterface(table->cardPicture(card)); }
  static QString name(int card, const GameState& s) { return QString::fromStdString(cardName(s, card)); }
  // Seat `seat` plays the card of its slot into trick 1.
  void play(int seat, int slot) {
    const auto sl = static_cast<std::size_t>(slot);
    const auto st = static_cast<std::size_t>(seat);
    const int card = cardNumberAt(state, seat, slot);
    state.playedRank[1][st] = state.handRank[sl][st];
    state.playedSuit[1][st] = state.handSuit[sl][st];
    state.handSuit[sl][st] = state.handRank[sl][st] * 10 + state.handSuit[sl][st];
    state.handRank[sl][st] = 0;
    table->showCardAtTrickPlace(seat, card);
  }
};

TEST(TableAccessibility, TheHandIsAContainerOfItsTenCardsByName) {
  ReaderFixture f;
  QAccessibleInterface* hand = f.item("Your hand");
  ASSERT_NE(hand, nullptr);
  ASSERT_EQ(hand->childCount(), 10);
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int card = cardNumberAt(f.state, kHumanSeat, slot);
    QAccessibleInterface* shown = hand->child(slot - 1);
    EXPECT_EQ(shown->text(QAccessible::Name), ReaderFixture::name(card, f.state)) << "slot " << slot;
    EXPECT_EQ(shown->text(QAccessible::Description), "in your hand");
    EXPECT_EQ(shown->role(), QAccessible::Button);
    EXPECT_EQ(shown->parent(), hand);
    EXPECT_EQ(hand->indexOfChild(shown), slot - 1);
  }
  // The other seats' cards are backs, one object a fan; the skat is hidden.
  EXPECT_NE(f.item("Joe: 10 cards"), nullptr);
  EXPECT_NE(f.item("Sam: 10 cards"), nullptr);
  EXPECT_EQ(f.item("Skat"), nullptr);
  EXPECT_NE(f.item("Score board"), nullptr);
  // Every child of the table is reachable back from it.
  QAccessibleInterface* s = f.surface();
  for (int i = 0; i < s->childCount(); ++i) EXPECT_EQ(s->indexOfChild(s->child(i)), i);
}

TEST(TableAccessibility, OnlyTheLegalCardsArePlayableOnTheHumansTurn) {
  ReaderFixture f;
  f.state.trickNumber = 1;
  f.state.trickLeader[1] = 1;
  f.play(1, 1);
  f.table->setHumanTurn(HumanTurn::PlayCard);
  int playable = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int card = cardNumberAt(f.state, kHumanSeat, slot);
    const bool legal = isLegalPlay(f.state, kHumanSeat, slot, false);
    EXPECT_EQ(f.card(card)->text(QAccessible::Description), legal ? "in your hand, playable" : "in your hand")
        << "slot " << slot;
    playable += legal ? 1 : 0;
  }
  EXPECT_GE(playable, 1);
  // Once input is locked (the card chosen is being played) nothing is.
  f.state.cardInputLocked = true;
  for (int slot = 1; slot <= kSlots; ++slot)
    EXPECT_EQ(f.card(cardNumberAt(f.state, kHumanSeat, slot))->text(QAccessible::Description), "in your hand");
}

TEST(TableAccessibility, PressingAHandCardIsItsClick) {
  ReaderFixture f;
  const int card = cardNumberAt(f.state, kHumanSeat, 4);
  QAccessibleActionInterface* action = f.card(card)->actionInterface();
  ASSERT_NE(action, nullptr);
  ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
  action->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(f.state.clickedCard, card);
  // Like a click, it is refused while a card is being handled.
  f.state.clickedCard = 0;
  f.state.cardInputLocked = true;
  action->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(f.state.clickedCard, 0);
}

TEST(TableAccessibility, ACardPlayedIsInTheTrickAndAnnounced) {
  ReaderFixture f;
  f.state.trickNumber = 1;
  f.state.trickLeader[1] = 3;
  const int first = cardNumberAt(f.state, 3, 2);
  const int second = cardNumberAt(f.state, kHumanSeat, 1);
  f.play(3, 2);
  QString expected = ReaderFixture::name(first, f.state);
  expected[0] = expected[0].toLower();
  EXPECT_EQ(f.table->lastAnnouncement(), "Sam plays the " + expected);
  f.play(kHumanSeat, 1);
  EXPECT_EQ(f.table->lastAnnouncement(), "Sam plays the " + expected) << "the human's own card is not told";

  QAccessibleInterface* trick = f.item("Trick");
  ASSERT_NE(trick, nullptr);
  ASSERT_EQ(trick->childCount(), 2);
  EXPECT_EQ(trick->child(0)->text(QAccessible::Name), ReaderFixture::name(first, f.state));
  EXPECT_EQ(trick->child(0)->text(QAccessible::Description), "in the trick, played by Sam");
  EXPECT_EQ(trick->child(0)->role(), QAccessible::StaticText);
  EXPECT_TRUE(trick->child(0)->actionInterface()->actionNames().isEmpty());
  EXPECT_EQ(trick->child(1)->text(QAccessible::Name), ReaderFixture::name(second, f.state));
  EXPECT_EQ(trick->child(1)->text(QAccessible::Description), "in the trick, played by you");
  EXPECT_EQ(trick->child(1)->parent(), trick);
  EXPECT_EQ(f.item("Your hand")->childCount(), 9);
  EXPECT_NE(f.item("Sam: 9 cards"), nullptr);
}

TEST(TableAccessibility, TheSkatAndAnOpenHandAreContainers) {
  ReaderFixture f;
  const int skat1 = cardNumberAt(f.state, kSkatHolder, 1);
  const int skat2 = cardNumberAt(f.state, kSkatHolder, 2);
  f.table->showSkatCard(1, skat1);
  f.table->showSkatCard(2, skat2);
  QAccessibleInterface* skat = f.item("Skat");
  ASSERT_NE(skat, nullptr);
  ASSERT_EQ(skat->childCount(), 2);
  EXPECT_EQ(skat->child(0)->text(QAccessible::Name), ReaderFixture::name(skat1, f.state));
  EXPECT_EQ(skat->child(1)->text(QAccessible::Description), "in the skat");
  // While the human lays away, the skat's cards are chosen like the hand's.
  EXPECT_EQ(skat->child(0)->role(), QAccessible::StaticText);
  f.table->setHumanTurn(HumanTurn::Discard);
  EXPECT_EQ(skat->child(0)->role(), QAccessible::Button);

  f.table->showOpenHand(1, OpenHandRequest::layOpen());
  QAccessibleInterface* open = f.item("Open hand of Joe");
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->childCount(), 10);
  EXPECT_EQ(open->child(0)->text(QAccessible::Description), "in the open hand of Joe");
  EXPECT_EQ(f.item("Joe: 0 cards"), nullptr);
}

TEST(TableAccessibility, MessageLabelsSpeakWhenTheirTextChanges) {
  ReaderFixture f;
  f.table->setMessageLabel(1, "Joe bids 18");
  EXPECT_EQ(f.table->lastAnnouncement(), "Joe bids 18");
  QLabel* label = f.table->messageLabelWidget(1);
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
  EXPECT_EQ(read->text(QAccessible::Name), "Joe bids 18");
  EXPECT_EQ(read->text(QAccessible::Description), "Message of Joe");
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(f.table->messageLabelWidget(kHumanSeat))->text(QAccessible::Description),
      "Your message");
  // A seat's message that does not name the seat is told with its name.
  f.table->setMessageLabel(3, "passes at 18");
  f.table->setMessageLabel(1, "Joe bids 18");
  EXPECT_EQ(f.table->lastAnnouncement(), "Sam: passes at 18") << "a computer seat's same message again is not news";
  // The human's own message is told again when it repeats.
  f.table->setMessageLabel(kHumanSeat, "You must follow suit");
  f.table->setMessageLabel(1, "Joe bids 20");
  f.table->setMessageLabel(kHumanSeat, "You must follow suit");
  EXPECT_EQ(f.table->lastAnnouncement(), "You must follow suit");
  // The bid line is told but for the bids themselves.
  f.state.biddingInProgress = true;
  f.table->setBidLine("Joe bids 18", TableDisplay::BidLineColour::Normal);
  EXPECT_EQ(f.table->lastAnnouncement(), "You must follow suit");
  f.state.biddingInProgress = false;
  f.table->setBidLine("Joe bid 18\nhearts game Hand", TableDisplay::BidLineColour::Normal);
  EXPECT_EQ(f.table->lastAnnouncement(), "Joe bid 18 hearts game Hand");
  // An offer of Kontra is told.
  f.table->offerKontra("Kontra");
  EXPECT_EQ(f.table->lastAnnouncement(), "You may say Kontra");
  // The score board reads its rows.
  const QString board = f.item("Score board")->text(QAccessible::Description);
  EXPECT_TRUE(board.contains("Joe")) << board.toStdString();
}

}  // namespace
}  // namespace skat::table
