// The course of the session for a person: the start-up windows (splash
// screen, notices, the main menu and a kept series), the table shown for the
// screen, the main menu again in the middle of a game, and the human's turns.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/dialog_sound_player.h"
#include "app/program_parts.h"
#include "driver/game_windows.h"
#include "storage/hand_record.h"

namespace skat::app {

class HintGiver;
class OptionWindows;
class TablePanels;

class ProgramFlow : public GameFlow, ProgramPart {
 public:
  ProgramFlow(const ProgramParts& parts, TablePanels& panels, OptionWindows& options);

  void humanTurn(HumanTurn turn) override;
  // The Hint command, told of each new decision.
  void setHintGiver(HintGiver* hints) { hints_ = hints; }
  void startUpWindows(bool resume) override;

  // A series left unfinished the last time (kept at `path`): the first main
  // menu offers to continue it; "&Start Game" forgets it.
  void offerKeptSeries(const HandRecordBytes& record, std::string path);
  // A message for the player, shown once before the first main menu. It is
  // put into words when shown, once the player's language has been read.
  using NoticeText = std::function<QString()>;
  void addStartUpNotice(NoticeText text) { startUpNotices_.push_back(std::move(text)); }

  // The main menu, at the start or in the middle of a game; false on quit.
  bool runMainMenu(bool midGame);
  // The table window laid out for the screen (the panels made the first
  // time) and shown maximised, or at the size the command line forced.
  void showTable();

 private:
  void showStartUpNotices();

  TablePanels& panels_;
  OptionWindows& options_;
  DialogSoundPlayer dialogSound_{sound_};
  bool menuShownBefore_ = false;
  std::optional<HandRecordBytes> keptSeries_;
  std::string keptSeriesPath_;
  std::vector<NoticeText> startUpNotices_;
  HintGiver* hints_ = nullptr;
};

// The title of the program's own message boxes.
inline constexpr const char* kProgramTitle = "Skat from Brindle";

}  // namespace skat::app
