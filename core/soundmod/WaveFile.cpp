/*
 * Turns the bytes of a RIFF WAVE file into a WaveSound. ReadWaveFile reads the whole file,
 * refusing oversized ones, and ParseWave walks its chunks: it takes the format from "fmt " and the
 * samples from the first "data" chunk after it. The format tag and bit depth choose the sample
 * type. 24-bit samples are widened to 32 bits, and only whole frames are kept. Every failure
 * returns a default WaveSound, which isValid rejects.
 */
#include "core/soundmod/WaveFile.h"

#include <QFile>
#include <QtEndian>

namespace {

// These are format tags as stored in the fmt chunk: integer PCM, IEEE float, and the extensible
// header that defers to its subformat.
constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatExtensible = 0xFFFE;
// A wave file of our own is well under a megabyte; this keeps a wrong file from filling memory.
constexpr qint64 LargestWaveFile = 64 * 1024 * 1024;

// RIFF fields are little-endian on every host, so they are always read through qFromLittleEndian.
quint16 u16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 u32(const char* p) { return qFromLittleEndian<quint32>(p); }

struct Format {
    quint16 tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

// Reads the tag at offset 0, channels at 2, sample rate at 4 and bits per sample at 14; the bytes
// in between are ignored. The rate is clamped to the int range, so a huge value fails the later
// range check rather than turning negative.
bool readFormat(const char* p, quint32 size, Format& f)
{
    if (size < 16)
        return false;
    f.tag = u16(p);
    f.channels = u16(p + 2);
    f.sampleRate = int(qMin<quint32>(u32(p + 4), 0x7FFFFFFF));
    f.bits = u16(p + 14);
    // The extensible header names the real format in the first two bytes of its subformat.
    if (f.tag == FormatExtensible) {
        // The subformat lies at offset 24 of a 40-byte extensible chunk, so a shorter chunk is
        // refused.
        if (size < 40)
            return false;
        f.tag = u16(p + 24);
    }
    return true;
}

} // namespace

WaveSound ParseWave(const QByteArray& file)
{
    const char* const begin = file.constData();
    const qsizetype total = file.size();
    // The first 12 bytes hold "RIFF", a size field that is not checked, and "WAVE"; chunks start
    // at offset 12.
    if (total < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return {};

    Format format;
    bool haveFormat = false;
    const char* data = nullptr;
    qsizetype dataSize = 0;
    qsizetype at = 12;
    // Each chunk has an 8-byte header made of a four-letter id and a little-endian body size. The
    // loop stops at the first data chunk, or when no full header remains.
    while (at + 8 <= total && !data) {
        const char* id = begin + at;
        const quint32 declared = u32(begin + at + 4);
        const qsizetype body = at + 8;
        // This is how much of the body the file really holds; a declared size running past the end
        // is cut here.
        const qsizetype available = qMin<qsizetype>(qsizetype(declared), total - body);
        if (qstrncmp(id, "fmt ", 4) == 0) {
            // A fmt chunk must be present in full. A second fmt chunk before data replaces the
            // first.
            if (qsizetype(declared) > available || !readFormat(begin + body, declared, format))
                return {};
            haveFormat = true;
        } else if (qstrncmp(id, "data", 4) == 0) {
            // Samples cannot be interpreted without a format, so a data chunk that comes before
            // fmt fails the whole file.
            if (!haveFormat)
                return {};
            data = begin + body;
            dataSize = available; // a file cut short keeps what it has
        }
        // Chunk bodies are padded to an even length, so an odd size skips one extra byte. A
        // 17-byte chunk at 12 moves on to 12 + 8 + 17 + 1 = 38. Chunks with other ids are skipped
        // the same way.
        at = body + qsizetype(declared) + (declared & 1);
    }
    // Only 1 to 8 channels and rates of 1 to 384000 are accepted.
    if (!data || format.channels < 1 || format.channels > 8 || format.sampleRate < 1
        || format.sampleRate > 384000)
        return {};

    WaveSound sound;
    sound.channels = format.channels;
    sound.sampleRate = format.sampleRate;
    int bytes = 0;
    // Only these tag and depth pairs are understood. 8-bit PCM is unsigned and wider PCM is
    // signed; 32-bit float needs the float tag.
    if (format.tag == FormatPcm && format.bits == 8) {
        sound.sample = WaveSound::Sample::UInt8;
        bytes = 1;
    } else if (format.tag == FormatPcm && format.bits == 16) {
        sound.sample = WaveSound::Sample::Int16;
        bytes = 2;
    } else if (format.tag == FormatPcm && format.bits == 24) {
        sound.sample = WaveSound::Sample::Int32;
        bytes = 3;
    } else if (format.tag == FormatPcm && format.bits == 32) {
        sound.sample = WaveSound::Sample::Int32;
        bytes = 4;
    } else if (format.tag == FormatFloat && format.bits == 32) {
        sound.sample = WaveSound::Sample::Float;
        bytes = 4;
    } else {
        return {};
    }

    // Integer division drops a trailing partial frame. For example, 1001 bytes of 16-bit stereo
    // (4-byte frames) give 250 frames, which is 500 samples and 1000 bytes kept.
    const qsizetype frameBytes = qsizetype(bytes) * format.channels;
    const qsizetype samples = dataSize / frameBytes * format.channels;
    // Widths other than 3 are copied unchanged, since they are already little-endian.
    if (bytes != 3) {
        sound.frames = QByteArray(data, samples * bytes);
    } else {
        // Three bytes become the top three of a 32-bit sample.
        sound.frames.resize(samples * 4);
        char* out = sound.frames.data();
        for (qsizetype i = 0; i < samples; ++i) {
            // A zero low byte under the three source bytes keeps the sign and scale of the sample:
            // the 24-bit value 0x123456 becomes the 32-bit value 0x12345600.
            out[4 * i] = 0;
            out[4 * i + 1] = data[3 * i];
            out[4 * i + 2] = data[3 * i + 1];
            out[4 * i + 3] = data[3 * i + 2];
        }
    }
    // A data chunk shorter than one frame leaves no bytes, and the sound counts as invalid.
    if (sound.frames.isEmpty())
        return {};
    return sound;
}

WaveSound ReadWaveFile(const QString& path)
{
    QFile file(path);
    // The size is checked before reading, so an oversized file is never loaded. A file that cannot
    // be opened also yields an invalid sound.
    if (!file.open(QIODevice::ReadOnly) || file.size() > LargestWaveFile)
        return {};
    return ParseWave(file.readAll());
}
