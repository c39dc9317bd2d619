/*
 * Checks AboutState, the animation model behind the about box. The first frame seeds the random
 * generator from the test clock, deals AboutCardCount flying cards and sorts them farthest first.
 * Later frames never deal again, and only a frame marked as a tick moves the cards 0.1 nearer and
 * v one step. advanceCards restarts cards that pass the viewer, sortCards keeps ties in order,
 * advanceFlip bounces v between +3 and -3, and FlyingCardRect and AboutStrips give the drawn
 * geometry. Expected values come from replaying SeedRandom, SetRandomState and Rand31 in the same
 * order of calls the state uses, since every draw advances the one shared generator.
 */
#include "help/AboutState.h"

#include "TestSupport.h"
#include "core/Random.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

namespace {

// The cards as the first frame must deal them, drawn here in their documented order.
std::array<FlyingCard, AboutCardCount> expectedDeal(uint32_t seed)
{
    // Each card takes six draws in a fixed order (distance, card, two for x, two for y); one draw
    // out of place shifts every later value.
    SeedRandom(seed);
    std::array<FlyingCard, AboutCardCount> cards;
    for (FlyingCard& c : cards) {
        // Rand31() % 250 is 0 to 249, so the distance runs from 30.0 down to 5.1.
        c.distance = (300 - Rand31() % 250) * 0.1;
        c.cardId = Rand31() % 52;
        // The draws go into named locals first because the operands of a subtraction are
        // unsequenced in C++, so writing both calls in one expression would leave the order of
        // draws to the compiler; x ends in -349 to 349, and y below in -199 to 199.
        const int x1 = Rand31() % 350;
        const int x2 = Rand31() % 350;
        c.x = x1 - x2;
        const int y1 = Rand31() % 200;
        const int y2 = Rand31() % 200;
        c.y = y1 - y2;
    }
    return cards;
}

// Exact double comparison holds because both sides come from the same arithmetic on the same
// draws.
bool sameCard(const FlyingCard& a, const FlyingCard& b)
{
    return a.distance == b.distance && a.x == b.x && a.y == b.y && a.cardId == b.cardId;
}

TEST(AboutCards, FirstFrameSeedsFromTheClockAndDealsFarthestFirst)
{
    // Both values fit in 32 bits, so uint32_t(seconds) below is the seed unchanged.
    for (const qint64 seconds : {qint64(1000000000), qint64(987654321)}) {
        testing_support::Clock().seconds = seconds;
        AboutState state;
        state.frame(false);
        // cardsReady marks that the deal has been done.
        ASSERT_TRUE(state.cardsReady);

        std::array<FlyingCard, AboutCardCount> dealt = expectedDeal(uint32_t(seconds));
        for (const FlyingCard& c : dealt) {
            EXPECT_GE(c.distance, 5.1 - 1e-9);
            EXPECT_LE(c.distance, 30.0 + 1e-9);
        }
        // Every dealt card is in the state, in order of decreasing distance; equal distances
        // keep the order in which they were dealt.
        for (std::size_t i = 0; i < dealt.size(); ++i) {
            const FlyingCard& c = state.cards[i];
            if (i > 0) {
                EXPECT_GE(state.cards[i - 1].distance, c.distance) << i;
            }
            // The state's card must be one of the dealt cards; find_if returns the first dealt
            // match.
            const auto found = std::find_if(dealt.begin(), dealt.end(),
                                            [&](const FlyingCard& d) { return sameCard(c, d); });
            ASSERT_NE(found, dealt.end()) << "card " << i << " was not dealt";
            // Any dealt card earlier than this one with the same distance must already sit before
            // position i, which is what a stable sort gives.
            for (auto other = dealt.begin(); other != found; ++other) {
                if (other->distance == c.distance) {
                    EXPECT_TRUE(std::any_of(state.cards.begin(), state.cards.begin() + long(i),
                                            [&](const FlyingCard& s) { return sameCard(s, *other); }))
                        << "equal distances changed their order";
                }
            }
        }
    }
}

// The same deal pinned for one seed, farthest first, with the figures worked out by hand from
// the generator's arithmetic: tenths of distance, card, x, y.
TEST(AboutCards, FirstFrameForAFixedSeed)
{
    // Distances are held in tenths so the table stays in integers; the rows fall from 26.7 down to
    // 8.4, farthest first.
    struct Expected { int tenths, cardId, x, y; };
    const Expected expected[AboutCardCount] = {
        {267, 11, 165, -66},  {261, 7, 308, 6},     {260, 49, 186, -179}, {259, 5, 24, 73},
        {251, 5, 43, -47},    {242, 21, 112, 11},   {241, 42, 104, -149}, {232, 36, -18, 66},
        {217, 11, -11, 87},   {210, 6, 111, -58},   {207, 28, 18, 7},     {178, 3, -41, 37},
        {167, 33, -279, -39}, {166, 48, -125, 189}, {157, 13, -140, -47}, {152, 12, -128, 62},
        {127, 44, -143, 27},  {109, 10, 163, 53},   {107, 35, 338, 28},   {84, 31, 58, -71},
    };
    // The same clock value as the first seed of the test above.
    testing_support::Clock().seconds = 1000000000;
    AboutState state;
    state.frame(false);
    for (int i = 0; i < AboutCardCount; ++i) {
        const FlyingCard& c = state.cards[size_t(i)];
        const Expected& e = expected[i];
        EXPECT_DOUBLE_EQ(c.distance, e.tenths * 0.1) << "card " << i;
        EXPECT_EQ(c.cardId, e.cardId) << "card " << i;
        EXPECT_EQ(c.x, e.x) << "card " << i;
        EXPECT_EQ(c.y, e.y) << "card " << i;
    }
}

TEST(AboutCards, LaterFramesDoNotDealAgain)
{
    AboutState state;
    state.frame(false);
    // A copy of the dealt cards; 77 seconds later a new deal would seed differently and so change
    // them.
    const AboutState dealt = state;
    testing_support::Clock().seconds += 77;
    state.frame(false);
    for (std::size_t i = 0; i < state.cards.size(); ++i)
        EXPECT_TRUE(sameCard(state.cards[i], dealt.cards[i])) << i;
}

TEST(AboutCards, TickBringsCardsNearerAndRestartsThoseThatPass)
{
    AboutState state;
    // Marked ready by hand, so that advanceCards moves the hand-made cards rather than a fresh
    // deal replacing them.
    state.cardsReady = true;
    for (FlyingCard& c : state.cards)
        c = {20.0, 5, 6, 7};
    state.cards[3] = {0.05, 1, 2, 3};  // passes the viewer
    state.cards[7] = {0.1, -4, 8, 50}; // reaches the viewer: not yet past it
    state.cards[12] = {0.0, 9, 9, 9};

    SetRandomState(0x1234567890ull);
    // The restarts come in array order: card 3, then card 12.
    FlyingCard restart3{25.0, 0, 0, 0}, restart12{25.0, 0, 0, 0};
    // A restarted card comes back at distance 25 with a new card and with offsets drawn over 400
    // and 250, wider than the deal's 350 and 200.
    for (FlyingCard* r : {&restart3, &restart12}) {
        r->cardId = Rand31() % 52;
        const int x1 = Rand31() % 400;
        const int x2 = Rand31() % 400;
        r->x = x1 - x2;
        const int y1 = Rand31() % 250;
        const int y2 = Rand31() % 250;
        r->y = y1 - y2;
    }
    // Rewinding the generator makes advanceCards draw exactly the numbers replayed above.
    SetRandomState(0x1234567890ull);
    state.advanceCards();

    EXPECT_TRUE(sameCard(state.cards[3], restart3));
    EXPECT_TRUE(sameCard(state.cards[12], restart12));
    EXPECT_NEAR(state.cards[7].distance, 0.0, 1e-12);
    // Card 7 keeps its card id 50, so it was only moved, not restarted.
    EXPECT_EQ(state.cards[7].cardId, 50);
    EXPECT_NEAR(state.cards[0].distance, 19.9, 1e-12);
    // Advancing changes only the distance: card 0 goes from 20 to 19.9 and keeps x 5.
    EXPECT_EQ(state.cards[0].x, 5);
}

TEST(AboutCards, FrameWithoutTickMovesNothing)
{
    AboutState state;
    state.frame(false);
    const AboutState before = state;
    // Recording the generator's state proves that frames without a tick draw no random numbers.
    const uint64_t random = RandomState();
    for (int i = 0; i < 3; ++i)
        state.frame(false);
    for (std::size_t i = 0; i < state.cards.size(); ++i)
        EXPECT_TRUE(sameCard(state.cards[i], before.cards[i])) << i;
    EXPECT_EQ(state.v, before.v);
    EXPECT_EQ(state.step, before.step);
    EXPECT_EQ(RandomState(), random);

    // One tick adds the step 0.05 to v and brings each card 0.1 nearer; card 0 is the farthest
    // after the deal, at least 5.1, so it cannot pass the viewer and restart.
    state.frame(true);
    EXPECT_NEAR(state.v, before.v + 0.05, 1e-12);
    EXPECT_NEAR(state.cards[0].distance, before.cards[0].distance - 0.1, 1e-9);
}

TEST(AboutCards, SortIsAStrictOrderingOfDistance)
{
    // Distances less than one apart must still be ordered, or a far card covers a near one.
    AboutState state;
    // Among these, indexes 6 and 7 tie at 3.0, and 12.0 and 11.95, 7.5 and 7.4, 2.5 and 2.45 each
    // differ by less than one.
    const double distances[AboutCardCount] = {5.2, 5.9, 0.3, 0.7, 12.0, 11.95, 3.0, 3.0,
                                              29.9, 0.0, 7.5, 7.4,  1.1,  1.0,   2.5, 2.45,
                                              18.0, 18.5, 0.05, 25.0};
    for (int i = 0; i < AboutCardCount; ++i)
        state.cards[size_t(i)] = {distances[i], i, 0, i};
    state.sortCards();
    for (std::size_t i = 1; i < state.cards.size(); ++i) {
        // Adding 1e-12 turns the strict check into "not nearer than the next card", so ties pass.
        EXPECT_GT(state.cards[i - 1].distance + 1e-12, state.cards[i].distance) << i;
        if (state.cards[i - 1].distance == state.cards[i].distance) {
            EXPECT_LT(state.cards[i - 1].x, state.cards[i].x) << "ties keep their order";
        }
    }
    EXPECT_EQ(state.cards.front().distance, 29.9);
    EXPECT_EQ(state.cards.back().distance, 0.0);
}

struct FlipCase {
    double v, step;
    double expectedV, expectedStep;
};

TEST(AboutFlip, OneStepTurnsAtTheEnds)
{
    // Each case is v and step, then the expected v and step: v moves by step, a move past 3 or -3
    // stops at the limit and turns the step (2.98 goes to 3.0 with the step now -0.05), and
    // crossing zero, as 0.02 to -0.03, leaves the step alone.
    const FlipCase cases[] = {
        {0.1, 0.05, 0.15, 0.05},    {2.98, 0.05, 3.0, -0.05},  {3.0, -0.05, 2.95, -0.05},
        {-2.98, -0.05, -3.0, 0.05}, {-3.0, 0.05, -2.95, 0.05}, {0.02, -0.05, -0.03, -0.05},
    };
    for (const FlipCase& c : cases) {
        AboutState state;
        state.v = c.v;
        state.step = c.step;
        state.advanceFlip();
        EXPECT_NEAR(state.v, c.expectedV, 1e-9) << c.v;
        EXPECT_LE(std::fabs(state.v), 3.0) << c.v;
        EXPECT_NEAR(state.step, c.expectedStep, 1e-12) << c.v;
    }
}

TEST(AboutFlip, RunOfTicksTurnsThePanelBackAndForth)
{
    AboutState state;
    state.frame(false);
    EXPECT_TRUE(state.frontFace());
    std::vector<int> stepTurns, faceChanges;
    std::vector<double> values{state.v};
    bool front = state.frontFace();
    double step = state.step;
    // 330 ticks cover the 58 steps up and two 120-step swings with room to spare.
    for (int t = 1; t <= 330; ++t) {
        state.frame(true);
        ASSERT_LE(std::fabs(state.v), 3.0);
        values.push_back(state.v);
        // A turn is recorded on the tick whose step has the other sign.
        if ((state.step > 0) != (step > 0))
            stepTurns.push_back(t);
        if (state.frontFace() != front)
            faceChanges.push_back(t);
        front = state.frontFace();
        step = state.step;
    }
    // From 0.1 up to 3 takes 58 steps of 0.05; from there v swings between +3 and -3 in 120
    // steps each way, and the face changes halfway, where v passes 0.
    ASSERT_EQ(stepTurns.size(), 3u);
    EXPECT_NEAR(stepTurns[0], 58, 1);
    EXPECT_NEAR(stepTurns[1] - stepTurns[0], 120, 1);
    EXPECT_NEAR(stepTurns[2] - stepTurns[1], 120, 1);
    ASSERT_EQ(faceChanges.size(), 2u);
    EXPECT_NEAR(faceChanges[0] - stepTurns[0], 60, 1);
    EXPECT_NEAR(faceChanges[1] - stepTurns[1], 60, 1);
    // values[t] holds v after tick t, since values[0] is the value before the first tick.
    EXPECT_NEAR(values[size_t(stepTurns[0])], 3.0, 1e-12);
    EXPECT_NEAR(values[size_t(stepTurns[1])], -3.0, 1e-12);
    // The panel is turning while |v| is below 1: 40 of every 120 frames.
    int turning = 0;
    // Two full swings from the first turn; the 1e-9 keeps values that come out at exactly 1 from
    // being counted.
    for (int t = stepTurns[0]; t < stepTurns[0] + 240; ++t)
        turning += std::fabs(values[size_t(t)]) < 1.0 - 1e-9;
    EXPECT_NEAR(turning, 80, 2);
}

struct CardRectCase {
    FlyingCard card;
    AboutRect expected;
};

TEST(AboutGeometry, FlyingCardRectScalesAroundTheCentre)
{
    // The rectangles read left, top, right, bottom, and in these cases s = 1/(1 + distance): left
    // = 200 + x * s, top = 150 + y * s, right = 200 + (x + 71) * s, bottom = 150 + (y + 96) * s,
    // each product truncated; for distance 4 and x -103, right is 200 + trunc(-32 * 0.2) = 200 - 6
    // = 194.
    const CardRectCase cases[] = {
        {{0.0, 0, 0, 1}, {200, 150, 271, 246}},
        // s = 0.5: -17.5 and 18 truncate towards zero.
        {{1.0, -35, 20, 1}, {183, 160, 218, 208}},
        // s = 0.2: -20.6 -> -20, -6.4 -> -6, 1.4 -> 1, 20.6 -> 20.
        {{4.0, -103, 7, 1}, {180, 151, 194, 170}},
        // s = 0.04: 12.04 -> 12, 14.88 -> 14, -6.04 -> -6, -2.2 -> -2.
        {{24.0, 301, -151, 1}, {212, 144, 214, 148}},
    };
    for (const CardRectCase& c : cases)
        EXPECT_EQ(FlyingCardRect(c.card), c.expected) << c.card.distance;
}

TEST(AboutGeometry, StripsNarrowTowardsTheirLeftEdges)
{
    struct Case {
        double v;
        int strip;
        AboutStrip expected;
    };
    // The source strips cover 0 to 26, 26 to 53, 53 to 79 and so on; each destination starts 131
    // further right and 2 lower, and its width is the source width times |v| capped at 1,
    // truncated: strip 1 at v 0.5 is 27 * 0.5 = 13.5, so 157 to 170, and at v 0 the width is 0.
    const Case cases[] = {
        {1.0, 0, {{0, 0, 26, 100}, {131, 2, 157, 102}}},
        {-2.0, 3, {{79, 0, 106, 100}, {210, 2, 237, 102}}},
        {0.5, 0, {{0, 0, 26, 100}, {131, 2, 144, 102}}},
        {0.5, 1, {{26, 0, 53, 100}, {157, 2, 170, 102}}},
        {-0.25, 2, {{53, 0, 79, 100}, {184, 2, 190, 102}}},
        {0.0, 5, {{133, 0, 159, 100}, {264, 2, 264, 102}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AboutStrips(c.v)[size_t(c.strip)], c.expected) << c.v << " strip " << c.strip;
}

} // namespace
