#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>
#include <QMetaObject>
#include <QObject>
#include <QThread>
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
// lines are dropped while the device is looked up.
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

// The players live on a thread of their own: the sinks are fed from an event
// loop, and the window thread spends much of its time asleep in polling
// loops, which would starve them. Everything in `players_` is touched on the
// audio thread only.
class AudioSinkOutput final : public SoundOutput {
 public:
  AudioSinkOutput() { worker_.moveToThread(&thread_); }

  ~AudioSinkOutput() override {
    closeAll();
    thread_.quit();
    thread_.wait();
  }

  bool play(int file, const WaveData& wave, ByteRange range) override {
    if (range.length == 0 || range.offset + range.length > wave.samples.size()) return false;
    QAudioDevice device;
    {
      const QuietMessages quiet;
      device = QMediaDevices::defaultAudioOutput();
    }
    const QAudioFormat format = formatOf(wave);
    if (device.isNull() || !device.isFormatSupported(format)) return false;
    const QByteArray clip = QByteArray::fromRawData(reinterpret_cast<const char*>(wave.samples.data() + range.offset),
                                                    static_cast<qsizetype>(range.length));
    if (!thread_.isRunning()) thread_.start();  // the first sound starts the audio thread
    QMetaObject::invokeMethod(
        &worker_, [this, file, device, format, clip] { start(file, device, format, clip); }, Qt::QueuedConnection);
    return true;
  }

  void closeAll() override {
    if (!thread_.isRunning()) return;  // nothing was ever played
    QMetaObject::invokeMethod(
        &worker_,
        [this] {
          for (auto& entry : players_) stop(entry.second, false);
          players_.clear();
        },
        Qt::BlockingQueuedConnection);
  }

 private:
  // On the audio thread.
  void start(int file, const QAudioDevice& device, const QAudioFormat& format, const QByteArray& clip) {
    Player& player = players_[file];
    stop(player, false);
    player.clip = clip;
    player.buffer = std::make_unique<QBuffer>(&player.clip);
    player.buffer->open(QIODevice::ReadOnly);
    player.sink = std::make_unique<QAudioSink>(device, format);
    QAudioSink* sink = player.sink.get();
    QObject::connect(sink, &QAudioSink::stateChanged, &worker_, [this, file](QAudio::State state) {
      const auto found = players_.find(file);
      if (found == players_.end() || !found->second.active) return;
      const bool drained = state == QAudio::IdleState;
      const bool failed = state == QAudio::StoppedState && found->second.sink->error() != QAudio::NoError;
      if (drained || failed) {
        stop(found->second, true);
        finished();
      }
    });
    player.active = true;
    sink->start(player.buffer.get());
    if (sink->error() != QAudio::NoError || sink->state() == QAudio::StoppedState) {
      stop(player, false);
      finished();
    }
  }

  // On the audio thread; `fromSignal` when called from the sink's own
  // notification, which must not delete it.
  static void stop(Player& player, bool fromSignal) {
    player.active = false;
    if (player.sink) {
      QObject::disconnect(player.sink.get(), nullptr, nullptr, nullptr);
      player.sink->stop();
      if (fromSignal) {
        player.sink.release()->deleteLater();
      } else {
        player.sink.reset();
      }
    }
    player.buffer.reset();
    player.clip.clear();
  }

  // Tells the window thread that a clip has ended.
  void finished() {
    QMetaObject::invokeMethod(
        &receiver_, [this] { notifyFinished(); }, Qt::QueuedConnection);
  }

  QObject receiver_;  // on the window thread
  QObject worker_;    // on the audio thread
  QThread thread_;
  std::map<int, Player> players_;
};

}  // namespace

std::unique_ptr<SoundOutput> makeAudioSinkOutput() { return std::make_unique<AudioSinkOutput>(); }

}  // namespace skat
