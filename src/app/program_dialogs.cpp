/*
 * Shows the modal windows the driver asks for and returns the player's answers to it. The calls
 * block in a nested event loop, during which hints, review menus and requests from the table can
 * still arrive through signals. Pointers and flags that tell other parts which window is open are
 * therefore set before the window runs and cleared after it. The end-of-hand window may also
 * borrow the score table, which has to be back with the table window before the former is
 * destroyed.
 */
#include "app/program_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>

#include "app/hint_giver.h"
#include "app/program_flow.h"
#include "app/settings_keeper.h"
#include "app/table_panels.h"
#include "dialogs/declaration_dialog.h"
#include "dialogs/end_of_hand_window.h"
#include "dialogs/save_load_dialog.h"
#include "dialogs/score_table_window.h"
#include "rules/ramsch_message.h"
#include "rules/text_ids.h"
#include "storage/data_folder.h"
#include "table/table_window.h"
#include "ui/qt_text.h"

namespace skat::app {

namespace {

QMessageBox::Icon qtIcon(NoticeIcon icon) {
  switch (icon) {
    case NoticeIcon::Error: return QMessageBox::Critical;
    case NoticeIcon::Warning: return QMessageBox::Warning;
    case NoticeIcon::Question: return QMessageBox::Question;
    case NoticeIcon::Information: return QMessageBox::Information;
    case NoticeIcon::None: return QMessageBox::NoIcon;
  }
  // Reached only by a value outside the enumeration; leaving out a default lets the compiler warn
  // when a new icon has no case.
  return QMessageBox::Information;
}

}  // namespace

QString driverText(const std::string& text) {
  static constexpr const char* kDriverTexts[] = {
      QT_TRANSLATE_NOOP("Driver", "them's the breaks"),
      QT_TRANSLATE_NOOP("Driver", "some might call this cheating...."),
      QT_TRANSLATE_NOOP("Driver", "Total Game Scores"),
      QT_TRANSLATE_NOOP("Driver", "There was a problem saving this game"),
      QT_TRANSLATE_NOOP("Driver", "There was a problem loading the saved game.   I will start a new game."),
      QT_TRANSLATE_NOOP("Driver", "Nobody's Perfect"),
      QT_TRANSLATE_NOOP("Driver", "Dear, Oh, Dear."),
  };
  for (const char* known : kDriverTexts)
    if (text == known) return QCoreApplication::translate("Driver", known);
  return ui::qt(text);
}

GameDialogs::Answer showMessageBox(QWidget* owner, NoticeIcon icon, const std::string& title, const std::string& text,
                                   GameDialogs::Buttons buttons, const std::function<void(QMessageBox&)>& prepare) {
  QMessageBox box(qtIcon(icon), driverText(title), driverText(text), QMessageBox::NoButton, owner);
  switch (buttons) {
    case GameDialogs::Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case GameDialogs::Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case GameDialogs::Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
  }
  // Called after the standard buttons are set, so that prepare can find them with box.button().
  if (prepare) prepare(box);
  // Escape picks No in a Yes/No box and Cancel in an Ok/Cancel box, by Qt's rule for the escape
  // button, so neither counts as agreement.
  switch (box.exec()) {
    case QMessageBox::Yes: return GameDialogs::Answer::Yes;
    case QMessageBox::No: return GameDialogs::Answer::No;
    case QMessageBox::Cancel: return GameDialogs::Answer::Cancel;
    default: return GameDialogs::Answer::Ok;
  }
}

ProgramDialogs::ProgramDialogs(const ProgramParts& parts, TablePanels& panels, ProgramFlow& flow,
                               SettingsKeeper& settings)
    : ProgramPart(parts), panels_(panels), flow_(flow), settings_(settings) {}

namespace {

// H asks for a hint while a modal window shows (only it takes keys then).
void addHintKey(QWidget& window, HintGiver& hints) {
  // The window owns the shortcut, so H stops asking for hints when the window is destroyed.
  auto* key = new QShortcut(QKeySequence(Qt::Key_H), &window);
  key->setContext(Qt::ApplicationShortcut);
  QObject::connect(key, &QShortcut::activated, &hints, &HintGiver::ask);
}

}  // namespace

GameDialogs::Answer ProgramDialogs::messageBox(NoticeIcon icon, const std::string& title, const std::string& text,
                                               Buttons buttons) {
  // The question is recognised by its wording in the loaded text table, since the driver passes no
  // other sign of which question it is. Without a hint giver it is an ordinary box.
  if (hints_ == nullptr || text != state_.text(kTextPickUpSkat))
    return showMessageBox(&table_, icon, title, text, buttons);
  // The skat-or-Hand question: H gives the hint, shown in the box, with the
  // advised answer's button focused.
  hints_->setSkatQuestionOpen(true);
  // exec() runs inside this call, so the flag set above covers exactly the time the question is
  // open.
  const Answer answer = showMessageBox(&table_, icon, title, text, buttons, [this](QMessageBox& box) {
    addHintKey(box, *hints_);
    // The box is the connection's context object: Qt drops the connection with it, and a later
    // hint cannot reach a box that is gone.
    connect(hints_, &HintGiver::hintShown, &box, [this, &box](const QString& hint) {
      box.setInformativeText(hint);
      // The question is whether to pick up the skat, so advice to play Hand focuses No and any
      // other advice focuses Yes. The player still has to press it.
      if (QAbstractButton* advised = box.button(hints_->lastAdvice().hand ? QMessageBox::No : QMessageBox::Yes))
        advised->setFocus();
    });
  });
  hints_->setSkatQuestionOpen(false);
  return answer;
}

void ProgramDialogs::showDeclarationDialog() {
  dialogs::DeclarationDialog dialog(state_, actions_, table_.layout(), setup_.programFolder, &table_);
  connect(&dialog, &dialogs::DeclarationDialog::reviewMenuRequested, this,
          [this](QPoint at) { table_.popUpReviewMenu(at); });
  // Points at a local object, so it is valid only until exec() returns and is reset below.
  // closeDeclarationForRequest() relies on this.
  declaration_ = &dialog;
  if (hints_ != nullptr) {
    addHintKey(dialog, *hints_);
    hints_->setDeclarationDialog(&dialog);
  }
  dialog.exec();
  // Cleared while the dialog still exists, so the hint giver is never left with a pointer to a
  // destroyed one.
  if (hints_ != nullptr) hints_->setDeclarationDialog(nullptr);
  declaration_ = nullptr;
}

void ProgramDialogs::closeDeclarationForRequest() {
  // Arrives from within the dialog's own event loop; when no declaration is showing the request
  // does nothing.
  if (declaration_) declaration_->closeForRequest();
}

void ProgramDialogs::showEndOfHandWindow(int styleCode, int openingCode) {
  // The table and the review both learn that the window is open. The inner block destroys the
  // window before the flags are taken back.
  table_.setEndOfHandOpen(true);
  panels_.review().setEndOfHandOpen(true);
  {
    dialogs::EndOfHandWindow window(actions_, table_.layout(), setup_.programFolder, {styleCode, openingCode}, &table_);
    window.setBockDeal(state_.bockDeal);
    if (state_.isRamsch()) window.setResultLine(ui::qt(ramschResultLine(state_, ramschScoreOf(state_))));
    connect(&window, &dialogs::EndOfHandWindow::reviewMenuRequested, this, [this] {
      // The prompt stands while the menu runs, as execReviewMenu() returns only when the menu is
      // done, and is then cleared even if nothing was chosen.
      table_.setMessageLabel(kHumanSeat, state_.text(kTextChooseAReview));
      table_.execReviewMenu(table_.reviewMenuPlace());
      table_.setMessageLabel(kHumanSeat, "");
    });
    // Shown again after a review: the review's message goes, and a score
    // table opened from the review belongs to the window while it is open,
    // so that it stays in sight over it and can be used.
    if (table_.messageLabelStartsWith(kHumanSeat, "Review")) table_.setMessageLabel(kHumanSeat, "");
    dialogs::ScoreTableWindow* scoreTable = panels_.scoreTable();
    if (scoreTable && scoreTable->isVisible()) {
      // Once the window has the focus, so that the window system stacks the
      // score table over it.
      connect(qApp, &QGuiApplication::focusWindowChanged, &window, [this, &window](QWindow* focus) {
        // The score table is looked up again on each focus change, as it may have been closed
        // since the window opened.
        dialogs::ScoreTableWindow* shown = panels_.scoreTable();
        if (focus == nullptr || focus != window.windowHandle() || !shown || !shown->isVisible()) return;
        // As a child of the modal window the score table is no longer blocked by it and accepts
        // input.
        panels_.moveScoreTable(&window);
        shown->raise();
      });
      // Qt deletes children with their parent, so the score table goes back to the table window as
      // soon as this one finishes. The call after run() does the same when this connection was not
      // made.
      connect(
          &window, &QDialog::finished, this, [this] { panels_.moveScoreTable(&table_); }, Qt::SingleShotConnection);
    }
    window.run();
    panels_.moveScoreTable(&table_);  // never left to go with the window
  }
  panels_.review().setEndOfHandOpen(false);
  table_.setEndOfHandOpen(false);
  // Seating chosen during the hand takes effect with the next deal.
  settings_.applyPendingSeating();
}

std::string ProgramDialogs::chooseSavedHand() {
  dialogs::SaveLoadDialog dialog(dialogs::SaveLoadMode::Load, setup_.dataFolder + kSavedGamesFolder,
                                 setup_.programFolder, state_.textTable, state_.language, table_.layout(), &table_);
  // An empty result means no hand was chosen and is passed on as an empty path; otherwise the path
  // comes from chosenPath(), not from run()'s own result.
  if (dialog.run().empty()) return "";
  return dialog.chosenPath();
}

void ProgramDialogs::showMainMenuModal() {
  table_.hide();
  // On Quit the table stays hidden, because runMainMenu() has already asked the loop to end.
  if (!flow_.runMainMenu(true)) return;
  flow_.showTable();
}

bool ProgramDialogs::closeScoreTable() { return panels_.closeScoreTable(); }

void ProgramDialogs::reopenScoreTable() { panels_.reopenScoreTable(); }

}  // namespace skat::app
