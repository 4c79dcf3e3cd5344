#include "table/review_gallery.h"

#include <QLabel>
#include <QWidget>
#include <iterator>

#include <QColor>  // qt_text.h uses QColor before it includes it
#include "table/bid_review.h"
#include "table/replay_panel.h"
#include "table/score_card_panel.h"
#include "ui/card_pictures.h"
#include "ui/program_fonts.h"

#include "ui/qt_text.h"

namespace skat::table {

namespace {

// Where the bid panels stand in the gallery's picture of the bids review
// (design twips): left, top and right seats and the human.
constexpr QPoint kBidPanel[5] = {{0, 0}, {600, 1800}, {4200, 600}, {7500, 1800}, {4200, 4200}};
constexpr int kBidPanelW = 1800;

GameState madeUpState(const ui::GallerySetup& setup) {
  GameState s;
  if (setup.texts != nullptr) s.textTable = *setup.texts;
  s.language = setup.language;
  s.playerCount = 4;
  s.sitOutSeat = 1;
  s.middlehandSeat = 3;
  s.playerNames = {"", "Joe", "Bob", "Sam", s.text(69).empty() ? "You" : s.text(69)};
  s.bidHistory[1][3] = 18;
  s.bidHistory[1][2] = 18 + kBidSaidYes;
  s.bidHistory[2][3] = 20;
  s.bidHistory[2][2] = 20 + kBidSaidYes;
  s.bidHistory[3][3] = kBidPassed;
  s.bidHistory[4][4] = 22;
  s.bidHistory[4][2] = 22 + kBidSaidYes;
  s.bidHistory[5][4] = 23;
  s.bidHistory[5][2] = kBidPassed;
  s.firstPassRound = 3;
  s.bidRound = 5;
  s.sayerSeat = 4;
  const int history[][4] = {{0, 0, 0, 0},    {0, 0, 24, 0},    {0, 0, 24, -46},   {60, 0, 24, -46},
                            {60, 0, 24, 2},  {999, 0, 0, 0},   {0, 0, 0, 0},      {0, -36, 0, 0},
                            {0, -36, 0, 48}, {0, -36, 35, 48}, {-72, -36, 35, 48}};
  // Oldest first in the list; the newest group is entries 5..8.
  const int groups = static_cast<int>(std::size(history));
  for (int g = 0; g < groups; ++g) {
    for (int seat = 0; seat < 4; ++seat)
      s.scoreHistory[static_cast<std::size_t>(5 + 4 * (groups - 1 - g) + seat)] = history[g][seat];
  }
  return s;
}

QWidget* makeTable(const ui::GallerySetup& setup, QWidget* owner) {
  auto* table = owner;
  table->resize(setup.screen.width, setup.screen.height);
  table->setAutoFillBackground(true);
  QPalette palette = table->palette();
  palette.setColor(QPalette::Window, ui::settingsColour(Settings{}.tableColour));
  table->setPalette(palette);
  return table;
}

}  // namespace

void reviewGalleryShots(const ui::GallerySetup& setup) {
  const ui::LayoutScale layout = setup.layout();
  const GameState state = madeUpState(setup);
  const ui::CardPictures pictures =
      ui::loadCardPictures(setup.programFolder, layout.standardSize, ui::CardSizeOption::Standard, setup.cardFaces);
  {
    QWidget table;
    makeTable(setup, &table);
    ReplayPanel panel(layout, pictures, state.textTable, state.language, &table);
    panel.setSpeed(80);
    panel.setTrick(4);
    panel.show();
    ui::saveShot(table, setup, "table-replay-panel");
  }
  {
    QWidget table;
    makeTable(setup, &table);
    table.show();
    ScoreCardPanel card(layout, setup.programFolder, &table);
    card.showCard(state, state.playerCount, state.playerNames);
    ui::saveShot(table, setup, "table-score-card");
  }
  {
    QWidget table;
    makeTable(setup, &table);
    const auto texts = bidReviewTexts(state);
    const QFont font = ui::programFont(ui::FontFace::Arial, layout.fontPixels(8.25), {.bold = true});
    for (int seat = 1; seat <= kSeats; ++seat) {
      if (seat == state.sitOutSeat) continue;
      auto* box = new QLabel(ui::qt(texts[static_cast<std::size_t>(seat)]), &table);
      box->setFont(font);
      box->setStyleSheet("background: rgb(255, 255, 200); color: black; border: 1px solid black; padding: 3px;");
      box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      box->move(layout.x(kBidPanel[seat].x()), layout.y(kBidPanel[seat].y()));
      box->setMinimumWidth(layout.x(kBidPanelW));
      box->adjustSize();
    }
    ui::saveShot(table, setup, "table-bids-review");
  }
}

}  // namespace skat::table
