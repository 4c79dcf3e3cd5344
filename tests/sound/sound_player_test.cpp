#include "sound/sound_player.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>
#include <QtGlobal>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace skat {
namespace {

using namespace std::chrono_literals;

// What the fake device saw, in order: "play FILE OFFSET LENGTH", "finished",
// "close".
struct DeviceLog {
  std::vector<std::string> events;
};

// A device that finishes each clip after a short while, or never, or refuses
// to play at all.
class FakeOutput final : public SoundOutput {
 public:
  enum class Mode { finishes, neverFinishes, refuses };
  FakeOutput(DeviceLog& log, Mode mode) : log_(log), mode_(mode) {}

  bool play(int file, const WaveData&, ByteRange range) override {
    log_.events.push_back("play " + std::to_string(file) + " " + std::to_string(range.offset) + " " +
                          std::to_string(range.length));
    if (mode_ == Mode::refuses) return false;
    if (mode_ == Mode::finishes) {
      QTimer::singleShot(50ms, &context_, [this] {
        log_.events.push_back("finished");
        notifyFinished();
      });
    }
    return true;
  }
  void closeAll() override { log_.events.push_back("close"); }

 private:
  DeviceLog& log_;
  Mode mode_;
  QObject context_;
};

class SoundPlayerTest : public testing::Test {
 protected:
  SoundPlayer& player(FakeOutput::Mode mode, const std::string& folder = SKAT_PROGRAM_FOLDER) {
    player_ = std::make_unique<SoundPlayer>(settings_, folder, std::make_unique<FakeOutput>(log_, mode));
    return *player_;
  }

  Settings settings_;
  DeviceLog log_;
  std::unique_ptr<SoundPlayer> player_;
};

// Byte offsets at 22050 Hz, 2 bytes a sample.
std::string played(int file, long long startMs, long long endMs) {
  const long long first = startMs * 22050 / 1000;
  const long long last = endMs * 22050 / 1000;
  return "play " + std::to_string(file) + " " + std::to_string(first * 2) + " " + std::to_string((last - first) * 2);
}

TEST_F(SoundPlayerTest, PlaysEffectsAndClipsInTheChosenVoice) {
  settings_.soundOption = 5;
  auto& sound = player(FakeOutput::Mode::finishes);
  sound.playSound(22910, 23710);  // the shuffle
  EXPECT_TRUE(sound.soundBusy());
  sound.playSound(13, 2);  // seat 2 passes: Otto
  sound.wait();
  EXPECT_FALSE(sound.soundBusy());
  EXPECT_EQ(log_.events,
            (std::vector<std::string>{played(2, 22910, 23710), "finished", played(22, 6845, 7482), "finished"}));
}

TEST_F(SoundPlayerTest, ALostNotificationEndsTheWaitAtItsLimit) {
  auto& sound = player(FakeOutput::Mode::neverFinishes);
  sound.setWaitLimit(100ms);
  sound.playSound(0, 2200);
  EXPECT_TRUE(sound.soundBusy());
  sound.wait();
  EXPECT_FALSE(sound.soundBusy());
  sound.playSound(15, 0);
  sound.playSound(16, 0);  // waits for the lost one, then plays
  EXPECT_EQ(log_.events.size(), 3u);
}

TEST_F(SoundPlayerTest, ARefusedSoundLeavesNothingToWaitFor) {
  auto& sound = player(FakeOutput::Mode::refuses);
  sound.playSound(7260, 7970);
  EXPECT_FALSE(sound.soundBusy());
  EXPECT_EQ(log_.events, (std::vector<std::string>{played(2, 7260, 7970)}));
}

TEST_F(SoundPlayerTest, MissingOrDamagedFilesAndUnknownClipsPlayNothing) {
  test::TempDir empty;
  test::writeFile(empty.file("2.crd"), "RIFF\x10\0\0\0WAVEdata");
  auto& sound = player(FakeOutput::Mode::finishes, empty.folder());
  sound.playSound(22910, 23710);
  sound.playSound(13, 1);
  EXPECT_TRUE(log_.events.empty());
  EXPECT_FALSE(sound.soundBusy());

  // A new folder is opened with the next sound.
  sound.setProgramFolder(SKAT_PROGRAM_FOLDER);
  sound.playSound(30, 0);  // no such clip
  sound.playSound(13, 1);
  sound.wait();
  EXPECT_EQ(log_.events, (std::vector<std::string>{"close", played(21, 7949, 8606), "finished"}));
}

TEST_F(SoundPlayerTest, ClosingStopsThePlayersAndClearsTheBusyFlag) {
  auto& sound = player(FakeOutput::Mode::neverFinishes);
  sound.playSound(13, 0);
  sound.close();
  EXPECT_FALSE(sound.soundBusy());
  EXPECT_EQ(log_.events.back(), "close");
}

// Collects whatever Qt reports while a test runs.
std::vector<std::string> reported;
void collect(QtMsgType, const QMessageLogContext&, const QString& message) {
  reported.push_back(message.toStdString());
}

TEST(SoundPlayerDevice, WithoutSoundHardwareNothingBlocksOrComplains) {
  // On a machine without an audio output (as in CI) nothing is played; with
  // one the sounds play and wait for each other for at most 3 seconds.
  Settings settings;
  settings.soundOption = 5;
  reported.clear();
  const auto previous = qInstallMessageHandler(collect);
  {
    SoundPlayer sound(settings, SKAT_PROGRAM_FOLDER);
    sound.playSound(13, 3);
    sound.playSound(7260, 7970);
    sound.wait();
    EXPECT_FALSE(sound.soundBusy());
    sound.close();
  }
  qInstallMessageHandler(previous);
  for (const auto& message : reported) ADD_FAILURE() << "reported: " << message;
}

}  // namespace
}  // namespace skat
