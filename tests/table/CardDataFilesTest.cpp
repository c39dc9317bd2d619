#include "TestSupport.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>

// The generated files beside the program: the sound effects and the table background. (The
// sample deck is checked where user decks are loaded.)

namespace {

struct WaveInfo {
    bool valid = false;
    int channels = 0, bits = 0, rate = 0;
    double seconds = 0;
    QByteArray samples;
};

WaveInfo readWave(const QString& path)
{
    WaveInfo w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return w;
    const QByteArray b = f.readAll();
    auto u16 = [&](int at) { return qFromLittleEndian<quint16>(b.constData() + at); };
    auto u32 = [&](int at) { return qFromLittleEndian<quint32>(b.constData() + at); };
    if (b.size() < 44 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE" || u32(4) != quint32(b.size() - 8))
        return w;
    // Walk the chunks; a reader must not assume "data" follows "fmt " directly.
    int at = 12;
    bool haveFormat = false;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = u32(at + 4);
        if (at + 8 + qint64(size) > b.size())
            return w;
        if (id == "fmt ") {
            if (u16(at + 8) != 1)
                return w; // PCM only
            w.channels = u16(at + 10);
            w.rate = int(u32(at + 12));
            w.bits = u16(at + 22);
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            w.samples = b.mid(at + 8, int(size));
            w.seconds = double(size) / (w.rate * w.channels * (w.bits / 8));
            w.valid = true;
        }
        at += 8 + int(size) + int(size & 1);
    }
    return w;
}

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
        const WaveInfo w = readWave(testing_support::BuildDataDir() + "/sounds/" + c.name);
        ASSERT_TRUE(w.valid) << c.name;
        EXPECT_EQ(w.bits, 16) << c.name;
        EXPECT_GE(w.channels, 1) << c.name;
        EXPECT_GE(w.rate, 8000) << c.name;
        EXPECT_GE(w.seconds, c.minSeconds) << c.name;
        EXPECT_LE(w.seconds, c.maxSeconds) << c.name;
        // Audible, and not clipped to full scale.
        int peak = 0;
        for (int i = 0; i + 1 < w.samples.size(); i += 2)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(w.samples.constData() + i))));
        EXPECT_GT(peak, 3000) << c.name;
        EXPECT_LT(peak, 32767) << c.name;
        EXPECT_FALSE(seen.contains(w.samples)) << c.name << " repeats another sound";
        seen.insert(w.samples);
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

} // namespace
