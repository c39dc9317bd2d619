// The program's own pictures: every button has a picture that covers some of its square and
// leaves its edge free, and the icon is drawn at every size asked.

#include "app/CommandIds.h"
#include "app/MenuTable.h"
#include "app/Pictures.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

int OpaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

TEST(Pictures, EveryCommandBarButtonHasAVisiblePicture)
{
    for (const CommandBarItem& item : CommandBarLayout()) {
        if (item.command == 0)
            continue;
        SCOPED_TRACE(item.command);
        const QImage image = ButtonPicture(item.command).toImage();
        ASSERT_EQ(image.size(), QSize(20, 20));
        const int opaque = OpaquePixels(image);
        EXPECT_GT(opaque, 40) << "the picture shows something";
        EXPECT_LT(opaque, 400) << "the picture is not a filled square";
    }
}

TEST(Pictures, ProgramIconIsDrawnAtEachSize)
{
    for (const int size : {32, 64, 256}) {
        SCOPED_TRACE(size);
        const QImage image = ProgramIconPixmap(size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // Green table at the edge, the front card white near its lower corner, transparent
        // corners.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        const QColor edge = image.pixelColor(size / 2, size * 6 / 64);
        EXPECT_GT(edge.green(), 2 * edge.red());
        const QColor card = image.pixelColor(size * 43 / 64, size * 47 / 64);
        EXPECT_GT(card.lightness(), 200);
    }
    EXPECT_FALSE(ProgramIcon().isNull());
}

} // namespace
