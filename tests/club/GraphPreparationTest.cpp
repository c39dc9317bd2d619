/*
 * Checks how a game's statistics block becomes graph data: PrepareResultsGraph puts the stored
 * results in date order, and PrepareScoresDistribution counts how often each score occurs. Each
 * produces GraphData (point count and range, values, grid steps, selection, labels) alongside
 * per-point entries or counts. Blocks are built by hand: Block fills the ring's slots in the order
 * given and sets gamesPlayed to their number. The second argument of each preparation call
 * switches the axis labels to Russian.
 */
#include "club/GraphPreparation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

ResultEntry Entry(int score, int year, int month, int day, int hour = 12, int minute = 0,
                  int second = 0)
{
    // Each field is narrowed to int16_t, as ResultEntry stores it. Unless given, the time is noon.
    return ResultEntry{int16_t(score), int16_t(year), int16_t(month), int16_t(day),
                       int16_t(hour), int16_t(minute), int16_t(second)};
}

// A block whose ring holds exactly these entries (slot order as given).
std::unique_ptr<GameStatistics> Block(const std::vector<ResultEntry>& entries)
{
    auto block = std::make_unique<GameStatistics>();
    *block = GameStatistics{};
    for (size_t i = 0; i < entries.size(); ++i)
        block->results[i] = entries[i];
    block->gamesPlayed = float(entries.size());
    return block;
}

std::unique_ptr<GameStatistics> Scores(const std::vector<int>& scores)
{
    std::vector<ResultEntry> entries;
    for (size_t i = 0; i < scores.size(); ++i)
        entries.push_back(Entry(scores[i], 2001, 1, 1 + int(i % 28), int(i / 28) % 24));
    return Block(entries);
}

} // namespace

TEST(ResultsGraph, PointCountIsTheNextMultipleOfTenAfterTheShownResults)
{
    struct Case { float gamesPlayed; int points; };
    const float inf = std::numeric_limits<float>::infinity();
    // The shown results are gamesPlayed truncated and kept between 0 and 400; the point count is
    // the next multiple of ten above that. Thus 7 and 7.9 give 10, 10 gives 20, 400 and 450 give
    // 410, and NaN, negative counts and infinity become 0 or 400.
    const Case cases[] = {
        {0, 10}, {7, 10}, {9, 10}, {10, 20}, {399, 400}, {400, 410}, {450, 410}, {500, 410},
        // Damaged counters: nothing or the whole ring, never beyond it.
        {-3, 10}, {std::nanf(""), 10}, {1e30f, 410}, {inf, 410}, {7.9f, 10},
    };
    for (const Case& c : cases) {
        // 500 filled slots, so the ring never runs out of results before a case's count does.
        auto block = Scores(std::vector<int>(500, 30));
        block->gamesPlayed = c.gamesPlayed;
        const ResultsGraph g = PrepareResultsGraph(*block, false);
        EXPECT_EQ(g.data.pointCount, c.points) << c.gamesPlayed;
        EXPECT_EQ(g.data.pointRange, c.points);
        EXPECT_EQ(g.data.values.size(), size_t(c.points));
        EXPECT_EQ(g.entries.size(), size_t(c.points));
    }
}

TEST(ResultsGraph, NoResultsGiveTenZeroPoints)
{
    const auto block = Block({});
    const ResultsGraph g = PrepareResultsGraph(*block, false);
    EXPECT_EQ(g.data.values, std::vector<int>(10, 0));
    EXPECT_EQ(g.data.valueMax, 80);
    EXPECT_EQ(g.data.valueStep, 50); // 80 is above 52, so the value grid is always 50 apart
    EXPECT_EQ(g.data.pointStep, 50);
    EXPECT_EQ(g.data.selected, 1);
    EXPECT_EQ(g.data.shown, -1);
    EXPECT_TRUE(g.data.showCross);
    EXPECT_EQ(g.data.xLabel, "Date");
    EXPECT_EQ(g.data.yLabel, "Score");
    for (const ResultEntry& e : g.entries)
        EXPECT_EQ(ResultDateKey(e), 0);

    // With true, the same data comes out with Russian axis labels.
    const ResultsGraph r = PrepareResultsGraph(*block, true);
    EXPECT_EQ(r.data.xLabel, "Дата");
    EXPECT_EQ(r.data.yLabel, "Счет");
}

TEST(ResultsGraph, SevenResultsInDateOrderThenThreeFillers)
{
    // Stored out of order, as a ring that has been written over is.
    const auto block = Block({
        Entry(30, 2001, 2, 1),           // 1 February
        Entry(10, 2000, 12, 31),
        Entry(52, 2001, 1, 31),          // 31 January: before 1 February
        Entry(20, 2001, 2, 1, 11, 0, 0),
        Entry(40, 2001, 2, 1, 10, 59, 0), // before 11:00:00
        Entry(45, 2001, 2, 1, 10, 58, 59),
        Entry(5, 1999, 6, 15),
    });
    const ResultsGraph g = PrepareResultsGraph(*block, false);
    // In date order: 1999 (5), 31 December 2000 (10), 31 January (52), then 1 February at 10:58:59
    // (45), 10:59 (40), 11:00 (20) and noon (30). Three zero fillers follow, up to ten points.
    EXPECT_EQ(g.data.values, (std::vector<int>{5, 10, 52, 45, 40, 20, 30, 0, 0, 0}));
    EXPECT_EQ(g.entries[2].month, 1);
    EXPECT_EQ(g.entries[2].day, 31);
    EXPECT_EQ(g.entries[7].year, 0); // fillers are all-zero entries
}

TEST(ResultsGraph, KeepsTheFourHundredMostRecentOfMoreResults)
{
    // 450 results, the newest in slot 0 and the oldest in slot 449.
    std::vector<ResultEntry> entries;
    for (int slot = 0; slot < 450; ++slot) {
        const int age = 449 - slot; // 0 = oldest
        // Ages run from 0, the oldest, in slot 449, to 449 in slot 0. The hour is age % 24 and the
        // day 1 + age / 24, so age 449 falls on day 19 at 17:00.
        entries.push_back(Entry(age % 53, 2002, 3, 1 + age / 24, age % 24));
    }
    const auto block = Block(entries);
    const ResultsGraph g = PrepareResultsGraph(*block, false);
    ASSERT_EQ(g.data.pointCount, 410);
    for (int k = 0; k < 400; ++k) {
        const int age = 50 + k; // the 50 oldest are left out
        ASSERT_EQ(g.entries[k].day, 1 + age / 24) << k;
        ASSERT_EQ(g.entries[k].hour, age % 24) << k;
        ASSERT_EQ(g.data.values[k], age % 53) << k;
    }
    for (int k = 400; k < 410; ++k)
        EXPECT_EQ(g.data.values[k], 0);
}

// Up to 80 the top value stays 80. The cases fix the rest, for example 81 gives 100 and 151 gives
// 200.
TEST(ResultsGraph, ValueMaxGrowsInStepsOfFiftyAboveTheLargestValue)
{
    struct Case { std::vector<int> scores; int valueMax; };
    const Case cases[] = {
        {{}, 80},         {{52}, 80},          {{80}, 80},         {{81}, 100},
        {{120, 130}, 150}, {{149, 150}, 150},   {{150, 151}, 200},  {{130, 120}, 150},
        {{520}, 550},     {{30000}, 30050},     {{-5}, 80},
    };
    for (const Case& c : cases) {
        const auto block = Scores(c.scores);
        const ResultsGraph g = PrepareResultsGraph(*block, false);
        EXPECT_EQ(g.data.valueMax, c.valueMax) << ::testing::PrintToString(c.scores);
        EXPECT_EQ(g.data.valueStep, 50);
    }
    // A damaged negative score is drawn on the zero line but its entry keeps the stored figure.
    const auto negative = Scores({-5});
    // A damaged -5 is plotted on the zero line, while its entry still carries -5 for display.
    const ResultsGraph g = PrepareResultsGraph(*negative, false);
    EXPECT_EQ(g.data.values[0], 0);
    EXPECT_EQ(g.entries[0].score, -5);
}

TEST(ResultsGraph, DateKeyOrdersByCalendar)
{
    struct Case { ResultEntry earlier; ResultEntry later; };
    // The pairs cross each calendar boundary in turn: a month, an hour, a year, a second, and a
    // minute rolling into the next hour.
    const Case cases[] = {
        {Entry(0, 2001, 1, 31), Entry(0, 2001, 2, 1)},
        {Entry(0, 2001, 2, 1, 10, 59, 0), Entry(0, 2001, 2, 1, 11, 0, 0)},
        {Entry(0, 2000, 12, 31, 23, 59, 59), Entry(0, 2001, 1, 1, 0, 0, 0)},
        {Entry(0, 2001, 1, 1, 0, 0, 58), Entry(0, 2001, 1, 1, 0, 0, 59)},
        {Entry(0, 2001, 1, 1, 0, 59, 0), Entry(0, 2001, 1, 1, 1, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_LT(ResultDateKey(c.earlier), ResultDateKey(c.later));
}

TEST(ScoresDistribution, FiftyThreeScoresUnlessAScoreIsAbove52)
{
    struct Case { std::vector<int> scores; int points; int range; int pointStep; };
    // 53 points, a range of 60 and a grid every 5, until a counted score above 52 appears. Then it
    // becomes 521 points, a range of 530 and a grid every 50. Scores of -5 and 30000 fall outside
    // the counts and leave the small graph as it is.
    const Case cases[] = {
        {{}, 53, 60, 5},
        {{0, 52, 52}, 53, 60, 5},
        {{53}, 521, 530, 50},
        {{52, 312}, 521, 530, 50},
        // Scores outside the 550 counts are not counted, and do not stretch the graph.
        {{-5, 30000, 10}, 53, 60, 5},
    };
    for (const Case& c : cases) {
        const auto block = Scores(c.scores);
        const ScoresDistribution d = PrepareScoresDistribution(*block, false);
        EXPECT_EQ(d.data.pointCount, c.points) << ::testing::PrintToString(c.scores);
        EXPECT_EQ(d.data.pointRange, c.range);
        EXPECT_EQ(d.data.pointStep, c.pointStep);
        EXPECT_EQ(d.data.values.size(), size_t(c.points));
    }
}

TEST(ScoresDistribution, CountsEveryStoredScoreOnce)
{
    // Nine scores, but -5 and 30000 fall outside the counts, so the counts total 7. Score 10
    // occurs three times.
    const auto block = Scores({10, 52, 10, 0, 10, 300, -5, 30000, 549});
    const ScoresDistribution d = PrepareScoresDistribution(*block, false);
    EXPECT_EQ(d.counts[10], 3);
    EXPECT_EQ(d.counts[52], 1);
    EXPECT_EQ(d.counts[0], 1);
    EXPECT_EQ(d.counts[300], 1);
    EXPECT_EQ(d.counts[549], 1); // counted, but beyond the 521 points drawn
    int total = 0;
    for (int c : d.counts)
        total += c;
    EXPECT_EQ(total, 7);
    EXPECT_EQ(d.data.values[10], 3);
    EXPECT_EQ(d.data.values[300], 1);

    // Slots beyond gamesPlayed are stale and ignored.
    auto partly = Scores({7, 7, 7, 7});
    // With gamesPlayed at 2, only the first two of the four slots are read.
    partly->gamesPlayed = 2;
    EXPECT_EQ(PrepareScoresDistribution(*partly, false).counts[7], 2);
}

TEST(ScoresDistribution, ValueMaxIsTheNextMultipleOfTwentyAboveTheLargestCount)
{
    struct Case { int largestCount; int valueMax; };
    // The top value is the next multiple of 20 strictly above the largest count: 0 and 19 give 20,
    // 20 gives 40, 500 gives 520.
    const Case cases[] = {{0, 20}, {1, 20}, {19, 20}, {20, 40}, {39, 40}, {40, 60}, {500, 520}};
    for (const Case& c : cases) {
        const auto block = Scores(std::vector<int>(c.largestCount, 33));
        const ScoresDistribution d = PrepareScoresDistribution(*block, false);
        EXPECT_EQ(d.data.valueMax, c.valueMax) << c.largestCount;
        EXPECT_EQ(d.data.valueStep, 20);
    }
}

TEST(ScoresDistribution, StartsOnScoreOneWithTheBoxesStillToFill)
{
    const auto block = Block({});
    // An empty block still yields all 53 points, all zero, with point 1 selected and nothing
    // shown.
    const ScoresDistribution d = PrepareScoresDistribution(*block, false);
    EXPECT_EQ(d.data.values, std::vector<int>(53, 0));
    EXPECT_EQ(d.data.selected, 1);
    EXPECT_EQ(d.data.shown, -1);
    EXPECT_TRUE(d.data.showCross);
    EXPECT_EQ(d.data.xLabel, "Score");
    EXPECT_EQ(d.data.yLabel, "Count");
    const ScoresDistribution r = PrepareScoresDistribution(*block, true);
    EXPECT_EQ(r.data.xLabel, "Счет");
    EXPECT_EQ(r.data.yLabel, "Сумма");
}
