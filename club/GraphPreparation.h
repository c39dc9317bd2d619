#pragma once
// The two graphs of a statistics block, prepared once from a copy of the block: the results in
// date order and the distribution of the scores. Plain arithmetic, no widgets.

#include "club/GraphData.h"
#include "club/PlayerRecord.h"

#include <array>
#include <cstdint>
#include <vector>

// The results graph shows at most this many of the most recent results.
inline constexpr int ResultsGraphMaxResults = 400;
// One count per score 0 .. 549; other scores are not counted.
inline constexpr int DistributionScoreCount = 550;

// The points in date order and the entry behind each; filler points carry all-zero entries.
struct ResultsGraph {
    GraphData data;
    std::vector<ResultEntry> entries;
};

// The order in which results are drawn: oldest first.
int64_t ResultDateKey(const ResultEntry& entry);

ResultsGraph PrepareResultsGraph(const GameStatistics& stats, bool russian);

struct ScoresDistribution {
    GraphData data;
    std::array<int, DistributionScoreCount> counts{};
};

ScoresDistribution PrepareScoresDistribution(const GameStatistics& stats, bool russian);
