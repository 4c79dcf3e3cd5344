/*
 * Turns each command from the table's menu into a dialog, a call on the table's panels or the end
 * of the program, through one dispatcher, run(). Many of these windows are modal and keep events
 * flowing, so a second command can arrive while the first is still on the call stack; a shared
 * flag turns it away. Reviews that cover the table put the score table or the bidding panel aside
 * first and bring it back afterwards. Since the program can be asked to end while a window is
 * open, the loop's ending state is tested again before work goes on.
 */
#include "app/table_command_runner.h"

#include <QMessageBox>
#include <QRandomGenerator>

#include "app/option_windows.h"
#include "app/program_bidding.h"
#include "app/program_flow.h"
#include "app/qt_event_loop.h"
#include "app/table_panels.h"
#include "dialogs/about_box.h"
#include "dialogs/bidding_panel.h"
#include "dialogs/hands_played_window.h"
#include "dialogs/help_window.h"
#include "dialogs/play_review_window.h"
#include "dialogs/save_load_dialog.h"
#include "dialogs/score_table_window.h"
#include "dialogs/system_info.h"
#include "dialogs/tournament_list_window.h"
#include "driver/game_windows.h"
#include "driver/hand_saving.h"
#include "rules/text_ids.h"
#include "sound/sound_cues.h"
#include "sound/sound_player.h"
#include "storage/data_folder.h"
#include "storage/error_log.h"
#include "storage/hand_record.h"
#include "table/bid_review.h"
#include "table/score_card_panel.h"
#include "table/table_window.h"
#include "ui/qt_text.h"

namespace skat::app {

// The runner keeps references and owns none of these objects, so they all have to outlive it.
TableCommandRunner::TableCommandRunner(const ProgramParts& parts, TablePanels& panels, ProgramBidding& bidding,
                                       GameDialogs& dialogs, Announcer& announcer, OptionWindows& options)
    : ProgramPart(parts),
      panels_(panels),
      bidding_(bidding),
      dialogs_(dialogs),
      announcer_(announcer),
      options_(options) {}

// The replay request goes out before the busy test, and the tidying for the same command comes
// later in the switch. When another command is running, the hand is therefore handed over, but the
// score card and score table stay as they are.
void TableCommandRunner::run(table::TableCommand command) {
  using table::TableCommand;
  if (command == TableCommand::ReplayThisHand && !loop_.ending()) {
    // The table has asked; the hand is kept in memory for the driver to load,
    // also while another command's window is open.
    const HandRecordBytes bytes = encodeHandRecord(recordOfCurrentHand(state_));
    actions_.requestReplay({bytes.begin(), bytes.end()});
  }
  // A command that comes in from the event loop of an open window stops here and is dropped, not
  // queued.
  if (inCommand_ || loop_.ending()) return;
  // The flag is cleared only at the end of this function, so every case has to leave the switch by
  // break. A return from inside the switch would leave it set, and all later commands would be
  // refused.
  inCommand_ = true;
  // A review from the end-of-hand window tells it that a review took place.
  const bool review = command == TableCommand::ReviewBids || command == TableCommand::PeekOrRecallSkat ||
                      command == TableCommand::ReviewCards || command == TableCommand::ReviewLastTrick ||
                      command == TableCommand::ReviewCardSummary || command == TableCommand::ReviewScoreCard ||
                      command == TableCommand::ReviewTournamentList || command == TableCommand::ReviewMyPlay ||
                      command == TableCommand::ToggleScoreTable;
  // Only the first review after the hand makes this change. Later ones no longer find the
  // menu-open mode and leave the mode alone.
  if (review && state_.tableMode == kModeReviewMenuOpen) actions_.setTableMode(kModeReviewAgain);
  // Both pointers are null until the panels are made, hence the tests in the cases below.
  dialogs::ScoreTableWindow* scoreTable = panels_.scoreTable();
  table::ScoreCardPanel* card = panels_.scoreCard();
  switch (command) {
    case TableCommand::Exit: exitProgram(); break;
    case TableCommand::Help:
      // The help takes the score table's place.
      if (scoreTable) scoreTable->hide();
      // The menu's tick is cleared whether or not there was a score table to hide.
      table_.setScoreTableChecked(false);
      dialogs::openHelp(setup_.programFolder, state_.language);
      break;
    case TableCommand::About: {
      const dialogs::SystemInfo info =
          dialogs::collectSystemInfo(setup_.version, table_.layout(), setup_.programFolder, setup_.dataFolder);
      dialogs::AboutBox about(setup_.version, setup_.supportEmail, setup_.programFolder, info, table_.layout(),
                              &table_);
      about.exec();
      break;
    }
    case TableCommand::Preferences: options_.openPreferences(); break;
    case TableCommand::PlayingRules: options_.openPlayingRules(); break;
    case TableCommand::BiddingRules: options_.openBiddingRules(); break;
    case TableCommand::SaveHand: saveHand(); break;
    case TableCommand::SendErrorInfo: {
      const Notice thanks = sendErrorInfo(state_, setup_.dataFolder + kErrorLogFile, setup_.supportEmail);
      dialogs_.messageBox(thanks.icon, thanks.title, thanks.text, GameDialogs::Buttons::Ok);
      break;
    }
    case TableCommand::PeekOrRecallSkat: panels_.review().peekOrRecallSkat(); break;
    case TableCommand::ReviewBids: reviewBids(); break;
    case TableCommand::ReviewCardSummary: cardSummary(); break;
    case TableCommand::ReviewScoreCard: reviewScoreCard(); break;
    case TableCommand::ReviewTournamentList: {
      dialogs::TournamentListWindow window(state_, table_.layout(), &table_);
      window.exec();
      break;
    }
    case TableCommand::ReviewMyPlay: reviewMyPlay(); break;
    case TableCommand::ToggleScoreTable: panels_.toggleScoreTable(); break;
    // For these two commands only the table is tidied here. The visibility test is needed because
    // toggleScoreTable() would open a hidden score table; on a visible one it closes the window
    // and clears the menu's tick as well.
    case TableCommand::AbortHand:
    case TableCommand::ReplayThisHand:
      if (card) card->clearCard();
      if (scoreTable && scoreTable->isVisible()) panels_.toggleScoreTable();
      break;
    case TableCommand::ReviewCards: panels_.review().replayTricks(false); break;
    case TableCommand::ReviewLastTrick: panels_.review().replayTricks(true); break;
    // A command without a case does nothing, but it still reaches the reset of the flag.
    default: break;
  }
  inCommand_ = false;
}

// The order matters: the question, the farewell, the help windows, then the sound player, and the
// request to end the loop last, so that the farewell can be heard before the program goes.
void TableCommandRunner::exitProgram() {
  // Any answer but Yes, Escape included, leaves the program running.
  const bool confirmed = QMessageBox::question(&table_, kProgramTitle, ui::qt(state_.text(kTextQuitQuestion)),
                                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  if (!confirmed) return;
  // A voice set says goodbye, as at the main menu's Quit.
  if (sound_ && state_.soundOption > 1) {
    // generateDouble() gives a value from 0 up to but not including 1, which selects the farewell;
    // a cue has two parts, both passed to the player.
    const SoundCue farewell = farewellSound(QRandomGenerator::global()->generateDouble());
    sound_->playSound(farewell.a, farewell.b);
  }
  dialogs::closeAllHelp();
  // This runs for every sound setting, also when no farewell was started. The loop gets one turn
  // before the wait, so events already queued by closing the help are handled first.
  if (sound_) {
    loop_.yield();
    sound_->wait();
    sound_->close();
  }
  // This only asks for the end: control still returns through run(), which clears its flag.
  loop_.requestEnd();
}

void TableCommandRunner::saveHand() {
  dialogs::SaveLoadDialog dialog(dialogs::SaveLoadMode::Save, setup_.dataFolder + kSavedGamesFolder,
                                 setup_.programFolder, state_.textTable, state_.language, table_.layout(), &table_);
  const std::string name = dialog.run();
  // Without a name nothing is written and no message appears.
  if (name.empty()) return;
  // A message is shown only if saving returns a notice. The slash is added here because the name
  // follows the folder directly in this call, while the dialog takes the folder without it.
  if (const auto notice = saveHandToNamedFile(state_, setup_.dataFolder + kSavedGamesFolder + "/", name))
    dialogs_.messageBox(notice->icon, notice->title, notice->text, GameDialogs::Buttons::Ok);
}

void TableCommandRunner::reviewBids() {
  // Remembered before closing, so that a panel that was not open is not opened at the end.
  const bool panelWasOpen = bidding_.biddingPanelOpen();
  if (panelWasOpen) panels_.biddingPanel()->close();
  dialogs::ScoreTableWindow* scoreTable = panels_.scoreTable();
  if (scoreTable) scoreTable->suspend();
  table_.showBidPanels(table::bidReviewTexts(state_));
  // The message box does the waiting: the bids stay on the table until it is answered.
  dialogs_.messageBox(NoticeIcon::None, state_.text(kTextBidsMade), state_.text(kTextClickOk),
                      GameDialogs::Buttons::Ok);
  table_.hideBidPanels();
  if (scoreTable) scoreTable->resume();
  // The box may have gone because the program is ending, and then the bidding panel is not brought
  // back.
  if (panelWasOpen && !loop_.ending()) bidding_.reopenBiddingPanel();
}

void TableCommandRunner::cardSummary() {
  // In these two modes there is no played card to list, so a short message takes the place of the
  // window.
  if (state_.tableMode == kModeSkatExchange || state_.tableMode == kModeDealing) {
    announcer_.showScrollMessage(state_.text(kTextNothingPlayedYet));
    return;
  }
  dialogs::HandsPlayedWindow window(state_, table_.layout(), table_.pictures().handsSymbols, &table_);
  window.exec();
}

void TableCommandRunner::reviewScoreCard() {
  table::ScoreCardPanel* card = panels_.scoreCard();
  if (!card) return;
  dialogs::ScoreTableWindow* scoreTable = panels_.scoreTable();
  if (scoreTable) scoreTable->suspend();
  // The table:: prefix is needed, since the plain name would find this member function and hide
  // the free one.
  table::reviewScoreCard(*card, state_);
  if (scoreTable) scoreTable->resume();
}

void TableCommandRunner::reviewMyPlay() {
  // Only a hand that has been played to its end is reviewed.
  const bool over = state_.tableMode == kModeReviewMenuOpen || state_.tableMode == kModeReviewAgain;
  // Both review modes count as over, because run() may have moved the first to the second just
  // before this call. A hand without a declarer, seat 0, has no play to review either.
  if (!over || state_.declarerSeat == 0) {
    dialogs_.messageBox(
        NoticeIcon::None, ui::utf8(dialogs::PlayReviewWindow::tr("Review of Your Play")),
        ui::utf8(dialogs::PlayReviewWindow::tr("Your play can be reviewed when a hand has been played.")),
        GameDialogs::Buttons::Ok);
    return;
  }
  // The marks are declared outside the inner block so that they outlive the summary window, which
  // is destroyed before the replay starts on the table.
  std::vector<table::ReplayMark> marks;
  {
    dialogs::PlayReviewWindow window(state_, table_.layout(), &table_);
    window.start(playedHandOf(state_), kHumanSeat);
    // Any other way of closing the window ends the command without a replay.
    if (window.exec() != dialogs::PlayReviewWindow::ShowOnTable || loop_.ending()) return;
    for (const dialogs::CostlyCard& card : window.marks()) marks.push_back({card.trick, card.card, card.text});
  }
  panels_.review().replayMarked(marks);
}

}  // namespace skat::app
