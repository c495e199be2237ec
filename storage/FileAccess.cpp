#include "storage/FileAccess.h"

#include "storage/Crc32.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tess {

namespace faults {
namespace {
Hook &hook()
{
    static Hook h;
    return h;
}
} // namespace

void SetHook(Hook h) { hook() = std::move(h); }

int Injected(Call call, const QString &path)
{
    const Hook &h = hook();
    return h ? h(call, path) : 0;
}
} // namespace faults

FileBytes ReadRegularFile(const QString &path, qint64 cap, Links links)
{
    FileBytes out;
    // O_NONBLOCK: opening a FIFO must not wait for its writer; it is refused below.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    if (links == Links::Refuse)
        flags |= O_NOFOLLOW;
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        out.status = errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing
                     : errno == ELOOP || errno == ENXIO || errno == EISDIR ? ReadStatus::NotRegular
                                                                          : ReadStatus::Failed;
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        out.status = ReadStatus::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        out.status = ReadStatus::NotRegular;
    } else if (st.st_size > cap) {
        out.status = ReadStatus::TooLarge;
    } else {
        out.status = ReadStatus::Ok;
        // One byte more than the cap: a file that grew since fstat is still found too large.
        out.bytes.resize(qsizetype(st.st_size) + 1);
        qint64 have = 0;
        for (;;) {
            if (have == out.bytes.size()) {
                if (have > cap)
                    break;
                out.bytes.resize(qsizetype(qMin<qint64>(cap + 1, have * 2 + 4096)));
            }
            if (const int e = faults::Injected(faults::Call::Read, path)) {
                errno = e;
                out.status = ReadStatus::Failed;
                break;
            }
            const ssize_t n = ::read(fd, out.bytes.data() + have, size_t(out.bytes.size() - have));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                out.status = ReadStatus::Failed;
                break;
            }
            if (n == 0)
                break;
            have += n;
        }
        if (out.status == ReadStatus::Ok && have > cap)
            out.status = ReadStatus::TooLarge;
        out.bytes.resize(qsizetype(have));
    }
    ::close(fd);
    if (!out.ok())
        out.bytes.clear();
    return out;
}

QStringList RegularFiles(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    // Without QDir::System a listing leaves out FIFOs, sockets, devices and dangling links;
    // a link is listed when it leads to a regular file.
    QStringList out;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &e : entries)
        if (e.isFile())
            out << e.fileName();
    return out;
}

namespace {

int &lockWait()
{
    static int ms = 5000;
    return ms;
}

// The byte of the lock file that stands for name. Byte ranges of an open file description
// (OFD locks) belong to that description: two saves of one process exclude each other as two
// processes do, and closing another descriptor of the file frees nothing.
off_t lockByte(const QString &name) { return off_t(Crc32(name.toUtf8()) & 0x3FFFFFFF); }

bool tryLock(int fd, off_t at, NameLock::Mode mode, int *error)
{
    struct flock fl {};
    fl.l_type = mode == NameLock::Mode::Exclusive ? F_WRLCK : F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = at;
    fl.l_len = 1;
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0)
        return true;
    *error = errno;
    return false;
}

} // namespace

int NameLockWait() { return lockWait(); }
void SetNameLockWait(int ms) { lockWait() = ms; }

NameLock::NameLock(const QString &path, Mode mode, int waitMs)
{
    const QFileInfo info(path);
    const QByteArray lockFile = QFile::encodeName(info.path() + u'/' + kLockFileName);
    const int common = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    fd_ = ::open(lockFile.constData(), O_RDWR | O_CREAT | common, 0666);
    if (fd_ < 0 && mode == Mode::Shared) {
        // A folder this user may only read: a shared lock needs no more than reading.
        fd_ = ::open(lockFile.constData(), O_RDONLY | common);
        if (fd_ < 0) {
            state_ = errno == ENOENT ? State::Unlocked : State::Failed;
            return;
        }
    }
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) ||
        faults::Injected(faults::Call::Lock, path) != 0) {
        release();
        state_ = State::Failed;
        return;
    }
    const int wait = waitMs < 0 ? NameLockWait() : waitMs;
    const off_t at = lockByte(info.fileName());
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        int error = 0;
        if (tryLock(fd_, at, mode, &error)) {
            state_ = State::Held;
            return;
        }
        if (error != EAGAIN && error != EACCES && error != EINTR) {
            release();
            state_ = State::Failed;
            return;
        }
        if (clock.elapsed() >= wait) {
            release();
            state_ = State::Busy;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

NameLock::~NameLock() { release(); }

void NameLock::release()
{
    if (fd_ >= 0)
        ::close(fd_); // the lock goes with its open file description
    fd_ = -1;
    if (state_ == State::Held)
        state_ = State::Unlocked;
}

} // namespace tess
