// How the dialogs tell and ask the player: a message box with an icon, a
// title and a text. The windows show real Qt message boxes; tests put a
// scripted stand-in in their place, so no test ever waits on a modal box.
#pragma once

#include <QString>
#include <string>

#include "storage/notice.h"

class QCoreApplication;
class QMessageBox;
class QWidget;

namespace skat::dialogs {

enum class AskButtons { YesNo, OkCancel };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // A box with one OK button.
  virtual void tell(QWidget* parent, const Notice& notice) = 0;
  // A question; true for Yes or OK.
  virtual bool ask(QWidget* parent, const Notice& notice, AskButtons buttons) = 0;
};

// The Qt message boxes. They show a notice's title and text in the player's
// language (noticeText).
MessageBoxes& standardMessageBoxes();

// A title or text of a notice in the program's language: the game's core
// writes its fixed titles and a few fixed texts in English; every other text
// (already in the player's language) comes back as it is.
QString noticeText(const std::string& text);

// Makes a message box wide enough for its whole title, which the window
// manager would otherwise cut short ("Th... e"), as far as the screen allows.
void fitTitle(QMessageBox& box);
// Does it for every message box of the program, whoever shows it.
void fitMessageBoxTitles(QCoreApplication& app);

}  // namespace skat::dialogs
