/*
 * Opens the option dialogs one at a time and applies what was changed once the dialog has closed.
 * Each dialog is a local object run with exec(), and its result is read while it is still in
 * scope. The first main menu comes up before the table's panels are made, so the closing redraws
 * depend on panels_.made(). A change of card faces leaves through restartAfterEnd_ and the loop's
 * end request instead of a redraw.
 */
#include "app/option_windows.h"

#include <QCoreApplication>

#include "app/computer_strengths.h"
#include "app/qt_event_loop.h"
#include "app/settings_keeper.h"
#include "app/table_panels.h"
#include "dialogs/bidding_rules_dialog.h"
#include "dialogs/help_window.h"
#include "dialogs/playing_rules_dialog.h"
#include "dialogs/preferences_dialog.h"
#include "sound/sound_player.h"
#include "storage/data_folder.h"
#include "storage/house_rules_file.h"
#include "storage/strength_file.h"
#include "table/table_window.h"
#include "ui/program_language.h"
#include "ui/qt_text.h"

namespace skat::app {

OptionWindows::OptionWindows(const ProgramParts& parts, TablePanels& panels, SettingsKeeper& settings)
    : ProgramPart(parts), panels_(panels), settings_(settings) {}

void OptionWindows::open(dialogs::MenuChoice choice) {
  switch (choice) {
    case dialogs::MenuChoice::BiddingRules: openBiddingRules(); break;
    case dialogs::MenuChoice::PlayingRules: openPlayingRules(); break;
    case dialogs::MenuChoice::Preferences: openPreferences(); break;
    case dialogs::MenuChoice::Help: dialogs::openHelp(setup_.programFolder, state_.language); break;
    // Choices such as Start or Quit open no window here; ProgramFlow::runMainMenu acts on them as
    // the menu's result.
    default: break;
  }
}

// Both tests are needed: a deal must have been counted, and the table must have left its start-up
// mode.
bool OptionWindows::handInProgress() const { return state_.dealCount > 0 && state_.tableMode != kModeStartUp; }

void OptionWindows::openPreferences() {
  dialogs::PreferencesDialog dialog(actions_.settings(), state_.textTable, table_.layout(), setup_.programFolder,
                                    &table_);
  dialog.setSettingsFile(setup_.settingsPath);
  dialog.setSound(dialogSound_);
  if (sound_) sound_->clearSoundBusy();
  dialog.exec();
  // The outcome is a reference into the dialog, so it must not be used after this function
  // returns.
  const dialogs::PreferencesOutcome& outcome = dialog.outcome();
  // New pictures are loaded before the full redraw at the end, which would otherwise paint the old
  // size.
  if (outcome.cardSizeChanged) table_.reloadCardPictures();
  if (outcome.soundOptionChanged && sound_) sound_->close();
  table_.applyTableColour();
  table_.applyNamesAndToolTips();
  panels_.applyReplayToolTips();
  table_.updateViewChecks();
  if (panels_.made()) table_.redrawTable(RedrawMode::Full, 1);
}

void OptionWindows::openPlayingRules() {
  dialogs::PlayingRulesDialog dialog(actions_.settings(), state_.houseRules, state_.textTable, table_.layout(),
                                     handInProgress(), &table_);
  dialog.setSettingsFile(setup_.settingsPath);
  dialog.exec();
  const dialogs::PlayingRulesOutcome& outcome = dialog.outcome();
  // Seating is only noted here; ProgramDialogs::showEndOfHandWindow applies it once the hand is
  // over, so no seat changes in the middle of play.
  if (outcome.pendingSeating) settings_.keepSeating(*outcome.pendingSeating);
  if (outcome.houseRules) keepHouseRules(*outcome.houseRules);
  // Seating and house rules are stored above, before this early return, so a restart does not lose
  // them. The reloads below are skipped because the new copy of the program does that work.
  if (outcome.restartRequested) {
    // The new card faces are read by a new copy of the program, started
    // once this one has kept its series.
    restartAfterEnd_ = true;
    dialogs::closeAllHelp();
    // The end request lets the game loop finish normally; runForPerson then keeps the series and,
    // seeing restartAfterEnd(), starts the new copy without a splash screen.
    loop_.requestEnd();
    return;
  }
  if (outcome.cardFacesChanged) table_.reloadCardPictures();
  if (outcome.languageChanged) {
    // The language is switched first, because the names and tool tips set next are to appear in
    // it.
    ui::useLanguage(state_.language);
    table_.applyNamesAndToolTips();
    panels_.applyReplayToolTips();
  }
  if (panels_.made()) table_.redrawTable(RedrawMode::Full, 1);
}

void OptionWindows::keepHouseRules(const HouseRules& rules) {
  // The rules go into the game before any file work, so they hold even when there is no data
  // folder or the write fails.
  actions_.houseRules() = rules;
  if (setup_.dataFolder.empty()) return;
  const std::string path = withTrailingSlash(setup_.dataFolder) + kHouseRulesFile;
  if (writeHouseRulesFile(path, rules)) return;
  // The title is looked up under the dialog's own translation context, while the message belongs
  // to the general "Skat" context.
  const QString title = QCoreApplication::translate("skat::dialogs::PlayingRulesDialog", "Playing Rules");
  const QString text = QCoreApplication::translate("Skat",
                                                   "The house rules could not be saved in %1.\n\n"
                                                   "The new choice applies until the program ends; the file keeps "
                                                   "the old one.")
                           .arg(QString::fromStdString(path));
  boxes_->tell(&table_, {NoticeIcon::Warning, ui::utf8(title), ui::utf8(text)});
}

void OptionWindows::openBiddingRules() {
  // The dialog is given this local copy, and the computer players see a change only through
  // choose() below. With no strengths attached, the default copy is shown and then dropped.
  SeatStrengths strengths = strengths_ ? strengths_->chosen() : SeatStrengths{};
  dialogs::BiddingRulesDialog dialog(actions_.settings(), strengths, table_.layout(), &table_);
  dialog.setSettingsFile(setup_.settingsPath);
  if (strengths_ && !setup_.dataFolder.empty()) dialog.setStrengthFile(setup_.dataFolder + kStrengthFile);
  dialog.exec();
  // The result of exec() is not consulted: whatever the dialog left in the copy is handed on,
  // however it was closed.
  if (strengths_) strengths_->choose(strengths);
}

}  // namespace skat::app
