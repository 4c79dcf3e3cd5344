#include "app/qt_windows.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <cstdio>

#include "app/stand_in_windows.h"
#include "app/command_line.h"
#include "dialogs/about_box.h"
#include "dialogs/bidding_rules_dialog.h"
#include "dialogs/main_menu.h"
#include "dialogs/playing_rules_dialog.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/save_load_dialog.h"
#include "dialogs/splash_screen.h"
#include "driver/hand_saving.h"
#include "dialogs/help_window.h"
#include "dialogs/system_info.h"
#include "sound/sound_player.h"
#include "storage/hand_record.h"
#include "storage/settings_file.h"
#include "ui/qt_text.h"

namespace skat::app {

namespace {

using ui::qt;

inline constexpr int kTextQuitQuestion = 112;
inline constexpr const char* kProgramTitle = "Skat from Brindle";

QMessageBox::Icon qtIcon(NoticeIcon icon) {
  switch (icon) {
    case NoticeIcon::Error: return QMessageBox::Critical;
    case NoticeIcon::Warning: return QMessageBox::Warning;
    case NoticeIcon::Question: return QMessageBox::Question;
    case NoticeIcon::Information: return QMessageBox::Information;
    case NoticeIcon::None: return QMessageBox::NoIcon;
  }
  return QMessageBox::Information;
}

}  // namespace

QtWindows::QtWindows(GameState& state, table::TableWindow& table, QtEventLoop& loop, ProgramSetup setup,
                     SoundPlayer* sound)
    : state_(state), table_(table), loop_(loop), setup_(std::move(setup)), sound_(sound) {
  panel_ = std::make_unique<StandInBiddingPanel>(state_, table_.surface());
  bubble_ = std::make_unique<StandInBubble>(table_.surface());
  connect(&table_, &table::TableWindow::commandChosen, this, &QtWindows::runTableCommand);
  connect(&table_, &table::TableWindow::handOrderChanged, this, &QtWindows::saveSettings);
  connect(&table_, &table::TableWindow::closeRequested, this, [this] { loop_.requestEnd(); });
  table::TableReview::Hooks hooks;
  hooks.programEnding = [this] { return loop_.ending(); };
  hooks.scrollMessage = [this](const std::string& text) { showScrollMessage(text); };
  hooks.messageBox = [this](const std::string& title, const std::string& text) {
    messageBox(NoticeIcon::None, title, text, Buttons::Ok);
  };
  hooks.biddingPanelOpen = [this] { return panel_->isVisible(); };
  hooks.closeBiddingPanel = [this] { panel_->hide(); };
  hooks.reopenBiddingPanel = [this] { panel_->show(); };
  review_ = std::make_unique<table::TableReview>(state_, table_, std::move(hooks));
}

QtWindows::~QtWindows() = default;

// --- BiddingWindows ---

void QtWindows::showBiddingPanel(const PanelSetup& setup) {
  if (setup_.autoplay) return;
  panel_->open(setup);
}

void QtWindows::closeBiddingPanel() { panel_->hide(); }

void QtWindows::placeBidMarker(int seat, bool listener) { table_.setBiddingMarkers(seat, listener); }

void QtWindows::showTalkBubble(int seat, const std::string& text) {
  if (setup_.autoplay && state_.displayDelay <= 0) return;
  bubble_->showAt(table_.seatLabelRect(seat), text, static_cast<int>(state_.displayDelay * 1000));
}

bool QtWindows::talkBubbleOpen() { return bubble_->open(); }

// --- GameDialogs ---

GameDialogs::Answer QtWindows::messageBox(NoticeIcon icon, const std::string& title, const std::string& text,
                                          Buttons buttons) {
  if (setup_.autoplay) {
    if (icon == NoticeIcon::Error) std::fprintf(stderr, "skat: %s\n", text.c_str());
    return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
  }
  QMessageBox box(qtIcon(icon), qt(title), qt(text), QMessageBox::NoButton, &table_);
  switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return Answer::Ok;
  }
}

void QtWindows::showDeclarationDialog() { standInDeclaration(state_, &table_); }

void QtWindows::showEndOfHandWindow(int, int) {
  if (setup_.autoplay) return;
  table_.setEndOfHandOpen(true);
  standInEndOfHand(&table_, table_.messageLabel(kHumanSeat));
  table_.setEndOfHandOpen(false);
  // Seating chosen during the hand takes effect with the next deal.
  applyPendingSeating();
}

std::string QtWindows::chooseSavedHand() {
  if (setup_.autoplay) return "";
  dialogs::SaveLoadDialog dialog(dialogs::SaveLoadMode::Load, setup_.dataFolder + kSavedGamesFolder,
                                 setup_.programFolder, state_.textTable, state_.language, table_.layout(), &table_);
  if (dialog.run().empty()) return "";
  return dialog.chosenPath();
}

bool QtWindows::runMainMenu(bool midGame) {
  const ui::LayoutScale layout = ui::layoutForScreen(loop_.layoutSize().width, loop_.layoutSize().height);
  dialogs::MainMenu menu(state_, state_.textTable, layout, setup_.programFolder);
  if (sound_) menu.setSound({[this](int a, int b) { sound_->playSound(a, b); }, [this] { sound_->wait(); }});
  menu.setContinueGame(midGame);
  menu.setGreeting(!menuShownBefore_ && setup_.showSplash);
  menuShownBefore_ = true;
  menu.setOptionHandler([this](dialogs::MenuChoice choice) { openOption(static_cast<int>(choice)); });
  const dialogs::MenuChoice choice = menu.run();
  if (choice == dialogs::MenuChoice::Quit) {
    dialogs::closeAllHelp();
    loop_.requestEnd();
    return false;
  }
  return true;
}

void QtWindows::openOption(int which) {
  switch (static_cast<dialogs::MenuChoice>(which)) {
    case dialogs::MenuChoice::BiddingRules: openBiddingRules(); break;
    case dialogs::MenuChoice::PlayingRules: openPlayingRules(); break;
    case dialogs::MenuChoice::Preferences: openPreferences(); break;
    case dialogs::MenuChoice::Help: dialogs::openHelp(setup_.programFolder, state_.language); break;
    default: break;
  }
}

bool QtWindows::handInProgress() const { return state_.dealCount > 0 && state_.tableMode != kModeStartUp; }

void QtWindows::openPreferences() {
  dialogs::PreferencesDialog dialog(state_, state_.textTable, table_.layout(), setup_.programFolder, &table_);
  dialog.setSettingsFile(setup_.settingsPath);
  if (sound_) dialog.setSound({[this](int a, int b) { sound_->playSound(a, b); }, [this] { sound_->wait(); }});
  if (sound_) sound_->clearSoundBusy();
  dialog.exec();
  const dialogs::PreferencesOutcome& outcome = dialog.outcome();
  if (outcome.cardSizeChanged) table_.reloadCardPictures();
  if (outcome.soundOptionChanged && sound_) sound_->close();
  table_.applyTableColour();
  table_.applyNamesAndToolTips();
  table_.updateViewChecks();
  if (layoutApplied_) table_.redrawTable(RedrawMode::Full, 1);
}

void QtWindows::openPlayingRules() {
  dialogs::PlayingRulesDialog dialog(state_, state_.textTable, table_.layout(), handInProgress(), &table_);
  dialog.setSettingsFile(setup_.settingsPath);
  dialog.exec();
  const dialogs::PlayingRulesOutcome& outcome = dialog.outcome();
  if (outcome.pendingSeating) {
    pendingSeatingSet_ = true;
    pendingPlayerCount_ = outcome.pendingSeating->playerCount;
    pendingNeverSitOut_ = outcome.pendingSeating->neverSitOut;
  }
  if (outcome.restartRequested) {
    // The new card faces are read by a new copy of the program.
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {kSkipSplashSwitch});
    dialogs::closeAllHelp();
    loop_.requestEnd();
    return;
  }
  if (outcome.cardFacesChanged) table_.reloadCardPictures();
  if (outcome.languageChanged) table_.applyNamesAndToolTips();
  if (layoutApplied_) table_.redrawTable(RedrawMode::Full, 1);
}

void QtWindows::openBiddingRules() {
  dialogs::BiddingRulesDialog dialog(state_, table_.layout(), &table_);
  dialog.setSettingsFile(setup_.settingsPath);
  dialog.exec();
}

void QtWindows::applyPendingSeating() {
  if (!pendingSeatingSet_) return;
  pendingSeatingSet_ = false;
  dialogs::applySeating(state_, {pendingPlayerCount_, pendingNeverSitOut_});
}

void QtWindows::saveHand() {
  dialogs::SaveLoadDialog dialog(dialogs::SaveLoadMode::Save, setup_.dataFolder + kSavedGamesFolder,
                                 setup_.programFolder, state_.textTable, state_.language, table_.layout(), &table_);
  const std::string name = dialog.run();
  if (name.empty()) return;
  if (const auto notice = saveHandToNamedFile(state_, setup_.dataFolder + kSavedGamesFolder + "/", name))
    messageBox(notice->icon, notice->title, notice->text, Buttons::Ok);
}

void QtWindows::showMainMenuModal() {
  if (setup_.autoplay) return;
  table_.hide();
  if (!runMainMenu(true)) return;
  showTable();
}

bool QtWindows::closeScoreTable() { return false; }

void QtWindows::reopenScoreTable() {}

// --- Announcer ---

void QtWindows::showScrollMessage(const std::string& message) {
  if (setup_.autoplay) return;
  QMessageBox::information(&table_, kProgramTitle, qt(message));
}

void QtWindows::playSound(int from, int to) {
  if (sound_ && !setup_.autoplay) sound_->playSound(from, to);
}

void QtWindows::showErrorMessage(const std::string& title, const std::string& text) {
  messageBox(NoticeIcon::Error, title, text, Buttons::Ok);
}

// --- GameFlow ---

void QtWindows::humanTurn(HumanTurn turn) { table_.setHumanTurn(turn); }

void QtWindows::startUpWindows(bool resume) {
  if (!setup_.autoplay && !resume) {
    if (setup_.showSplash) {
      dialogs::SplashScreen splash(setup_.programFolder);
      splash.exec();
    }
    if (!runMainMenu(false)) loop_.yield();  // ends the program on the driver's side
  }
  showTable();
}

void QtWindows::showTable() {
  const EventLoop::Screen size = loop_.layoutSize();
  if (!layoutApplied_) {
    table_.applyLayout(ui::layoutForScreen(size.width, size.height));
    layoutApplied_ = true;
  }
  table_.resize(size.width, size.height);
  if (setup_.autoplay || loop_.resolutionForced())
    table_.show();
  else
    table_.showMaximized();
  table_.applyTableColour();
  if (const std::string problem = table_.takeProblem(); !problem.empty() && !setup_.autoplay)
    QMessageBox::information(&table_, kProgramTitle, qt(problem));
}

void QtWindows::saveSettings() {
  if (setup_.settingsPath.empty()) return;
  if (const auto notice = saveFile(setup_.settingsPath, state_, false))
    messageBox(notice->icon, notice->title, notice->text, Buttons::Ok);
}

bool QtWindows::confirmExit() {
  return QMessageBox::question(&table_, kProgramTitle, qt(state_.text(kTextQuitQuestion)),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtWindows::runTableCommand(table::TableCommand command) {
  // A command's own window runs a loop of its own; a second command while
  // one runs is not taken.
  if (inCommand_ || loop_.ending()) return;
  inCommand_ = true;
  switch (command) {
    case table::TableCommand::Exit:
      if (confirmExit()) {
        dialogs::closeAllHelp();
        loop_.requestEnd();
      }
      break;
    case table::TableCommand::Help: dialogs::openHelp(setup_.programFolder, state_.language); break;
    case table::TableCommand::About: {
      const dialogs::SystemInfo info =
          dialogs::collectSystemInfo(setup_.version, table_.layout(), setup_.programFolder, setup_.dataFolder);
      dialogs::AboutBox about(setup_.version, setup_.supportEmail, setup_.programFolder, info, table_.layout(), &table_);
      about.exec();
      break;
    }
    case table::TableCommand::Preferences: openPreferences(); break;
    case table::TableCommand::PlayingRules: openPlayingRules(); break;
    case table::TableCommand::BiddingRules: openBiddingRules(); break;
    case table::TableCommand::SaveHand: saveHand(); break;
    case table::TableCommand::PeekOrRecallSkat: review_->peekOrRecallSkat(); break;
    case table::TableCommand::ReviewCards: review_->replayTricks(false); break;
    case table::TableCommand::ReviewLastTrick: review_->replayTricks(true); break;
    case table::TableCommand::ReplayThisHand: {
      const HandRecordBytes bytes = encodeHandRecord(recordOfCurrentHand(state_));
      state_.replayRecord.assign(bytes.begin(), bytes.end());
      state_.loadRequested = true;
      break;
    }
    default: break;
  }
  inCommand_ = false;
}

}  // namespace skat::app
