// The "Playing Rules" dialog: language, card faces, Kontra, how a series
// ends, the number of players with the never-sit-out choice, the losing
// rule, and the house rules (tournament list, Ramsch, Bock rounds).
//
// The program opens it from the main menu and from the table menu:
//   PlayingRulesDialog dialog(state /* its Settings */, state.houseRules, state.textTable, layout,
//                             handInProgress, window);
//   dialog.setSettingsFile(settingsPath);   // Continue then writes "scores.skt"
//   dialog.exec();
//   const PlayingRulesOutcome& done = dialog.outcome();
// and then acts on the outcome: done.houseRules — the house rules chosen,
// when they changed, for the program to put in place and keep in
// "house_rules.txt" (the dialog only shows them); done.restartRequested — start a new copy of
// the program with the skip-splash switch (QProcess::startDetached) and end
// this one; done.languageChanged — give the card pictures and replay buttons
// their tooltips in the new language; done.pendingSeating — with a hand in
// progress the player count and never-sit-out choice are not put into the
// settings at once (a seat holding cards must not disappear): the program
// applies them with applySeating before its next deal. The file already
// holds them. The dialog writes only settings fields, never the Kontra
// state of the hand in play: the next deal starts from the option anyway.
#pragma once

#include <array>
#include <optional>

#include "dialogs/option_dialog.h"
#include "rules/house_rules.h"
#include "rules/text_ids.h"
#include "rules/text_table.h"
#include "ui/layout_scale.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;
class QScrollBar;

namespace skat::dialogs {

inline constexpr int kMaxSeriesDeals = 100;
inline constexpr int kMaxSeriesScore = 1000;
inline constexpr int kDealsWhenTooMany = 48;  // a deal count above 100 becomes 48
inline constexpr int kScoreWhenTooLow = 500;  // a score below 100 becomes 500

// The player-count options.
enum class PlayersChoice { Three = 0, Four = 1, FourNeverSitOut = 2 };

struct SeatingChoice {
  int playerCount = 4;
  int neverSitOut = 0;
  bool operator==(const SeatingChoice&) const = default;
};
SeatingChoice seatingFor(PlayersChoice players);
PlayersChoice playersChoiceOf(const Settings& settings);
void applySeating(Settings& settings, const SeatingChoice& seating);

// The dialog's choices as plain values.
struct PlayingRulesChoice {
  int language = 0;
  int cardFaces = 0;
  bool kontra = false;
  bool endAtScore = false;
  int seriesLength = 48;  // deals, or the score that ends the series
  PlayersChoice players = PlayersChoice::Four;
  int losingRule = 1;
  HouseRules houseRules{};
  bool operator==(const PlayingRulesChoice&) const = default;
};

// The choices shown for the stored settings (a deal count above 100 shows 48)
// and house rules.
PlayingRulesChoice playingRulesOf(const Settings& settings, const HouseRules& houseRules = {});
// seriesEnd: 2 x the length, plus 1 when the series ends at a score.
int seriesEndOf(const PlayingRulesChoice& choice);

struct PlayingRulesOutcome {
  bool stored = false;
  bool cardFacesChanged = false;
  bool restartRequested = false;  // faces changed and the player said Yes
  bool languageChanged = false;
  std::optional<SeatingChoice> pendingSeating;  // for the next deal
  std::optional<HouseRules> houseRules;         // chosen, when they changed
};

// Writes the choice into the settings (the human's label too, text 69 in the
// chosen language). With a hand in progress a changed seating is returned
// instead of written.
PlayingRulesOutcome applyPlayingRules(Settings& settings, const PlayingRulesChoice& choice, const TextTable& texts,
                                      bool handInProgress);

class PlayingRulesDialog : public OptionDialog {
  Q_OBJECT
 public:
  PlayingRulesDialog(Settings& settings, const HouseRules& houseRules, const TextTable& texts,
                     const ui::LayoutScale& layout, bool handInProgress, QWidget* parent = nullptr);

  // The widgets as a choice, and a choice shown in the widgets.
  PlayingRulesChoice choice() const;
  void showChoice(const PlayingRulesChoice& choice);
  const PlayingRulesOutcome& outcome() const { return outcome_; }

  // The controls, for the tests.
  QButtonGroup& languageButtons() { return *language_; }
  QButtonGroup& faceButtons() { return *faces_; }
  QCheckBox& kontraBox() { return *kontra_; }
  QButtonGroup& seriesEndButtons() { return *seriesEnd_; }
  QScrollBar& lengthSlider() { return *length_; }
  QLabel& lengthCaption() { return *lengthCaption_; }
  QButtonGroup& playerButtons() { return *players_; }
  QButtonGroup& losingButtons() { return *losing_; }
  QLabel& nextDealNote() { return *nextDealNote_; }
  QCheckBox& tournamentListBox() { return *tournamentList_; }
  QCheckBox& ramschBox() { return *ramsch_; }
  QCheckBox& jungfrauBox() { return *jungfrau_; }
  QCheckBox& durchmarschBox() { return *durchmarsch_; }
  QCheckBox& bockBox() { return *bock_; }
  // The box of one Bock event (kBockKontraRe, kBockSixtyAll, ...).
  QCheckBox& bockEventBox(int event);

 protected:
  bool store() override;
  Settings settingsToWrite() const override;

 private:
  void addLanguagePanel(QGridLayout& grid);
  // Deal or score, and the slider for how many.
  void addSeriesEndPanel(QGridLayout& grid);
  void seriesEndChosen(bool atScore);
  // The caption under the slider, deals or score.
  void showLengthCaption(bool atScore);
  // The house rules' group, a column of its own; its sub-options follow
  // their main option.
  void addHouseRulesPanel(QGridLayout& grid);
  void enableSubOptions();

  const TextTable& texts_;
  bool handInProgress_;
  PlayingRulesOutcome outcome_;
  QButtonGroup* language_ = nullptr;
  QButtonGroup* faces_ = nullptr;
  QCheckBox* kontra_ = nullptr;
  QButtonGroup* seriesEnd_ = nullptr;
  QScrollBar* length_ = nullptr;
  QLabel* lengthValue_ = nullptr;
  QLabel* lengthCaption_ = nullptr;
  QButtonGroup* players_ = nullptr;
  QButtonGroup* losing_ = nullptr;
  QLabel* nextDealNote_ = nullptr;
  const HouseRules houseRules_;  // as given; the options the dialog does not show pass through
  QCheckBox* tournamentList_ = nullptr;
  QCheckBox* ramsch_ = nullptr;
  QCheckBox* jungfrau_ = nullptr;
  QCheckBox* durchmarsch_ = nullptr;
  QCheckBox* bock_ = nullptr;
  std::array<QCheckBox*, kBockEventCount> bockEvents_{};
};

}  // namespace skat::dialogs
