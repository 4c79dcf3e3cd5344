/*
 * Leads the player from the start-up windows to the table and back to the main menu during a game.
 * The menu's choice is turned into a request through actions_ or an end request to the loop, and
 * the driver carries it out. A kept series has to be offered and notices added before
 * startUpWindows() runs, since they are used up there. The panels are made on the first
 * showTable(), after the first menu.
 */
#include "app/program_flow.h"

#include <QMessageBox>
#include <utility>

#include "app/hint_giver.h"
#include "app/option_windows.h"
#include "app/qt_event_loop.h"
#include "app/table_panels.h"
#include "dialogs/help_window.h"
#include "dialogs/main_menu.h"
#include "dialogs/splash_screen.h"
#include "sound/sound_player.h"
#include "storage/series_file.h"
#include "table/table_window.h"
#include "ui/program_language.h"
#include "ui/qt_text.h"

namespace skat::app {

ProgramFlow::ProgramFlow(const ProgramParts& parts, TablePanels& panels, OptionWindows& options)
    : ProgramPart(parts), panels_(panels), options_(options) {}

void ProgramFlow::humanTurn(HumanTurn turn) {
  table_.setHumanTurn(turn);
  if (hints_ != nullptr) hints_->turnChanged(turn);
}

void ProgramFlow::startUpWindows(bool resume) {
  // Set before any window opens, since the notices are put into words only when shown.
  ui::useLanguage(state_.language);
  if (resume) {
    // The restart after the screen was turned: the main menu starts the game
    // by itself and asks for the temporary hand, which the driver loads
    // without a dialog.
    actions_.requestLoad();
    showStartUpNotices();
  } else {
    if (setup_.showSplash) {
      dialogs::SplashScreen splash(setup_.programFolder);
      splash.exec();
    }
    showStartUpNotices();
    // runMainMenu() has requested the end by now; yielding lets the loop act on it before the
    // table would appear.
    if (!runMainMenu(false)) loop_.yield();  // ends the program on the driver's side
  }
  showTable();
}

void ProgramFlow::showStartUpNotices() {
  // The list is emptied before the first box opens, so no notice can be shown a second time.
  for (const NoticeText& notice : std::exchange(startUpNotices_, {}))
    QMessageBox::warning(nullptr, kProgramTitle, notice());
}

void ProgramFlow::offerKeptSeries(const HandRecordBytes& record, std::string path) {
  keptSeries_ = record;
  keptSeriesPath_ = std::move(path);
}

bool ProgramFlow::runMainMenu(bool midGame) {
  // Worked out from the loop's size because the table has no layout of its own before the first
  // menu.
  const ui::LayoutScale layout = ui::layoutForScreen(loop_.layoutSize().width, loop_.layoutSize().height);
  dialogs::MainMenu menu(state_, state_.textTable, layout, setup_.programFolder);
  menu.setSound(dialogSound_);
  menu.setContinueGame(midGame);
  menu.setKeptSeries(!midGame && keptSeries_.has_value());
  // The greeting belongs to the first menu only, and is left out as well when the splash screen is
  // turned off.
  menu.setGreeting(!menuShownBefore_ && setup_.showSplash);
  menuShownBefore_ = true;
  menu.setOptionHandler([this](dialogs::MenuChoice choice) { options_.open(choice); });
  const dialogs::MenuChoice choice = menu.run();
  if (!midGame && keptSeries_ && choice == dialogs::MenuChoice::ContinueSeries) {
    // Loaded like a replayed hand, without a dialog.
    actions_.requestReplay({keptSeries_->begin(), keptSeries_->end()});
    keptSeries_.reset();
  } else if (!midGame && keptSeries_ && choice == dialogs::MenuChoice::Start) {
    // Only Start deletes the kept file. After Quit both the file and the record remain, so the
    // series can be offered at the next start.
    removeKeptSeries(keptSeriesPath_);  // a new series begins
    keptSeries_.reset();
  }
  if (choice == dialogs::MenuChoice::Quit) {
    dialogs::closeAllHelp();
    loop_.requestEnd();
    return false;
  }
  return true;
}

void ProgramFlow::showTable() {
  const EventLoop::Screen size = loop_.layoutSize();
  if (!panels_.made()) {
    // The layout is applied before the panels are made, and both happen once; later calls only
    // resize and show the window.
    table_.applyLayout(ui::layoutForScreen(size.width, size.height));
    panels_.make();
  }
  table_.resize(size.width, size.height);
  // A forced resolution keeps its fixed layout; otherwise the layout follows the window, which is
  // maximised below.
  table_.setLayoutFollowsWindow(!loop_.resolutionForced());
  if (loop_.resolutionForced())
    table_.show();
  else
    table_.showMaximized();
  table_.applyTableColour();
  // Asked for after the table is shown, so the message has a visible window to belong to.
  if (const std::string problem = table_.takeProblem(); !problem.empty())
    QMessageBox::information(&table_, kProgramTitle, ui::qt(problem));
}

}  // namespace skat::app
