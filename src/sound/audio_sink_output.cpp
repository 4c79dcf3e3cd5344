#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>
#include <QtGlobal>
#include <map>

#include "sound/sound_output.h"

namespace skat {

namespace {

QAudioFormat formatOf(const WaveData& wave) {
  QAudioFormat format;
  format.setSampleRate(wave.sampleRate);
  format.setChannelCount(wave.channels);
  format.setSampleFormat(wave.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  return format;
}

// Qt's audio backend logs its failure to reach a sound server on machines
// without one; for the game that only means there is no sound, so those
// lines are dropped while the device is looked up and a sink started.
class QuietMessages {
 public:
  QuietMessages() : previous_(qInstallMessageHandler(&drop)) {}
  ~QuietMessages() { qInstallMessageHandler(previous_); }
  QuietMessages(const QuietMessages&) = delete;
  QuietMessages& operator=(const QuietMessages&) = delete;

 private:
  static void drop(QtMsgType, const QMessageLogContext&, const QString&) {}
  QtMessageHandler previous_;
};

// One player: a sink reading one clip out of the samples in memory.
struct Player {
  std::unique_ptr<QAudioSink> sink;
  std::unique_ptr<QBuffer> buffer;
  QByteArray clip;  // a view of the samples, no copy
  bool active = false;
};

class AudioSinkOutput final : public SoundOutput {
 public:
  ~AudioSinkOutput() override { closeAll(); }

  bool play(int file, const WaveData& wave, ByteRange range) override {
    Player& player = players_[file];
    stop(player);
    if (range.length == 0 || range.offset + range.length > wave.samples.size()) return false;
    const QuietMessages quiet;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    const QAudioFormat format = formatOf(wave);
    if (device.isNull() || !device.isFormatSupported(format)) return false;

    player.clip = QByteArray::fromRawData(reinterpret_cast<const char*>(wave.samples.data() + range.offset),
                                          static_cast<qsizetype>(range.length));
    player.buffer = std::make_unique<QBuffer>(&player.clip);
    if (!player.buffer->open(QIODevice::ReadOnly)) return false;
    player.sink = std::make_unique<QAudioSink>(device, format);
    QAudioSink* sink = player.sink.get();
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [this, file](QAudio::State state) {
      const auto found = players_.find(file);
      if (found == players_.end() || !found->second.active) return;
      Player& current = found->second;
      const bool drained = state == QAudio::IdleState;
      const bool failed = state == QAudio::StoppedState && current.sink->error() != QAudio::NoError;
      if (drained || failed) {
        current.active = false;
        current.sink->stop();
        notifyFinished();
      }
    });
    player.active = true;
    sink->start(player.buffer.get());
    if (sink->error() != QAudio::NoError || sink->state() == QAudio::StoppedState) {
      stop(player);
      return false;
    }
    return true;
  }

  void closeAll() override {
    for (auto& entry : players_) stop(entry.second);
    players_.clear();
  }

 private:
  static void stop(Player& player) {
    player.active = false;
    if (player.sink) {
      QObject::disconnect(player.sink.get(), nullptr, nullptr, nullptr);
      player.sink->stop();
      // The sink may still be inside one of its own notifications.
      player.sink.release()->deleteLater();
    }
    player.buffer.reset();
    player.clip.clear();
  }

  std::map<int, Player> players_;
};

}  // namespace

std::unique_ptr<SoundOutput> makeAudioSinkOutput() { return std::make_unique<AudioSinkOutput>(); }

}  // namespace skat
