#pragma once
// Reading a .wav file into samples ready for the sound card. Kept apart from playback so that it
// needs Qt Core only.

#include <QByteArray>
#include <QString>

struct WaveSound {
    enum class Sample { UInt8, Int16, Int32, Float };
    Sample sample = Sample::Int16;
    int channels = 0;
    int sampleRate = 0;
    QByteArray frames; // whole frames only, little-endian; 24-bit samples widened to 32 bits

    // True when there is something to play.
    bool isValid() const { return channels > 0 && sampleRate > 0 && !frames.isEmpty(); }
};

// Uncompressed PCM of 8, 16, 24 or 32 bits and 32-bit floats, 1 to 8 channels, in a RIFF WAVE
// file (the extensible header included). Anything else, or a damaged file, reads as an invalid
// sound; a data chunk cut short keeps the whole frames it has.
WaveSound ParseWave(const QByteArray& file);
WaveSound ReadWaveFile(const QString& path);
