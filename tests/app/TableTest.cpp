// The table's background.

#include "AppFixture.h"

#include "core/Paths.h"

#include <QDir>
#include <QImage>

using namespace testing_support;

namespace {

class Table : public AppFixture {};

TEST_F(Table, WithoutABackgroundPictureTheTableIsGreen)
{
    const QString emptyData = QDir(WorkDir()).filePath(QStringLiteral("nodata"));
    ASSERT_TRUE(QDir().mkpath(emptyData));
    SetDataDirectory(emptyData);
    makeFrame();
    TTabloraDlgClient* client = frame->client();
    EXPECT_FALSE(client->hasBackground());
    const QImage shot = client->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(0, 128, 0));
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(0, 128, 0));
}

TEST_F(Table, TheBackgroundPictureIsStretchedOverTheTable)
{
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("fon")));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    ASSERT_TRUE(picture.save(QStringLiteral("fon/Fon.bmp"), "BMP"));
    makeFrame();
    TTabloraDlgClient* client = frame->client();
    ASSERT_TRUE(client->hasBackground());
    const QImage shot = client->grab().toImage();
    ASSERT_GT(shot.width(), 100);
    for (const QPoint p : {QPoint(1, 1), QPoint(shot.width() - 2, shot.height() - 2),
                           QPoint(shot.width() / 2, shot.height() / 2)})
        EXPECT_EQ(shot.pixelColor(p), QColor(200, 40, 40)) << p.x() << "," << p.y();
}

} // namespace
