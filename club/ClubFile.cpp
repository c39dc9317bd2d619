#include "club/ClubFile.h"

#include "core/SafeFile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Records are coded and decoded two at a time: the working buffers stay in the processor's
// cache, and memory stays small next to a large club.
constexpr int ChunkRecords = 2;

ClubFileStamp stampOf(const struct stat& st)
{
    ClubFileStamp s;
    s.valid = true;
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec);
    s.size = qint64(st.st_size);
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    return s;
}

// Reads exactly n bytes unless the file ends or fails first.
bool readFully(int fd, unsigned char* buffer, size_t n)
{
    size_t done = 0;
    while (done < n) {
        const ssize_t got = ::read(fd, buffer + done, n - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += size_t(got);
    }
    return true;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

ClubFileStatus ReadClubFile(const QString& path, std::vector<PlayerRecord>& records,
                            ClubFileStamp& stamp, const ClubFileStamp* unlessStamp)
{
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that a named pipe in the file's place cannot hang the program; it is
    // refused below as not a regular file. Reads of a regular file never block anyway.
    FileDescriptor fd(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        return errno == ENOENT ? ClubFileStatus::Missing : ClubFileStatus::Unreadable;
    struct stat st;
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return ClubFileStatus::Unreadable;
    const ClubFileStamp found = stampOf(st);
    if (unlessStamp && *unlessStamp == found) {
        stamp = found;
        return ClubFileStatus::Unchanged;
    }

    const size_t count = size_t(st.st_size) / size_t(ClubFileRecordSize);
    // A length that no memory could hold as a table (a damaged or sparse file) is not a club
    // this copy can read, and so never one it may replace.
    if (count > size_t(MaxClubRecords))
        return ClubFileStatus::Unreadable;
    std::vector<PlayerRecord> fresh;
    try {
        fresh.reserve(count + 20); // room for the players who join during the run
    } catch (const std::bad_alloc&) {
        return ClubFileStatus::Unreadable;
    }

    const size_t chunk = std::min<size_t>(ChunkRecords, std::max<size_t>(count, 1));
    std::unique_ptr<unsigned char[]> pairs(new unsigned char[chunk * ClubFileRecordSize]);
    std::unique_ptr<unsigned char[]> plain(new unsigned char[chunk * PlayerRecordSize]);
    for (size_t first = 0; first < count; first += chunk) {
        const size_t n = std::min(chunk, count - first);
        // A file that shrinks under us is not read in full: the caller tries again.
        if (!readFully(fd.get(), pairs.get(), n * ClubFileRecordSize))
            return ClubFileStatus::Unreadable;
        DecodeBytePairs(pairs.get(), n * PlayerRecordSize, plain.get());
        for (size_t k = 0; k < n; ++k) {
            PlayerRecord& r = fresh.emplace_back(); // all zero, padding included
            ReadPlayerRecord(reinterpret_cast<const char*>(plain.get()) + k * PlayerRecordSize, r);
            SanitizePlayerRecord(r);
        }
    }
    records = std::move(fresh);
    stamp = found;
    return ClubFileStatus::Read;
}

ClubFileStatus WriteClubFile(const QString& path, const PlayerRecord* records, int count,
                             ClubFileStamp& stamp, ByteNoise& noise)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(false); // never write over the old file in place
    if (!file.open(QIODevice::WriteOnly))
        return ClubFileStatus::Unwritable;

    const int chunk = std::min(ChunkRecords, std::max(count, 1));
    std::unique_ptr<unsigned char[]> plain(new unsigned char[size_t(chunk) * PlayerRecordSize]);
    std::unique_ptr<unsigned char[]> pairs(new unsigned char[size_t(chunk) * ClubFileRecordSize]);
    for (int first = 0; first < count; first += chunk) {
        const int n = std::min(chunk, count - first);
        for (int k = 0; k < n; ++k)
            WritePlayerRecord(records[first + k],
                              reinterpret_cast<char*>(plain.get()) + size_t(k) * PlayerRecordSize);
        EncodeBytePairs(plain.get(), size_t(n) * PlayerRecordSize, pairs.get(), noise);
        const qint64 bytes = qint64(n) * ClubFileRecordSize;
        if (file.write(reinterpret_cast<const char*>(pairs.get()), bytes) != bytes) {
            file.cancelWriting();
            return ClubFileStatus::Unwritable;
        }
    }
    // The stamp comes from the file this copy wrote, before it takes the old one's place:
    // asking the path afterwards could already see another copy's file.
    struct stat st;
    if (!CommitPrivateFile(file, &st))
        return ClubFileStatus::Unwritable;
    stamp = stampOf(st);
    return ClubFileStatus::Written;
}
