#pragma once
// What a graph page hands to its graph control: the points, the scale, the grid and the picked
// point. Plain data without Qt, so the pages' preparation and the drawing arithmetic can be
// checked exactly.

#include <string>
#include <vector>

struct GraphData {
    int pointCount = 0;       // number of points
    std::vector<int> values;  // one value per point (missing values count as 0)
    int valueMax = 1;         // the value drawn at the top edge of the plot
    int valueMin = 0;
    int pointRange = 0;
    int pointMin = 0;
    int pointStep = 0;        // points between two vertical grid lines
    int valueStep = 0;        // value between two horizontal grid lines
    int selected = 0;         // the picked point
    int shown = -1;           // the point whose figures the page shows at present
    bool showCross = true;
    std::string xLabel;       // UTF-8
    std::string yLabel;       // UTF-8

    int valueAt(int point) const
    {
        return point >= 0 && point < static_cast<int>(values.size()) ? values[point] : 0;
    }
};
