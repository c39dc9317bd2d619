#pragma once
// Reading and writing the program's files so that no file can hang it or take all its memory,
// and so that the players' files survive a crash, a power cut and a second copy of the program.
//
// Only plain files are read: a named pipe, a device or a folder in a file's place counts as
// missing (opening a pipe waits for a writer that may never come, and reading a device may never
// end).

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <sys/stat.h>

class QSaveFile;

// Whether path names a plain file (links are followed).
bool IsRegularFile(const QString& path);

// The first maxBytes bytes of a plain file; nothing when there is no plain file there or it could
// not be read. truncated, when given, tells whether the file held more.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes,
                                          bool* truncated = nullptr);
// The same for the parts of the program that work without Qt.
std::optional<std::string> ReadRegularFileBytes(const std::string& path, std::size_t maxBytes);

// The largest picture a card is read from: a card shows at 71 x 96, and even a deck drawn for
// very dense screens needs far less than this.
inline constexpr QSize MaxCardPictureSize(1024, 1024);
// The largest table background: larger than any screen.
inline constexpr QSize MaxBackgroundSize(16384, 16384);

// A picture from a plain file. A file whose header claims a picture wider or taller than maxSize
// is refused before any pixel is read; so is one that cannot be decoded. Null when refused.
QImage ReadPictureFile(const QString& path, QSize maxSize);

// The last steps of writing a players' file through a QSaveFile opened for writing: a file that
// is new is made readable and writable by its owner only (an existing one keeps what it had), the
// data reaches the disk, the new file takes the old one's place and the folder records that, so
// that a power cut keeps the new version. written, when given, receives the new file's status.
// False (with the old file untouched) when any step failed.
bool CommitPrivateFile(QSaveFile& file, struct stat* written = nullptr);

// Makes the folder's record of its entries durable (after a rename into it).
bool SyncFolderOf(const QString& path);

// An exclusive lock shared by every copy of the program around one read-merge-write of a shared
// file. It is held on a lock file beside that file through the system's file locks, which the
// system drops when the holder ends in any way: a copy that crashed or was killed never leaves
// the file locked. The lock file itself stays; it holds nothing.
class FileLock {
public:
    explicit FileLock(QString lockPath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits up to timeoutMs for the lock (polling; never on the program's fake clock, so that a
    // test's clock does not make it give up at once). False when it could not be had.
    bool acquire(int timeoutMs);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    QString path_;
    int fd_ = -1;
};
