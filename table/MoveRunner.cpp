#include "table/MoveRunner.h"

#include "core/Clock.h"
#include "core/Settings.h"
#include "table/GameState.h"

#include <QPoint>
#include <algorithm>

MoveRunner::MoveRunner(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MoveRunner::runDue);
}

MoveRunner::~MoveRunner() { cancel(); }

void MoveRunner::begin(std::function<void()> ended)
{
    busy_ = true;
    GameBusy = true;
    ended_ = std::move(ended);
    dueMs_ = qint64(TickCount());
}

void MoveRunner::then(Step step) { steps_.push_back(std::move(step)); }

void MoveRunner::next(std::vector<Step> steps)
{
    steps_.insert(steps_.begin(), std::make_move_iterator(steps.begin()),
                  std::make_move_iterator(steps.end()));
}

void MoveRunner::go()
{
    if (!busy_ || running_ || timer_.isActive())
        return;
    if (steps_.empty()) {
        finish();
        return;
    }
    // The first step runs on the next turn of the event loop, like every later one, so the
    // caller's own work (laying out the table) is complete before the move goes on.
    timer_.start(0);
}

void MoveRunner::runDue()
{
    while (busy_ && !steps_.empty()) {
        Step step = std::move(steps_.front());
        steps_.pop_front();
        running_ = true;
        const int wait = step();
        running_ = false;
        if (!busy_)
            return; // cancelled by the step
        if (wait == Stop) {
            steps_.clear();
            break;
        }
        if (steps_.empty())
            break;
        if (FakeClock* clock = CurrentFakeClock()) {
            clock->advance(wait);
            timer_.start(0);
            return;
        }
        dueMs_ += wait;
        // The tick count wraps at 2^32; waits are short, so the difference tells.
        int left = int(qint32(quint32(dueMs_) - TickCount()));
        if (left <= 0) {
            dueMs_ = qint64(TickCount()); // late: go on at once and time the rest from here
            left = 0;
        }
        timer_.start(left);
        return;
    }
    finish();
}

void MoveRunner::finish()
{
    busy_ = false;
    GameBusy = false;
    CardAnimating = false;
    std::function<void()> ended = std::move(ended_);
    ended_ = nullptr;
    if (ended)
        ended();
}

void MoveRunner::cancel()
{
    timer_.stop();
    steps_.clear();
    ended_ = nullptr;
    if (busy_) {
        busy_ = false;
        GameBusy = false;
        CardAnimating = false;
    }
}

void MoveRunner::setSliding(bool on) { CardAnimating = on; }

std::vector<QPoint> SlideFrames(int x0, int y0, int x1, int y1, int frameCount)
{
    std::vector<QPoint> frames;
    const int n = std::min(frameCount, MaxSlideFrames);
    if (n < 3)
        return frames;
    const qint64 dx = (qint64(x1) - x0) / n;
    const qint64 dy = (qint64(y1) - y0) / n;
    frames.reserve(size_t(n - 2));
    for (int i = 1; i <= n - 2; ++i)
        frames.emplace_back(int(x0 + i * dx), int(y0 + i * dy));
    return frames;
}

int SlideDelay(int frameDelay) { return std::clamp(frameDelay, 0, 1000); }
