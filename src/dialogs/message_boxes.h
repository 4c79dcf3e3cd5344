// How the dialogs tell and ask the player: a message box with an icon, a
// title and a text. The windows show real Qt message boxes; tests put a
// scripted stand-in in their place, so no test ever waits on a modal box.
#pragma once

#include "storage/notice.h"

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

// The Qt message boxes.
MessageBoxes& standardMessageBoxes();

}  // namespace skat::dialogs
