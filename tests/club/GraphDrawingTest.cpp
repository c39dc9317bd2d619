/*
 * Checks the pure drawing functions ComposeGraph, PointAt and StepSelection on hand-made
 * GraphData, with no widget involved. A fixed font measure makes every text size known, so each
 * expected rectangle, label, grid line, cross line and step point below is worked out by hand. The
 * tables compare whole vectors, and the stream operators make a mismatch print as coordinates.
 */
#include "club/GraphDrawing.h"

#include "GraphTestData.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Readable failures for the picture's parts.
static std::ostream& operator<<(std::ostream& out, const GraphLine& l)
{
    return out << "(" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ")";
}
static std::ostream& operator<<(std::ostream& out, const GraphLabel& l)
{
    return out << "\"" << l.text << "\"@(" << l.x << "," << l.y << ")";
}
static std::ostream& operator<<(std::ostream& out, const GraphPoint& p)
{
    return out << "(" << p.x << "," << p.y << ")";
}
static std::ostream& operator<<(std::ostream& out, const GraphRect& r)
{
    return out << "[" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "]";
}

namespace {

// Every character 6 pixels wide, every text 10 high: positions can be worked out by hand.
GraphTextSize FixedFont(const std::string& text)
{
    // A four-letter text such as "Date" measures 24 by 10 and a five-letter one such as "Score" or
    // "Count" 30 by 10. These are the plot's left edges in the cases below.
    return {6 * static_cast<int>(text.size()), 10};
}

// Hand-built data shaped like a score distribution: all values zero, a grid step of 50 points
// above 100 points and 5 otherwise, a value step of 20, and point 1 selected.
GraphData DistributionData(int points, int valueMax)
{
    GraphData d;
    d.pointCount = points;
    d.values.assign(points, 0);
    d.valueMax = valueMax;
    d.pointStep = points > 100 ? 50 : 5;
    d.valueStep = 20;
    d.selected = 1;
    d.xLabel = "Score";
    d.yLabel = "Count";
    return d;
}

// One control size with everything expected from it. The labels list holds the two axis labels
// first, then any grid labels.
struct PictureCase {
    const char* name;
    GraphData data;
    int width;
    int height;
    GraphRect plot;
    std::vector<GraphLabel> labels; // axis labels, then grid labels
    std::vector<GraphLine> grid;
    std::vector<GraphLine> cross;
};

} // namespace

// In every case the plot's top is 2, its right edge is the width minus 2, and its bottom is 20
// above the control's bottom: 122 gives 102 and 50 gives 30. Each vertical grid line stands at its
// label's x. For "50" on the 410-point graph, 24 + 50 - 6 = 68; for "100", 24 + 100 - 9 = 115. The
// cross's vertical line is in the middle of point 1: 24 + 20 + 10 = 54 at 20 pixels a point.
TEST(GraphDrawing, AxesGridAndCrossForGivenControlSizes)
{
    // A 10-point graph 226 wide gives a plot from 24 (the width of "Date") to 224: 20 pixels a
    // point. A 410-point graph 436 wide gives one pixel a point.
    const std::vector<PictureCase> cases = {
        {"no results: ten zero points, one value line at 50",
         ResultsGraphData(10, {}), 226, 122, {24, 2, 224, 102},
         {{0, 0, "Score"}, {200, 112, "Date"}, {2, 34, "50"}},
         {{24, 34, 224, 34}},
         {{54, 2, 54, 102}, {24, 102, 224, 102}}},
        {"410 points: the label at 400 would reach past the right edge",
         ResultsGraphData(410, {}), 436, 122, {24, 2, 434, 102},
         {{0, 0, "Score"}, {410, 112, "Date"}, {68, 103, "50"}, {115, 103, "100"},
          {165, 103, "150"}, {215, 103, "200"}, {265, 103, "250"}, {315, 103, "300"},
          {365, 103, "350"}, {2, 34, "50"}},
         {{68, 102, 68, 2}, {115, 102, 115, 2}, {165, 102, 165, 2}, {215, 102, 215, 2},
          {265, 102, 265, 2}, {315, 102, 315, 2}, {365, 102, 365, 2}, {24, 34, 434, 34}},
         {{25, 2, 25, 102}, {24, 102, 434, 102}}},
        {"valueMax 150: value lines at 50 and 100",
         ResultsGraphData(10, {120, 130}, 150), 226, 122, {24, 2, 224, 102},
         {{0, 0, "Score"}, {200, 112, "Date"}, {2, 63, "50"}, {2, 30, "100"}},
         {{24, 63, 224, 63}, {24, 30, 224, 30}},
         {{54, 2, 54, 102}, {24, 15, 224, 15}}},
        {"a low control: the value label would reach above the plot",
         ResultsGraphData(10, {}), 226, 50, {24, 2, 224, 30},
         {{0, 0, "Score"}, {200, 40, "Date"}},
         {},
         {{54, 2, 54, 30}, {24, 30, 224, 30}}},
        {"distribution of 53 scores, largest count 40: lines at 20 and 40",
         DistributionData(53, 60), 244, 122, {30, 2, 242, 102},
         {{0, 0, "Count"}, {212, 112, "Score"}, {47, 103, "5"}, {64, 103, "10"},
          {84, 103, "15"}, {104, 103, "20"}, {124, 103, "25"}, {144, 103, "30"},
          {164, 103, "35"}, {184, 103, "40"}, {204, 103, "45"}, {224, 103, "50"},
          {2, 63, "20"}, {2, 30, "40"}},
         {{47, 102, 47, 2}, {64, 102, 64, 2}, {84, 102, 84, 2}, {104, 102, 104, 2},
          {124, 102, 124, 2}, {144, 102, 144, 2}, {164, 102, 164, 2}, {184, 102, 184, 2},
          {204, 102, 204, 2}, {224, 102, 224, 2}, {30, 63, 242, 63}, {30, 30, 242, 30}},
         {{36, 2, 36, 102}, {30, 102, 242, 102}}},
        {"distribution of 521 scores: a line every 50 up to 500",
         DistributionData(521, 20), 553, 122, {30, 2, 551, 102},
         {{0, 0, "Count"}, {521, 112, "Score"}, {74, 103, "50"}, {121, 103, "100"},
          {171, 103, "150"}, {221, 103, "200"}, {271, 103, "250"}, {321, 103, "300"},
          {371, 103, "350"}, {421, 103, "400"}, {471, 103, "450"}, {521, 103, "500"}},
         {{74, 102, 74, 2}, {121, 102, 121, 2}, {171, 102, 171, 2}, {221, 102, 221, 2},
          {271, 102, 271, 2}, {321, 102, 321, 2}, {371, 102, 371, 2}, {421, 102, 421, 2},
          {471, 102, 471, 2}, {521, 102, 521, 2}},
         {{31, 2, 31, 102}, {30, 102, 551, 102}}},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GraphPicture p = ComposeGraph(c.data, c.width, c.height, FixedFont);
        EXPECT_EQ(p.client, (GraphRect{0, 0, c.width, c.height}));
        EXPECT_EQ(p.plot, c.plot);
        EXPECT_EQ(p.labels, c.labels);
        EXPECT_EQ(p.grid, c.grid);
        EXPECT_EQ(p.cross, c.cross);
        // Each point contributes two step-line points, the start and the end of its horizontal
        // stroke.
        EXPECT_EQ(p.stepLine.size(), 2u * c.data.pointCount);
    }
}

TEST(GraphDrawing, StepLineHasOneHorizontalStrokePerPointAndFollowsTheValues)
{
    // Seven results on a 10-point graph, then three filler points. valueMax 80 on a plot 100
    // high: y = 102 - 100 * value / 80, truncated.
    const GraphData d = ResultsGraphData(10, {40, 52, 10, 0, 52, 30, 20});
    // Point 0 (value 40) gives y = 102 - 100 * 40 / 80 = 52 and spans x 24 to 44. Point 2 (value
    // 10) gives 102 - 12.5, truncated to 89. The three fillers and the zero result lie on the
    // bottom border at 102.
    const GraphPicture p = ComposeGraph(d, 226, 122, FixedFont);
    const std::vector<GraphPoint> expected = {
        {24, 52},  {44, 52},  {44, 37},  {64, 37},  {64, 89},  {84, 89},  {84, 102},
        {104, 102}, {104, 37}, {124, 37}, {124, 64}, {144, 64}, {144, 77}, {164, 77},
        {164, 102}, {184, 102}, {184, 102}, {204, 102}, {204, 102}, {224, 102}};
    EXPECT_EQ(p.stepLine, expected);
    // The cross stands on point 1 (value 52), in the middle of its stroke.
    EXPECT_EQ(p.cross, (std::vector<GraphLine>{{54, 2, 54, 102}, {24, 37, 224, 37}}));
}

TEST(GraphDrawing, CrossFollowsTheSelectionAndCanBeSwitchedOff)
{
    struct Case { int selected; bool showCross; std::vector<GraphLine> cross; };
    // The middle of point 0 is 24 + 10 = 34, and the middle of point 9 is 24 + 180 + 10 = 214.
    // Point 0 has value 40, which puts its horizontal line at 52. Point 9 is a zero filler on 102.
    // Out-of-range selections are clamped: 42 draws on point 9 and -3 on point 0.
    const Case cases[] = {
        {0, true, {{34, 2, 34, 102}, {24, 52, 224, 52}}},
        {9, true, {{214, 2, 214, 102}, {24, 102, 224, 102}}},
        // Damaged selections are drawn on the nearest point, never read outside the values.
        {42, true, {{214, 2, 214, 102}, {24, 102, 224, 102}}},
        {-3, true, {{34, 2, 34, 102}, {24, 52, 224, 52}}},
        {4, false, {}},
    };
    for (const Case& c : cases) {
        GraphData d = ResultsGraphData(10, {40});
        d.selected = c.selected;
        d.showCross = c.showCross;
        EXPECT_EQ(ComposeGraph(d, 226, 122, FixedFont).cross, c.cross) << "selected " << c.selected;
    }
}

TEST(GraphDrawing, DegenerateDataDrawsFrameOnly)
{
    // With no points only the two axis labels remain: no strokes, no grid and no cross.
    GraphData empty = ResultsGraphData(10, {});
    empty.pointCount = 0;
    GraphPicture p = ComposeGraph(empty, 226, 122, FixedFont);
    EXPECT_TRUE(p.stepLine.empty());
    EXPECT_TRUE(p.grid.empty());
    EXPECT_TRUE(p.cross.empty());
    EXPECT_EQ(p.labels.size(), 2u);

    // Zero steps and a zero top value must neither loop forever nor divide by zero.
    GraphData flat = ResultsGraphData(10, {5});
    flat.pointStep = 0;
    flat.valueStep = 0;
    flat.valueMax = 0;
    p = ComposeGraph(flat, 226, 122, FixedFont);
    EXPECT_TRUE(p.grid.empty());
    ASSERT_EQ(p.stepLine.size(), 20u);
    // Per the comment, a zero valueMax is taken as 1, so 5 maps far above the plot and is held at
    // y 0.
    EXPECT_EQ(p.stepLine[0], (GraphPoint{24, 0})); // 102 - 100 * 5 / 1 is below zero: 0
}

TEST(GraphDrawing, PickingInsideThePlotOnly)
{
    const GraphData d = ResultsGraphData(10, {});
    const GraphRect plot{24, 2, 224, 102};
    struct Case { int x; int y; int point; };
    // Points are found as (x - 24) / 20 on a plot whose borders all count as inside. For example,
    // x 43 gives point 0 and x 44 gives point 1. The right border, 224, gives 10 and is held to
    // the last point, 9.
    const Case cases[] = {
        {24, 2, 0},     // top-left corner: borders count
        {43, 50, 0},
        {44, 50, 1},
        {223, 50, 9},
        {224, 102, 9},  // the right border would be point 10: the last point
        {23, 50, -1},   // left of the plot
        {225, 50, -1},
        {100, 1, -1},   // above
        {100, 103, -1}, // on the grid labels below
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointAt(d, plot, c.x, c.y), c.point) << c.x << "," << c.y;

    GraphData none = d;
    none.pointCount = 0;
    EXPECT_EQ(PointAt(none, plot, 100, 50), -1);
    // A rectangle with right and bottom below left and top contains nothing, as before the first
    // paint.
    EXPECT_EQ(PointAt(d, GraphRect{0, 0, -1, -1}, 0, 0), -1); // nothing drawn yet
}

TEST(GraphDrawing, ArrowKeysStayWithinThePoints)
{
    struct Case { int selected; int step; int result; };
    // The selection moves by the step and stays between 0 and pointCount - 1, here 9. A step of 0
    // leaves it where it is.
    const Case cases[] = {
        {0, -1, 0}, {9, +1, 9}, {5, -1, 4}, {5, +1, 6}, {1, -1, 0}, {8, +1, 9}, {5, 0, 5},
    };
    for (const Case& c : cases) {
        GraphData d = ResultsGraphData(10, {});
        d.selected = c.selected;
        EXPECT_EQ(StepSelection(d, c.step), c.result) << c.selected << " step " << c.step;
    }
}
