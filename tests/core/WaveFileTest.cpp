/*
 * Tests ParseWave on RIFF/WAVE files built in memory. le16 and le32 write little-endian fields,
 * chunk frames a body with its id and size, fmt builds the basic format body, extensible builds
 * the 0xFFFE header, and riff wraps the chunks with the outer header and the WAVE tag. Each case
 * gives the expected validity and, for valid files, the sample kind, channel count, rate and frame
 * bytes. ReadWaveFile on a missing path must give an invalid sound.
 */
#include "core/soundmod/WaveFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QByteArray le16(int v)
{
    QByteArray b(2, 0);
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}
QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian<quint32>(v, b.data());
    return b;
}
// An odd body gets a pad byte after it, and the size field does not count that byte.
QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray c = QByteArray(id, 4) + le32(quint32(body.size())) + body;
    if (body.size() & 1)
        c += '\0';
    return c;
}
QByteArray fmt(int tag, int channels, int rate, int bits)
{
    // block is the bytes per frame, for example 2 channels × 16 bits / 8 = 4, and the byte rate is
    // rate × block.
    const int block = channels * bits / 8;
    return le16(tag) + le16(channels) + le32(quint32(rate)) + le32(quint32(rate * block))
        + le16(block) + le16(bits);
}
QByteArray riff(const QByteArray& chunks)
{
    // The size counts the 4-byte WAVE tag and the chunks, not the 8 bytes of RIFF id and size.
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}
// The extensible header: the real format in the first two bytes of the subformat.
QByteArray extensible(int tag, int channels, int rate, int bits)
{
    // After the basic 16 bytes come the extension size 22, the valid bits, a zero channel mask,
    // then the subformat: the tag in two bytes and 14 filler bytes.
    return fmt(0xFFFE, channels, rate, bits) + le16(22) + le16(bits) + le32(0) + le16(tag)
        + QByteArray(14, '\x10');
}

} // namespace

TEST(WaveFile, ReadsTheFormatsOfPlainWaves)
{
    using S = WaveSound::Sample;
    const QByteArray four = QByteArray::fromHex("0102030405060708");
    struct Case {
        const char* what;
        QByteArray file;
        bool valid;
        S sample;
        int channels;
        int rate;
        QByteArray frames;
    };
    // Three 8-bit stereo bytes hold one whole 2-byte frame, so the third byte is dropped. Each
    // 24-bit sample gets a zero low byte: 01 02 03 becomes 00 01 02 03. The data that claims 100
    // bytes has only 5; the first 4 make one 16-bit stereo frame. The chunk claiming 0xFFFFFFFF
    // bytes must be rejected rather than read past the end.
    const Case cases[] = {
        {"16-bit mono", riff(chunk("fmt ", fmt(1, 1, 22050, 16)) + chunk("data", four)), true,
         S::Int16, 1, 22050, four},
        {"8-bit stereo, odd data padded, a list chunk before",
         riff(chunk("LIST", "abc") + chunk("fmt ", fmt(1, 2, 8000, 8)) + chunk("data", "\x80\x81\x82")),
         true, S::UInt8, 2, 8000, "\x80\x81"},
        {"32-bit float", riff(chunk("fmt ", fmt(3, 1, 44100, 32)) + chunk("data", four)), true,
         S::Float, 1, 44100, four},
        {"32-bit integers", riff(chunk("fmt ", fmt(1, 2, 48000, 32)) + chunk("data", four)), true,
         S::Int32, 2, 48000, four},
        {"24-bit widened to 32", riff(chunk("fmt ", fmt(1, 1, 48000, 24)) + chunk("data", "\x01\x02\x03\x04\x05\x06")),
         true, S::Int32, 1, 48000, QByteArray::fromHex("0001020300040506")},
        {"extensible header", riff(chunk("fmt ", extensible(1, 2, 44100, 16)) + chunk("data", four)),
         true, S::Int16, 2, 44100, four},
        {"data cut short keeps whole frames",
         riff(chunk("fmt ", fmt(1, 2, 22050, 16))) + "data" + le32(100) + four + "\x09",
         true, S::Int16, 2, 22050, four},
        {"compressed (ADPCM)", riff(chunk("fmt ", fmt(2, 1, 22050, 4)) + chunk("data", four)), false,
         S::Int16, 0, 0, {}},
        {"12-bit", riff(chunk("fmt ", fmt(1, 1, 22050, 12)) + chunk("data", four)), false, S::Int16, 0,
         0, {}},
        {"no channels", riff(chunk("fmt ", fmt(1, 0, 22050, 16)) + chunk("data", four)), false,
         S::Int16, 0, 0, {}},
        {"nine channels", riff(chunk("fmt ", fmt(1, 9, 22050, 16)) + chunk("data", QByteArray(18, 1))),
         false, S::Int16, 0, 0, {}},
        {"no rate", riff(chunk("fmt ", fmt(1, 1, 0, 16)) + chunk("data", four)), false, S::Int16, 0,
         0, {}},
        {"data before its format", riff(chunk("data", four) + chunk("fmt ", fmt(1, 1, 22050, 16))),
         false, S::Int16, 0, 0, {}},
        {"no data", riff(chunk("fmt ", fmt(1, 1, 22050, 16))), false, S::Int16, 0, 0, {}},
        {"empty data", riff(chunk("fmt ", fmt(1, 1, 22050, 16)) + chunk("data", {})), false,
         S::Int16, 0, 0, {}},
        {"less than a frame", riff(chunk("fmt ", fmt(1, 2, 22050, 16)) + chunk("data", "\x01\x02")),
         false, S::Int16, 0, 0, {}},
        {"format cut short", riff(chunk("fmt ", fmt(1, 1, 22050, 16)).left(16)), false, S::Int16, 0,
         0, {}},
        {"short format chunk", riff(chunk("fmt ", le16(1) + le16(1)) + chunk("data", four)), false,
         S::Int16, 0, 0, {}},
        {"not RIFF", "RIFX" + riff(chunk("fmt ", fmt(1, 1, 22050, 16)) + chunk("data", four)).mid(4),
         false, S::Int16, 0, 0, {}},
        {"not WAVE", riff({}).left(8) + "AVI " + chunk("fmt ", fmt(1, 1, 22050, 16)), false, S::Int16,
         0, 0, {}},
        {"empty file", {}, false, S::Int16, 0, 0, {}},
        {"a chunk claiming 4 GB", riff(chunk("fmt ", fmt(1, 1, 22050, 16))) + "junk" + le32(0xFFFFFFFF),
         false, S::Int16, 0, 0, {}},
    };
    for (const Case& c : cases) {
        const WaveSound w = ParseWave(c.file);
        EXPECT_EQ(w.isValid(), c.valid) << c.what;
        // The fields are compared only when both sides are valid, so a wrong validity gives one
        // failure, not a string of field mismatches.
        if (!c.valid || !w.isValid())
            continue;
        EXPECT_EQ(w.sample, c.sample) << c.what;
        EXPECT_EQ(w.channels, c.channels) << c.what;
        EXPECT_EQ(w.sampleRate, c.rate) << c.what;
        // Comparing as hex makes a failure print readable bytes.
        EXPECT_EQ(w.frames.toHex(), c.frames.toHex()) << c.what;
    }
    EXPECT_FALSE(ReadWaveFile(QDir::current().filePath("no_such.wav")).isValid());
}
