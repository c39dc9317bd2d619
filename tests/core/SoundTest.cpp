#include "core/Settings.h"
#include "core/Sound.h"
#include "core/soundmod/SoundModule.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtGlobal>
#include <dlfcn.h>
#include <gtest/gtest.h>

using testing_support::Sounds;

TEST(Sound, PlaysOnlyWithSoundOn)
{
    PlaySoundFile("select.wav");
    SoundFlag = false;
    PlaySoundFile("unselect.wav");
    EXPECT_EQ(Sounds(), QStringList{"select.wav"});
}

TEST(Sound, VictoryWavesRotateAndAreStoredEvenWhenSilent)
{
    struct Case { int count; int stored; QStringList expected; int last; };
    const Case cases[] = {
        {5, 0, {"win1.wav", "win2.wav", "win3.wav", "win4.wav", "win0.wav", "win1.wav"}, 1},
        {1, 0, {"win0.wav", "win0.wav"}, 0},
        {0, 0, {"win0.wav"}, 0},
        {-2, 3, {"win0.wav"}, 0},
        {5, 7, {"win0.wav"}, 0},
    };
    for (const auto& c : cases) {
        Sounds().clear();
        VictoryWaveCount = c.count;
        CurrentWave = c.stored;
        for (int i = 0; i < c.expected.size(); ++i)
            PlaySoundFile(nullptr);
        EXPECT_EQ(Sounds(), c.expected) << "count " << c.count;
        EXPECT_EQ(CurrentWave, c.last);
        EXPECT_EQ(ReadSettingInt("CurrentWave", -1), c.last);
    }

    Sounds().clear();
    SoundFlag = false;
    VictoryWaveCount = 5;
    CurrentWave = 2;
    PlayVictoryWave();
    EXPECT_TRUE(Sounds().isEmpty());
    EXPECT_EQ(ReadSettingInt("CurrentWave", -1), 3);
}

// The playback module is found beside the program (the build tree) or where an installed tree
// keeps it, never in the working directory, and a folder of that name is no module.
TEST(SoundModule, FoundBesideTheProgramOrInItsInstalledPlace)
{
    ASSERT_FALSE(InstalledSoundModuleDir().isEmpty());
    const QString root = QDir::current().absoluteFilePath("tree");
    const QString bin = root + "/bin";
    const QString beside = bin + "/libtablora_sound.so";
    const QString installed =
        QDir::cleanPath(bin + "/" + InstalledSoundModuleDir() + "/libtablora_sound.so");
    ASSERT_TRUE(installed.startsWith(root + "/")) << qPrintable(installed);

    struct Case { const char* what; QStringList files; QStringList folders; QString expected; };
    const Case cases[] = {
        {"nothing there", {}, {}, QString()},
        {"beside the program", {beside}, {}, beside},
        {"installed", {installed}, {}, installed},
        {"both: beside wins", {beside, installed}, {}, beside},
        {"a folder of that name", {}, {beside, installed}, QString()},
    };
    for (const Case& c : cases) {
        QDir(root).removeRecursively();
        QDir().mkpath(bin);
        for (const QString& folder : c.folders)
            QDir().mkpath(folder);
        for (const QString& file : c.files) {
            QDir().mkpath(QFileInfo(file).path());
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(FindSoundModule(bin), c.expected) << c.what;
    }

    // A module lying in the working directory is not the program's.
    QDir(root).removeRecursively();
    QFile planted("libtablora_sound.so");
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.close();
    QDir().mkpath(bin);
    EXPECT_EQ(FindSoundModule(bin), QString());
    EXPECT_EQ(FindSoundModule(QString()), QString());
}

namespace {

// The file of the shared library that holds Qt Core: a real library without our functions.
QString QtCoreLibraryFile()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&qVersion), &info) || !info.dli_fname)
        return QString();
    return QString::fromLocal8Bit(info.dli_fname);
}

} // namespace

// Without the recorder sounds go to the module. Anything but our own module is refused, and then
// sounds are silent: no crash, no message.
TEST(SoundModule, OnlyOurOwnModuleIsUsedAndWithoutOneSoundsAreSilent)
{
    QFile junk("junk.so");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a library at all");
    junk.close();
    const QString qtCore = QtCoreLibraryFile();
    ASSERT_FALSE(qtCore.isEmpty());

    struct Case { const char* what; QString file; bool usable; };
    const Case cases[] = {
        {"missing file", QDir::current().absoluteFilePath("no_such_module.so"), false},
        {"not a library", QDir::current().absoluteFilePath("junk.so"), false},
        {"a library without our functions", qtCore, false},
        {"a folder", QDir::currentPath(), false},
        {"our module", QStringLiteral(TABLORA_SOUND_MODULE_FILE), true},
    };
    SetSoundSink(nullptr);
    for (const Case& c : cases) {
        SetSoundModuleFile(c.file);
        EXPECT_EQ(LoadSoundModule(), c.usable) << c.what;
        PlaySoundFile("select.wav");
        PlaySoundFile("no_such_sound.wav");
        PlaySoundFile(nullptr);
        StopSounds();
    }
    SetSoundModuleFile(QString());
}

namespace {

// The stand-in module's record, read through a handle of the test's own (the dynamic loader
// counts it, so the library stays while the program loads and lets go of it).
struct FakeModule {
    void* handle = dlopen(TABLORA_FAKE_SOUND_MODULE_FILE, RTLD_NOW);
    int (*count)() = nullptr;
    const char* (*call)(int) = nullptr;
    void (*reset)(int) = nullptr;

    FakeModule()
    {
        if (!handle)
            return;
        count = reinterpret_cast<int (*)()>(dlsym(handle, "fake_sound_call_count"));
        call = reinterpret_cast<const char* (*)(int)>(dlsym(handle, "fake_sound_call"));
        reset = reinterpret_cast<void (*)(int)>(dlsym(handle, "fake_sound_reset"));
    }
    ~FakeModule()
    {
        if (handle)
            dlclose(handle);
    }
    bool loaded() const { return count && call && reset; }
    QStringList calls() const
    {
        QStringList list;
        for (int i = 0; i < count(); ++i)
            list << QString::fromUtf8(call(i));
        return list;
    }
};

QString Absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

} // namespace

// What reaches the module: the absolute path of each wave that exists (a wave in the working
// directory before the shipped one), nothing while SoundFlag is off or for a missing wave, the
// victory wave by its number, and the stop at exit. A module of another version is not used.
TEST(SoundModule, WavesReachTheModuleAsAbsolutePaths)
{
    FakeModule fake;
    ASSERT_TRUE(fake.loaded()) << dlerror();
    fake.reset(TABLORA_SOUND_MODULE_VERSION);
    QDir().mkpath("sounds");
    QFile local("sounds/tour.wav");
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.close();

    SetSoundSink(nullptr);
    SetSoundModuleFile(QStringLiteral(TABLORA_FAKE_SOUND_MODULE_FILE));
    PlaySoundFile("select.wav");
    PlaySoundFile("tour.wav");
    PlaySoundFile("no_such_sound.wav");
    SoundFlag = false;
    PlaySoundFile("unselect.wav");
    SoundFlag = true;
    VictoryWaveCount = 5;
    CurrentWave = 0;
    PlaySoundFile(nullptr);
    StopSounds();

    const QDir shipped(testing_support::BuildDataDir());
    EXPECT_EQ(fake.calls(),
              QStringList({"play " + Absolute(shipped.filePath("sounds/select.wav")),
                           "play " + Absolute("sounds/tour.wav"),
                           "play " + Absolute(shipped.filePath("sounds/win1.wav")), "stop"}));

    // Changing the module closes the one in use.
    SetSoundModuleFile(QStringLiteral(TABLORA_FAKE_SOUND_MODULE_FILE));
    EXPECT_EQ(fake.calls().size(), 5);
    EXPECT_EQ(fake.calls().value(4), "close");

    fake.reset(TABLORA_SOUND_MODULE_VERSION + 1);
    EXPECT_FALSE(LoadSoundModule());
    PlaySoundFile("select.wav");
    StopSounds();
    EXPECT_TRUE(fake.calls().isEmpty());
    SetSoundModuleFile(QString());
}

// A process that ends right after starting sounds ends at once and cleanly, and lets go of the
// module on the way out, after its last sound. Run many times: a sound still being prepared when
// the process ends must not hold it up or crash it.
TEST(SoundModule, TheProgramEndsCleanlyRightAfterStartingSounds)
{
    const QString data = testing_support::BuildDataDir();
    const QStringList plays = {"play " + Absolute(data + "/sounds/select.wav"),
                               "play " + Absolute(data + "/sounds/table.wav"),
                               "play " + Absolute(data + "/sounds/win4.wav"),
                               "play " + Absolute(data + "/sounds/tour.wav"),
                               "play " + Absolute(data + "/sounds/one_move.wav")};
    struct Case { const char* what; QString module; int runs; QStringList printed; };
    const Case cases[] = {
        {"stand-in", QStringLiteral(TABLORA_FAKE_SOUND_MODULE_FILE), 1, plays + QStringList{"close"}},
        {"our module", QStringLiteral(TABLORA_SOUND_MODULE_FILE), 12, {}},
    };
    for (const Case& c : cases) {
        for (int run = 0; run < c.runs; ++run) {
            QProcess probe;
            probe.start(QStringLiteral(TABLORA_SOUND_EXIT_PROBE), {c.module, data});
            ASSERT_TRUE(probe.waitForFinished(60000)) << c.what << ": still running";
            EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << c.what << " run " << run;
            EXPECT_EQ(probe.exitCode(), 0) << c.what << " run " << run;
            const QString out = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
            EXPECT_EQ(out.isEmpty() ? QStringList() : out.split('\n'), c.printed) << c.what;
        }
    }
}
