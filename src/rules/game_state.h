// The one game state of the program: every table and value of the game,
// written by the driver and the dialogs and read by everything else. Each
// part lives in its own header; GameState joins them so that the rules can
// name every value as the game does (state.handRank, state.bidValue, ...).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rules/bidding_state.h"
#include "rules/card_memory.h"
#include "rules/card_mirror.h"
#include "rules/declaration.h"
#include "rules/hand_tables.h"
#include "rules/house_rules.h"
#include "rules/list_scoring.h"
#include "rules/null_memory.h"
#include "rules/play_state.h"
#include "rules/requests.h"
#include "rules/scores.h"
#include "rules/seating.h"
#include "rules/settings.h"
#include "rules/text_ids.h"
#include "rules/text_table.h"
#include "rules/trick_tables.h"

namespace skat {

struct GameState : HandTables,
                   TrickTables,
                   Declaration,
                   CardMemory,
                   NullMemory,
                   Scores,
                   Seating,
                   Requests,
                   BiddingState,
                   PlayState,
                   Settings {
  TextTable textTable;
  // The club options beyond the settings line (see house_rules.h).
  HouseRules houseRules;
  // The rows of the tournament list of the series, one a deal, while the
  // house rule is on (see driver/tournament_list.h).
  std::vector<ListDeal> listSheet;
  // The card masks while the tricks are played (see card_mirror.h).
  CardMirror cardMirror;

  // [suit 1..6]: the suits' names, "no trumps" (Grand) and "pass".
  std::array<std::string, 7> suitNamesEnglish{"", "diamonds", "hearts", "spades", "clubs", "no trumps", "pass"};
  std::array<std::string, 7> suitNamesGerman{"", "Schellen", "Herz", "Grün", "Eichel", "grand", "pass"};

  // Text n in the current language.
  const std::string& text(int n) const { return textTable.get(language, n); }

  // The verb that follows a seat's name when a message tells what it did:
  // text 99 addresses the human, text 98 the others.
  const std::string& seatVerb(int seat) const { return text(seat == kHumanSeat ? kTextHave : kTextHas); }

  // The game kind of gameFlags (1 suit, 2 Grand, 3 Null, 4 Null Ouvert, 5 Ramsch).
  int kind() const { return gameKind(gameFlags); }
  bool isNullGame() const { return isNullKind(gameFlags); }
  // A deal everybody passed, played out under the house rules (see ramsch_score.h).
  bool isRamsch() const { return isRamschKind(gameFlags); }
  // A suit game or Grand is in force (hands in trump-order coding).
  bool trumpGameInForce() const { return trumpSuit != 0 && !isNullGame() && gameFlags != 0; }
};

}  // namespace skat
