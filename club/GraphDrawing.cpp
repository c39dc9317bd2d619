/*
 * Turns a GraphData and a widget size into a picture of plain rectangles, lines, points and
 * labels, and maps clicks and arrow keys back to points. ComposeGraph and PointAt both divide the
 * plot width evenly among the points, so a click lands on the slot whose step was drawn there.
 * Text sizes come from the caller's measure function, which keeps this code free of any font.
 */
#include "club/GraphDrawing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Coordinates come from floating point by truncation; a value far outside any screen is
// clamped first so that damaged data cannot overflow the conversion.
int Trunc(double v)
{
    if (!std::isfinite(v))
        return 0;
    constexpr double limit = 1e9;
    return static_cast<int>(std::clamp(v, -limit, limit));
}

} // namespace

GraphPicture ComposeGraph(const GraphData& data, int width, int height,
                          const GraphTextMeasure& measure)
{
    GraphPicture picture;
    picture.client = {0, 0, width, height};

    picture.labels.push_back({0, 0, data.yLabel});
    const GraphTextSize xSize = measure(data.xLabel);
    picture.labels.push_back({width - xSize.width - 2, height - xSize.height, data.xLabel});

    // The plot leaves the x label's width at the left for the value labels, and twice its height
    // at the bottom for the point numbers and the x label.
    const GraphRect plot{xSize.width, 2, width - 2, height - 2 * xSize.height};
    picture.plot = plot;
    if (data.pointCount <= 0)
        return picture;

    // Pixels per point: a plot 400 wide holding 100 points gives 4.
    const double scale = double(plot.right - plot.left) / data.pointCount;
    // Zero or negative would divide by zero; the pages never hand such a scale over.
    const int valueMax = data.valueMax > 0 ? data.valueMax : 1;
    const double plotHeight = plot.bottom - plot.top;

    // The grid lines run through the labels' edges, not through the exact point or value: the
    // labels then sit flush against their lines.
    if (data.pointStep > 0) {
        for (long long i = data.pointStep; i < data.pointCount; i += data.pointStep) {
            const std::string text = std::to_string(i);
            const GraphTextSize size = measure(text);
            // The label is centred on its point: with plot left 50, scale 4, point 10 and a label
            // 12 wide, the line goes at x = 84. Labelling stops once a label would come within 5
            // pixels of the plot's right edge.
            const int x = Trunc(plot.left + i * scale - size.width / 2);
            if (x + size.width + 5 > plot.right)
                break;
            picture.labels.push_back({x, plot.bottom + 1, text});
            picture.grid.push_back({x, plot.bottom, x, plot.top});
        }
    }
    if (data.valueStep > 0) {
        for (long long v = data.valueStep; v < valueMax; v += data.valueStep) {
            const std::string text = std::to_string(v);
            const GraphTextSize size = measure(text);
            // Computed in 64 bits, so a large value step times the plot height cannot overflow
            // int.
            const long long product = static_cast<long long>(plot.bottom - plot.top) * v;
            const int y = Trunc(plot.bottom - double(product) / valueMax - size.height / 2);
            if (y - size.height - 5 < plot.top)
                break;
            picture.labels.push_back({2, y, text});
            picture.grid.push_back({plot.left, y, plot.right, y});
        }
    }

    double x = plot.left;
    picture.stepLine.reserve(2 * static_cast<size_t>(data.pointCount));
    for (int k = 0; k < data.pointCount; ++k) {
        // Each point adds two vertices at one height, at its slot's left and right edges, so the
        // polyline steps from slot to slot; y is kept at 0 or more.
        const int y = std::max(0, Trunc(plot.bottom - plotHeight * data.valueAt(k) / valueMax));
        picture.stepLine.push_back({Trunc(x), y});
        x += scale;
        picture.stepLine.push_back({Trunc(x), y});
    }

    if (data.showCross) {
        // The cross stands at the centre of the picked slot, with the selection clamped into range
        // first.
        const int picked = std::clamp(data.selected, 0, data.pointCount - 1);
        const int cx = Trunc(plot.left + (picked + 0.5) * scale);
        const int cy = Trunc(plot.bottom - double(data.valueAt(picked)) * plotHeight / valueMax);
        picture.cross.push_back({cx, plot.top, cx, plot.bottom});
        picture.cross.push_back({plot.left, cy, plot.right, cy});
    }
    return picture;
}

int PointAt(const GraphData& data, const GraphRect& plot, int x, int y)
{
    // The inverted default rectangle fails the width test, so nothing is picked before the first
    // drawing.
    if (data.pointCount <= 0 || !plot.contains(x, y) || plot.right <= plot.left)
        return -1;
    const double scale = double(plot.right - plot.left) / data.pointCount;
    // Truncation maps an offset of 9 at scale 4 to point 2; min keeps a click at the very right
    // edge inside the last point.
    return std::min(Trunc((x - plot.left) / scale), data.pointCount - 1);
}

int StepSelection(const GraphData& data, int step)
{
    // Only the sign of step counts: the selection moves one point and stays put at either end.
    if (step < 0 && data.selected > 0)
        return data.selected - 1;
    if (step > 0 && data.selected < data.pointCount - 1)
        return data.selected + 1;
    return data.selected;
}
