// The settings as the player changes them while the program runs: written to
// the settings file after every change, and a seating chosen in Playing Rules
// during a hand, which waits until the hand is over.
#pragma once

#include <string>

#include "dialogs/playing_rules_dialog.h"
#include "rules/human_actions.h"

class QWidget;

namespace skat::app {

class SettingsKeeper {
 public:
  // settingsPath "" writes nothing (autoplay); a failed write is told in a
  // message box over `owner`.
  SettingsKeeper(HumanActions& actions, std::string settingsPath, QWidget& owner);

  void save();
  // A seating chosen during a hand: it takes effect with applyPendingSeating.
  void keepSeating(const dialogs::SeatingChoice& seating);
  // Once the hand is over (after the end-of-hand window, or when the deal is
  // thrown in): the seating chosen during it takes effect and is saved.
  void applyPendingSeating();

 private:
  HumanActions& actions_;
  std::string settingsPath_;
  QWidget& owner_;
  bool pendingSeatingSet_ = false;
  dialogs::SeatingChoice pendingSeating_{4, 0};
};

}  // namespace skat::app
