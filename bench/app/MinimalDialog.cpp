// The yardstick for the start-up benchmark: a bare Qt Widgets program that shows one dialog of the
// given size, says "shown" as soon as it is on screen, and ends. The dialog is empty, or with a
// third argument "text" holds one line of text (so that fonts are loaded as in any real dialog).

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 640;
    const int height = argc > 2 ? std::atoi(argv[2]) : 320;
    QDialog dialog;
    dialog.resize(width, height);
    if (argc > 3)
        (new QLabel(QStringLiteral("Enter Your name"), &dialog))->move(10, 10);
    dialog.show();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000 && !(dialog.windowHandle() && dialog.windowHandle()->isExposed()))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    std::printf("shown %d %d\n", dialog.width(), dialog.height());
    std::fflush(stdout);
    return 0;
}
