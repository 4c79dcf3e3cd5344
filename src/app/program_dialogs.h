// The modal windows a person answers: message boxes, the game declaration,
// the end-of-hand window, the load dialog, the main menu in the middle of a
// game; and the score table's closing and reopening around them.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "app/program_parts.h"
#include "driver/game_windows.h"

class QMessageBox;
class QWidget;

namespace skat::dialogs {
class DeclarationDialog;
}

namespace skat::app {

class HintGiver;
class ProgramFlow;
class SettingsKeeper;
class TablePanels;

// A title or message of the game's own that the driver shows in a message
// box ("them's the breaks", "Total Game Scores"), in the language of the
// captions; any other text (the numbered texts) comes back as it is.
QString driverText(const std::string& text);

// A message box over `owner` with the driver's titles and texts translated.
// `prepare`, when given, is called with the box before it shows.
GameDialogs::Answer showMessageBox(QWidget* owner, NoticeIcon icon, const std::string& title, const std::string& text,
                                   GameDialogs::Buttons buttons, const std::function<void(QMessageBox&)>& prepare = {});

class ProgramDialogs : public QObject, public GameDialogs, ProgramPart {
  Q_OBJECT

 public:
  ProgramDialogs(const ProgramParts& parts, TablePanels& panels, ProgramFlow& flow, SettingsKeeper& settings);

  Answer messageBox(NoticeIcon icon, const std::string& title, const std::string& text, Buttons buttons) override;
  void showDeclarationDialog() override;
  void showEndOfHandWindow(int styleCode, int openingCode) override;
  std::string chooseSavedHand() override;
  void showMainMenuModal() override;
  bool closeScoreTable() override;
  void reopenScoreTable() override;

  // A request from the table leaves the declaration; the driver shows it
  // again once the request is served.
  void closeDeclarationForRequest();
  // The Hint command, reachable by H in the declaration dialog and the
  // skat-or-Hand question.
  void setHintGiver(HintGiver* hints) { hints_ = hints; }

 private:
  TablePanels& panels_;
  ProgramFlow& flow_;
  SettingsKeeper& settings_;
  dialogs::DeclarationDialog* declaration_ = nullptr;  // while it shows
  HintGiver* hints_ = nullptr;
};

}  // namespace skat::app
