/*
 * Turns a game state into the finished texts of the list, so that whoever shows it only lays out
 * strings. tournamentListSheet first fixes the seat columns, then writes a row for each deal with
 * help from listGameName, then the totals and the summary. The scoring itself comes from the
 * list_scoring functions. The seat order chosen at the start governs headings, deal cells and
 * totals alike, so the three must keep walking the same seats. The words go through
 * TournamentListWindow::tr, since free functions have no tr of their own.
 */
#include "dialogs/tournament_list_sheet.h"

#include "dialogs/tournament_list_window.h"
#include "rules/card_names.h"
#include "rules/list_scoring.h"
#include "ui/qt_text.h"

namespace skat::dialogs {

namespace {

// Zero and negative numbers stay as they are: 48 gives "+48", 0 gives "0", -48 gives "-48".
QString signedNumber(int value) { return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value); }

constexpr int kKontraDoubled = 2;
constexpr int kReDoubled = 4;

// With any player count but four, kSeatTop gets no column.
bool playingSeat(const GameState& s, int seat) { return s.playerCount == 4 || seat != kSeatTop; }

}  // namespace

QString listGameName(const GameState& state, int trumpSuit, int gameFlags) {
  QString name;
  switch (gameKind(gameFlags)) {
    case kKindNull: name = TournamentListWindow::tr("Null"); break;
    case kKindNullOuvert: name = TournamentListWindow::tr("Null Ouvert"); break;
    case kKindGrand: name = TournamentListWindow::tr("Grand"); break;
    // Every kind not named above is taken for a suit game. A trump outside kDiamonds to kClubs
    // leaves the name empty and never reaches suitCaption.
    default:
      // The suit as the card faces show it, in the program's language.
      name = trumpSuit >= kDiamonds && trumpSuit <= kClubs ? ui::qt(suitCaption(state, trumpSuit)) : QString();
      break;
  }
  QStringList words{name};
  if ((gameFlags & kFlagHand) != 0) words << TournamentListWindow::tr("Hand");
  // Schwarz hides Schneider: a game with both flags is called Schwarz only.
  if ((gameFlags & kFlagSchwarz) != 0)
    words << TournamentListWindow::tr("Schwarz");
  else if ((gameFlags & kFlagSchneider) != 0)
    words << TournamentListWindow::tr("Schneider");
  // A null game gets no extra word here, so kKindNullOuvert with kFlagOuvert reads "Null Ouvert",
  // not "Null Ouvert Ouvert".
  if ((gameFlags & kFlagOuvert) != 0 && !isNullKind(gameFlags)) words << TournamentListWindow::tr("Ouvert");
  return words.join(' ');
}

TournamentListSheet tournamentListSheet(const GameState& s) {
  TournamentListSheet sheet;
  sheet.headings << TournamentListWindow::tr("No.") << TournamentListWindow::tr("Dealer")
                 << TournamentListWindow::tr("Declarer") << TournamentListWindow::tr("Game")
                 << TournamentListWindow::tr("Value") << TournamentListWindow::tr("Result");
  // Seats and headings grow together, so the heading of seats[i] is headings[kListFixedColumns +
  // i]. With three players and seats 1, 3 and 4, seat 3 has heading 7.
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (!playingSeat(s, seat)) continue;
    sheet.seats.push_back(seat);
    sheet.headings << ui::qt(s.playerNames[static_cast<std::size_t>(seat)]);
  }
  // A number outside the seats gives an empty name instead of an index out of range.
  auto name = [&](int seat) { return seat >= 1 && seat <= kSeats ? ui::qt(s.playerNames[seat]) : QString(); };

  // Read with the same index as the deals: running[i] holds each seat's total after deal i.
  const std::vector<SeatPoints> running = listRunningTotals(s.listSheet);
  for (std::size_t i = 0; i < s.listSheet.size(); ++i) {
    const ListDeal& deal = s.listSheet[i];
    TournamentListRow row;
    // Adds one cell. An empty text stays blank on the sheet but is spoken as "none" after its
    // heading.
    auto add = [&](const QString& text, const QString& heading) {
      row.cells.push_back({text, heading + ": " + (text.isEmpty() ? TournamentListWindow::tr("none") : text)});
    };
    add(QString::number(deal.number), sheet.headings[0]);
    add(name(deal.dealer), sheet.headings[1]);
    // A thrown-in deal still fills all six fixed columns, because the seat cells that follow are
    // found by position alone.
    if (deal.declarer == 0) {
      add(QString(), sheet.headings[2]);
      add(TournamentListWindow::tr("thrown in"), sheet.headings[3]);
      add(QString(), sheet.headings[4]);
      add(QString(), sheet.headings[5]);
    } else {
      add(name(deal.declarer), sheet.headings[2]);
      QString game = listGameName(s, deal.trumpSuit, deal.gameFlags);
      // Kontra and Re as the scorer notes them beside the game.
      if (deal.kontraFactor == kKontraDoubled) game += QStringLiteral(" ") + TournamentListWindow::tr("Kontra");
      if (deal.kontraFactor == kReDoubled) game += QStringLiteral(" ") + TournamentListWindow::tr("Kontra Re");
      add(game, sheet.headings[3]);
      add(QString::number(deal.value), sheet.headings[4]);
      add(deal.won ? TournamentListWindow::tr("won") : TournamentListWindow::tr("lost"), sheet.headings[5]);
    }
    for (const int seat : sheet.seats) {
      const auto at = static_cast<std::size_t>(seat);
      const int total = running[i][at];
      // The seat sitting out shows a dash and its unchanged total, and its points for the deal are
      // not read.
      if (seat == deal.sitOut) {
        row.cells.push_back({QStringLiteral("– (%1)").arg(total),
                             name(seat) + ": " + TournamentListWindow::tr("sits out, total %1").arg(total)});
        continue;
      }
      const int points = deal.points[at];
      // A seat that scored shows its new total, then the deal's points: a total of 120 after 74
      // points reads "120 (+74)". Without points only the total stands.
      const QString text = points == 0 ? QStringLiteral("%1").arg(total)
                                       : QStringLiteral("%1 (%2)").arg(total).arg(signedNumber(points));
      const QString spoken =
          points == 0
              ? name(seat) + ": " + TournamentListWindow::tr("total %1").arg(total)
              : name(seat) + ": " + TournamentListWindow::tr("%1, total %2").arg(signedNumber(points)).arg(total);
      row.cells.push_back({text, spoken});
    }
    sheet.deals.push_back(std::move(row));
  }

  const int share = listDefenderBonus(s.playerCount);
  const auto totals = listTotals(s.listSheet);
  // The order of the labels is the order of the rows totals[0] to totals[5] below; a new label
  // needs its row filled there too.
  sheet.totalLabels = {TournamentListWindow::tr("Games won"),
                       TournamentListWindow::tr("Games lost"),
                       TournamentListWindow::tr("Game values"),
                       TournamentListWindow::tr("50 a game won, less 50 a game lost"),
                       TournamentListWindow::tr("%1 a game won as a defender").arg(share),
                       TournamentListWindow::tr("List total")};
  // The rows must exist before the loop, which appends one cell to each of them for every seat.
  sheet.totals.resize(sheet.totalLabels.size());
  for (const int seat : sheet.seats) {
    const ListTotal& t = totals[static_cast<std::size_t>(seat)];
    sheet.totals[0].push_back(QString::number(t.gamesWon));
    sheet.totals[1].push_back(QString::number(t.gamesLost));
    sheet.totals[2].push_back(signedNumber(t.valuePart));
    sheet.totals[3].push_back(signedNumber(t.wonLostPart));
    sheet.totals[4].push_back(signedNumber(t.defenderPart));
    sheet.totals[5].push_back(QString::number(t.total()));
  }
  const int deals = listDeals(s.playerCount);
  // Takes the number of the last deal, not the count of rows. The check for an empty list keeps
  // back() from being called on nothing.
  const int played = s.listSheet.empty() ? 0 : s.listSheet.back().number;
  sheet.summary = TournamentListWindow::tr("%1 of %2 deals played").arg(played).arg(deals);
  return sheet;
}

}  // namespace skat::dialogs
