#include "core/SafeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

// Opens a plain file for reading, or gives -1. The open does not block: should a pipe take the
// file's place between the look and the open, the open returns at once and fstat refuses it.
int openRegular(const char* name)
{
    struct stat st;
    if (::stat(name, &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    const int fd = ::open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads up to maxBytes into out; whether more was there goes to truncated.
template <typename Bytes>
bool readUpTo(int fd, std::size_t maxBytes, Bytes& out, bool* truncated)
{
    out.clear();
    char buffer[65536];
    for (;;) {
        const std::size_t room = maxBytes - std::size_t(out.size());
        // One byte beyond the limit tells whether the file goes on.
        const std::size_t want = std::min<std::size_t>(sizeof buffer, room + 1);
        const ssize_t got = ::read(fd, buffer, want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0) {
            if (truncated)
                *truncated = false;
            return true;
        }
        if (std::size_t(got) > room) {
            out.append(buffer, room);
            if (truncated)
                *truncated = true;
            return true;
        }
        out.append(buffer, std::size_t(got));
    }
}

} // namespace

bool IsRegularFile(const QString& path)
{
    struct stat st;
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0
        && S_ISREG(st.st_mode);
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes, bool* truncated)
{
    if (path.isEmpty())
        return std::nullopt;
    const int fd = openRegular(QFile::encodeName(path).constData());
    if (fd < 0)
        return std::nullopt;
    QByteArray bytes;
    const bool ok = readUpTo(fd, std::size_t(std::max<qint64>(0, maxBytes)), bytes, truncated);
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadRegularFileBytes(const std::string& path, std::size_t maxBytes)
{
    const int fd = openRegular(path.c_str());
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    const bool ok = readUpTo(fd, maxBytes, bytes, nullptr);
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return bytes;
}

QImage ReadPictureFile(const QString& path, QSize maxSize)
{
    if (path.isEmpty())
        return QImage();
    const int fd = openRegular(QFile::encodeName(path).constData());
    if (fd < 0)
        return QImage();
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QImage();
    }
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    // The header's word on the size comes first: a picture larger than anything that needs
    // showing is not decoded at all.
    const QSize claimed = reader.size();
    if (!claimed.isValid() || claimed.width() > maxSize.width()
        || claimed.height() > maxSize.height())
        return QImage();
    QImage image;
    if (!reader.read(&image) || image.isNull() || image.width() > maxSize.width()
        || image.height() > maxSize.height())
        return QImage();
    return image;
}

bool SyncFolderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool CommitPrivateFile(QSaveFile& file, struct stat* written)
{
    if (!file.flush()) {
        file.cancelWriting();
        return false;
    }
    const int fd = file.handle();
    struct stat existing;
    // A new players' file is its owner's alone; an existing one keeps the permissions its owner
    // gave it (the save file has already taken them over).
    if (::stat(QFile::encodeName(file.fileName()).constData(), &existing) != 0
        && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        file.cancelWriting();
        return false;
    }
    struct stat st;
    if (::fsync(fd) != 0 || ::fstat(fd, &st) != 0) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    // The new file is in place; a folder that cannot be synced still holds it.
    SyncFolderOf(file.fileName());
    if (written)
        *written = st;
    return true;
}

FileLock::FileLock(QString lockPath) : path_(std::move(lockPath)) {}

FileLock::~FileLock() { release(); }

bool FileLock::acquire(int timeoutMs)
{
    if (fd_ >= 0)
        return true;
    const QByteArray name = QFile::encodeName(path_);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                          S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // The system's clock, not the program's: the holder works in real time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(fd);
    return false;
}

void FileLock::release()
{
    if (fd_ < 0)
        return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}
