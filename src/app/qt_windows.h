// The program's side of the windows interface beside the table window: the
// bidding windows, the modal dialogs, the announcer (scroll messages, sounds,
// error messages) and the course of the session (start-up windows, the
// human's turns). It places the dialogs over the table and answers for them;
// in autoplay it answers every question itself and keeps nothing waiting.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/qt_event_loop.h"
#include "driver/game_events.h"
#include "driver/game_windows.h"
#include "rules/game_state.h"
#include "rules/human_actions.h"
#include "storage/hand_record.h"
#include "table/table_commands.h"
#include "table/table_review.h"
#include "table/table_window.h"

namespace skat {
class ComputerStrengths;
class SoundPlayer;
namespace dialogs {
class BiddingPanel;
class DeclarationDialog;
class ScoreTableWindow;
class TalkBubble;
}  // namespace dialogs
namespace table {
class ReplayPanel;
class ScoreCardPanel;
}  // namespace table
}  // namespace skat

namespace skat::app {

// A title or message of the game's own that the driver shows in a message
// box ("them's the breaks", "Total Game Scores"), in the language of the
// captions; any other text (the numbered texts) comes back as it is.
QString driverText(const std::string& text);

struct ProgramSetup {
  std::string programFolder;  // ends in "/"
  std::string dataFolder;     // ends in "/"
  std::string settingsPath;   // "" in autoplay: nothing of the player's is written
  std::string supportEmail;
  std::string version;
  bool autoplay = false;
  bool showSplash = true;
};

class QtWindows : public QObject, public BiddingWindows, public GameDialogs, public Announcer, public GameFlow {
  Q_OBJECT

 public:
  QtWindows(const GameState& state, HumanActions& actions, table::TableWindow& table, QtEventLoop& loop,
            ProgramSetup setup, SoundPlayer* sound);
  ~QtWindows() override;

  // Seating chosen in Playing Rules during a hand takes effect once the hand
  // is over: after the end-of-hand window, or when the deal is thrown in.
  void applyPendingSeating();

  // BiddingWindows
  void showBiddingPanel(const PanelSetup& setup) override;
  void closeBiddingPanel() override;
  void placeBidMarker(int seat, bool listener) override;
  void showTalkBubble(int seat, const std::string& text) override;
  bool talkBubbleOpen() override;
  // GameDialogs
  Answer messageBox(NoticeIcon icon, const std::string& title, const std::string& text, Buttons buttons) override;
  void showDeclarationDialog() override;
  void showEndOfHandWindow(int styleCode, int openingCode) override;
  std::string chooseSavedHand() override;
  void showMainMenuModal() override;
  bool closeScoreTable() override;
  void reopenScoreTable() override;
  // Announcer
  void showScrollMessage(const std::string& message) override;
  void playSound(int from, int to) override;
  void showErrorMessage(const std::string& title, const std::string& text) override;
  // GameFlow
  void humanTurn(HumanTurn turn) override;
  void startUpWindows(bool resume) override;

  // The table's menu commands that open windows of the program.
  void runTableCommand(table::TableCommand command);
  // The computer players' strength that the Bidding Rules dialog shows and
  // changes (without it the dialog shows Standard and changes nothing).
  void setComputerStrengths(ComputerStrengths& strengths) { strengths_ = &strengths; }
  // A series left unfinished the last time (kept at `path`): the first main
  // menu offers to continue it; "&Start Game" forgets it.
  void offerKeptSeries(const HandRecordBytes& record, std::string path);
  // A message for the player, shown once before the first main menu.
  void addStartUpNotice(QString text) { startUpNotices_.push_back(std::move(text)); }
  // A change of card faces asked for a new copy of the program, which the
  // program starts once this one has ended and kept its series.
  bool restartAfterEnd() const { return restartAfterEnd_; }

 private:
  void showTable();
  void showStartUpNotices();
  void saveSettings();
  bool confirmExit();
  // The main menu, at the start or in the middle of a game; false on quit.
  bool runMainMenu(bool midGame);
  // The option windows, from the main menu or the table's menus.
  void openOption(int which);
  void openPreferences();
  void openPlayingRules();
  void openBiddingRules();
  void saveHand();
  bool handInProgress() const;
  // Gives the score table window to another owner window, keeping its place.
  void moveScoreTable(QWidget* owner);

  const GameState& state_;
  HumanActions& actions_;
  table::TableWindow& table_;
  QtEventLoop& loop_;
  ProgramSetup setup_;
  SoundPlayer* sound_;
  ComputerStrengths* strengths_ = nullptr;
  // Made once the table is laid out (they scale with it).
  void makeTableWindows();
  // The top of the human's trick mark: the bidding panel's top edge.
  int biddingPanelAnchor() const;
  void applyReplayToolTips();
  void reviewBids();
  void cardSummary();
  void scoreCard();
  void toggleScoreTable();
  void requestMade();
  // The human's Kontra or Re is shown as the computer seats' is.
  void humanSaidKontra(int kontraState);

  dialogs::BiddingPanel* panel_ = nullptr;
  dialogs::TalkBubble* bubble_ = nullptr;
  dialogs::ScoreTableWindow* scoreTable_ = nullptr;
  table::ReplayPanel* replayPanel_ = nullptr;
  table::ScoreCardPanel* scoreCard_ = nullptr;
  dialogs::DeclarationDialog* declaration_ = nullptr;  // while it shows
  PanelSetup lastPanel_;
  std::unique_ptr<table::TableReview> review_;
  bool inCommand_ = false;
  bool layoutApplied_ = false;
  bool menuShownBefore_ = false;
  bool pendingSeatingSet_ = false;
  bool restartAfterEnd_ = false;
  std::optional<HandRecordBytes> keptSeries_;
  std::string keptSeriesPath_;
  std::vector<QString> startUpNotices_;
  int pendingPlayerCount_ = 4;
  int pendingNeverSitOut_ = 0;
};

// A deal thrown in has no end-of-hand window; the seating chosen during it
// takes effect with the next deal all the same.
class SeatingAfterThrowIn : public GameEvents {
 public:
  explicit SeatingAfterThrowIn(QtWindows& windows) : windows_(windows) {}
  void handOver(bool thrownIn) override {
    if (thrownIn) windows_.applyPendingSeating();
  }

 private:
  QtWindows& windows_;
};

}  // namespace skat::app
