// What the driver tells a person beside the table: the scroll messages (which
// carry the Kontra offer while it stands), the sounds, the error messages;
// and the human's own Kontra or Re, told as the computer seats' is.
#pragma once

#include <QObject>
#include <string>

#include "app/program_parts.h"
#include "players/announcer.h"

namespace skat {
class GameDialogs;
}  // namespace skat

namespace skat::app {

class ProgramAnnouncer : public QObject, public Announcer, ProgramPart {
  Q_OBJECT

 public:
  ProgramAnnouncer(const ProgramParts& parts, GameDialogs& dialogs);

  void showScrollMessage(const std::string& message) override;
  void playSound(int from, int to) override;
  void showErrorMessage(const std::string& title, const std::string& text) override;

  // The table's Kontra button was pressed (kontraState 3 after Kontra, 7 after Re).
  void humanSaidKontra(int kontraState);

 private:
  GameDialogs& dialogs_;
};

}  // namespace skat::app
