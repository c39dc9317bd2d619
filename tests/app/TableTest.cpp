// The table's background.

#include "AppFixture.h"

#include "core/Paths.h"
#include "table/CardPictures.h"

#include <QFile>

#include <QDir>
#include <QImage>

using namespace testing_support;

namespace {

// Adds nothing to AppFixture; each test builds its run with makeFrame and reaches the window
// through frame.
class Table : public AppFixture {};

TEST_F(Table, WithoutABackgroundPictureTheTableIsGreen)
{
    // The data directory is pointed at an empty folder before the frame is built, so no background
    // picture can be found.
    const QString emptyData = QDir(WorkDir()).filePath(QStringLiteral("nodata"));
    ASSERT_TRUE(QDir().mkpath(emptyData));
    SetDataDirectory(emptyData);
    makeFrame();
    TTabloraDlgClient* client = frame->client();
    EXPECT_FALSE(client->hasBackground());
    const QImage shot = client->grab().toImage();
    // Both the centre and a pixel near the corner are checked, so the whole client must be painted
    // in (0, 128, 0).
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(0, 128, 0));
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(0, 128, 0));
}

TEST_F(Table, TheBackgroundPictureIsStretchedOverTheTable)
{
    // The folder and the picture are written through relative paths in the test's current
    // directory, before makeFrame reads them.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("fon")));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    ASSERT_TRUE(picture.save(QStringLiteral("fon/Fon.bmp"), "BMP"));
    makeFrame();
    TTabloraDlgClient* client = frame->client();
    ASSERT_TRUE(client->hasBackground());
    const QImage shot = client->grab().toImage();
    // The shot must be far larger than the 4x4 picture, so matching colours at both corners and
    // the centre mean the picture covers the whole table.
    ASSERT_GT(shot.width(), 100);
    for (const QPoint p : {QPoint(1, 1), QPoint(shot.width() - 2, shot.height() - 2),
                           QPoint(shot.width() / 2, shot.height() / 2)})
        EXPECT_EQ(shot.pixelColor(p), QColor(200, 40, 40)) << p.x() << "," << p.y();
}

TEST_F(Table, EachRunRereadsTheClientSettingsAndLoadsTheUserDeck)
{
    // The deck folder holds a single card file, C1.BMP, filled with one colour. UserDeckPicture(0)
    // must return that card.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("CARDS/Blue.CRD")));
    QImage ace(71, 96, QImage::Format_RGB32);
    ace.fill(QColor(10, 20, 200));
    ASSERT_TRUE(ace.save(QStringLiteral("CARDS/Blue.CRD/C1.BMP"), "BMP"));
    {
        QFile ini(QStringLiteral("Tablor.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The deck path in the file uses backslashes and a trailing backslash, and UserDeckPath
        // keeps it exactly as written.
        ini.write("[Main]\nCurrentWave=3\nFrameCount=7\nFrameDelay=40\n"
                  "UserDeckPath=CARDS\\Blue.CRD\\\n");
    }
    makeFrame();
    EXPECT_EQ(CurrentWave, 3);
    EXPECT_EQ(FrameCount, 7);
    EXPECT_EQ(FrameDelay, 40);
    EXPECT_EQ(UserDeckPath, "CARDS\\Blue.CRD\\");
    const QImage loaded = UserDeckPicture(0);
    ASSERT_FALSE(loaded.isNull()) << "the deck named in the settings is loaded";
    // (35, 48) is near the middle of the 71x96 card, so the check does not depend on edge pixels.
    EXPECT_EQ(loaded.pixelColor(35, 48), QColor(10, 20, 200));
    // Deleting the frame ends this run before the settings file is rewritten for the next one.
    delete frame.data();

    // The next run (after New Player) reads the file again.
    {
        QFile ini(QStringLiteral("Tablor.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The new file has no CurrentWave and no UserDeckPath, so the next run must fall back to 0
        // and an empty path instead of keeping the old values.
        ini.write("[Main]\nFrameCount=12\n");
    }
    makeFrame();
    EXPECT_EQ(FrameCount, 12);
    EXPECT_EQ(CurrentWave, 0);
    EXPECT_EQ(UserDeckPath, "");
}

} // namespace
