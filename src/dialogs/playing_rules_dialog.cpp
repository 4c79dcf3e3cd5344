/*
 * Translates between the stored settings and the controls of the Playing Rules window.
 * playingRulesOf decodes Settings into a PlayingRulesChoice, showChoice puts it into the controls,
 * choice() reads it back and applyPlayingRules writes it to the settings. The functions outside
 * the class need no widget. store leaves in outcome_ what the caller still has to act on, such as
 * a new seating that must wait for the next deal.
 */
#include "dialogs/playing_rules_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/option_frame.h"
#include "rules/cards.h"
#include "ui/qt_text.h"

namespace skat::dialogs {

namespace {

// QT_TRANSLATE_NOOP only marks the text for the translation tools. showLengthCaption translates it
// with tr, so the context must name this class exactly.
constexpr const char* kScoreCaption =
    QT_TRANSLATE_NOOP("skat::dialogs::PlayingRulesDialog", "score to end the game after");
constexpr const char* kDealsCaption =
    QT_TRANSLATE_NOOP("skat::dialogs::PlayingRulesDialog", "deals to end the game after");
constexpr int kLengthLargeStep = 10;
constexpr int kMinLosingRule = 0;
constexpr int kMaxLosingRule = 1;

}  // namespace

// The second value is neverSitOut, which is set only for the third choice. The return after the
// switch catches a number cast to PlayersChoice that matches no case, and seats four players.
SeatingChoice seatingFor(PlayersChoice players) {
  switch (players) {
    case PlayersChoice::Three: return {3, 0};
    case PlayersChoice::Four: return {4, 0};
    case PlayersChoice::FourNeverSitOut: return {4, kTrueFlag};
  }
  return {4, 0};
}

// Reverses seatingFor. The neverSitOut flag counts only with four players, so three players with
// the flag set still read as Three; any count other than 3 reads as four players.
PlayersChoice playersChoiceOf(const Settings& settings) {
  if (settings.playerCount == 4 && settings.neverSitOut == kTrueFlag) return PlayersChoice::FourNeverSitOut;
  return settings.playerCount == 3 ? PlayersChoice::Three : PlayersChoice::Four;
}

void applySeating(Settings& settings, const SeatingChoice& seating) {
  settings.playerCount = seating.playerCount;
  settings.neverSitOut = seating.neverSitOut;
}

// Brings stored values into the ranges the controls can show, so a damaged setting still selects a
// button.
PlayingRulesChoice playingRulesOf(const Settings& settings, const HouseRules& houseRules) {
  PlayingRulesChoice choice;
  choice.houseRules = houseRules;
  choice.language = settings.language == 1 ? 1 : 0;
  choice.cardFaces = std::clamp(settings.cardFaces, 0, 2);
  // Only the lowest bit counts: 1 and 3 read as on, 0 and 2 as off.
  choice.kontra = (settings.kontraOption & 1) != 0;
  // seriesEnd holds two things: an odd number means a score, an even one a number of deals, and
  // half of it is the length. So 72 is 36 deals and 401 is a score of 200.
  choice.endAtScore = settings.seriesEnd % 2 == 1;
  choice.seriesLength = settings.seriesEnd / 2;
  // Too many deals become the default, not the maximum. This must come before the clamp, which
  // would cut the length to kMaxSeriesDeals and hide the excess.
  if (!choice.endAtScore && choice.seriesLength > kMaxSeriesDeals) choice.seriesLength = kDealsWhenTooMany;
  choice.seriesLength = std::clamp(choice.seriesLength, 0, choice.endAtScore ? kMaxSeriesScore : kMaxSeriesDeals);
  choice.players = playersChoiceOf(settings);
  choice.losingRule = std::clamp(settings.losingRule, kMinLosingRule, kMaxLosingRule);
  return choice;
}

// Reverses the decoding in playingRulesOf: 36 deals give 72, a score of 200 gives 401.
int seriesEndOf(const PlayingRulesChoice& choice) { return 2 * choice.seriesLength + (choice.endAtScore ? 1 : 0); }

// Writes the choice into settings and reports what changed. The house rules are not stored here;
// store passes them on in its outcome.
PlayingRulesOutcome applyPlayingRules(Settings& settings, const PlayingRulesChoice& choice, const TextTable& texts,
                                      bool handInProgress) {
  PlayingRulesOutcome outcome;
  outcome.stored = true;
  settings.seriesEnd = seriesEndOf(choice);
  const SeatingChoice seating = seatingFor(choice.players);
  const SeatingChoice current{settings.playerCount, settings.neverSitOut};
  // During a hand a new seating is only reported and settings keep the old one, because the hand
  // was dealt for those seats. An unchanged seating leaves pendingSeating empty.
  if (handInProgress && !(seating == current)) {
    outcome.pendingSeating = seating;
  } else {
    applySeating(settings, seating);
  }
  // Must be compared before the assignment below, or it would never show a change. The same holds
  // for the language.
  outcome.cardFacesChanged = choice.cardFaces != settings.cardFaces;
  settings.cardFaces = choice.cardFaces;
  settings.losingRule = choice.losingRule;
  settings.kontraOption = choice.kontra ? 1 : 0;
  outcome.languageChanged = choice.language != settings.language;
  settings.language = choice.language;
  // Reads the language just stored, so the human's name follows a change of language at once.
  settings.playerNames[kHumanSeat] = texts.get(settings.language, kTextYou);
  return outcome;
}

// Builds all the panels first and fills them last, since showChoice touches every control.
// houseRules_ keeps the rules the window opened with, and store compares against them.
PlayingRulesDialog::PlayingRulesDialog(Settings& settings, const HouseRules& houseRules, const TextTable& texts,
                                       const ui::LayoutScale& layout, bool handInProgress, QWidget* parent)
    : OptionDialog(settings, true, parent), texts_(texts), handInProgress_(handInProgress), houseRules_(houseRules) {
  setWindowTitle(tr("Playing Rules"));
  styleOptionDialog(*this, layout);
  auto* grid = new QGridLayout(this);
  // A third of the font's pixel size, but at least 4: a font of 18 gives 6, one of 9 gives 4.
  const int gap = std::max(4, font().pixelSize() / 3);
  grid->setSpacing(gap);
  grid->setContentsMargins(gap, gap, gap, gap);

  addLanguagePanel(*grid);

  QVBoxLayout* panel = addOptionPanel(*grid, 1, 0, tr("Select the card faces to use"));
  // The position of a button is the value stored in cardFaces, so the order must not change.
  faces_ = addOptionButtons(*panel, this,
                            {{tr("English / French"), tr("French style cards")},
                             {tr("Modern German"), tr("German post unification cards")},
                             {tr("Traditional German"), tr("Traditional German cards")}});

  panel = addOptionPanel(*grid, 2, 0, tr("You can choose to play with Kontra and Re-Kontra or not."));
  kontra_ = new QCheckBox(tr("Kontra and Re-Kontra"));
  kontra_->setToolTip(tr("Tick this box to use Kontra and Re-Kontra"));
  panel->addWidget(kontra_);

  addSeriesEndPanel(*grid);

  panel = addOptionPanel(*grid, 1, 1,
                         tr("Select the number of Players that you want, and with 4 players you can "
                            "choose that you never have to dealt, ie you never sit out)"));
  // The order must match PlayersChoice, as showChoice and choice() cast between the position and
  // the enum.
  players_ = addOptionButtons(*panel, this,
                              {{tr("3 Players"), tr("3 players")},
                               {tr("4 Players"), tr("4 players")},
                               {tr("4 Players but you never deal"),
                                tr("some people call this cheating, but at least you don't have to sit out")}});
  nextDealNote_ = makeOptionNote(tr("A change to the number of players takes effect at the next deal."));
  nextDealNote_->setVisible(handInProgress_);
  panel->addWidget(nextDealNote_);

  panel = addOptionPanel(*grid, 2, 1,
                         tr("If the bidder loses, they can lose the game points value, or twice the "
                            "game point value"));
  losing_ = addOptionButtons(*panel, this,
                             {{tr("the game point value"), tr("this is the rule prior to 1998")},
                              {tr("twice the game point value"), tr("this is the new rule introduced in 1998")}});

  addHouseRulesPanel(*grid);

  addContinueButton(*grid, 4, 0, 2);
  grid->setColumnMinimumWidth(0, font().pixelSize() * 17);
  grid->setColumnMinimumWidth(1, font().pixelSize() * 21);

  // Goes through playingRulesOf, so the controls start from values already brought into range.
  showChoice(playingRulesOf(settings, houseRules));
  finishOptionDialog(*this);
}

void PlayingRulesDialog::addLanguagePanel(QGridLayout& grid) {
  QVBoxLayout* panel = addOptionPanel(grid, 0, 0, tr("Choose the language to use"));
  language_ = new QButtonGroup(this);
  // Each language is named in its own words.
  auto* english = new QRadioButton(QStringLiteral("English"));
  english->setToolTip(tr("English"));
  auto* deutsch = new QRadioButton(QStringLiteral("Deutsch"));
  deutsch->setToolTip(tr("German"));
  // The ids are the values of settings.language: 0 for English, 1 for German.
  language_->addButton(english, 0);
  language_->addButton(deutsch, 1);
  panel->addWidget(english);
  panel->addWidget(deutsch);
}

void PlayingRulesDialog::addHouseRulesPanel(QGridLayout& grid) {
  QVBoxLayout* panel = addOptionPanel(grid, 3, 0, tr("House rules"), 1, 2);
  // Two columns: the tournament list and Ramsch, and Bock rounds.
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  left->setSpacing(1);
  right->setSpacing(1);
  columns->addLayout(left);
  columns->addLayout(right, 1);
  columns->setSpacing(font().pixelSize());
  panel->addLayout(columns);
  // addBox holds into by reference, so pointing it at the right column further down moves all
  // later boxes there.
  QVBoxLayout* into = left;
  const auto addBox = [this, &into](const QString& caption, const QString& tip, bool subOption) {
    auto* box = new QCheckBox(caption);
    box->setToolTip(tip);
    if (subOption) {
      auto* row = new QHBoxLayout;
      row->addSpacing(font().pixelSize() * 3 / 2);
      row->addWidget(box, 1);
      into->addLayout(row);
    } else {
      into->addWidget(box);
    }
    return box;
  };
  tournamentList_ = addBox(tr("Score by the &tournament list"),
                           tr("Tick this box to score each game as the tournament list does"), false);
  ramsch_ = addBox(tr("&Ramsch when every seat passes"),
                   tr("Tick this box to play a Ramsch instead of throwing the cards in"), false);
  jungfrau_ = addBox(tr("&Jungfrau"), tr("A player who takes no trick in a Ramsch doubles the loser's score"), true);
  durchmarsch_ = addBox(tr("&Durchmarsch"), tr("A player who takes every trick in a Ramsch wins it"), true);
  // The left column has fewer boxes; the stretch keeps them at the top.
  left->addStretch(1);
  into = right;
  bock_ = addBox(tr("&Bock rounds"), tr("Tick this box to count a round double after one of the events below"), false);
  // Entry i stands for bit 1 << i of bockEvents, here as in showChoice and choice(). Changing the
  // order would give stored bits another meaning.
  const std::array<std::pair<QString, QString>, kBockEventCount> events{{
      {tr("A game lost with &Kontra or won after Re"),
       tr("A Bock round follows a game lost after Kontra or won after Re")},
      {tr("A game that ends &60 to 60"), tr("A Bock round follows a game that ends 60 to 60")},
      {tr("A game worth &100 or more"), tr("A Bock round follows a game worth 100 or more")},
      {tr("&Schneider or Schwarz"), tr("A Bock round follows a game won or lost Schneider or Schwarz")},
  }};
  for (std::size_t i = 0; i < events.size(); ++i) bockEvents_[i] = addBox(events[i].first, events[i].second, true);
  // toggled also fires when setChecked changes a box in code, not just on a click.
  connect(tournamentList_, &QCheckBox::toggled, this, [this] { enableSubOptions(); });
  connect(ramsch_, &QCheckBox::toggled, this, [this] { enableSubOptions(); });
  connect(bock_, &QCheckBox::toggled, this, [this] { enableSubOptions(); });
}

void PlayingRulesDialog::enableSubOptions() {
  // The tournament list is scored by the international rules alone: Ramsch
  // and Bock rounds rest while it is ticked (their choices are kept).
  const bool clubRules = !tournamentList_->isChecked();
  ramsch_->setEnabled(clubRules);
  bock_->setEnabled(clubRules);
  // A sub-option needs its main box ticked too. Unticking Ramsch greys out Jungfrau and
  // Durchmarsch but leaves their ticks, and choice() still reads them.
  jungfrau_->setEnabled(clubRules && ramsch_->isChecked());
  durchmarsch_->setEnabled(clubRules && ramsch_->isChecked());
  for (QCheckBox* box : bockEvents_) box->setEnabled(clubRules && bock_->isChecked());
}

// Expects one event bit: 4 is 1 << 2 and finds the third box. A value that is not exactly one of
// the bits gets the first box.
QCheckBox& PlayingRulesDialog::bockEventBox(int event) {
  for (std::size_t i = 0; i < bockEvents_.size(); ++i)
    if (event == 1 << i) return *bockEvents_[i];
  return *bockEvents_[0];
}

void PlayingRulesDialog::addSeriesEndPanel(QGridLayout& grid) {
  QVBoxLayout* panel =
      addOptionPanel(grid, 0, 1, tr("Do you want to finish at a particular score, or after a number of deals?"));
  seriesEnd_ = addOptionButtons(
      *panel, this,
      {{tr("Deal"), tr("Finish after a number of DEALS")}, {tr("Score"), tr("Finish after a certain SCORE")}});
  auto* lengthRow = new QHBoxLayout;
  length_ = new QScrollBar(Qt::Horizontal);
  length_->setPageStep(kLengthLargeStep);
  length_->setMinimumWidth(font().pixelSize() * 8);
  lengthValue_ = new QLabel;
  lengthValue_->setToolTip(tr("Choose the number of DEALS or the SCORE to finish the game at"));
  lengthValue_->setMinimumWidth(font().pixelSize() * 3);
  lengthValue_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lengthRow->addWidget(length_, 1);
  lengthRow->addWidget(lengthValue_);
  panel->addLayout(lengthRow);
  lengthCaption_ = new QLabel;
  lengthCaption_->setBuddy(length_);
  panel->addWidget(lengthCaption_);
  connect(length_, &QScrollBar::valueChanged, this, [this](int value) { lengthValue_->setNum(value); });
  // idClicked fires only when the user clicks, so showChoice has to set the caption and range
  // itself.
  connect(seriesEnd_, &QButtonGroup::idClicked, this, [this](int id) { seriesEndChosen(id == 1); });
}

// Fills every control from the choice.
void PlayingRulesDialog::showChoice(const PlayingRulesChoice& choice) {
  checkIndex(*language_, choice.language);
  checkIndex(*faces_, choice.cardFaces);
  kontra_->setChecked(choice.kontra);
  checkIndex(*seriesEnd_, choice.endAtScore ? 1 : 0);
  showLengthCaption(choice.endAtScore);
  // The range comes before the value, because a scroll bar cuts a value to its current range.
  length_->setRange(0, choice.endAtScore ? kMaxSeriesScore : kMaxSeriesDeals);
  length_->setValue(choice.seriesLength);
  // valueChanged is not sent when the value stays the same, for instance 0 on a new scroll bar, so
  // the label is set here as well.
  lengthValue_->setNum(length_->value());
  checkIndex(*players_, static_cast<int>(choice.players));
  checkIndex(*losing_, choice.losingRule);
  const HouseRules& house = choice.houseRules;
  tournamentList_->setChecked(house.tournamentList);
  ramsch_->setChecked(house.ramsch);
  jungfrau_->setChecked(house.ramschJungfrau);
  durchmarsch_->setChecked(house.ramschDurchmarsch);
  bock_->setChecked(house.bock);
  for (std::size_t i = 0; i < bockEvents_.size(); ++i) bockEvents_[i]->setChecked((house.bockEvents & (1 << i)) != 0);
  // The toggled signals come only from boxes that changed, so the enabled states are set once more
  // at the end.
  enableSubOptions();
}

PlayingRulesChoice PlayingRulesDialog::choice() const {
  PlayingRulesChoice choice;
  choice.language = checkedIndex(*language_);
  choice.cardFaces = checkedIndex(*faces_);
  choice.kontra = kontra_->isChecked();
  choice.endAtScore = checkedIndex(*seriesEnd_) == 1;
  choice.seriesLength = length_->value();
  choice.players = static_cast<PlayersChoice>(checkedIndex(*players_));
  choice.losingRule = checkedIndex(*losing_);
  HouseRules& house = choice.houseRules;
  // Starts from the rules the window opened with, so a field without a control here keeps its
  // value.
  house = houseRules_;
  house.tournamentList = tournamentList_->isChecked();
  house.ramsch = ramsch_->isChecked();
  house.ramschJungfrau = jungfrau_->isChecked();
  house.ramschDurchmarsch = durchmarsch_->isChecked();
  house.bock = bock_->isChecked();
  // Cleared first, so the ticked boxes alone decide: the first and third box give 1 | 4 = 5.
  house.bockEvents = 0;
  for (std::size_t i = 0; i < bockEvents_.size(); ++i)
    if (bockEvents_[i]->isChecked()) house.bockEvents |= 1 << i;
  return choice;
}

// Adapts the length when the user switches between deals and score, as a sensible number for one
// is rarely sensible for the other.
void PlayingRulesDialog::seriesEndChosen(bool atScore) {
  if (atScore) {
    showLengthCaption(true);
    // Raised before the value is set, or the new score would be cut to the maximum for deals.
    length_->setMaximum(kMaxSeriesScore);
    if (length_->value() < 100) length_->setValue(kScoreWhenTooLow);
  } else {
    showLengthCaption(false);
    // Here the value goes first: lowering the maximum would cut it to kMaxSeriesDeals, and the
    // default would never be used.
    if (length_->value() > kMaxSeriesDeals) length_->setValue(kDealsWhenTooMany);
    length_->setMaximum(kMaxSeriesDeals);
  }
  lengthValue_->setNum(length_->value());
}

void PlayingRulesDialog::showLengthCaption(bool atScore) {
  lengthCaption_->setText(tr(atScore ? kScoreCaption : kDealsCaption));
  // The scroll bar is read out by what it sets.
  length_->setAccessibleName(lengthCaption_->text());
}

// Asks about the card faces, then applies the choice. Answering No still stores the new faces; it
// only leaves restartRequested false. Every path returns true.
bool PlayingRulesDialog::store() {
  const PlayingRulesChoice chosen = choice();
  // Must be read before applyPlayingRules overwrites the old card faces.
  const bool facesChange = chosen.cardFaces != settings_.cardFaces;
  bool restart = false;
  if (facesChange) {
    const std::string title = ui::utf8(tr("say NO if you do not want to lose the progress in this game"));
    // settings_ still holds the old language at this point, so the question comes in the language
    // used so far.
    restart = boxes().ask(this, {NoticeIcon::Question, title, texts_.get(settings_.language, kTextRestartForFaces)},
                          AskButtons::YesNo);
  }
  // Replaces the whole outcome, so the restart answer and the house rules have to be added after
  // it.
  outcome_ = applyPlayingRules(settings_, chosen, texts_, handInProgress_);
  outcome_.restartRequested = restart;
  // Set only when the rules differ from those the window opened with; otherwise the outcome
  // carries none.
  if (!(chosen.houseRules == houseRules_)) outcome_.houseRules = chosen.houseRules;
  return true;
}

// During a hand settings_ keeps the seating in play, while the returned copy carries the pending
// one. Written out, it holds the player's new choice without disturbing the hand.
Settings PlayingRulesDialog::settingsToWrite() const {
  Settings written = settings_;
  if (outcome_.pendingSeating) applySeating(written, *outcome_.pendingSeating);
  return written;
}

}  // namespace skat::dialogs
