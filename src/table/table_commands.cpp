/*
 * Makes one action for each table command and keeps its caption and check mark current. The
 * constant caption table is indexed by the command's enum value, so the table and the enum must
 * keep the same order. The constructor creates the actions, sends each one's trigger into the
 * single signal chosen, and ends with retranslate() to set the first captions. The skat command
 * has two captions, so retranslate() hands over to setSkatRecall(), which remembers the current
 * choice across a change of language.
 */
#include "table/table_commands.h"

#include <QAction>
#include <QCoreApplication>

#include "rules/hand_sort.h"
#include "rules/tables.h"

namespace skat::table {

namespace {

// The padding stands apart from the text because the text is also the lookup key for the
// translation, which must match the source string exactly.
struct CommandCaption {
  const char* text;  // the English source
  bool checkable;
  int padBefore = 0;  // spaces around a title of the menu bar
  int padAfter = 0;
};

// In the order of TableCommand.
constexpr CommandCaption kCaptions[kTableCommands] = {
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Return to MAIN menu"), false},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Save Hand"), false},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Load Hand"), false},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Replay This Hand"), false},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Abort Hand"), false},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Exit Skat from Brindle"), false},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Sort Cards Left to Right"), true},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Trumps in Standard Position"), true},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Trumps on Left"), true},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Trumps on Right"), true},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "&Bidding Rules"), false, 0, 1},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "&Playing Rules"), false, 0, 1},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Preferences"), false, 1, 1},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Review BIDS made"), false},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Peek at SKAT"), false},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Review CARDS played"), false},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Review LAST TRICK played"), false},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Review CARD SUMMARY"), false},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Review SCORE CARD"), false},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Review TOURNAMENT LIST"), false},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Review my play"), false},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Show the score table"), true},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "&Help file"), false},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Send error info to Brindle Software"), false},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "About"), false},
    {QT_TRANSLATE_NOOP("skat::table::TableWindow", "Hint"), false},
};

// Adds the spaces after the lookup: "Preferences" with padding 1 and 1 becomes " Preferences " in
// whatever language is set.
QString translated(const CommandCaption& caption) {
  return QString(caption.padBefore, ' ') + QCoreApplication::translate(kTableContext, caption.text) +
         QString(caption.padAfter, ' ');
}

}  // namespace

TableActions::TableActions(QObject* parent) : QObject(parent) {
  for (int i = 0; i < kTableCommands; ++i) {
    // Copied into the lambda below, so that each action still reports its own command after the
    // loop has moved on.
    const auto command = static_cast<TableCommand>(i);
    QAction* action = new QAction(this);
    action->setCheckable(kCaptions[i].checkable);
    connect(action, &QAction::triggered, this, [this, command] { emit chosen(command); });
    at(actions_, i) = action;
  }
  // Its title has no letter to press with Alt: Ctrl+E opens it from the
  // keyboard (a letter the bidding keys leave free).
  action(TableCommand::Preferences)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  // The Expert's hint at the human's decision (a letter the bidding keys leave free).
  action(TableCommand::Hint)->setShortcut(QKeySequence(Qt::Key_H));
  // Must come after the loop, since it writes to every entry of actions_.
  retranslate();
}

void TableActions::retranslate() {
  for (int i = 0; i < kTableCommands; ++i) {
    QAction* action = at(actions_, i);
    const QString text = translated(kCaptions[i]);
    action->setText(text);
    // The menu bar keeps its titles' full captions to shorten them in a
    // narrow window; they change with the language.
    if (action->property("caption").isValid()) action->setProperty("caption", text);
  }
  // The loop has just given the skat command its table caption, "Peek at SKAT"; this puts "Recall
  // Skat Cards" back if that was showing.
  setSkatRecall(skatRecall_);
}

// Stores the choice as well as showing it, because retranslate() reads it back later.
void TableActions::setSkatRecall(bool recall) {
  skatRecall_ = recall;
  action(TableCommand::PeekOrRecallSkat)
      ->setText(recall ? QCoreApplication::translate("skat::table::TableWindow", "Recall Skat Cards")
                       : QCoreApplication::translate("skat::table::TableWindow", "Peek at SKAT"));
}

// Setting a check mark from code does not emit triggered, so this sends no chosen signal and can't
// set off a command.
void TableActions::showHandOrder(int handOrder) {
  // handOrder holds the sort direction and the trump position together. The mask leaves only the
  // position, so the three comparisons below are not disturbed by the direction bit; 0 is the
  // standard position.
  const int position = handOrder & kOrderTrumpPositionMask;
  action(TableCommand::SortLeftToRight)->setChecked((handOrder & kOrderLowToHigh) != 0);
  action(TableCommand::TrumpsStandard)->setChecked(position == 0);
  action(TableCommand::TrumpsLeft)->setChecked(position == kOrderTrumpsLeft);
  action(TableCommand::TrumpsRight)->setChecked(position == kOrderTrumpsRight);
}

}  // namespace skat::table
