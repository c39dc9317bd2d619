// Writes the data files that live beside the program: the wave files, the green felt of the
// table and a sample user deck. Everything is synthesised or drawn here, so the program ships
// no artwork or recordings from elsewhere.

#include "tools/datagen/Datagen.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts for the sample deck's indices
    if (argc != 2) {
        std::fprintf(stderr, "usage: tablora_datagen <data folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(root)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const bool ok = WriteSounds(root) && WriteFelt(root) && WriteSampleDeck(root);
    return ok ? 0 : 1;
}
