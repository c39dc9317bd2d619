/*
 * Tests the guarded file access that the program's readers and writers use. ReadRegularFile,
 * IsRegularFile and ReadRegularFileBytes accept only regular files or links to them, and read no
 * more than the given maximum, reporting when they cut it short. ReadPictureFile refuses pictures
 * above a size limit, judging by the header alone. CommitPrivateFile finishes a QSaveFile with
 * owner-only or kept permissions, and FileLock gives a lock to one holder at a time.
 * WatchEndSignals turns SIGTERM, SIGINT and SIGHUP into calls made from the event loop.
 */
#include "core/EndSignals.h"
#include "core/SafeFile.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/stat.h>

namespace {

bool write(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    // This is true only when the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A BMP whose header claims width x height; only the header and a few pixels follow.
QByteArray bmpHeaderClaiming(int width, int height)
{
    // A real 2x2 BMP is saved and then its header's width (offset 18) and height (offset 22) are
    // overwritten in little-endian order. For example, 60000 becomes the bytes 0x60, 0xEA, 0, 0,
    // so the header claims a picture far bigger than the data.
    QImage small(2, 2, QImage::Format_RGB32);
    small.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "BMP");
    auto put32 = [&](int at, qint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    put32(18, width);
    put32(22, height);
    return bytes;
}

mode_t modeOf(const char* name)
{
    struct stat st;
    // The mask keeps the permission bits along with setuid, setgid and sticky. A failed stat gives
    // mode_t(-1), which no expected mode matches.
    return ::stat(name, &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
}

} // namespace

// Every reader's door: what stands in a file's place, and what comes of it.
TEST(SafeFile, OnlyPlainFilesAreReadAndOnlyAsFarAsAsked)
{
    // A FIFO, a directory, a link and a sparse file each stand in a file's place. The readers must
    // refuse the FIFO and the directory as not plain files, and must follow the link to its
    // target.
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    ASSERT_TRUE(QDir().mkdir("folder"));
    ASSERT_TRUE(write("plain", "abcdef"));
    ASSERT_TRUE(QFile::link("plain", "link"));
    {
        // Fifty megabytes that take no room on the disk.
        QFile big("big");
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(50LL * 1024 * 1024));
    }
    struct Case {
        const char* name;
        qint64 max;
        std::optional<QByteArray> expected;
        bool truncated;
    };
    const Case cases[] = {
        {"missing", 100, std::nullopt, false},
        {"pipe", 100, std::nullopt, false},
        {"folder", 100, std::nullopt, false},
        {"/dev/zero", 100, std::nullopt, false},
        {"plain", 100, QByteArray("abcdef"), false},
        {"plain", 6, QByteArray("abcdef"), false},
        {"plain", 4, QByteArray("abcd"), true},
        {"link", 100, QByteArray("abcdef"), false},
        {"big", 3, QByteArray(3, '\0'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " max " + std::to_string(c.max));
        // The flag starts as the opposite of the expected value, so a match proves the reader set
        // it.
        bool truncated = !c.truncated;
        EXPECT_EQ(ReadRegularFile(c.name, c.max, &truncated), c.expected);
        if (c.expected) {
            EXPECT_EQ(truncated, c.truncated);
        }
        EXPECT_EQ(IsRegularFile(c.name), c.expected.has_value());
        // The std::string variant has to reach the same verdict and bytes as the QByteArray
        // reader. Its maximum is passed as size_t.
        const std::optional<std::string> plain = ReadRegularFileBytes(c.name, size_t(c.max));
        EXPECT_EQ(plain.has_value(), c.expected.has_value());
        if (plain && c.expected) {
            EXPECT_EQ(QByteArray::fromStdString(*plain), *c.expected);
        }
    }
}

TEST(SafeFile, PicturesLargerThanAskedAreRefusedFromTheirHeader)
{
    ASSERT_EQ(mkfifo("pipe.bmp", 0600), 0);
    ASSERT_TRUE(QDir().mkdir("folder.bmp"));
    QImage card(71, 96, QImage::Format_RGB32);
    card.fill(QColor(10, 20, 200));
    ASSERT_TRUE(card.save("card.bmp", "BMP"));
    QImage wide(1100, 4, QImage::Format_RGB32);
    wide.fill(Qt::white);
    ASSERT_TRUE(wide.save("wide.bmp", "BMP"));
    ASSERT_TRUE(write("huge.bmp", bmpHeaderClaiming(60000, 60000)));
    ASSERT_TRUE(write("damaged.bmp", "BM not a picture at all"));
    struct Case {
        const char* name;
        QSize expected; // invalid: refused
    };
    const Case cases[] = {
        {"card.bmp", QSize(71, 96)}, {"wide.bmp", QSize()},     {"huge.bmp", QSize()},
        {"pipe.bmp", QSize()},       {"folder.bmp", QSize()},   {"damaged.bmp", QSize()},
        {"missing.bmp", QSize()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit comes with each call. The 1100-pixel-wide picture is refused under
        // MaxCardPictureSize but accepted under MaxBackgroundSize further down.
        const QImage image = ReadPictureFile(c.name, MaxCardPictureSize);
        EXPECT_EQ(image.isNull() ? QSize() : image.size(), c.expected);
    }
    // Checking a middle pixel shows that the accepted picture was really decoded, not just
    // measured.
    EXPECT_EQ(ReadPictureFile("card.bmp", MaxCardPictureSize).pixelColor(35, 48),
              QColor(10, 20, 200));
    EXPECT_EQ(ReadPictureFile("wide.bmp", MaxBackgroundSize).size(), QSize(1100, 4));
}

// A players' file that is new belongs to its owner alone; one that exists keeps what its owner
// chose. Either way it is replaced whole.
TEST(SafeFile, PrivateFilesAreTheOwnersAndKeepChosenPermissions)
{
    // With umask 022, a file created with the default mode 0666 would end up 0644. The expected
    // 0600 for a new file shows that CommitPrivateFile tightens it.
    const mode_t oldMask = ::umask(022);
    struct Case {
        const char* what;
        std::optional<mode_t> existing;
        mode_t expected;
    };
    const Case cases[] = {
        {"new file", std::nullopt, 0600},
        {"existing, shared for reading", 0644, 0644},
        {"existing, owner only", 0600, 0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove("players.bin");
        if (c.existing) {
            ASSERT_TRUE(write("players.bin", "old"));
            ASSERT_EQ(::chmod("players.bin", *c.existing), 0);
        }
        QSaveFile file("players.bin");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("new");
        struct stat written;
        // The stat filled in here describes the committed file: three bytes, for "new".
        ASSERT_TRUE(CommitPrivateFile(file, &written));
        EXPECT_EQ(modeOf("players.bin"), c.expected);
        EXPECT_EQ(ReadRegularFile("players.bin", 10), QByteArray("new"));
        EXPECT_EQ(written.st_size, 3);
    }
    ::umask(oldMask);
    // Only players.bin is left in the directory, with no temporary or hidden files from the save
    // beside it.
    EXPECT_EQ(QDir(".").entryList(QDir::Files | QDir::Hidden), QStringList{"players.bin"});
}

TEST(SafeFile, ALockIsHeldByOneHolderAtATime)
{
    FileLock first("club.lock");
    // The lock file is created 0600. A second FileLock on the same path in the same process is
    // refused, and it stays refused until the first holder releases.
    ASSERT_TRUE(first.acquire(0));
    EXPECT_EQ(modeOf("club.lock"), mode_t(0600));
    {
        FileLock second("club.lock");
        EXPECT_FALSE(second.acquire(0));
        EXPECT_FALSE(second.held());
    }
    first.release();
    FileLock third("club.lock");
    EXPECT_TRUE(third.acquire(0));

    // Something else in the lock file's place is no lock.
    ASSERT_EQ(mkfifo("pipe.lock", 0600), 0);
    FileLock onPipe("pipe.lock");
    // A FIFO at the lock's path cannot be taken as a lock.
    EXPECT_FALSE(onPipe.acquire(0));
}

TEST(EndSignals, EachEndSignalReachesTheEventLoop)
{
    std::vector<int> ends;
    int current = 0;
    WatchEndSignals([&] { ends.push_back(current); });
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        current = signal;
        ASSERT_EQ(::raise(signal), 0); // would end the test program without the watch
        // Delivery waits for the event loop, so the loop keeps processing events for up to 100
        // rounds of 10 ms until the handler has recorded this signal.
        for (int i = 0; i < 100 && (ends.empty() || ends.back() != signal); ++i)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    EXPECT_EQ(ends, (std::vector<int>{SIGTERM, SIGINT, SIGHUP}));
    // The callback is replaced with one that does nothing, because the lambda it replaces captures
    // locals that go out of scope when the test ends.
    WatchEndSignals([] {});
}
