/*
 * Turns the driver's calls and the table's menu commands into windows: the bidding panel, the
 * modal dialogs, the end-of-hand window, the main menu and the score table. Construction only
 * connects signals and review hooks; the panels on the table are made at the first showTable, once
 * the layout is applied, so much of the code tests their pointers first. The state is only read
 * here, and changes to the game go through the actions. Ending is a request to the event loop,
 * which throws on a later yield. In autoplay many windows are skipped and message boxes answer
 * themselves.
 */
#include "app/qt_windows.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QWindow>
#include <cstdio>

#include "app/computer_strengths.h"
#include "dialogs/about_box.h"
#include "dialogs/bidding_panel.h"
#include "dialogs/bidding_rules_dialog.h"
#include "dialogs/declaration_dialog.h"
#include "dialogs/end_of_hand_window.h"
#include "dialogs/hands_played_window.h"
#include "dialogs/help_window.h"
#include "dialogs/main_menu.h"
#include "dialogs/playing_rules_dialog.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/save_load_dialog.h"
#include "dialogs/score_table_window.h"
#include "dialogs/scroll_message.h"
#include "dialogs/splash_screen.h"
#include "dialogs/system_info.h"
#include "dialogs/talk_bubble.h"
#include "driver/hand_saving.h"
#include "rules/text_ids.h"
#include "sound/sound_cues.h"
#include "sound/sound_player.h"
#include "storage/data_folder.h"
#include "storage/error_log.h"
#include "storage/hand_record.h"
#include "storage/series_file.h"
#include "storage/settings_file.h"
#include "storage/strength_file.h"
#include "table/bid_review.h"
#include "table/replay_panel.h"
#include "table/score_card_panel.h"
#include "table/table_geometry.h"
#include "ui/program_language.h"
#include "ui/qt_text.h"

namespace skat::app {

namespace {

using ui::qt;

inline constexpr const char* kProgramTitle = "Skat from Brindle";

QMessageBox::Icon qtIcon(NoticeIcon icon) {
  switch (icon) {
    case NoticeIcon::Error: return QMessageBox::Critical;
    case NoticeIcon::Warning: return QMessageBox::Warning;
    case NoticeIcon::Question: return QMessageBox::Question;
    case NoticeIcon::Information: return QMessageBox::Information;
    case NoticeIcon::None: return QMessageBox::NoIcon;
  }
  // Reached only by a value outside the enumerators. The switch has no default, so that a compiler
  // can warn when a new icon is left out.
  return QMessageBox::Information;
}

}  // namespace

// A text is translated only when it equals a listed one exactly, dots and repeated spaces
// included. QT_TRANSLATE_NOOP just marks the strings for Qt's translation tools; the lookup itself
// happens at each call, in the language then in use. Other text passes through unchanged.
QString driverText(const std::string& text) {
  static constexpr const char* kDriverTexts[] = {
      QT_TRANSLATE_NOOP("Driver", "them's the breaks"),
      QT_TRANSLATE_NOOP("Driver", "some might call this cheating...."),
      QT_TRANSLATE_NOOP("Driver", "Total Game Scores"),
      QT_TRANSLATE_NOOP("Driver", "There was a problem saving this game"),
      QT_TRANSLATE_NOOP("Driver", "There was a problem loading the saved game.   I will start a new game."),
      QT_TRANSLATE_NOOP("Driver", "Nobody's Perfect"),
      QT_TRANSLATE_NOOP("Driver", "Dear, Oh, Dear."),
  };
  for (const char* known : kDriverTexts)
    if (text == known) return QCoreApplication::translate("Driver", known);
  return qt(text);
}

QtWindows::QtWindows(const GameState& state, HumanActions& actions, table::TableWindow& table, QtEventLoop& loop,
                     ProgramSetup setup, SoundPlayer* sound)
    : state_(state), actions_(actions), table_(table), loop_(loop), setup_(std::move(setup)), sound_(sound) {
  connect(&table_, &table::TableWindow::commandChosen, this, &QtWindows::runTableCommand);
  connect(&table_, &table::TableWindow::handOrderChanged, this, &QtWindows::saveSettings);
  connect(&table_, &table::TableWindow::closeRequested, this, [this] { loop_.requestEnd(); });
  connect(&table_, &table::TableWindow::requestMade, this, &QtWindows::requestMade);
  connect(&table_, &table::TableWindow::kontraSaid, this, &QtWindows::humanSaidKontra);
  // Takes a key only while the panel is open; false means that the panel did not use it. The
  // pointer is read at each key press, so the handler can be installed before the panel exists.
  table_.setBiddingKeyHandler([this](int key) { return panel_ && panel_->isOpen() && panel_->handleKey(key); });
  // The hooks read the members when they are called, not now: the panels are still to be made, and
  // review_ is set only after the hooks are complete.
  table::TableReview::Hooks hooks;
  hooks.programEnding = [this] { return loop_.ending(); };
  hooks.scrollMessage = [this](const std::string& text) { showScrollMessage(text); };
  hooks.messageBox = [this](const std::string& title, const std::string& text) {
    messageBox(NoticeIcon::None, title, text, Buttons::Ok);
  };
  hooks.biddingPanelOpen = [this] { return panel_ && panel_->isOpen(); };
  hooks.closeBiddingPanel = [this] { closeBiddingPanel(); };
  hooks.reopenBiddingPanel = [this] { showBiddingPanel(lastPanel_); };
  hooks.showReplayPanel = [this](int trick) {
    if (!replayPanel_) return;
    // The control's speed is copied to the panel only as it appears. For the tricks that follow
    // the panel is already visible, and it is just raised and given the new trick.
    if (!replayPanel_->isVisible()) {
      replayPanel_->setSpeed(review_->control().speedValue());
      replayPanel_->show();
    }
    // Above the cards the trick shows, which may reach over it with large
    // cards, so that its speed stays in reach.
    replayPanel_->raise();
    replayPanel_->setTrick(trick);
  };
  hooks.hideReplayPanel = [this] {
    if (replayPanel_) replayPanel_->hide();
  };
  review_ = std::make_unique<table::TableReview>(state_, actions_, table_, std::move(hooks));
}

QtWindows::~QtWindows() = default;

// --- BiddingWindows ---

void QtWindows::makeTableWindows() {
  // Runs once, from the first showTable, because the windows are built from the layout applied
  // just before. review_ must exist by then, as the replay panel's buttons work its control.
  const ui::LayoutScale& layout = table_.layout();
  panel_ = new dialogs::BiddingPanel(state_, actions_, layout, setup_.programFolder, table_.surface());
  connect(panel_, &dialogs::BiddingPanel::reviewMenuRequested, this, [this](QPoint at) { table_.popUpReviewMenu(at); });
  connect(panel_, &dialogs::BiddingPanel::closed, this, [this] {
    if (scoreTable_) scoreTable_->setBiddingPanelOpen(false);
  });
  bubble_ = new dialogs::TalkBubble(layout, table_.surface());
  connect(bubble_, &dialogs::TalkBubble::reviewMenuRequested, this, [this](QPoint at) { table_.popUpReviewMenu(at); });
  scoreTable_ = new dialogs::ScoreTableWindow(state_, actions_, layout, setup_.programFolder, &table_);
  // The signal's number is not used here; the choice only has to take the bidding panel away.
  connect(scoreTable_, &dialogs::ScoreTableWindow::acceptUpToChosen, this, [this](int) { closeBiddingPanel(); });
  connect(scoreTable_, &dialogs::ScoreTableWindow::closedByUser, this, [this] { table_.setScoreTableChecked(false); });
  connect(scoreTable_, &dialogs::ScoreTableWindow::keyPressedInTable, this, [this] { table_.activateWindow(); });
  replayPanel_ = new table::ReplayPanel(layout, table_.pictures(), state_.textTable, state_.language, table_.surface());
  replayPanel_->hide();
  applyReplayToolTips();
  // The lambdas below keep referring to this object, so review_ must not be replaced while the
  // replay panel can still send signals.
  table::ReplayControl& control = review_->control();
  connect(replayPanel_, &table::ReplayPanel::backClicked, this, [&control] { control.back(); });
  connect(replayPanel_, &table::ReplayPanel::stopClicked, this, [&control] { control.stop(); });
  connect(replayPanel_, &table::ReplayPanel::forwardClicked, this, [&control] { control.forward(); });
  connect(replayPanel_, &table::ReplayPanel::closeClicked, this, [&control] { control.end(); });
  connect(replayPanel_, &table::ReplayPanel::speedChanged, this, [&control](int value) { control.setSpeed(value); });
  scoreCard_ = new table::ScoreCardPanel(layout, setup_.programFolder, table_.surface());
  scoreCard_->hide();
  // A table laid out anew for the window's size takes its panels along.
  connect(&table_, &table::TableWindow::layoutChanged, this, [this] {
    // No null tests are needed, since the connection is made after all four panels have been
    // built. The bidding panel and the bubble also get their place worked out anew, because it
    // depends on the layout.
    replayPanel_->applyLayout(table_.layout(), table_.pictures());
    scoreCard_->applyLayout(table_.layout());
    panel_->applyLayout(table_.layout(), biddingPanelAnchor());
    bubble_->applyLayout(table_.layout(), table_.seatLabelRect(bubble_->seat()));
  });
}

// Called when the panel is made and again after the preferences or a language change. An earlier
// call, from the first main menu, does nothing, and makeTableWindows then applies the values of
// that moment.
void QtWindows::applyReplayToolTips() {
  if (replayPanel_)
    replayPanel_->applyToolTips(state_.textTable, state_.language, (state_.ruleBits & kRuleToolTips) != 0);
}

void QtWindows::showBiddingPanel(const PanelSetup& setup) {
  // Kept so that a review which closes the panel can open it again with the same contents.
  lastPanel_ = setup;
  if (setup_.autoplay || !panel_) return;
  dialogs::BiddingPanelSetup panelSetup;
  panelSetup.humanIsSayer = setup.humanIsSayer;
  panelSetup.bidScroll = setup.bidScroll;
  panelSetup.acceptRowVisible = setup.acceptRowVisible;
  panelSetup.acceptButtonCaption = setup.acceptButtonCaption;
  panel_->open(panelSetup, biddingPanelAnchor());
  if (scoreTable_) {
    scoreTable_->setBiddingPanelOpen(true);
    // With "Show the score table" checked the score table comes with the panel.
    const QAction* item = table_.commandAction(table::TableCommand::ToggleScoreTable);
    if (item != nullptr && item->isChecked() && !scoreTable_->isVisible()) {
      scoreTable_->refresh();
      scoreTable_->show();
    }
  }
}

// The y of the human's place in the trick, by which the panel is positioned. It is worked out at
// each call, as the layout can change with the window.
int QtWindows::biddingPanelAnchor() const { return table::trickPlace(table_.layout(), kHumanSeat).y(); }

void QtWindows::closeBiddingPanel() {
  if (panel_) panel_->close();
  if (scoreTable_) scoreTable_->setBiddingPanelOpen(false);
}

void QtWindows::requestMade() {
  // A request leaves the bidding and the declaration; the driver shows the
  // declaration again once the request is served.
  if (declaration_) declaration_->closeForRequest();
}

void QtWindows::placeBidMarker(int seat, bool listener) { table_.setBiddingMarkers(seat, listener); }

void QtWindows::showTalkBubble(int seat, const std::string& text) {
  // Autoplay shows bubbles only when there is time to see them: a displayDelay of 0 gives none,
  // one of 500 does. Outside autoplay the delay does not matter for this test.
  if ((setup_.autoplay && state_.displayDelay <= 0) || !bubble_) return;
  bubble_->showBubble(seat, qt(text), table_.seatLabelRect(seat), state_.displayDelay);
}

bool QtWindows::talkBubbleOpen() { return bubble_ && bubble_->isOpen(); }

// --- GameDialogs ---

GameDialogs::Answer QtWindows::messageBox(NoticeIcon icon, const std::string& title, const std::string& text,
                                          Buttons buttons) {
  // Nobody is there to answer in autoplay, so the call returns at once: Yes for a Yes/No box, Ok
  // for the other button sets, OkCancel included. Only errors leave a trace, on stderr.
  if (setup_.autoplay) {
    if (icon == NoticeIcon::Error) std::fprintf(stderr, "skat: %s\n", text.c_str());
    return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
  }
  QMessageBox box(qtIcon(icon), driverText(title), driverText(text), QMessageBox::NoButton, &table_);
  switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
  }
  // Closing the box with Escape counts as its escape button, which Qt takes to be No beside Yes,
  // Cancel beside Ok, and a single Ok otherwise. So a dismissed question is not taken as a Yes.
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return Answer::Ok;
  }
}

void QtWindows::showDeclarationDialog() {
  dialogs::DeclarationDialog dialog(state_, actions_, table_.layout(), setup_.programFolder, &table_);
  connect(&dialog, &dialogs::DeclarationDialog::reviewMenuRequested, this,
          [this](QPoint at) { table_.popUpReviewMenu(at); });
  // Points to a dialog on the stack, so it is valid only while exec runs and is cleared right
  // after. In between, a request made at the table can close the dialog through it.
  declaration_ = &dialog;
  dialog.exec();
  declaration_ = nullptr;
}

void QtWindows::showEndOfHandWindow(int styleCode, int openingCode) {
  if (setup_.autoplay) return;
  // The table and the review both hear that the window is open before it runs. The marks are taken
  // back only after the inner block has destroyed the window, and pending seating is applied last.
  table_.setEndOfHandOpen(true);
  review_->setEndOfHandOpen(true);
  {
    dialogs::EndOfHandWindow window(actions_, table_.layout(), setup_.programFolder, {styleCode, openingCode}, &table_);
    window.setOpenReviewMenu([this] {
      table_.setMessageLabel(kHumanSeat, state_.text(kTextChooseAReview));
      table_.execReviewMenu(table_.reviewMenuPlace());
      table_.setMessageLabel(kHumanSeat, "");
    });
    // Shown again after a review: the review's message goes, and a score
    // table opened from the review belongs to the window while it is open,
    // so that it stays in sight over it and can be used.
    if (table_.messageLabelStartsWith(kHumanSeat, "Review")) table_.setMessageLabel(kHumanSeat, "");
    if (scoreTable_ && scoreTable_->isVisible()) {
      // Once the window has the focus, so that the window system stacks the
      // score table over it.
      connect(qApp, &QGuiApplication::focusWindowChanged, &window, [this, &window](QWindow* focus) {
        // Focus going to another window, or to none when the program loses it, is passed over. On
        // a repeated focus the score table already belongs to the window, so it is only raised.
        // With the window as context, the connection ends when the window is destroyed.
        if (focus == nullptr || focus != window.windowHandle() || !scoreTable_ || !scoreTable_->isVisible()) return;
        moveScoreTable(&window);
        scoreTable_->raise();
      });
      connect(
          &window, &QDialog::finished, this, [this] { moveScoreTable(&table_); }, Qt::SingleShotConnection);
    }
    window.run();
    // When the finished signal has already moved the score table, the owner matches and this call
    // returns at its first test.
    moveScoreTable(&table_);  // never left to go with the window
  }
  review_->setEndOfHandOpen(false);
  table_.setEndOfHandOpen(false);
  // Seating chosen during the hand takes effect with the next deal.
  applyPendingSeating();
}

std::string QtWindows::chooseSavedHand() {
  if (setup_.autoplay) return "";
  dialogs::SaveLoadDialog dialog(dialogs::SaveLoadMode::Load, setup_.dataFolder + kSavedGamesFolder,
                                 setup_.programFolder, state_.textTable, state_.language, table_.layout(), &table_);
  // The result of run only tells a choice from none; the caller gets the path from chosenPath. An
  // empty string means that no hand was chosen.
  if (dialog.run().empty()) return "";
  return dialog.chosenPath();
}

// Returns false only after Quit, when the end has already been requested; the callers must then
// not go on to show the table. With midGame set, a kept series is neither offered nor touched.
bool QtWindows::runMainMenu(bool midGame) {
  // Worked out from the loop's size instead of taken from the table, because the first menu runs
  // before showTable has applied a layout to it.
  const ui::LayoutScale layout = ui::layoutForScreen(loop_.layoutSize().width, loop_.layoutSize().height);
  dialogs::MainMenu menu(state_, state_.textTable, layout, setup_.programFolder);
  if (sound_) menu.setSound({[this](int a, int b) { sound_->playSound(a, b); }, [this] { sound_->wait(); }});
  menu.setContinueGame(midGame);
  menu.setKeptSeries(!midGame && keptSeries_.has_value());
  // The greeting comes at most once per run, and not at all when the splash is switched off.
  menu.setGreeting(!menuShownBefore_ && setup_.showSplash);
  menuShownBefore_ = true;
  // The handler opens the option dialogs while the menu is still running, so they must also work
  // before the table has been laid out.
  menu.setOptionHandler([this](dialogs::MenuChoice choice) { openOption(static_cast<int>(choice)); });
  const dialogs::MenuChoice choice = menu.run();
  // Both branches drop the series from memory, so it is not offered a second time, but only Start
  // removes the file. After Quit the series and its file stay as they were.
  if (!midGame && keptSeries_ && choice == dialogs::MenuChoice::ContinueSeries) {
    // Loaded like a replayed hand, without a dialog.
    actions_.requestReplay({keptSeries_->begin(), keptSeries_->end()});
    keptSeries_.reset();
  } else if (!midGame && keptSeries_ && choice == dialogs::MenuChoice::Start) {
    removeKeptSeries(keptSeriesPath_);  // a new series begins
    keptSeries_.reset();
  }
  if (choice == dialogs::MenuChoice::Quit) {
    dialogs::closeAllHelp();
    loop_.requestEnd();
    return false;
  }
  return true;
}

// Takes the menu's choice as a number. A choice that is not one of the four options opens nothing.
void QtWindows::openOption(int which) {
  switch (static_cast<dialogs::MenuChoice>(which)) {
    case dialogs::MenuChoice::BiddingRules: openBiddingRules(); break;
    case dialogs::MenuChoice::PlayingRules: openPlayingRules(); break;
    case dialogs::MenuChoice::Preferences: openPreferences(); break;
    case dialogs::MenuChoice::Help: dialogs::openHelp(setup_.programFolder, state_.language); break;
    default: break;
  }
}

// Both conditions must hold: a dealCount of 0 gives false in any mode, and a dealCount of 1 gives
// false while the table is in start-up mode. The playing rules dialog is told the result.
bool QtWindows::handInProgress() const { return state_.dealCount > 0 && state_.tableMode != kModeStartUp; }

void QtWindows::openPreferences() {
  dialogs::PreferencesDialog dialog(actions_.settings(), state_.textTable, table_.layout(), setup_.programFolder,
                                    &table_);
  dialog.setSettingsFile(setup_.settingsPath);
  if (sound_) dialog.setSound({[this](int a, int b) { sound_->playSound(a, b); }, [this] { sound_->wait(); }});
  if (sound_) sound_->clearSoundBusy();
  dialog.exec();
  // Card size and sound option are acted on only when they changed. Colour, names, tool tips and
  // menu checks are applied after every visit, and the redraw comes last so that it shows them
  // all.
  const dialogs::PreferencesOutcome& outcome = dialog.outcome();
  if (outcome.cardSizeChanged) table_.reloadCardPictures();
  if (outcome.soundOptionChanged && sound_) sound_->close();
  table_.applyTableColour();
  table_.applyNamesAndToolTips();
  applyReplayToolTips();
  table_.updateViewChecks();
  // Before the first showTable there is no laid-out table to redraw; this happens when the dialog
  // is opened from the first main menu.
  if (layoutApplied_) table_.redrawTable(RedrawMode::Full, 1);
}

void QtWindows::openPlayingRules() {
  dialogs::PlayingRulesDialog dialog(actions_.settings(), state_.textTable, table_.layout(), handInProgress(), &table_);
  dialog.setSettingsFile(setup_.settingsPath);
  dialog.exec();
  const dialogs::PlayingRulesOutcome& outcome = dialog.outcome();
  // Kept aside until the end-of-hand window has closed. A choice made on a later visit replaces
  // the earlier one.
  if (outcome.pendingSeating) {
    pendingSeatingSet_ = true;
    pendingPlayerCount_ = outcome.pendingSeating->playerCount;
    pendingNeverSitOut_ = outcome.pendingSeating->neverSitOut;
  }
  if (outcome.restartRequested) {
    // The new card faces are read by a new copy of the program, started
    // once this one has kept its series.
    restartAfterEnd_ = true;
    dialogs::closeAllHelp();
    loop_.requestEnd();
    // A restart goes before the other outcomes: pictures, language and redraw are left alone, as
    // this copy of the program is about to end.
    return;
  }
  if (outcome.cardFacesChanged) table_.reloadCardPictures();
  if (outcome.languageChanged) {
    // The language is switched first, so that texts looked up by the two calls after it come out
    // in the new one.
    ui::useLanguage(state_.language);
    table_.applyNamesAndToolTips();
    applyReplayToolTips();
  }
  if (layoutApplied_) table_.redrawTable(RedrawMode::Full, 1);
}

void QtWindows::openBiddingRules() {
  // The dialog is given a local copy, which goes back through choose after exec, however the
  // dialog was closed. Without strengths_ it starts from default values, and these are dropped
  // afterwards.
  SeatStrengths strengths = strengths_ ? strengths_->chosen() : SeatStrengths{};
  dialogs::BiddingRulesDialog dialog(actions_.settings(), strengths, table_.layout(), &table_);
  dialog.setSettingsFile(setup_.settingsPath);
  if (strengths_ && !setup_.dataFolder.empty()) dialog.setStrengthFile(setup_.dataFolder + kStrengthFile);
  dialog.exec();
  if (strengths_) strengths_->choose(strengths);
}

void QtWindows::applyPendingSeating() {
  if (!pendingSeatingSet_) return;
  // Cleared first, so that a choice counts once: the next end of hand changes no seating and
  // writes no file unless the playing rules were used again.
  pendingSeatingSet_ = false;
  dialogs::applySeating(actions_.settings(), {pendingPlayerCount_, pendingNeverSitOut_});
  // The end of the hand wrote the settings with the seating it was played
  // with; the file gets the new one back, so that it is kept when the
  // program ends before the next hand is over.
  saveSettings();
}

void QtWindows::saveHand() {
  dialogs::SaveLoadDialog dialog(dialogs::SaveLoadMode::Save, setup_.dataFolder + kSavedGamesFolder,
                                 setup_.programFolder, state_.textTable, state_.language, table_.layout(), &table_);
  const std::string name = dialog.run();
  if (name.empty()) return;
  // dataFolder ends in "/", but the folder constant has no slash of its own, so one is added: "d/"
  // and "f" give "d/f/". A notice comes back only when there is something to tell the person.
  if (const auto notice = saveHandToNamedFile(state_, setup_.dataFolder + kSavedGamesFolder + "/", name))
    messageBox(notice->icon, notice->title, notice->text, Buttons::Ok);
}

void QtWindows::showMainMenuModal() {
  if (setup_.autoplay) return;
  table_.hide();
  // After Quit the table stays hidden, and the driver's next yield ends the program.
  if (!runMainMenu(true)) return;
  showTable();
}

void QtWindows::moveScoreTable(QWidget* owner) {
  if (!scoreTable_ || scoreTable_->parentWidget() == owner) return;
  // setParent hides a widget, so its visibility and place are read beforehand and restored
  // afterwards. The window flags are passed along because setParent without them would turn the
  // window into a plain child inside its owner.
  const bool shown = scoreTable_->isVisible();
  const QRect place = scoreTable_->geometry();
  scoreTable_->setParent(owner, scoreTable_->windowFlags());
  scoreTable_->setGeometry(place);
  if (!shown) return;
  scoreTable_->show();
  // Set again after show, since a window system may choose a place of its own for a window that
  // newly appears.
  scoreTable_->move(place.topLeft());
}

// The result tells whether the score table was in sight. A caller needs it to decide on
// reopenScoreTable, which shows the window without asking whether it was open before.
bool QtWindows::closeScoreTable() {
  if (!scoreTable_ || !scoreTable_->isVisible()) return false;
  scoreTable_->hide();
  return true;
}

void QtWindows::reopenScoreTable() {
  if (scoreTable_) scoreTable_->show();
}

void QtWindows::toggleScoreTable() {
  if (!scoreTable_) return;
  if (scoreTable_->isVisible()) {
    scoreTable_->closeByUser();
    table_.setScoreTableChecked(false);
  } else {
    scoreTable_->refresh();
    scoreTable_->show();
    table_.setScoreTableChecked(true);
  }
}

void QtWindows::reviewBids() {
  const bool panelWasOpen = panel_ && panel_->isOpen();
  if (panelWasOpen) panel_->close();
  if (scoreTable_) scoreTable_->suspend();
  table_.showBidPanels(table::bidReviewTexts(state_));
  // The box holds the bids in view: the panels are hidden only once it has been answered. The
  // bidding panel and the score table are put out of the way before it and brought back after it.
  messageBox(NoticeIcon::None, state_.text(kTextBidsMade), state_.text(kTextClickOk), Buttons::Ok);
  table_.hideBidPanels();
  if (scoreTable_) scoreTable_->resume();
  // lastPanel_ still has the contents the panel was closed with. If the end was requested while
  // the box was open, the panel stays closed.
  if (panelWasOpen && !loop_.ending()) showBiddingPanel(lastPanel_);
}

void QtWindows::cardSummary() {
  if (state_.tableMode == kModeSkatExchange || state_.tableMode == kModeDealing) {
    showScrollMessage(state_.text(kTextNothingPlayedYet));
    return;
  }
  dialogs::HandsPlayedWindow window(state_, table_.layout(), table_.pictures().handsSymbols, &table_);
  window.exec();
}

void QtWindows::scoreCard() {
  if (!scoreCard_) return;
  if (scoreTable_) scoreTable_->suspend();
  table::reviewScoreCard(*scoreCard_, state_);
  if (scoreTable_) scoreTable_->resume();
}

// --- Announcer ---

void QtWindows::showScrollMessage(const std::string& message) {
  if (setup_.autoplay) return;
  const QLabel* human = table_.messageLabelWidget(kHumanSeat);
  dialogs::ScrollMessage scroll(message, table_.layout(), setup_.programFolder, table_.surface(),
                                human ? human->y() : -1);
  // The scroll covers the table: an open Kontra offer moves onto it.
  if (table_.kontraOfferOpen()) scroll.addChoice(table_.kontraButton()->text());
  // Announced before exec, which does not return until the scroll has closed.
  table_.announce(qt(message));
  scroll.exec();
  // Kontra is said only after the scroll has closed, so that the scroll of humanSaidKontra, called
  // for by the table's kontraSaid signal, does not open inside this one.
  if (scroll.choiceTaken()) table_.sayKontra();
}

void QtWindows::humanSaidKontra(int kontraState) {
  // The value 7 alone is announced as Re; any other state gives the Kontra text.
  showScrollMessage(ui::utf8(kontraState == 7 ? tr("You say Re!") : tr("You say Kontra!")));
}

void QtWindows::playSound(int from, int to) {
  if (sound_ && !setup_.autoplay) sound_->playSound(from, to);
}

void QtWindows::showErrorMessage(const std::string& title, const std::string& text) {
  messageBox(NoticeIcon::Error, title, text, Buttons::Ok);
}

// --- GameFlow ---

void QtWindows::humanTurn(HumanTurn turn) { table_.setHumanTurn(turn); }

// Three ways lead to showTable. A normal start goes through the splash, the notices and the main
// menu; a resume makes its load request and shows the notices, without splash or menu; autoplay
// goes there directly.
void QtWindows::startUpWindows(bool resume) {
  ui::useLanguage(state_.language);
  if (!setup_.autoplay && resume) {
    // The restart after the screen was turned: the main menu starts the game
    // by itself and asks for the temporary hand, which the driver loads
    // without a dialog.
    actions_.requestLoad();
    actions_.setTableMode(kModeMainMenuSeen);
  }
  if (!setup_.autoplay && !resume) {
    if (setup_.showSplash) {
      dialogs::SplashScreen splash(setup_.programFolder);
      splash.exec();
    }
    showStartUpNotices();
    // Quit has already set the ending flag, so yield throws at its first test and showTable is not
    // reached.
    if (!runMainMenu(false)) loop_.yield();  // ends the program on the driver's side
  } else if (!setup_.autoplay) {
    showStartUpNotices();
  }
  showTable();
}

void QtWindows::showStartUpNotices() {
  // The list is emptied before the first box opens, so each notice is shown once. The boxes have
  // no parent, as the table is not on the screen yet.
  for (const QString& notice : std::exchange(startUpNotices_, {})) QMessageBox::warning(nullptr, kProgramTitle, notice);
}

// Takes effect only when called before the main menu runs outside a game, for that is where the
// series is offered.
void QtWindows::offerKeptSeries(const HandRecordBytes& record, std::string path) {
  keptSeries_ = record;
  keptSeriesPath_ = std::move(path);
}

void QtWindows::showTable() {
  const EventLoop::Screen size = loop_.layoutSize();
  // The order matters: makeTableWindows reads the layout that applyLayout has just set. Later
  // calls, after the mid-game menu, skip this block and keep the panels they have.
  if (!layoutApplied_) {
    table_.applyLayout(ui::layoutForScreen(size.width, size.height));
    layoutApplied_ = true;
    makeTableWindows();
  }
  table_.resize(size.width, size.height);
  // In autoplay or with a forced size the layout stays as made for that size. Otherwise the table
  // is maximized, and following is switched on beforehand so that this change of size already
  // counts.
  table_.setLayoutFollowsWindow(!setup_.autoplay && !loop_.resolutionForced());
  if (setup_.autoplay || loop_.resolutionForced())
    table_.show();
  else
    table_.showMaximized();
  table_.applyTableColour();
  // The problem is taken from the table in autoplay too, but not shown there.
  if (const std::string problem = table_.takeProblem(); !problem.empty() && !setup_.autoplay)
    QMessageBox::information(&table_, kProgramTitle, qt(problem));
}

void QtWindows::saveSettings() {
  // Without a path this does nothing, so callers such as the handOrderChanged signal need no test
  // of their own.
  if (setup_.settingsPath.empty()) return;
  if (const auto notice = saveFile(setup_.settingsPath, state_, false))
    messageBox(notice->icon, notice->title, notice->text, Buttons::Ok);
}

bool QtWindows::confirmExit() {
  // Only a Yes ends the program; closing the box counts as No.
  return QMessageBox::question(&table_, kProgramTitle, qt(state_.text(kTextQuitQuestion)),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtWindows::runTableCommand(table::TableCommand command) {
  // Stands before the inCommand_ test on purpose of order: the replay is requested even when the
  // command itself is turned away below. Only the clearing of the score card and score table then
  // does not happen.
  if (command == table::TableCommand::ReplayThisHand && !loop_.ending()) {
    // The table has asked; the hand is kept in memory for the driver to load,
    // also while another command's window is open.
    const HandRecordBytes bytes = encodeHandRecord(recordOfCurrentHand(state_));
    actions_.requestReplay({bytes.begin(), bytes.end()});
  }
  // A command's own window runs a loop of its own; a second command while
  // one runs is not taken.
  if (inCommand_ || loop_.ending()) return;
  inCommand_ = true;
  // A review from the end-of-hand window tells it that a review took place.
  const bool review = command == table::TableCommand::ReviewBids || command == table::TableCommand::PeekOrRecallSkat ||
                      command == table::TableCommand::ReviewCards || command == table::TableCommand::ReviewLastTrick ||
                      command == table::TableCommand::ReviewCardSummary ||
                      command == table::TableCommand::ReviewScoreCard ||
                      command == table::TableCommand::ToggleScoreTable;
  // The mode changes only when the review menu was opened from the end-of-hand window; the same
  // review chosen in another mode leaves it alone.
  if (review && state_.tableMode == kModeReviewMenuOpen) actions_.setTableMode(kModeReviewAgain);
  // Each case must leave by break. A return would skip the reset after the switch, and from then
  // on no command would be taken.
  switch (command) {
    case table::TableCommand::Exit:
      if (confirmExit()) {
        // A voice set says goodbye, as at the main menu's Quit.
        if (sound_ && state_.soundOption > 1) {
          // generateDouble gives a number from 0 up to, but not including, 1, and farewellSound
          // picks the cue by it.
          const SoundCue farewell = farewellSound(QRandomGenerator::global()->generateDouble());
          sound_->playSound(farewell.a, farewell.b);
        }
        dialogs::closeAllHelp();
        if (sound_) {
          // Pending events are handled once, then the farewell can finish before the sound is
          // closed. requestEnd comes after all this, because with the flag set this yield would
          // throw.
          loop_.yield();
          sound_->wait();
          sound_->close();
        }
        loop_.requestEnd();
      }
      break;
    case table::TableCommand::Help:
      // The help takes the score table's place.
      if (scoreTable_) scoreTable_->hide();
      // With the item unchecked, the score table also stays away when the next bidding panel
      // opens.
      table_.setScoreTableChecked(false);
      dialogs::openHelp(setup_.programFolder, state_.language);
      break;
    case table::TableCommand::About: {
      const dialogs::SystemInfo info =
          dialogs::collectSystemInfo(setup_.version, table_.layout(), setup_.programFolder, setup_.dataFolder);
      dialogs::AboutBox about(setup_.version, setup_.supportEmail, setup_.programFolder, info, table_.layout(),
                              &table_);
      about.exec();
      break;
    }
    case table::TableCommand::Preferences: openPreferences(); break;
    case table::TableCommand::PlayingRules: openPlayingRules(); break;
    case table::TableCommand::BiddingRules: openBiddingRules(); break;
    case table::TableCommand::SaveHand: saveHand(); break;
    case table::TableCommand::SendErrorInfo: {
      const Notice thanks = sendErrorInfo(state_, setup_.dataFolder + kErrorLogFile, setup_.supportEmail);
      messageBox(thanks.icon, thanks.title, thanks.text, Buttons::Ok);
      break;
    }
    case table::TableCommand::PeekOrRecallSkat: review_->peekOrRecallSkat(); break;
    case table::TableCommand::ReviewBids: reviewBids(); break;
    case table::TableCommand::ReviewCardSummary: cardSummary(); break;
    case table::TableCommand::ReviewScoreCard: scoreCard(); break;
    case table::TableCommand::ToggleScoreTable: toggleScoreTable(); break;
    case table::TableCommand::AbortHand:
      if (scoreCard_) scoreCard_->clearCard();
      // Toggled instead of just hidden, so that the menu's check goes too.
      if (scoreTable_ && scoreTable_->isVisible()) toggleScoreTable();
      break;
    case table::TableCommand::ReviewCards: review_->replayTricks(false); break;
    case table::TableCommand::ReviewLastTrick: review_->replayTricks(true); break;
    case table::TableCommand::ReplayThisHand:
      // The request was already made at the top; here only the score card and the score table of
      // the hand being left are put away.
      if (scoreCard_) scoreCard_->clearCard();
      if (scoreTable_ && scoreTable_->isVisible()) toggleScoreTable();
      break;
    default: break;
  }
  inCommand_ = false;
}

}  // namespace skat::app
