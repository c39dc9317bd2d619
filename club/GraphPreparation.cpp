/*
 * Turns a statistics block into two graphs: the results oldest first, padded with zero filler
 * points, and a count of each score. Axes, steps and labels come from plain arithmetic on those.
 */
#include "club/GraphPreparation.h"

#include <algorithm>

int64_t ResultDateKey(const ResultEntry& e)
{
    // Each field has its own decimal digits, so keys order by year, month, day, hour, minute,
    // second: 2024-03-05 14:07:09 gives 202403050140709.
    return int64_t(e.year) * 100000000000LL + int64_t(e.month) * 1000000000LL
           + int64_t(e.day) * 10000000LL + int64_t(e.hour) * 10000LL + int64_t(e.minute) * 100LL
           + int64_t(e.second);
}

ResultsGraph PrepareResultsGraph(const GameStatistics& stats, bool russian)
{
    ResultsGraph graph;
    GraphData& d = graph.data;
    d.valueMax = 80;
    d.valueMin = 0;
    d.pointMin = 0;
    d.pointStep = 50;
    d.valueStep = 10;
    d.selected = 1;
    d.shown = -1;
    d.showCross = true;
    d.xLabel = russian ? "Дата" : "Date";
    d.yLabel = russian ? "Счет" : "Score";

    const int stored = ValidResultCount(stats);
    std::vector<ResultEntry> sorted(stats.results, stats.results + stored);
    std::stable_sort(sorted.begin(), sorted.end(), [](const ResultEntry& a, const ResultEntry& b) {
        return ResultDateKey(a) < ResultDateKey(b);
    });
    const int shownResults = std::min(stored, ResultsGraphMaxResults);
    // Always past the next multiple of ten: 37 results give 40 points, 40 give 50, none give 10.
    const int points = (shownResults / 10 + 1) * 10;
    // The newest results come from the end of the sorted copy; zero entries fill the rest.
    graph.entries.assign(sorted.end() - shownResults, sorted.end());
    graph.entries.resize(points, ResultEntry{});
    d.pointCount = points;
    d.pointRange = points;

    d.values.reserve(points);
    for (const ResultEntry& e : graph.entries) {
        // A damaged negative score would be drawn below the plot; the boxes still show it.
        const int value = std::max<int>(0, e.score);
        d.values.push_back(value);
        // Grows to the next multiple of 50 above the score: 123 gives 150, 150 gives 200.
        if (value > d.valueMax)
            d.valueMax = (value / 50 + 1) * 50;
    }
    if (d.valueMax > 52)
        d.valueStep = 50;
    return graph;
}

ScoresDistribution PrepareScoresDistribution(const GameStatistics& stats, bool russian)
{
    ScoresDistribution dist;
    int largestScore = 0;
    int largestCount = 0;
    const int stored = ValidResultCount(stats);
    for (int slot = 0; slot < stored; ++slot) {
        const int score = stats.results[slot].score;
        if (score < 0 || score >= DistributionScoreCount)
            continue;
        const int count = ++dist.counts[score];
        largestScore = std::max(largestScore, score);
        largestCount = std::max(largestCount, count);
    }

    GraphData& d = dist.data;
    // Scores of 53 or more switch to 521 points over 530; counts for 521..549 are kept in counts
    // but not drawn.
    if (largestScore < 53) {
        d.pointCount = 53;
        d.pointRange = 60;
    } else {
        d.pointCount = 521;
        d.pointRange = 530;
    }
    d.values.assign(dist.counts.begin(), dist.counts.begin() + d.pointCount);
    d.pointStep = d.pointRange > 100 ? 50 : 5;
    // One step of 20 above the highest count: 37 gives 40, 40 gives 60, an empty block gives 20.
    d.valueMax = (largestCount / 20 + 1) * 20;
    d.valueStep = 20;
    d.valueMin = 0;
    d.pointMin = 0;
    d.selected = 1;
    // -1 rather than 1: the boxes then start with the picked point's figures instead of
    // numbers that belong to no player.
    d.shown = -1;
    d.showCross = true;
    d.xLabel = russian ? "Счет" : "Score";
    d.yLabel = russian ? "Сумма" : "Count";
    return dist;
}
