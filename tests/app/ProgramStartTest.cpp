// The program itself, started as a player starts it: settings read at start-up, the login shown,
// and the exit code. The login is given up as soon as it is on screen (TABLORA_QUIT_AT_LOGIN).

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

struct StartResult {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;   // what it wrote to its standard error
    QByteArray settings; // Tablor.ini afterwards (empty when there is none)
    QStringList files;   // what is in the working directory afterwards
};

StartResult StartProgram(const QByteArray& settings, const QString& language,
                         const QStringList& extraEnvironment = {})
{
    const QString dir = QDir(WorkDir()).filePath(QStringLiteral("run"));
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    // An existing (empty) club: the load needs no retry.
    QFile(dir + QStringLiteral("/ClubList.BIN")).open(QIODevice::WriteOnly);
    if (!settings.isNull()) {
        QFile ini(dir + QStringLiteral("/Tablor.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write(settings);
    }
    QProcess program;
    program.setWorkingDirectory(dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TABLORA_QUIT_AT_LOGIN"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LANG"), language);
    env.insert(QStringLiteral("LC_ALL"), language);
    env.insert(QStringLiteral("TABLORA_DATA_DIR"), BuildDataDir());
    for (const QString& entry : extraEnvironment)
        env.insert(entry.section('=', 0, 0), entry.section('=', 1));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TABLORA_EXE), {});
    StartResult result;
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        return result;
    }
    result.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    result.output = program.readAllStandardOutput();
    result.errors = program.readAllStandardError();
    QFile ini(dir + QStringLiteral("/Tablor.ini"));
    if (ini.open(QIODevice::ReadOnly))
        result.settings = ini.readAll();
    result.files = QDir(dir).entryList(QDir::Files, QDir::Name);
    return result;
}

TEST(ProgramStart, TheLoginIsShownAndGivingItUpEndsWithCodeZero)
{
    const StartResult r = StartProgram(QByteArray(), QStringLiteral("en_US.UTF-8"));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.output.startsWith("shown ")) << r.output.constData();
    EXPECT_EQ(r.files, QStringList({"ClubList.BIN"})) << "a cancelled login writes nothing";
    EXPECT_TRUE(r.settings.isEmpty());
}

TEST(ProgramStart, LanguageIsTakenFromTheSystemOnlyForStoredValuesAboveOne)
{
    const struct {
        const char* name;
        QByteArray stored;
        const char* systemLanguage;
        QByteArray expected;
    } cases[] = {
        {"no settings, Russian system", QByteArray(), "ru_RU.UTF-8", QByteArray()},
        {"5 on a Russian system", "[Main]\nRusInterface=5\n", "ru_RU.UTF-8",
         "[Main]\nRusInterface=1\n"},
        {"5 on an English system", "[Main]\nRusInterface=5\n", "en_US.UTF-8",
         "[Main]\nRusInterface=0\n"},
        {"1 stays on an English system", "[Main]\nRusInterface=1\n", "en_US.UTF-8",
         "[Main]\nRusInterface=1\n"},
        {"0 stays on a Russian system", "[Main]\nRusInterface=0\n", "ru_RU.UTF-8",
         "[Main]\nRusInterface=0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StartResult r = StartProgram(c.stored, QString::fromLatin1(c.systemLanguage));
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.settings, c.expected);
    }
}

// Sounds play through a module loaded with the first sound: up to the login, neither the module
// nor Qt Multimedia is loaded (the dynamic loader's own log shows every library it maps).
TEST(ProgramStart, NothingOfTheSoundPlaybackIsLoadedBeforeTheLogin)
{
    const StartResult r = StartProgram(QByteArray(), QStringLiteral("en_US.UTF-8"),
                                       {QStringLiteral("LD_DEBUG=files")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.output.startsWith("shown ")) << r.output.constData();
    ASSERT_TRUE(r.errors.contains("libQt6Widgets.so")) << "the loader's log is missing";
    EXPECT_FALSE(r.errors.contains("libQt6Multimedia"));
    EXPECT_FALSE(r.errors.contains("libtablora_sound"));
}

} // namespace
