#include "club/GraphControl.h"

#include "GraphTestData.h"
#include "TestSupport.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

GraphData TenPoints() { return ResultsGraphData(10, {40, 52, 10, 0, 52, 30, 20, 0, 0, 0}); }

struct ShownControl {
    GraphData data = TenPoints();
    TGraphControl control{data};
    QImage image;

    ShownControl()
    {
        control.resize(400, 200);
        control.show();
        image = control.grab().toImage(); // paints once, so the plot rectangle is known
    }
    QColor at(int x, int y) const
    {
        const qreal r = image.devicePixelRatio();
        return image.pixelColor(int(x * r), int(y * r));
    }
};

} // namespace

TEST(GraphControl, PaintsTheComposedPicture)
{
    ShownControl s;
    const GraphPicture p = s.control.compose();
    EXPECT_EQ(s.control.plotRect(), p.plot);

    // Outer border black, plot grey, the cross yellow, the step line red.
    EXPECT_EQ(s.at(399, 100), QColor(Qt::black));
    EXPECT_EQ(s.at(p.plot.right - 5, p.plot.bottom - 5), QColor(160, 160, 160));
    const GraphLine& vertical = p.cross.at(0);
    EXPECT_EQ(s.at(vertical.x1, (vertical.y1 + vertical.y2) / 2 + 3), QColor(255, 255, 0));
    // Point 2 (value 10) is a red stroke above the bottom border.
    const GraphPoint& stroke = p.stepLine.at(4);
    EXPECT_EQ(s.at(stroke.x + 2, stroke.y), QColor(Qt::red));
    // The value grid line at 50 is black across the plot.
    ASSERT_FALSE(p.grid.empty());
    EXPECT_EQ(s.at(p.grid[0].x1 + 90, p.grid[0].y1), QColor(Qt::black));
}

TEST(GraphControl, LeftButtonPicksInsideThePlotOnly)
{
    ShownControl s;
    QSignalSpy changed(&s.control, &TGraphControl::selectionChanged);
    const GraphRect plot = s.control.plotRect();
    const double step = double(plot.right - plot.left) / 10;

    QTest::mouseClick(&s.control, Qt::LeftButton, {}, QPoint(plot.left + int(step * 6.5), plot.top + 5));
    EXPECT_EQ(s.data.selected, 6);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(s.control.focusWidget(), &s.control); // the window is not active offscreen

    QTest::mouseClick(&s.control, Qt::LeftButton, {}, QPoint(plot.right, plot.bottom));
    EXPECT_EQ(s.data.selected, 9);

    // Below the plot, on the axis label: nothing changes.
    QTest::mouseClick(&s.control, Qt::LeftButton, {}, QPoint(plot.left + 10, plot.bottom + 3));
    EXPECT_EQ(s.data.selected, 9);
    // The right button picks nothing either.
    QTest::mouseClick(&s.control, Qt::RightButton, {}, QPoint(plot.left + 2, plot.top + 5));
    EXPECT_EQ(s.data.selected, 9);
    EXPECT_EQ(changed.count(), 2);
}

TEST(GraphControl, ArrowKeysMoveTheSelectionWithinThePoints)
{
    ShownControl s;
    s.control.setFocus();
    const struct { Qt::Key key; int selected; } steps[] = {
        {Qt::Key_Left, 0}, {Qt::Key_Left, 0}, {Qt::Key_Right, 1}, {Qt::Key_Up, 1},
    };
    for (const auto& step : steps) {
        QTest::keyClick(&s.control, step.key);
        EXPECT_EQ(s.data.selected, step.selected);
    }
    s.data.selected = 9;
    QTest::keyClick(&s.control, Qt::Key_Right);
    EXPECT_EQ(s.data.selected, 9);
    EXPECT_EQ(s.control.accessibleDescription(), "Point 9: 0");
}

TEST(GraphControl, ClickBeforeTheFirstPaintPicksNothing)
{
    GraphData data = TenPoints();
    TGraphControl control(data);
    control.resize(400, 200);
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_EQ(data.selected, 1);
}
