// A program that starts sounds through a given module and ends at once, as the game may end right
// after a move: the sound tests run it to see that the process still ends cleanly. When the module
// is the stand-in, what it was asked is printed on the way out, after the application has gone.
//
// sound_exit_probe <module file> <data folder>

#include "core/Paths.h"
#include "core/Settings.h"
#include "core/Sound.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace {

const char* moduleFile = nullptr;

void printStandInCalls()
{
    void* handle = dlopen(moduleFile, RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return;
    const auto count = reinterpret_cast<int (*)()>(dlsym(handle, "fake_sound_call_count"));
    const auto call = reinterpret_cast<const char* (*)(int)>(dlsym(handle, "fake_sound_call"));
    if (count && call)
        for (int i = 0; i < count(); ++i)
            std::printf("%s\n", call(i));
    std::fflush(stdout);
    dlclose(handle);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    moduleFile = argv[1];
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetDataDirectory(QString::fromLocal8Bit(argv[2]));
    SetSoundSink(nullptr);
    SetSoundModuleFile(QString::fromLocal8Bit(argv[1]));
    SoundFlag = true;
    for (const char* wave : {"select.wav", "table.wav", "win4.wav", "tour.wav", "one_move.wav"})
        PlaySoundFile(wave);
    // Registered after the module has loaded, so it runs before the module's own end.
    std::atexit(printStandInCalls);
    return 0;
}
