// The playback half of the sound effects, built as a module of its own so that the program itself
// does not link Qt Multimedia: nothing of it is loaded before the first sound. core/Sound.cpp
// loads this module when a sound is first wanted and calls the functions below.
//
// Waves are read here, on the calling thread, and fed to an audio sink: there is no loading
// thread that could still be busy when the program ends.

#include "core/soundmod/SoundModule.h"
#include "core/soundmod/WaveFile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QHash>
#include <QMediaDevices>
#include <QString>
#include <memory>

namespace {

QAudioFormat::SampleFormat sampleFormat(WaveSound::Sample sample)
{
    switch (sample) {
    case WaveSound::Sample::UInt8: return QAudioFormat::UInt8;
    case WaveSound::Sample::Int16: return QAudioFormat::Int16;
    case WaveSound::Sample::Int32: return QAudioFormat::Int32;
    case WaveSound::Sample::Float: return QAudioFormat::Float;
    }
    return QAudioFormat::Unknown;
}

// Waves are kept once read, so a sound that repeats starts at once. One sound plays at a time:
// a new one stops the one still playing.
class Player {
public:
    void play(const QString& path)
    {
        auto found = waves_.find(path);
        if (found == waves_.end())
            found = waves_.insert(path, ReadWaveFile(path));
        const WaveSound& wave = found.value();
        stop();
        if (!wave.isValid())
            return;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return; // no sound card here: silent
        QAudioFormat format;
        format.setSampleFormat(sampleFormat(wave.sample));
        format.setChannelCount(wave.channels);
        format.setSampleRate(wave.sampleRate);
        buffer_ = std::make_unique<QBuffer>();
        buffer_->setData(wave.frames); // shares the bytes
        buffer_->open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->start(buffer_.get());
    }

    void stop()
    {
        if (sink_)
            sink_->stop();
        sink_.reset();
        buffer_.reset();
    }

    // Lets go of the sound card and every wave; called while the application still exists.
    void close()
    {
        stop();
        waves_.clear();
    }

private:
    QHash<QString, WaveSound> waves_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QAudioSink> sink_; // declared last: stopped and gone before its buffer
};

Player& player()
{
    static Player* p = new Player(); // outlives the application; close() empties it first
    return *p;
}

} // namespace

extern "C" {

int tablora_sound_module_version() { return TABLORA_SOUND_MODULE_VERSION; }

void tablora_sound_play(const char* utf8Path)
{
    if (utf8Path && *utf8Path)
        player().play(QString::fromUtf8(utf8Path));
}

void tablora_sound_stop() { player().stop(); }

void tablora_sound_close() { player().close(); }

} // extern "C"
