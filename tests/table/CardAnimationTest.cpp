/*
 * Drives AnimateCard, which slides a TCardWindow over FrameCount frames with FrameDelay pauses
 * counted on the fake clock. MoveRecorder, installed as an event filter on the card, records every
 * position a Move event reports and can act at each move while the slide runs. The cases cover
 * step arithmetic, clamping of a stored pause, the frame cap, reading the speed only at the start,
 * shutting out clicks through CardAnimating, a card deleted mid-slide, nested slides and a null
 * card.
 */
#include "TestSupport.h"
#include "core/Settings.h"
#include "table/CardWindow.h"
#include "table/GameState.h"

#include <QEvent>
#include <QMoveEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Records every position the card is shown at.
class MoveRecorder : public QObject {
public:
    std::vector<QPoint> positions;
    std::function<void()> onMove;
    // Returns false so the card still gets its Move events.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Move) {
            positions.push_back(static_cast<QMoveEvent*>(e)->pos());
            if (onMove)
                onMove();
        }
        return false;
    }
};

class CardAnimationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        table = std::make_unique<QWidget>();
        table->resize(400, 300);
        table->show();
        card = new TCardWindow(table.get(), 0, 1, true, 0, 0);
        card->installEventFilter(&recorder);
        // Set directly, FrameDelay is used as it stands, so slides in tests that do not set it
        // take no fake time.
        FrameDelay = 0;
    }
    void TearDown() override
    {
        // Cleared so that a failing slide cannot leave later tests shut out.
        GameBusy = false;
        CardAnimating = false;
    }

    std::unique_ptr<QWidget> table;
    TCardWindow* card = nullptr;
    MoveRecorder recorder;
};

std::vector<QPoint> row(std::initializer_list<int> xs, int y)
{
    std::vector<QPoint> out;
    for (int x : xs)
        out.emplace_back(x, y);
    return out;
}

TEST_F(CardAnimationTest, VisitsTheIntermediateFramesAndNeverTheTarget)
{
    struct Case {
        int frames, x0, y0, x1, y1;
        std::vector<QPoint> expected;
    };
    // Each slide shows FrameCount minus two points at multiples of the truncated step; from 100,50
    // to 91,57 in 4 frames the steps are -9/4 = -2 and 7/4 = 1, giving 98,51 and 96,52.
    const std::vector<Case> cases = {
        // 95 pixels in 10 frames: steps of 9, eight frames, the target itself never reached.
        {10, 0, 0, 95, 0, row({9, 18, 27, 36, 45, 54, 63, 72}, 0)},
        // Steps truncate towards zero in both directions.
        {4, 100, 50, 91, 57, {{98, 51}, {96, 52}}},
        {3, 10, 10, 40, 70, {{20, 30}}},
        {5, 7, 7, 10, 10, {}},  // steps of zero: no visible move
        {2, 0, 0, 200, 200, {}},
        {1, 0, 0, 200, 200, {}},
        {0, 0, 0, 200, 200, {}},
        {-5, 0, 0, 200, 200, {}},
    };
    for (const Case& c : cases) {
        card->move(c.x0, c.y0);
        recorder.positions.clear();
        FrameCount = c.frames;
        EXPECT_TRUE(AnimateCard(c.x0, c.y0, c.x1, c.y1, card)) << c.frames;
        EXPECT_EQ(recorder.positions, c.expected) << "FrameCount " << c.frames;
        const QPoint last = c.expected.empty() ? QPoint(c.x0, c.y0) : c.expected.back();
        // The card is left on its last intermediate point, or where it started when no frame was
        // shown.
        EXPECT_EQ(QPoint(card->x, card->y), last) << "FrameCount " << c.frames;
        EXPECT_FALSE(CardAnimating);
    }
}

TEST_F(CardAnimationTest, PausesAreClampedAndTheFileKeepsItsValue)
{
    // The settings bring a stored pause into the speed dialog's range of 20 to 200 ms.
    struct Case {
        int frames, delay, expectedMs, delayUsed;
    };
    // The total pause is (FrameCount - 2) times the clamped pause: 8 x 20 for ten frames, none for
    // two, though FrameDelay still becomes 200.
    const Case cases[] = {
        {10, 20, 8 * 20, 20},      {10, 0, 8 * 20, 20},      {10, -50, 8 * 20, 20},
        {4, 1000, 2 * 200, 200},   {4, 5000, 2 * 200, 200},  {2, 500, 0, 200},
    };
    for (const Case& c : cases) {
        WriteSettingInt("FrameDelay", c.delay);
        LoadClientSettings();
        FrameCount = c.frames;
        const quint32 before = testing_support::Clock().tick;
        AnimateCard(0, 0, 300, 0, card);
        EXPECT_EQ(int(testing_support::Clock().tick - before), c.expectedMs)
            << "FrameDelay " << c.delay;
        EXPECT_EQ(FrameDelay, c.delayUsed);
        // The clamp changes only FrameDelay in memory; 12345 is a fallback no case stores, so a
        // missing key would show.
        EXPECT_EQ(ReadSettingInt("FrameDelay", 12345), c.delay);
    }
}

// A hand-edited settings file may ask for any number of frames; a slide never takes more than
// a hundred, so that it cannot hold the table for hours.
TEST_F(CardAnimationTest, HugeFrameCountsSlideInAHundredFrames)
{
    std::vector<QPoint> hundred;
    // 2000 pixels over the hundred-frame cap give steps of 20 and 98 shown points.
    for (int i = 1; i <= 98; ++i)
        hundred.emplace_back(i * 20, 0);
    for (int frames : {100, 101, 5000, std::numeric_limits<int>::max()}) {
        card->move(0, 0);
        recorder.positions.clear();
        FrameCount = frames;
        const quint32 before = testing_support::Clock().tick;
        // Set directly, 3 ms is used unclamped: the 20 to 200 range belongs to loading the
        // settings.
        FrameDelay = 3;
        EXPECT_TRUE(AnimateCard(0, 0, 2000, 0, card));
        EXPECT_EQ(recorder.positions, hundred) << "FrameCount " << frames;
        EXPECT_EQ(int(testing_support::Clock().tick - before), 98 * 3) << "FrameCount " << frames;
    }
}

TEST_F(CardAnimationTest, SpeedChangedDuringTheSlideAppliesOnlyToTheNextOne)
{
    FrameCount = 10;
    FrameDelay = 20;
    // The timer fires while the first slide runs, yet that slide keeps 10 frames and 20 ms; the
    // second slide takes the new 3 frames, one point at 95 / 3 = 31.
    QTimer::singleShot(0, [] {
        FrameCount = 3;
        FrameDelay = 400;
    });
    const quint32 before = testing_support::Clock().tick;
    EXPECT_TRUE(AnimateCard(0, 0, 95, 0, card));
    EXPECT_EQ(recorder.positions, row({9, 18, 27, 36, 45, 54, 63, 72}, 0));
    EXPECT_EQ(int(testing_support::Clock().tick - before), 8 * 20);

    recorder.positions.clear();
    EXPECT_TRUE(AnimateCard(0, 0, 95, 0, card));
    EXPECT_EQ(recorder.positions, row({31}, 0));
}

TEST_F(CardAnimationTest, ClicksAreShutOutDuringTheSlideOnly)
{
    auto* other = new TCardWindow(table.get(), 9, 2, true, 200, 100);
    int clicks = 0;
    other->callback = [&](int, int) { ++clicks; };
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    bool animatingSeen = false;
    // Each move tries a click on the other card; none may reach its callback while CardAnimating
    // is set.
    recorder.onMove = [&] {
        animatingSeen = animatingSeen || CardAnimating;
        QTest::mouseClick(table->windowHandle(), Qt::LeftButton, {}, QPoint(230, 140));
    };
    FrameCount = 5;
    AnimateCard(0, 0, 100, 0, card);
    EXPECT_TRUE(animatingSeen);
    EXPECT_FALSE(CardAnimating);
    EXPECT_EQ(clicks, 0);

    recorder.onMove = nullptr;
    // After the slide the same click gets through.
    QTest::mouseClick(table->windowHandle(), Qt::LeftButton, {}, QPoint(230, 140));
    EXPECT_EQ(clicks, 1);
}

TEST_F(CardAnimationTest, CardDestroyedInTheMiddleEndsTheSlide)
{
    FrameCount = 10;
    FrameDelay = 20;
    // A timer that fires while the slide lets the event loop run, as a game's tick might.
    QPointer<TCardWindow> watch(card);
    QTimer::singleShot(0, [this] { delete card; });
    const quint32 before = testing_support::Clock().tick;
    // The card moves once to 9, the timer deletes it when the slide lets events run, and the slide
    // returns false before its first pause, so the clock has not moved.
    EXPECT_FALSE(AnimateCard(0, 0, 95, 0, card));
    EXPECT_TRUE(watch.isNull());
    EXPECT_FALSE(CardAnimating);
    EXPECT_EQ(recorder.positions, row({9}, 0));
    EXPECT_EQ(testing_support::Clock().tick, before); // no pause after the card is gone
}

TEST_F(CardAnimationTest, NestedSlideLeavesTheOuterOneShutOut)
{
    auto* other = new TCardWindow(table.get(), 9, 2, true, 200, 100);
    FrameCount = 4;
    bool stillAnimating = true;
    int moves = 0;
    recorder.onMove = [&] {
        if (++moves == 1) {
            // The inner slide ends while the outer one still runs; CardAnimating must stay set
            // until the outer slide ends.
            AnimateCard(200, 100, 100, 100, other);
            stillAnimating = CardAnimating;
        }
    };
    AnimateCard(0, 0, 100, 0, card);
    EXPECT_TRUE(stillAnimating);
    EXPECT_FALSE(CardAnimating);
}

TEST_F(CardAnimationTest, NoCardMeansNothingToSlide)
{
    EXPECT_FALSE(AnimateCard(0, 0, 10, 10, nullptr));
    EXPECT_FALSE(CardAnimating);
}

} // namespace
