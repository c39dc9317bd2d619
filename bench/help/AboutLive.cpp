// Opens the about window for a few seconds (default 10; first argument) and reports how many
// frames it drew per second and how much processor time the whole process used meanwhile.

#include "help/AboutWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {
struct FrameCounter : QObject {
    int frames = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        frames += e->type() == QEvent::Paint;
        return false;
    }
};

double processorSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    TAboutWindow about;
    FrameCounter counter;
    about.installEventFilter(&counter);
    about.show();
    // Measure once the window is up and painting, not its start.
    QElapsedTimer wall;
    double cpuStart = 0;
    int framesStart = 0;
    QTimer::singleShot(1000, [&] {
        wall.start();
        cpuStart = processorSeconds();
        framesStart = counter.frames;
    });
    QTimer::singleShot(1000 + seconds * 1000, [&] {
        const double elapsed = wall.elapsed() / 1000.0;
        const double cpu = processorSeconds() - cpuStart;
        std::printf("frames per second: %.1f\nprocessor time: %.1f%% of one core\n",
                    (counter.frames - framesStart) / elapsed, 100.0 * cpu / elapsed);
        app.quit();
    });
    return app.exec();
}
