#include "core/soundmod/WaveFile.h"
#include "TestSupport.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>

// The generated files beside the program: the sound effects and the table background. (The
// sample deck is checked where user decks are loaded.)

namespace {

// The sound as the program's own reader sees it, once the file's RIFF header has been found to
// give the file's true length...
WaveSound readWave(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    if (b.size() < 8 || qFromLittleEndian<quint32>(b.constData() + 4) != quint32(b.size() - 8))
        return {};
    // ... and its data chunk is whole.
    const qsizetype data = b.indexOf("data");
    if (data < 0 || data + 8 > b.size()
        || data + 8 + qint64(qFromLittleEndian<quint32>(b.constData() + data + 4)) > b.size())
        return {};
    return ParseWave(b);
}

} // namespace

TEST(CardDataFilesTest, EverySoundIsAShortDistinctPcmWave)
{
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    // The frequent sounds must be over before the next click; the fanfares last a moment.
    const Case cases[] = {
        {"select.wav", 0.03, 0.3},  {"unselect.wav", 0.03, 0.3}, {"one_move.wav", 0.03, 0.3},
        {"oneplus.wav", 0.1, 0.8},  {"sstop.wav", 0.1, 0.8},     {"tour.wav", 0.3, 2.0},
        {"table.wav", 0.3, 2.0},    {"win0.wav", 1.0, 2.0},      {"win1.wav", 1.0, 2.0},
        {"win2.wav", 1.0, 2.0},     {"win3.wav", 1.0, 2.0},      {"win4.wav", 1.0, 2.0},
    };
    QSet<QByteArray> seen;
    for (const Case& c : cases) {
        const WaveSound w = readWave(testing_support::BuildDataDir() + "/sounds/" + c.name);
        ASSERT_TRUE(w.isValid()) << c.name;
        EXPECT_EQ(w.sample, WaveSound::Sample::Int16) << c.name;
        EXPECT_EQ(w.channels, 1) << c.name;
        EXPECT_EQ(w.sampleRate, 22050) << c.name;
        const double seconds = double(w.frames.size()) / (w.sampleRate * w.channels * 2);
        EXPECT_GE(seconds, c.minSeconds) << c.name;
        EXPECT_LE(seconds, c.maxSeconds) << c.name;
        // Audible, and not clipped to full scale.
        int peak = 0;
        for (int i = 0; i + 1 < w.frames.size(); i += 2)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(w.frames.constData() + i))));
        EXPECT_GT(peak, 3000) << c.name;
        EXPECT_LT(peak, 32767) << c.name;
        EXPECT_FALSE(seen.contains(w.frames)) << c.name << " repeats another sound";
        seen.insert(w.frames);
    }
}

TEST(CardDataFilesTest, TableBackgroundIsGreenFelt)
{
    const QImage felt(testing_support::BuildDataDir() + "/FON/FON.BMP");
    ASSERT_FALSE(felt.isNull());
    EXPECT_GE(felt.width(), 320);
    EXPECT_GE(felt.height(), 240);
    qint64 red = 0, green = 0, blue = 0;
    QSet<QRgb> shades;
    for (int y = 0; y < felt.height(); y += 7)
        for (int x = 0; x < felt.width(); x += 7) {
            const QRgb p = felt.pixel(x, y);
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
            shades.insert(p);
        }
    EXPECT_GT(green, 3 * red);
    EXPECT_GT(green, 3 * blue);
    EXPECT_GT(shades.size(), 50) << "a felt has texture, not one flat colour";
}
