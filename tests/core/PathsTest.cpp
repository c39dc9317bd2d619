/*
 * Tests how program-style file names are turned into real paths on disk. ResolveName takes
 * backslash-separated names in any letter case, drops a leading ".\\", and returns the real
 * spelling of each part that exists, keeping the rest as written. FindDataFile looks in the
 * working directory first, then in the directory given to SetDataDirectory, and returns an empty
 * string when neither has the file.
 */
#include "core/Paths.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
} // namespace

TEST(Paths, ProgramNamesMapToRealFilesWhateverTheCase)
{
    QDir().mkpath("FON");
    touch("FON/Fon.bmp");
    // The ".crd" name is a directory here, so resolving has to match directory parts as well as
    // file names.
    QDir().mkpath("Cards/My Deck.crd");
    touch("Cards/My Deck.crd/C1.BMP");

    struct Case { QString name; QString expected; };
    const Case cases[] = {
        {".\\FON\\FON.BMP", "FON/Fon.bmp"},
        {"fon\\fon.BMP", "FON/Fon.bmp"},
        {"CARDS\\My Deck.CRD\\C1.BMP", "Cards/My Deck.crd/C1.BMP"},
        {"CARDS\\My Deck.CRD\\", "Cards/My Deck.crd/"},
        {"sounds\\select.wav", "sounds/select.wav"}, // nothing there: kept as written
        {"ClubList.BIN", "ClubList.BIN"},
    };
    // The ".\\" prefix disappears, and the case of each existing part is taken from the disk. A
    // name with nothing behind it only has its separators turned around.
    for (const auto& c : cases)
        EXPECT_EQ(ResolveName(c.name), c.expected) << c.name.toStdString();
}

TEST(Paths, DataFilesComeFromTheWorkingDirectoryFirst)
{
    const QString shipped = testing_support::WorkDir() + "/shipped";
    QDir().mkpath(shipped + "/HELP");
    touch(shipped + "/HELP/KLONDIKE.ENG");
    touch(shipped + "/HELP/GOLF.ENG");
    SetDataDirectory(shipped);
    QDir().mkpath("help");
    touch("help/klondike.eng");

    // KLONDIKE exists in both places and the working directory's lower-case copy wins. GOLF is
    // only in the data directory. PYRAMID is in neither, so the result is empty.
    EXPECT_EQ(FindDataFile("HELP\\KLONDIKE.ENG"), "help/klondike.eng");
    EXPECT_EQ(FindDataFile("HELP\\GOLF.ENG"), shipped + "/HELP/GOLF.ENG");
    EXPECT_EQ(FindDataFile("HELP\\PYRAMID.ENG"), QString());
}
