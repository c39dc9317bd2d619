// How close a slide's frames come to their due time. The game's moves run on timers, one frame
// every FrameDelay milliseconds from the first; each frame's lateness against that time line is
// reported (mean and worst), and on an idle machine both stay within 2 ms. The benchmark's own
// time is the length of one whole slide of 20 frames at 10 ms.

#include "core/Settings.h"
#include "games/klondike/TKlondike.h"
#include "table/CardWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Records when the card window moved.
struct FrameClock : QObject {
    QElapsedTimer clock;
    std::vector<qint64> frames; // microseconds since the clock started
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Move)
            frames.push_back(clock.nsecsElapsed() / 1000);
        return false;
    }
};

int Card(int rank, int suit) { return suit * 13 + rank; }

void BM_SlideFramesAgainstTheirDueTime(benchmark::State& state)
{
    FrameCount = 22; // frames 1 .. 20
    FrameDelay = 10;
    AutoPlay = false;
    QWidget client;
    client.resize(800, 600);
    client.show();
    double worstUs = 0;
    double sumUs = 0;
    int counted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* game = new TKlondike(&client);
        KlondikeTable t;
        t.columns[0] = {{Card(0, 2), true}}; // the Ace of hearts, free to go up
        game->layPosition(KlondikeRules(t));
        TCardWindow* ace = game->cardAt({KlondikeRules::TableauPile, 0});
        FrameClock frames;
        ace->installEventFilter(&frames);
        QCoreApplication::processEvents();
        state.ResumeTiming();

        frames.clock.start();
        game->SendToFoundation({KlondikeRules::TableauPile, 0});
        while (game->moveRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

        state.PauseTiming();
        for (size_t i = 1; i < frames.frames.size(); ++i) {
            const double late = double(frames.frames[i] - frames.frames[0]) - 10000.0 * double(i);
            worstUs = std::max(worstUs, late);
            sumUs += std::max(0.0, late);
            ++counted;
        }
        delete game;
        state.ResumeTiming();
    }
    state.counters["worst_late_ms"] = worstUs / 1000.0;
    state.counters["mean_late_ms"] = counted ? sumUs / counted / 1000.0 : 0.0;
}
BENCHMARK(BM_SlideFramesAgainstTheirDueTime)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
