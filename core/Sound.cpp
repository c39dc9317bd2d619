#include "core/Sound.h"

#include "core/Paths.h"
#include "core/Settings.h"
#include "core/soundmod/SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

SoundSink sink;

// The loaded module's functions; all null until it has loaded.
struct Module {
    TabloraSoundPlayFn play = nullptr;
    TabloraSoundStopFn stop = nullptr;
    TabloraSoundCloseFn close = nullptr;
    bool tried = false;
    QString file; // set by SetSoundModuleFile
};

Module& module()
{
    static Module m;
    return m;
}

void closeModule()
{
    if (module().close)
        module().close();
}

bool loadModule()
{
    Module& m = module();
    if (m.play)
        return true;
    if (m.tried)
        return false;
    m.tried = true;
    QString path = m.file;
    if (path.isEmpty() && QCoreApplication::instance())
        path = FindSoundModule(QCoreApplication::applicationDirPath());
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    // Kept loaded until the process ends: its sounds may still be playing at exit.
    auto* library = new QLibrary(QFileInfo(path).absoluteFilePath());
    if (!library->load()) {
        delete library;
        return false;
    }
    const auto version =
        reinterpret_cast<TabloraSoundVersionFn>(library->resolve("tablora_sound_module_version"));
    const auto play = reinterpret_cast<TabloraSoundPlayFn>(library->resolve("tablora_sound_play"));
    const auto stop = reinterpret_cast<TabloraSoundStopFn>(library->resolve("tablora_sound_stop"));
    const auto close =
        reinterpret_cast<TabloraSoundCloseFn>(library->resolve("tablora_sound_close"));
    if (!version || !play || !stop || !close || version() != TABLORA_SOUND_MODULE_VERSION) {
        library->unload();
        delete library;
        return false;
    }
    m.play = play;
    m.stop = stop;
    m.close = close;
    // The sound card is let go while the application object still exists; audio objects left
    // for the end of the process would outlive what they were made with.
    static bool closesAtQuit = false;
    if (!closesAtQuit) {
        qAddPostRoutine(closeModule);
        closesAtQuit = true;
    }
    return true;
}

} // namespace

QString FindSoundModule(const QString& programDir)
{
    if (programDir.isEmpty())
        return QString();
    const QDir dir(programDir);
    QStringList candidates{dir.filePath(QStringLiteral(TABLORA_SOUND_MODULE_NAME))};
    const QString installed = InstalledSoundModuleDir();
    if (!installed.isEmpty())
        candidates.append(QDir::cleanPath(
            dir.filePath(installed + QStringLiteral("/" TABLORA_SOUND_MODULE_NAME))));
    for (const QString& candidate : candidates)
        if (QFileInfo(candidate).isFile())
            return candidate;
    return QString();
}

QString InstalledSoundModuleDir()
{
#ifdef TABLORA_RELATIVE_MODULE_DIR
    return QStringLiteral(TABLORA_RELATIVE_MODULE_DIR);
#else
    return QString();
#endif
}

bool LoadSoundModule() { return loadModule(); }

void SetSoundModuleFile(const QString& path)
{
    closeModule();
    module() = Module{};
    module().file = path;
}

void SetSoundSink(SoundSink s) { sink = std::move(s); }

void PlaySoundFile(const QString& name)
{
    if (!SoundFlag)
        return;
    if (sink) {
        sink(name);
        return;
    }
    const QString path = FindDataFile("sounds\\" + name);
    if (path.isEmpty() || !loadModule())
        return; // a missing wave, or no playback here: silent
    module().play(QFileInfo(path).absoluteFilePath().toUtf8().constData());
}

void PlaySoundFile(const char* name)
{
    if (!name) {
        PlayVictoryWave();
        return;
    }
    PlaySoundFile(QString::fromLatin1(name));
}

void PlayVictoryWave()
{
    // Counted in a wider type: a wave index at the top of the range starts again from 0.
    const qint64 next = qint64(CurrentWave) + 1;
    CurrentWave = next >= VictoryWaveCount || next < 0 ? 0 : int(next);
    WriteSettingInt("CurrentWave", CurrentWave);
    PlaySoundFile(QString("win%1.wav").arg(CurrentWave));
}

void StopSounds()
{
    if (!sink && module().stop)
        module().stop();
}
