#pragma once
// The one owner of a running move. A move (a slide frame by frame, a carry, a peek's flashes,
// an AutoPlay step, a redeal with a pause between cards) is a queue of steps played on timers:
// no nested event loop and no sleeping, so the table repaints and resizes while it runs.
//
// The runner holds GameBusy from a move's first step to its last and is the only place that
// sets and clears it (and CardAnimating, while a slide's frames run). A step may put further
// steps in front of the ones still waiting, and may stop the move.
//
// Timing: each step says how long to wait before the next one; the next step is due that long
// after the previous one was due (a step that came late is followed at once and the time line
// starts again from it). With a fake clock installed (tests) the runner advances the clock by
// each wait instead and goes on at once.

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

class MoveRunner : public QObject {
    Q_OBJECT
public:
    // What a step answers: milliseconds to wait before the next step, or Stop to drop the
    // rest of the move.
    static constexpr int Stop = -1;
    using Step = std::function<int()>;

    explicit MoveRunner(QObject* parent = nullptr);
    ~MoveRunner() override;

    bool busy() const { return busy_; }
    // A step is being played right now.
    bool inStep() const { return running_; }

    // Starts a move: GameBusy is held from now until the last step has run. `ended` runs once
    // the move is over (not when the runner is destroyed or stopped with cancel()).
    void begin(std::function<void()> ended = {});
    // Steps to play after the ones already waiting.
    void then(Step step);
    // Steps to play before the ones already waiting, in this order.
    void next(std::vector<Step> steps);
    // Plays the waiting steps; with none, the move ends at once.
    void go();
    // Drops every waiting step and lets go of the busy state without ending the move (the
    // game is going away).
    void cancel();

    // Marks the frames of a slide: CardAnimating is set while it runs.
    void setSliding(bool on);

private:
    void runDue();
    void finish();

    std::deque<Step> steps_;
    std::function<void()> ended_;
    QTimer timer_;
    qint64 dueMs_ = 0;   // when the next step is due, on the move's own time line
    bool busy_ = false;
    bool running_ = false; // a step is being played now
};

// Slides longer than this many frames come only from a hand-edited settings file; they would
// hold the table for minutes.
inline constexpr int MaxSlideFrames = 100;
// The places a slide from (x0, y0) to (x1, y1) visits: FrameCount steps of (x1-x0)/FrameCount,
// frames 1 .. FrameCount-2 (none with fewer than three frames), FrameCount capped at
// MaxSlideFrames.
std::vector<QPoint> SlideFrames(int x0, int y0, int x1, int y1, int frameCount);
// FrameDelay as a slide uses it: 0 .. 1000 ms.
int SlideDelay(int frameDelay);
