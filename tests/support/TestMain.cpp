/*
 * Runs every test under a QApplication, and through an event listener gives each test fresh state:
 * a new temporary working directory made current, default settings, a fake clock, recorded sounds,
 * scripted Ask answers, a modal handler that fails the test, and the build tree's data folder.
 * After each test the starting directory is made current again before the temporary one is
 * removed.
 */
#include "TestSupport.h"

#include "core/Paths.h"
#include "core/Settings.h"
#include "core/Sound.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

namespace {
QStringList sounds;
FakeClock clock;
std::vector<AskRecord> asked;
std::deque<AskAnswer> answers;
// Null outside a test, when WorkDir gives an empty string.
std::unique_ptr<QTemporaryDir> workDir;
QString originalDir;
} // namespace

QStringList& Sounds() { return sounds; }
FakeClock& Clock() { return clock; }
std::vector<AskRecord>& Asked() { return asked; }
std::deque<AskAnswer>& Answers() { return answers; }
QString BuildDataDir() { return QStringLiteral(TABLORA_BUILD_DATA_DIR); }
QString WorkDir() { return workDir ? workDir->path() : QString(); }

namespace {

class FreshStateListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        workDir = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(workDir->path());
        ResetSettingsToDefaults();
        clock = FakeClock();
        SetFakeClock(&clock);
        sounds.clear();
        SetSoundSink([](const QString& name) { sounds.append(name); });
        asked.clear();
        answers.clear();
        SetAnswerer([](const AskRecord& r) {
            asked.push_back(r);
            if (!answers.empty()) {
                const AskAnswer a = answers.front();
                answers.pop_front();
                return a;
            }
            switch (r.buttons) {
            case AskButtons::YesNo: return AskAnswer::No;
            case AskButtons::Ok: return AskAnswer::Ok;
            default: return AskAnswer::Cancel;
            }
        });
        // Any modal dialog a test has not scripted counts as a failure and is closed with 0, the
        // value of QDialog::Rejected.
        SetModalHandler([](QDialog&) -> int {
            ADD_FAILURE() << "a modal dialog was opened without a scripted handler";
            return 0;
        });
        SetDataDirectory(BuildDataDir());
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // The temporary directory is left before it is removed, so it is never deleted while
        // current.
        QDir::setCurrent(originalDir);
        workDir.reset();
    }
};

} // namespace
} // namespace testing_support

int main(int argc, char** argv)
{
    // Offscreen lets the tests run without a display; a platform already set in the environment
    // wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already taken its own flags out of argv, so QApplication sees only the
    // rest.
    QApplication app(argc, argv);
    testing_support::originalDir = QDir::currentPath();
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new testing_support::FreshStateListener());
    return RUN_ALL_TESTS();
}
