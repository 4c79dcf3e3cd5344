// The commands of the table's menus, its "Review Options" pop-up and its
// Options button, and one action for each of them that the menu bar and the
// pop-up share (so a check mark or a caption is set in one place). The
// table serves the commands that only set a request flag or change the
// hand's order itself; it reports the others, which open windows of their
// own, to the program.
#pragma once

#include <QObject>
#include <array>

#include "rules/tables.h"

class QAction;

namespace skat::table {

enum class TableCommand {
  ReturnToMainMenu,
  SaveHand,
  LoadHand,
  ReplayThisHand,
  AbortHand,
  Exit,
  SortLeftToRight,
  TrumpsStandard,
  TrumpsLeft,
  TrumpsRight,
  BiddingRules,
  PlayingRules,
  Preferences,
  ReviewBids,
  PeekOrRecallSkat,
  ReviewCards,
  ReviewLastTrick,
  ReviewCardSummary,
  ReviewScoreCard,
  ReviewTournamentList,
  ReviewMyPlay,
  ToggleScoreTable,
  Help,
  SendErrorInfo,
  About,
  Hint,
};
inline constexpr int kTableCommands = static_cast<int>(TableCommand::Hint) + 1;

// The captions of the table window's menus are translated in the table
// window's own context, wherever they are set.
inline constexpr const char* kTableContext = "skat::table::TableWindow";

class TableActions : public QObject {
  Q_OBJECT

 public:
  explicit TableActions(QObject* parent);

  QAction* action(TableCommand command) const { return at(actions_, static_cast<int>(command)); }
  // The captions in the current language.
  void retranslate();
  // "Recall Skat Cards" while the human lays cards away, else "Peek at SKAT".
  void setSkatRecall(bool recall);
  // The View menu's check marks from the hand order.
  void showHandOrder(int handOrder);

 signals:
  void chosen(skat::table::TableCommand command);

 private:
  std::array<QAction*, kTableCommands> actions_{};
  bool skatRecall_ = false;
};

}  // namespace skat::table
