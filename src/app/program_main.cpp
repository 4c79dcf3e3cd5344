#include "app/program_main.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>

#include "app/autoplay_windows.h"
#include "app/command_line.h"
#include "app/computer_strengths.h"
#include "app/gallery_pages.h"
#include "app/program_folder.h"
#include "app/program_windows.h"
#include "app/qt_event_loop.h"
#include "app/series_keeping.h"
#include "dialogs/help_window.h"
#include "dialogs/message_boxes.h"
#include "driver/game_loop.h"
#include "driver/game_record.h"
#include "driver/game_state_actions.h"
#include "driver/record_log.h"
#include "driver/self_play.h"
#include "rules/random_source.h"
#include "sound/sound_player.h"
#include "storage/data_folder.h"
#include "storage/house_rules_file.h"
#include "storage/list_sheet_file.h"
#include "storage/series_file.h"
#include "storage/strength_file.h"
#include "table/table_window.h"
#include "ui/program_language.h"

#ifndef SKAT_VERSION
#define SKAT_VERSION "0"
#endif

namespace skat::app {

namespace {

// True when Qt has a display to open windows on (or was told which
// platform to use).
bool displayAvailable() {
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
  };
  return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

int runGallery(const CommandLine& line, const std::string& programFolder) {
  const TextTableLoad texts = loadTextTable(programFolder + kTextTableFile);
  if (!texts.ok) {
    std::cerr << "skat: " << texts.error << "\n";
    return 1;
  }
  ui::GallerySetup setup;
  setup.folder = QString::fromStdString(line.galleryFolder);
  setup.programFolder = programFolder;
  setup.language = line.language;
  ui::useLanguage(line.language);
  setup.cardFaces = line.cardFaces;
  if (line.resolution) setup.screen = *line.resolution;
  setup.texts = &texts.table;
  const int failed = renderGallery(setup);
  if (failed != 0) std::cerr << "skat: " << failed << " gallery pictures could not be written\n";
  return failed == 0 ? 0 : 1;
}

// The data folder could not be used: why, and where the files go instead.
QString dataFolderText(const DataFolderProblem& problem, const std::string& programFolder) {
  const QString program = QString::fromStdString(programFolder);
  if (problem.step == DataFolderProblem::Step::NoDataHome)
    return QCoreApplication::translate("Skat",
                                       "No folder for your data is known (HOME is not set), so your settings and "
                                       "saved games are kept in the program folder %1.")
        .arg(program);
  const QString reason = QString::fromLocal8Bit(std::strerror(problem.number));
  QString what;
  switch (problem.step) {
    case DataFolderProblem::Step::MakeFolder:
      what = QCoreApplication::translate("Skat", "it cannot be made (%1)").arg(reason);
      break;
    case DataFolderProblem::Step::CopySettings:
      what = QCoreApplication::translate("Skat", "the settings cannot be copied into it (%1)").arg(reason);
      break;
    default: what = QCoreApplication::translate("Skat", "the sample game cannot be copied into it (%1)").arg(reason);
  }
  return QCoreApplication::translate("Skat",
                                     "Your data folder %1 cannot be used: %2. This time your settings and saved "
                                     "games are kept in the program folder %3.")
      .arg(QString::fromStdString(problem.folder), what, program);
}

// Why the resolution of the command line was refused, in the player's
// language.
QString resolutionProblemText(const ui::ResolutionSwitch& refused) {
  const QString size = QString::fromStdString(refused.refusedSize);
  if (refused.outOfRange)
    return QCoreApplication::translate("Skat",
                                       "The screen resolution %1 is outside 320..16384 pixels; the screen's own size "
                                       "is used.")
        .arg(size);
  return QCoreApplication::translate("Skat",
                                     "The screen resolution \"%1\" is not of the form WIDTHxHEIGHT; the screen's "
                                     "own size is used.")
      .arg(size);
}

// The layout the table is made for: the size forced on the command line, or
// the part of the screen that windows may use (a size the command line got
// wrong is told by the caller); a restart passes the resume switch.
void prepareEventLoop(QtEventLoop& loop, const CommandLine& line) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize screenSize = screen ? screen->availableGeometry().size() : QSize(1024, 768);
  if (line.resolution)
    loop.setForcedLayout(line.resolution->width, line.resolution->height);
  else
    loop.setLayoutSize(
        {std::max(screenSize.width(), ui::kMinResolution), std::max(screenSize.height(), ui::kMinResolution)});
  loop.setRestartCommand(QCoreApplication::applicationFilePath(), {kResumeSwitch});
}

DriverOptions driverOptionsFor(const CommandLine& line, const std::string& programFolder) {
  DriverOptions options;
  options.programFolder = programFolder;
  options.resumeSwitch = line.resume;
  options.computerPlaysSeat4 = line.autoplayDeals > 0;
  return options;
}

ProgramSetup programSetupFor(const CommandLine& line, const DriverOptions& options) {
  ProgramSetup setup;
  setup.programFolder = options.programFolder;
  setup.dataFolder = options.dataFolder;
  setup.settingsPath = options.settingsPath;
  setup.supportEmail = options.supportEmail;
  setup.version = SKAT_VERSION;
  setup.showSplash = !line.resume && !line.skipSplash;
  return setup;
}

// The game records of --log (written in autoplay only; a log named without
// autoplay is made, and stays empty). False when it cannot be written.
bool openLog(RecordLog& log, const CommandLine& line) {
  if (line.logPath.empty() || log.open(line.logPath)) return true;
  std::cerr << "skat: cannot write the log " << log.failure() << "\n";
  return false;
}

// The club options ("house_rules.txt" in the data folder): all off unless
// the file turns some on; a damaged file is told at the start.
void readHouseRules(GameState& state, const std::string& dataFolder, ProgramFlow& flow) {
  const std::string path = withTrailingSlash(dataFolder) + kHouseRulesFile;
  const HouseRulesRead read = readHouseRulesFile(path);
  state.houseRules = read.rules;
  if (!read.problem) return;
  std::cerr << "skat: " << *read.problem << "\n";
  flow.addStartUpNotice([path] {
    return QCoreApplication::translate("Skat",
                                       "The file %1, which keeps the house rules, is damaged, so every house rule is "
                                       "off. Choose them again under Playing Rules.")
        .arg(QString::fromStdString(path));
  });
}

// The game for a person: the player's data folder, the splash and the main
// menu, sound, the computer players' strengths, and the series kept for the
// next start.
int runForPerson(const CommandLine& line, const std::string& programFolder) {
  GameState state;
  QtEventLoop loop;
  prepareEventLoop(loop, line);

  DriverOptions options = driverOptionsFor(line, programFolder);
  const DataFolderChoice dataFolder = chooseDataFolder(programFolder, userDataHome());
  options.dataFolder = dataFolder.folder;
  options.settingsPath = options.dataFolder + kSettingsFile;

  GameStateActions actions(state);
  table::TableWindow table(state, actions, programFolder);
  SoundPlayer sound(state, programFolder);
  ProgramWindows windows(state, actions, table, loop, programSetupFor(line, options), &sound);
  if (!line.resolutionProblem.empty())
    windows.flow().addStartUpNotice([refused = line.refusedResolution] { return resolutionProblemText(refused); });
  if (dataFolder.problem)
    windows.flow().addStartUpNotice(
        [problem = *dataFolder.problem, programFolder] { return dataFolderText(problem, programFolder); });

  ClockRandom random;
  RecordLog log;
  if (!openLog(log, line)) return 2;

  // The computer seats' strength ("strength.txt" in the data folder):
  // Standard unless the file names Expert seats; the Bidding Rules dialog
  // changes it from the next deal.
  ComputerStrengths strengths(readComputerStrengths(options.dataFolder, [&](const ProgramFlow::NoticeText& text) {
    std::cerr << "skat: " << text().toStdString() << "\n";
    windows.flow().addStartUpNotice(text);
  }));
  windows.options().setComputerStrengths(strengths);
  readHouseRules(state, options.dataFolder, windows.flow());
  // The list of a series kept from the last time, for when it is continued
  // (a new series starts a new list).
  state.listSheet = readListSheetFile(keptListPath(withTrailingSlash(options.dataFolder) + kKeptSeriesFile));
  offerKeptSeries(windows.flow(), options.dataFolder);

  SeatingAfterThrowIn seating(windows.settings());
  Driver driver{state, windows.roles(), random, {}, options, {}};
  driver.events.add(strengths);
  driver.events.add(seating);
  strengths.attach(driver.expert);
  const int result = runGame(driver);
  dialogs::closeAllHelp();
  keepSeries(driver, random);
  if (windows.options().restartAfterEnd())
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {kSkipSplashSwitch});
  sound.close();
  return result;
}

// --autoplay: the computer plays seat 4 too, in the real windows, under the
// rules of --settings, from --seed; it writes the game records of skat-sim
// (--log) and prints their signature. It reads and writes none of the
// player's data.
int runAutoplay(const CommandLine& line, const std::string& programFolder) {
  GameState state;
  if (const auto problem = applySelfPlaySettings(line.settingsPath, line.players, state)) {
    std::cerr << "skat: " << *problem << "\n";
    return 2;
  }
  state.cardSpeed = line.fast ? 20 : state.cardSpeed;
  state.displayDelay = line.fast ? 0.0 : 0.4;
  QtEventLoop loop;
  prepareEventLoop(loop, line);
  if (!line.resolutionProblem.empty()) std::cerr << "skat: " << line.resolutionProblem << "\n";

  const DriverOptions options = driverOptionsFor(line, programFolder);
  GameStateActions actions(state);
  table::TableWindow table(state, actions, programFolder);
  AutoplayWindows windows(state, actions, table, loop, programSetupFor(line, options));

  DeterministicRandom random(line.seed);
  RecordLog log;
  if (!openLog(log, line)) return 2;
  RecordSignature signature;
  auto writeLine = [&](const std::string& text) {
    signature.add(text);
    log.writeLine(text);
  };
  GameRecorder recorder(state, writeLine);
  writeLine(recordHeaderLine(line.seed, state));
  // A log that cannot be written ends the play at once.
  loop.setKeepPlaying([&] { return !log.failed() && recorder.deals() < line.autoplayDeals; });

  ComputerStrengths strengths(SeatStrengths{});
  Driver driver{state, windows.roles(), random, {}, options, {}};
  driver.events.add(recorder);
  strengths.attach(driver.expert);
  const int result = runGame(driver);
  dialogs::closeAllHelp();
  if (windows.options().restartAfterEnd())
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {kSkipSplashSwitch});
  recorder.finish();
  if (!log.close()) {
    std::cerr << "skat: the log could not be written: " << log.failure() << "\n";
    return 1;
  }
  std::cout << "deals " << recorder.deals() << "\nsignature " << signature.hex() << "\n";
  return result;
}

}  // namespace

int programMain(int argc, char** argv) {
  CommandLine line;
  if (const auto problem = parseCommandLine(argc, argv, line)) {
    std::cerr << "skat: " << *problem << "\n" << kUsage;
    return 2;
  }
  if (line.help) {
    std::cout << kUsage;
    return 0;
  }
  const bool gallery = !line.galleryFolder.empty();
  if (gallery && std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!gallery && !displayAvailable()) {
    std::cerr << "skat: no display to open the game's windows on (DISPLAY is not set); "
                 "start it on a desktop, or play on the command line with skat-sim.\n";
    return 1;
  }

  QApplication application(argc, argv);
  QApplication::setApplicationName("skat");
  dialogs::fitMessageBoxTitles(application);
  const std::string programFolder = findProgramFolder(argc > 0 ? argv[0] : nullptr);
  if (gallery) return runGallery(line, programFolder);
  if (line.autoplayDeals > 0) return runAutoplay(line, programFolder);
  return runForPerson(line, programFolder);
}

}  // namespace skat::app
