/*
 * Turns the driver's announcements into a scroll over the table, a sound or an error box. The
 * scroll and the error box hold the caller until the player closes them.
 */
#include "app/program_announcer.h"

#include <QLabel>
#include <QPushButton>

#include "dialogs/scroll_message.h"
#include "driver/game_windows.h"
#include "sound/sound_player.h"
#include "table/table_window.h"
#include "ui/qt_text.h"

namespace skat::app {

ProgramAnnouncer::ProgramAnnouncer(const ProgramParts& parts, GameDialogs& dialogs)
    : ProgramPart(parts), dialogs_(dialogs) {}

void ProgramAnnouncer::showScrollMessage(const std::string& message) {
  const QLabel* human = table_.messageLabelWidget(kHumanSeat);
  // A position of -1 stands for a missing message label.
  dialogs::ScrollMessage scroll(message, table_.layout(), setup_.programFolder, table_.surface(),
                                human ? human->y() : -1);
  // The scroll covers the table: an open Kontra offer moves onto it.
  if (table_.kontraOfferOpen()) scroll.addChoice(table_.kontraButton()->text());
  // Announced before exec(), which does not return until the scroll is closed.
  table_.announce(ui::qt(message));
  scroll.exec();
  // Kontra is said after the scroll has closed, not from inside it.
  if (scroll.choiceTaken()) table_.sayKontra();
}

void ProgramAnnouncer::humanSaidKontra(int kontraState) {
  // State 7 gives the Re text; any other value, such as 3, gives Kontra.
  showScrollMessage(ui::utf8(kontraState == 7 ? tr("You say Re!") : tr("You say Kontra!")));
}

void ProgramAnnouncer::playSound(int from, int to) {
  if (sound_) sound_->playSound(from, to);
}

void ProgramAnnouncer::showErrorMessage(const std::string& title, const std::string& text) {
  dialogs_.messageBox(NoticeIcon::Error, title, text, GameDialogs::Buttons::Ok);
}

}  // namespace skat::app
