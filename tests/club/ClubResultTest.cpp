/*
 * Checks the result ring and counters of one GameStatistics block. MakeResultEntry splits a local
 * date and time into separate fields. AddResult writes an entry at nextSlot in a 500-slot ring and
 * updates the played and won counts, the running average and both streaks. UpdateLastResult
 * rewrites the newest entry, and ValidResultCount turns the float game counter into a slot count.
 * Each test starts from a heap block zeroed with memset, and in these cases a score of 52 counts
 * as a win.
 */
#include "club/Club.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// Date and hour are fixed, so two entries differ only in score and second, which keeps sameEntry
// comparisons meaningful.
ResultEntry entryAt(int score, int second = 0)
{
    return MakeResultEntry(score, QDateTime(QDate(2024, 3, 9), QTime(14, 25, second)));
}

// A block is 7 KB; keep it off the stack and zeroed, like a never-used block.
std::unique_ptr<GameStatistics> zeroBlock()
{
    auto s = std::make_unique<GameStatistics>();
    // memset zeroes the padding bytes too, which make_unique's value-initialisation need not do;
    // the memcmp in UpdatesThatChangeNothing compares every byte, padding included.
    std::memset(s.get(), 0, sizeof *s);
    return s;
}

bool sameEntry(const ResultEntry& a, const ResultEntry& b)
{
    // Compares field by field rather than with memcmp, so padding bytes in ResultEntry cannot
    // affect the result.
    return a.score == b.score && a.year == b.year && a.month == b.month && a.day == b.day
           && a.hour == b.hour && a.minute == b.minute && a.second == b.second;
}

} // namespace

TEST(ClubResults, MakeResultEntryTakesScoreAndLocalDateTime)
{
    const ResultEntry e = MakeResultEntry(37, QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58)));
    EXPECT_EQ(e.score, 37);
    EXPECT_EQ(e.year, 1999);
    EXPECT_EQ(e.month, 12);
    EXPECT_EQ(e.day, 31);
    EXPECT_EQ(e.hour, 23);
    EXPECT_EQ(e.minute, 59);
    EXPECT_EQ(e.second, 58);
}

// A score of 30 is not a win, so gamesWon and currentStreak stay at 0 while nextSlot moves from 0
// to 1.
TEST(ClubResults, FirstResultOnAZeroBlock)
{
    auto s = zeroBlock();
    AddResult(*s, entryAt(30));
    EXPECT_EQ(s->gamesPlayed, 1.0f);
    EXPECT_EQ(s->gamesWon, 0.0f);
    EXPECT_EQ(s->averageScore, 30.0f);
    EXPECT_EQ(s->nextSlot, 1);
    EXPECT_EQ(s->currentStreak, 0.0f);
    EXPECT_TRUE(sameEntry(s->results[0], entryAt(30)));
}

TEST(ClubResults, AverageWinsAndStreaksOverASequence)
{
    // The averages are traced as follows: (52+52+10)/3 = 38, then 166/4 = 41.5, then 166/5 = 33.2.
    // After the third game's loss, the win in game four restarts the current streak at 1 while the
    // best streak stays at 2.
    struct Step { int score; float played, won, average, current, best; };
    // Wins raise the streak, any other score ends it; the best streak remembers the peak.
    const Step steps[] = {
        {52, 1, 1, 52, 1, 1},
        {52, 2, 2, 52, 2, 2},
        {10, 3, 2, 38, 0, 2},
        {52, 4, 3, 41.5f, 1, 2},
        {0, 5, 3, 33.2f, 0, 2},
    };
    auto s = zeroBlock();
    for (const Step& st : steps) {
        SCOPED_TRACE(st.played);
        AddResult(*s, entryAt(st.score));
        EXPECT_EQ(s->gamesPlayed, st.played);
        EXPECT_EQ(s->gamesWon, st.won);
        // FLOAT_EQ is used because 33.2 and 41.5 come from float division; 33.2 is not exact in
        // binary.
        EXPECT_FLOAT_EQ(s->averageScore, st.average);
        EXPECT_EQ(s->currentStreak, st.current);
        EXPECT_EQ(s->bestStreak, st.best);
    }
}

// Replacing the only result, 10, with 52 recounts the win, the average and both streaks, but
// gamesPlayed stays at 1.
TEST(ClubResults, UpdateTurnsTheCountedResultIntoAWin)
{
    auto s = zeroBlock();
    AddResult(*s, entryAt(10));
    UpdateLastResult(*s, entryAt(52, 30));
    EXPECT_EQ(s->gamesPlayed, 1.0f);
    EXPECT_EQ(s->gamesWon, 1.0f);
    EXPECT_EQ(s->averageScore, 52.0f);
    EXPECT_EQ(s->currentStreak, 1.0f);
    EXPECT_EQ(s->bestStreak, 1.0f);
    EXPECT_TRUE(sameEntry(s->results[0], entryAt(52, 30)));
}

TEST(ClubResults, UpdateReplacesOnlyTheLastResult)
{
    auto s = zeroBlock();
    AddResult(*s, entryAt(20));
    AddResult(*s, entryAt(10));
    UpdateLastResult(*s, entryAt(40, 5));
    EXPECT_EQ(s->gamesPlayed, 2.0f);
    // (20+40)/2 = 30: the 10 in slot nextSlot-1 is replaced, and slot 0 and nextSlot are left as
    // they were.
    EXPECT_FLOAT_EQ(s->averageScore, 30.0f);
    EXPECT_TRUE(sameEntry(s->results[0], entryAt(20)));
    EXPECT_TRUE(sameEntry(s->results[1], entryAt(40, 5)));
    EXPECT_EQ(s->nextSlot, 2);
}

TEST(ClubResults, UpdatesThatChangeNothing)
{
    struct Case { const char* what; int played; int lastScore; int newScore; };
    const Case cases[] = {
        {"same score keeps the stored time", 1, 17, 17},
        {"a recorded win is final", 1, 52, 3},
        {"a recorded win stays even at 52", 1, 52, 52},
        {"nothing counted yet", 0, 0, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = zeroBlock();
        if (c.played > 0)
            AddResult(*s, entryAt(c.lastScore));
        const GameStatistics before = *s;
        UpdateLastResult(*s, entryAt(c.newScore, 44));
        // The whole block is compared as bytes, so even the stored second of an equal score must
        // not change.
        EXPECT_EQ(std::memcmp(&before, s.get(), sizeof before), 0);
    }
}

TEST(ClubResults, TheRingWrapsAfter500Results)
{
    auto s = zeroBlock();
    // Scores i % 50 leave slot 0 holding 0, and 500 adds bring nextSlot back to 0.
    for (int i = 0; i < 500; ++i)
        AddResult(*s, entryAt(i % 50));
    EXPECT_EQ(s->nextSlot, 0);
    EXPECT_EQ(s->gamesPlayed, 500.0f);

    // With nextSlot 0 the newest result sits in slot 499.
    UpdateLastResult(*s, entryAt(51, 9));
    EXPECT_EQ(s->results[499].score, 51);
    EXPECT_EQ(s->results[0].score, 0);

    // The 501st result overwrites the oldest one, in slot 0.
    AddResult(*s, entryAt(33, 1));
    EXPECT_TRUE(sameEntry(s->results[0], entryAt(33, 1)));
    EXPECT_EQ(s->nextSlot, 1);
    EXPECT_EQ(s->gamesPlayed, 501.0f);
    // gamesPlayed reads 501, but only 500 slots exist.
    EXPECT_EQ(ValidResultCount(*s), 500);
}

TEST(ClubResults, ABrokenRingIndexNeverLeavesTheRing)
{
    // A block changed behind our back (not by a load, which repairs it) must still not write
    // outside its ring.
    for (int16_t bad : {int16_t(-1), int16_t(500), int16_t(32767), int16_t(-32768)}) {
        SCOPED_TRACE(bad);
        auto s = zeroBlock();
        // A non-zero count is needed here; with nothing counted, UpdateLastResult leaves the block
        // untouched, as UpdatesThatChangeNothing shows.
        s->gamesPlayed = 3;
        s->nextSlot = bad;
        UpdateLastResult(*s, entryAt(12));
        // For each bad index, the update lands in slot 499, the add lands in slot 0, and nextSlot
        // becomes 1, exactly as for nextSlot 0.
        EXPECT_EQ(s->results[499].score, 12);
        AddResult(*s, entryAt(7));
        EXPECT_EQ(s->results[0].score, 7);
        EXPECT_EQ(s->nextSlot, 1);
    }
}

TEST(ClubResults, ValidResultCountOfOddCounters)
{
    struct Case { float played; int valid; };
    // The counter is truncated toward zero and kept within 0..500: 7.9 gives 7, 0.5 gives 0, -4
    // gives 0, NaN gives 0 and infinity gives 500.
    const Case cases[] = {{0, 0}, {0.5f, 0}, {1, 1}, {7.9f, 7}, {499, 499}, {500, 500},
                          {1e30f, 500}, {-4, 0}, {std::numeric_limits<float>::quiet_NaN(), 0},
                          {std::numeric_limits<float>::infinity(), 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        auto s = zeroBlock();
        s->gamesPlayed = c.played;
        EXPECT_EQ(ValidResultCount(*s), c.valid);
    }
}
