#pragma once
// Graph data as a results graph gets it, laid down by hand for the drawing and control tests:
// `points` results (missing values are 0) on a scale up to valueMax, grid lines every 50 each
// way, the first point selected, labelled "Date" and "Score".

#include "club/GraphData.h"

#include <vector>

inline GraphData ResultsGraphData(int points, std::vector<int> values, int valueMax = 80)
{
    GraphData d;
    d.pointCount = points;
    values.resize(size_t(points), 0);
    d.values = values;
    d.valueMax = valueMax;
    d.pointStep = 50;
    d.valueStep = 50;
    d.selected = 1;
    d.xLabel = "Date";
    d.yLabel = "Score";
    return d;
}
