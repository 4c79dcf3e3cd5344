/*
 * Takes sample pictures of the bidding windows without a running game. A made-up game state
 * supplies the hand and texts, and a plain coloured widget takes the table's place as parent for
 * the windows that lie on it. Each group of shots builds its own state, brings its windows into a
 * chosen moment by calls or simulated clicks, and saves the picture. No window is run modally, so
 * nothing waits for a user.
 */
#include "dialogs/bidding_gallery.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <memory>

#include "dialogs/bidding_panel.h"
#include "dialogs/declaration_dialog.h"
#include "dialogs/scroll_message.h"
#include "dialogs/talk_bubble.h"
#include "driver/game_state_actions.h"
#include "rules/game_state.h"
#include "ui/program_fonts.h"
#include "ui/qt_text.h"

namespace skat::dialogs {
namespace {

// A green stand-in for the table with the three seats' name labels and the
// human's message label.
struct TableStandIn {
  std::unique_ptr<QWidget> table = std::make_unique<QWidget>();
  // Indexed by seat from 1 to 4; entry 0 stays null. The table widget is the labels' parent and
  // deletes them.
  std::array<QLabel*, 5> names{};

  explicit TableStandIn(const ui::GallerySetup& setup) {
    const ui::LayoutScale layout = setup.layout();
    table->setFixedSize(setup.screen.width, setup.screen.height);
    table->setAutoFillBackground(true);
    QPalette palette = table->palette();
    palette.setColor(QPalette::Window, QColor(0, 112, 48));
    table->setPalette(palette);
    const QFont font = ui::programFont(ui::FontFace::Arial, layout.fontPixels(9), {true});
    // Each place is left, top, width and height, with an empty one for the unused index 0. The
    // third seat is measured from the right edge: 1520 minus the width of 1400 leaves 120, the
    // same margin as the first seat has on the left.
    const QRect places[5] = {{},
                             {layout.x(120), layout.y(2400), layout.x(1400), layout.y(300)},
                             {layout.x(3900), layout.y(120), layout.x(1400), layout.y(300)},
                             {setup.screen.width - layout.x(1520), layout.y(2400), layout.x(1400), layout.y(300)},
                             {layout.x(3400), setup.screen.height - layout.y(1500), layout.x(2800), layout.y(300)}};
    const char* const texts[5] = {"", "Anna", "Bert", "Carl", "message label of the human"};
    for (int seat = 1; seat <= 4; ++seat) {
      names[static_cast<std::size_t>(seat)] = new QLabel(texts[seat], table.get());
      names[static_cast<std::size_t>(seat)]->setFont(font);
      names[static_cast<std::size_t>(seat)]->setStyleSheet("QLabel { color: white; background: rgb(0,80,32); }");
      names[static_cast<std::size_t>(seat)]->setGeometry(places[seat]);
    }
    // The labels were created before this call, so they appear together with the table.
    table->show();
  }
};

GameState galleryState(const ui::GallerySetup& setup) {
  GameState state;
  // The texts are optional; without them the state keeps the text table it was created with.
  if (setup.texts) state.textTable = *setup.texts;
  state.language = setup.language;
  state.cardFaces = setup.cardFaces;
  state.ruleBits = kRuleToolTips | kRuleSpitzeAllowed;
  state.declarerSeat = kHumanSeat;
  state.bidValue = 23;
  // Clubs jack, spades jack, clubs ace, ten, king, 9, hearts ace, ten, spades ace, diamonds 7.
  const int ranks[kSlots] = {11, 11, 14, 10, 13, 9, 14, 10, 14, 7};
  const int suits[kSlots] = {4, 3, 4, 4, 4, 4, 2, 2, 3, 1};
  // Slots count from 1 and the arrays from 0: slot 1 takes rank 11 and suit 4, the clubs jack, and
  // slot 10 takes rank 7 and suit 1, the diamonds 7.
  for (int slot = 1; slot <= kSlots; ++slot) {
    state.handRank[slot][kHumanSeat] = ranks[slot - 1];
    state.handSuit[slot][kHumanSeat] = suits[slot - 1];
  }
  return state;
}

void panelShots(const ui::GallerySetup& setup) {
  const ui::LayoutScale layout = setup.layout();
  GameState state = galleryState(setup);
  struct Moment {
    const char* name;
    bool sayer;
    bool acceptRow;
    int bidValue;
  };
  const Moment moments[] = {{"panel-bidding-sayer", true, true, 20},
                            {"panel-bidding-hearer", false, true, 23},
                            {"panel-bidding-sayer-one-row", true, false, 16}};
  // Table, actions and panel are made anew for each moment, so nothing shown in one picture
  // carries over to the next.
  for (const Moment& m : moments) {
    TableStandIn stand(setup);
    GameStateActions actions(state);
    // The panel is a local variable with the table as its Qt parent, so it has to be declared
    // after the stand. It is then destroyed first and leaves the parent's list of children; the
    // other way round the parent would delete it too.
    BiddingPanel panel(state, actions, layout, setup.programFolder, stand.table.get());
    state.bidValue = m.bidValue;
    BiddingPanelSetup panelSetup;
    panelSetup.humanIsSayer = m.sayer;
    panelSetup.bidScroll = m.bidValue + 2;
    panelSetup.acceptRowVisible = m.acceptRow;
    panelSetup.acceptButtonCaption = state.text(m.sayer ? 72 : 71);
    panel.open(panelSetup, setup.screen.height - layout.y(2400) - layout.y(1700));
    ui::saveShot(*stand.table, setup, m.name);
  }
}

void bubbleShots(const ui::GallerySetup& setup) {
  const ui::LayoutScale layout = setup.layout();
  GameState state = galleryState(setup);
  const std::string texts[5] = {"", state.text(kTextBids) + "18", state.text(kTextHolds) + "18",
                                state.text(kTextPassesAt) + "20", state.text(kTextNotAValidBid) + "20?"};
  // Each seat gets a different phrase, so the four pictures cover four positions and four kinds of
  // text. The bubble, like the bidding panel, must be declared after its parent.
  for (int seat = 1; seat <= 4; ++seat) {
    TableStandIn stand(setup);
    TalkBubble bubble(layout, stand.table.get());
    bubble.showBubble(seat, ui::qt(texts[seat]), stand.names[static_cast<std::size_t>(seat)]->geometry(), 5);
    ui::saveShot(*stand.table, setup, QString("bubble-seat-%1").arg(seat));
  }
}

void declarationShots(const ui::GallerySetup& setup) {
  const ui::LayoutScale layout = setup.layout();
  {
    GameState state = galleryState(setup);
    // In Skat, Schneider can be announced only in a hand game, so the flag is set before the
    // dialog is built.
    state.gameFlags = kFlagHand;
    GameStateActions actions(state);
    DeclarationDialog dialog(state, actions, layout, setup.programFolder, nullptr);
    // click() acts like a user's click and does nothing on a disabled button, so the game is
    // chosen before the announcement.
    dialog.option(3)->click();
    dialog.box(kBoxSchneider)->click();
    ui::saveShot(dialog, setup, "dialog-declaration-suit");
  }
  {
    // A fresh state, without the hand flag, keeps the choices of the first dialog out of this one.
    GameState state = galleryState(setup);
    GameStateActions actions(state);
    DeclarationDialog dialog(state, actions, layout, setup.programFolder, nullptr);
    dialog.option(kOptionNull)->click();
    ui::saveShot(dialog, setup, "dialog-declaration-null");
  }
}

void scrollShots(const ui::GallerySetup& setup) {
  const ui::LayoutScale layout = setup.layout();
  GameState state = galleryState(setup);
  TableStandIn stand(setup);
  ScrollMessage message("Carl" + state.seatVerb(3) + state.text(kTextWonBiddingAt) + "27", layout, setup.programFolder,
                        stand.table.get());
  message.show();
  // Lets the pending show and layout events be handled before the picture is taken.
  QApplication::processEvents();
  // Shown by hand, so the picture has the button whatever point the message has reached.
  message.okButton()->show();
  ui::saveShot(message, setup, "scroll-message");
}

}  // namespace

// The groups share nothing but the setup, so their order is free.
void biddingWindowsGalleryShots(const ui::GallerySetup& setup) {
  panelShots(setup);
  bubbleShots(setup);
  declarationShots(setup);
  scrollShots(setup);
}

}  // namespace skat::dialogs
