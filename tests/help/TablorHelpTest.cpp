/*
 * Checks that OpenRules turns each "How to play" command into a TTablorHelp viewer and that any
 * other command gives null. The viewer's caption, file name and OK text follow the global
 * RusInterface. Each viewer is parented to the caller's widget, shown at once and not modal, so
 * several can stay open. Later tests write their own HELP files into the fresh working directory,
 * or move the data folder, then read back the viewer's lines, list font and selection mode.
 */
#include "help/TablorHelp.h"

#include "TestSupport.h"
#include "core/Paths.h"
#include "core/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Writes a file under the test's working directory, creating folders such as HELP first; a failed
// open stops only this helper, not the calling test.
void writeFile(const QString& relative, const QByteArray& bytes)
{
    const QString path = QDir(testing_support::WorkDir()).filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct CommandCase {
    int command;
    int rus;
    const char* caption;
    const char* file;
};

class RulesCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(RulesCommandTest, OpensTheLanguagesCaptionAndFile)
{
    const CommandCase& c = GetParam();
    // Set before OpenRules, since the viewer picks its caption, file and button text when it
    // opens.
    RusInterface = c.rus;
    QWidget owner;
    TTablorHelp* viewer = OpenRules(&owner, c.command);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), QString::fromUtf8(c.caption));
    // fileName is the program's own name with backslashes, not the path where the file was found.
    EXPECT_EQ(viewer->fileName(), QString::fromUtf8(c.file));
    EXPECT_EQ(viewer->okButton()->text(), c.rus ? QString::fromUtf8("Закрыть") : "OK");
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(viewer->isModal());
    EXPECT_EQ(viewer->parent(), &owner);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, RulesCommandTest,
    ::testing::Values(
        CommandCase{1698, 0, "How to play: Pyramid", ".\\HELP\\PYRAMID.ENG"},
        CommandCase{1698, 1, "Как играть: Пирамида", ".\\HELP\\PYRAMID.RUS"},
        CommandCase{1706, 0, "How to play: Golf", ".\\HELP\\GOLF.ENG"},
        CommandCase{1705, 1, "Как играть: Косынка", ".\\HELP\\KLONDIKE.RUS"},
        CommandCase{1704, 0, "How to play: Canfield", ".\\HELP\\CANFIELD.ENG"},
        CommandCase{1703, 1, "Как играть: Уголки", ".\\HELP\\CORNERS.RUS"},
        CommandCase{1702, 0, "How to play: Calculation", ".\\HELP\\CALC.ENG"},
        CommandCase{1701, 1, "Как играть: Три перетасовки", ".\\HELP\\S3.RUS"},
        CommandCase{1700, 0, "How to play: Reno", ".\\HELP\\RENO.ENG"},
        CommandCase{1710, 1, "Как играть: Турецкий платок", ".\\HELP\\TURK.RUS"},
        CommandCase{1712, 0, "How to play: FreeCell", ".\\HELP\\FREECELL.ENG"},
        CommandCase{1712, 1, "Как играть: Свободная ячейка", ".\\HELP\\FREECELL.RUS"}));

TEST(RulesViewer, OtherCommandsOpenNothing)
{
    QWidget owner;
    // Neighbours of the numbers that do open rules, and one far off: gaps in the range must give
    // no viewer.
    for (int command : {1697, 1699, 1707, 1711, 2009})
        EXPECT_EQ(OpenRules(&owner, command), nullptr) << command;
}

TEST(RulesViewer, RussianFileShowsItsCyrillicText)
{
    // "Пасьянс\tГольф" in code page 1251, then a second line.
    writeFile("HELP/GOLF.RUS", "\xCF\xE0\xF1\xFC\xFF\xED\xF1\t\xC3\xEE\xEB\xFC\xF4\r\nOK");
    RusInterface = 1;
    QWidget owner;
    TTablorHelp* viewer = OpenRules(&owner, 1706);
    ASSERT_NE(viewer, nullptr);
    // The tab ends the first line and stays in it, the CR LF pair counts as one break, and with no
    // final newline there is no empty last line.
    EXPECT_EQ(viewer->lines(),
              QStringList({QString::fromUtf8("Пасьянс\t"), QString::fromUtf8("Гольф"), "OK"}));
}

TEST(RulesViewer, WorkingDirectoryFileIsFoundWhateverItsCase)
{
    // A lower-case name in the working directory, which the test runner makes current; its lines
    // are shown rather than those of the shipped KLONDIKE.ENG, and its final newline leaves an
    // empty last line.
    writeFile("help/klondike.eng", "Build down\n");
    QWidget owner;
    TTablorHelp* viewer = OpenRules(&owner, 1705);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->lines(), QStringList({"Build down", ""}));
}

TEST(RulesViewer, MissingFileShowsAnEmptyList)
{
    // With no HELP folder anywhere, the viewer still opens, with nothing in its list.
    SetDataDirectory(QDir(testing_support::WorkDir()).filePath("nothing-here"));
    QWidget owner;
    TTablorHelp* viewer = OpenRules(&owner, 1712);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->list()->count(), 0);
    EXPECT_TRUE(viewer->isVisible());
}

TEST(RulesViewer, FixedPitchListWithoutSelection)
{
    writeFile("HELP/S3.ENG", "iiii\nWWWW\n");
    QWidget owner;
    TTablorHelp* viewer = OpenRules(&owner, 1701);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(QFontInfo(viewer->list()->font()).fixedPitch());
    const QFontMetrics m(viewer->list()->font());
    // Narrow and wide letters take the same width only in a fixed-pitch font.
    EXPECT_EQ(m.horizontalAdvance("iiii"), m.horizontalAdvance("WWWW"));
    EXPECT_EQ(viewer->list()->selectionMode(), QAbstractItemView::NoSelection);
}

TEST(RulesViewer, SeveralViewersStayOpenAndOkClosesOnlyItsOwn)
{
    writeFile("HELP/RENO.ENG", "Reno\n");
    QWidget owner;
    owner.show();
    QPointer<TTablorHelp> first = OpenRules(&owner, 1700);
    QPointer<TTablorHelp> second = OpenRules(&owner, 1700);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.data(), second.data());
    EXPECT_TRUE(owner.isEnabled());
    first->okButton()->click();
    // OK leads to a deferred delete; sending the posted DeferredDelete events makes it happen
    // here, so the QPointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(second->isVisible());
}

} // namespace
