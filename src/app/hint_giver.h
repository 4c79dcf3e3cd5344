// The Hint command: at each decision of the human (a bid, Hand or skat, the
// cards to lay away, the game, a card) it asks the Expert search from the
// human's view, on a worker thread and on a copy of only what the human
// knows, so that the window stays live. The answer shows as one line in the
// human's message label (and is said to a screen reader), and an outline
// points out the card, the bidding panel's button or the declaration
// dialog's game. A new decision or the hand's end drops a hint still being
// worked out and the outline. It never changes the game.
#pragma once

#include <QObject>
#include <QPointer>
#include <optional>
#include <thread>
#include <vector>

#include "app/program_parts.h"
#include "driver/game_windows.h"
#include "search/advice.h"
#include "search/search_settings.h"

class QTimer;

namespace skat::dialogs {
class DeclarationDialog;
}
namespace skat::table {
class HintMark;
}

namespace skat::app {

class TablePanels;

class HintGiver : public QObject, ProgramPart {
  Q_OBJECT

 public:
  HintGiver(const ProgramParts& parts, TablePanels& panels);
  ~HintGiver() override;

  // The human's next decision (or the hand's end): a hint in the works is
  // dropped and the outline goes.
  void turnChanged(HumanTurn turn);
  // The declaration dialog while it shows (null once it closed); H there
  // asks for a hint too.
  void setDeclarationDialog(dialogs::DeclarationDialog* dialog);
  // The skat-or-Hand question while it shows.
  void setSkatQuestionOpen(bool open);
  // The Hint command.
  void ask();

  // The decision a hint would be given for now, if any.
  std::optional<Decision> pendingDecision() const;
  // True while a hint is worked out.
  bool thinking() const { return worker_.joinable(); }
  // The last hint shown (for the tests and the gallery).
  QString lastHint() const { return lastHint_; }
  const Advice& lastAdvice() const { return lastAdvice_; }

 signals:
  // A hint was shown.
  void hintShown(const QString& text);

 private:
  void finished(int generation, const Advice& advice);
  void show(const Advice& advice);
  void clearMarks();
  void markControl(QWidget* control);
  bool humanIsSayer() const;

  TablePanels& panels_;
  SearchSettings settings_;
  HumanTurn turn_ = HumanTurn::EndOfHand;
  QPointer<dialogs::DeclarationDialog> declaration_;
  bool skatQuestionOpen_ = false;
  int generation_ = 0;  // counts the decisions: a hint for an older one is dropped
  bool askAgain_ = false;
  std::thread worker_;
  std::vector<QPointer<table::HintMark>> marks_;
  QString lastHint_;
  Advice lastAdvice_;
  QTimer* watch_ = nullptr;  // while an outline shows: it goes once the decision is made
};

}  // namespace skat::app
