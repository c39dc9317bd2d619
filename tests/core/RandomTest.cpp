/*
 * Checks the random-number functions against fixed expected sequences. SeedRandom, Rand15, Rand31,
 * RandomBelow and ShuffleDeck all act on one shared state that RandomState reads and
 * SetRandomState writes. So each test seeds or sets the state first, and the order of the draws
 * matters. ShuffleDeck takes its seed from the test clock's seconds.
 */
#include "core/Random.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <numeric>
#include <vector>

// Expected values were worked out by hand from the generator's arithmetic (a separate script),
// not taken from this code's output.
struct SeedCase {
    uint32_t seed;
    std::vector<int> rand15;
    std::vector<int> rand31;
};

TEST(Random, GeneratorsFollowTheirRecurrences)
{
    const std::vector<SeedCase> cases = {
        {0, {0, 346, 130, 10982}, {0, 346, 13854878, 1621890440}},
        {1, {346, 130, 10982, 1090}, {346, 13854878, 1621890440, 816282396}},
        {12345, {15301, 24996, 10921, 23577}, {4271370, 1382990846, 2021515706, 1387358403}},
        {0xFFFFFFFFu, {32421, 561, 22046, 20874}, {19674, 386986254, 633379648, 1472523813}},
    };
    for (const auto& c : cases) {
        SeedRandom(c.seed);
        for (int expected : c.rand15)
            EXPECT_EQ(Rand15(), expected) << "seed " << c.seed;
        SeedRandom(c.seed);
        for (int expected : c.rand31)
            EXPECT_EQ(Rand31(), expected) << "seed " << c.seed;
    }
}

TEST(Random, Rand15LeavesTheHighHalfAlone)
{
    SeedRandom(7);
    EXPECT_EQ(Rand31(), 2422);
    // The high 32 bits are taken after a Rand31 draw. The next check then shows that Rand15
    // changes only the low word, and the Rand31 value after it shows the 31-bit sequence carrying
    // on from the untouched high half.
    const uint64_t high = RandomState() >> 32;
    EXPECT_EQ(Rand15(), 4614);
    EXPECT_EQ(RandomState() >> 32, high);
    EXPECT_EQ(Rand31(), 1609343692);
}

TEST(Random, RandomBelowUsesTheRightGenerator)
{
    SeedRandom(5);
    for (int expected : {730, 6, 746, 515, 992})
        EXPECT_EQ(RandomBelow(1000), expected);
    SeedRandom(5);
    for (int expected : {5, 6, 4, 3, 2})
        EXPECT_EQ(RandomBelow(7), expected);
}

TEST(Random, RandomBelowNeverSpinsOnEmptyRanges)
{
    // A size of zero or less returns 0 instead of looping forever, because no 15-bit draw could be
    // below it. For a size of 1 the answer can only be 0.
    EXPECT_EQ(RandomBelow(0), 0);
    EXPECT_EQ(RandomBelow(-3), 0);
    EXPECT_EQ(RandomBelow(1), 0);
}

TEST(Random, ShuffleDeckSeedsFromTheClockAndSwaps317Times)
{
    testing_support::Clock().seconds = 1000000000;
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    ShuffleDeck(deck.data(), 52);
    const std::vector<int> expected = {
        49, 28, 19, 35, 8,  42, 23, 10, 13, 24, 51, 0,  43, 1,  2,  29, 31, 40,
        15, 33, 25, 12, 11, 36, 45, 34, 41, 4,  27, 47, 7,  22, 48, 17, 37, 38,
        44, 18, 9,  5,  20, 30, 39, 21, 26, 3,  6,  50, 14, 32, 16, 46};
    EXPECT_EQ(deck, expected);
}

TEST(Random, ShuffleOfOneCardOnlySeeds)
{
    testing_support::Clock().seconds = 42;
    int one[1] = {17};
    ShuffleDeck(one, 1);
    EXPECT_EQ(one[0], 17);
    // After a one-card shuffle the state equals the clock's 42 seconds. So the shuffle seeded from
    // the clock and then drew nothing.
    EXPECT_EQ(RandomState(), 42u);
}

TEST(Random, RandomBelowDrawsExactlyWhatRepeatedRand15Draws)
{
    // The plain rejection loop, written out here as the reference.
    auto reference = [](uint64_t& state, int n) {
        for (;;) {
            // Only the low 32 bits step, as low = low * 22695477 + 1 modulo 2^32, and the high
            // word is put back unchanged. For example, state 0 gives low 1 and r = (1 >> 16) &
            // 0x7FFF = 0, which is accepted for any n of at least 1.
            const uint32_t low = uint32_t(state) * 22695477u + 1u;
            state = (state & 0xFFFFFFFF00000000ull) | low;
            // Bits 16 to 30 give a value from 0 to 32767. Values not below n are thrown away and
            // drawn again, so small n can use up many draws.
            const int r = int((low >> 16) & 0x7FFF);
            if (r < n)
                return r;
        }
    };
    // The start states include all ones to check that the high word survives. The state is
    // compared after each of the 40 draws, so a draw that used up a different number of steps
    // fails at once.
    for (uint64_t start : {0ull, 1ull, 0x123456789ABCDEFull, 0xFFFFFFFFFFFFFFFFull}) {
        for (int n : {1, 2, 7, 13, 51, 52, 99, 100}) {
            uint64_t expectedState = start;
            SetRandomState(start);
            for (int i = 0; i < 40; ++i) {
                const int expected = reference(expectedState, n);
                ASSERT_EQ(RandomBelow(n), expected) << "state " << start << " n " << n << " draw " << i;
                ASSERT_EQ(RandomState(), expectedState);
            }
        }
    }
}
