#pragma once
// The picture of a graph as plain lines and labels. The control only paints what this returns,
// so every pixel position can be checked without a screen.

#include "club/GraphData.h"

#include <functional>
#include <string>
#include <vector>

struct GraphRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Borders included.
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool operator==(const GraphRect&) const = default;
};

struct GraphLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const GraphLine&) const = default;
};

// A text whose top-left corner is at (x, y).
struct GraphLabel {
    int x = 0;
    int y = 0;
    std::string text;
    bool operator==(const GraphLabel&) const = default;
};

struct GraphPoint {
    int x = 0;
    int y = 0;
    bool operator==(const GraphPoint&) const = default;
};

struct GraphTextSize {
    int width = 0;
    int height = 0;
};
using GraphTextMeasure = std::function<GraphTextSize(const std::string& text)>;

struct GraphPicture {
    GraphRect client;                // grey inside a black one-pixel border
    GraphRect plot;                  // grey inside a black one-pixel border, drawn over the client
    std::vector<GraphLine> grid;         // black, vertical lines first
    std::vector<GraphPoint> stepLine;    // red polyline: one horizontal stroke per point
    std::vector<GraphLine> cross;        // yellow, empty without showCross
    std::vector<GraphLabel> labels;  // axis labels, then grid labels; painted last so they stay readable
};

// Composes the picture for a control of width x height pixels. Degenerate data (no points, a
// non-positive valueMax or step, a selection out of range) never divides by zero or loops.
GraphPicture ComposeGraph(const GraphData& data, int width, int height,
                          const GraphTextMeasure& measure);

// The point under (x, y) when it lies inside the plot rectangle of the last drawing (borders
// included), otherwise -1.
int PointAt(const GraphData& data, const GraphRect& plot, int x, int y);

// The selection after one step to the left (-1) or right (+1); it stays within the points.
int StepSelection(const GraphData& data, int step);
