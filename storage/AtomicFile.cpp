#include "storage/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tess {
namespace {

const QString kMark = QStringLiteral(".tesseram-");
const QString kSuffix = QStringLiteral(".tmp");
// The private name of a file being made where a file cannot be made without a name.
const QString kUnnamedSuffix = QStringLiteral(".new");
constexpr int kRandomLetters = 6;

QByteArray native(const QString &path) { return QFile::encodeName(path); }

bool fails(faults::Call call, const QString &path)
{
    if (const int e = faults::Injected(call, path)) {
        errno = e;
        return true;
    }
    return false;
}

QString randomLetters()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString s;
    for (int i = 0; i < kRandomLetters; ++i)
        s += QChar(letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))]);
    return s;
}

bool writeAll(int fd, const char *p, qint64 left, const QString &path)
{
    while (left > 0) {
        if (fails(faults::Call::Write, path))
            return false;
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

bool sameFile(int fd, const QString &path)
{
    struct stat a {}, b {};
    return ::fstat(fd, &a) == 0 && ::lstat(native(path).constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// Makes a locked file in folder that no other process can have seen unlocked, named
// stem + six letters + kSuffix. Gives the descriptor (or -1) and the name.
int makeLocked(const QString &folder, const QString &stem, QString *path)
{
    // Without a name first: nobody can open it before it is locked and linked.
    int fd = ::open(native(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) {
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || fails(faults::Call::Lock, folder)) {
            ::close(fd);
            return -1;
        }
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        for (int attempt = 0; attempt < 100; ++attempt) {
            *path = stem + randomLetters() + kSuffix;
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, native(*path).constData(), AT_SYMLINK_FOLLOW) == 0)
                return fd;
            if (errno != EEXIST)
                break;
        }
        ::close(fd);
        return -1;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return -1;
    // A file system without unnamed files: made under a private name, whose random part
    // mkostemps chooses, locked, then linked to its visible name. The tidy never takes a
    // private name for a temporary file.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray templ = native(stem + QStringLiteral("XXXXXX") + kSuffix + kUnnamedSuffix);
        fd = ::mkostemps(templ.data(), int(kSuffix.size() + kUnnamedSuffix.size()), O_CLOEXEC);
        if (fd < 0)
            return -1;
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && !fails(faults::Call::Lock, folder);
        const QString unnamed = QFile::decodeName(templ);
        *path = unnamed.left(unnamed.size() - kUnnamedSuffix.size());
        const bool linked = locked && ::link(templ.constData(), native(*path).constData()) == 0;
        const int error = errno;
        ::unlink(templ.constData());
        if (linked)
            return fd;
        ::close(fd);
        if (!locked || error != EEXIST)
            return -1;
    }
    return -1;
}

// A rename needs rights on the folder only; a file the user may not write stays as it is,
// and the file that replaces one keeps its rights (where the file system can hold them: a
// save does not fail for want of that). A link is replaced, never written through: its
// target keeps its bytes and its rights. Anything but a regular file or a link is left alone.
bool renameInto(const QString &from, int fd, const QString &target)
{
    const QByteArray src = native(from);
    const QByteArray to = native(target);
    struct stat old {};
    const bool exists = ::lstat(to.constData(), &old) == 0;
    const bool ok = !exists || S_ISLNK(old.st_mode) || (S_ISREG(old.st_mode) && ::access(to.constData(), W_OK) == 0);
    if (ok && exists && S_ISREG(old.st_mode))
        (void)(fd >= 0 ? ::fchmod(fd, old.st_mode & 07777) : ::chmod(src.constData(), old.st_mode & 07777));
    return ok && !fails(faults::Call::Rename, target) && std::rename(src.constData(), to.constData()) == 0;
}

// A save holds its temporary file locked from before its naming to its rename; a lock that
// can be had means the save that made the file is gone. Anything else cannot be judged.
int claim(const QString &path)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

QStringList staleIn(const QString &folder, const QString &owner)
{
    QStringList out;
    if (folder.isEmpty()) // not the current folder
        return out;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        if (!IsTemporaryName(name) || (!owner.isNull() && TemporaryOwner(name) != owner))
            continue;
        const QString path = folder + u'/' + name;
        if (StaleClaim(path).ok())
            out << path;
    }
    return out;
}

} // namespace

bool IsTemporaryName(const QString &fileName)
{
    const qsizetype letters = fileName.size() - kSuffix.size() - kRandomLetters;
    const qsizetype mark = letters - kMark.size();
    if (mark < 2 || !fileName.startsWith(u'.') || !fileName.endsWith(kSuffix) ||
        QStringView(fileName).mid(mark, kMark.size()) != kMark)
        return false;
    for (qsizetype i = letters; i < letters + kRandomLetters; ++i) {
        const char16_t c = fileName[i].unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

QString TemporaryOwner(const QString &fileName)
{
    if (!IsTemporaryName(fileName))
        return QString();
    return fileName.mid(1, fileName.size() - kSuffix.size() - kRandomLetters - kMark.size() - 1);
}

TemporaryFile::TemporaryFile(const QString &target) : target_(target) {}

TemporaryFile::~TemporaryFile() { discard(); }

bool TemporaryFile::create()
{
    discard();
    busy_ = replaced_ = false;
    const QFileInfo info(target_);
    // A relative name would be saved wherever the program happens to run.
    if (!info.isAbsolute() || info.fileName().isEmpty())
        return false;
    lock_ = std::make_unique<NameLock>(target_, NameLock::Mode::Exclusive);
    if (!lock_->held()) {
        busy_ = lock_->state() == NameLock::State::Busy;
        lock_.reset();
        return false;
    }
    fd_ = makeLocked(info.path(), info.path() + QStringLiteral("/.") + info.fileName() + kMark, &path_);
    if (fd_ < 0) {
        path_.clear();
        lock_.reset();
        return false;
    }
    written_ = started_ = 0;
    return true;
}

bool TemporaryFile::append(const QByteArray &bytes)
{
    // The disk is asked to start on each megabyte as soon as it is written: it works while
    // the rest is made and written, and flush() waits for the tail only, where one write of
    // everything would leave all of it to the fsync. Only a request: flush() still decides
    // whether the bytes are stored.
    constexpr qint64 kEarly = qint64(1) << 20;
    for (qint64 at = 0; fd_ >= 0 && at < bytes.size();) {
        const qint64 n = qMin(bytes.size() - at, started_ + kEarly - written_);
        if (!writeAll(fd_, bytes.constData() + at, n, path_)) {
            discard();
            break;
        }
        at += n;
        written_ += n;
        if (written_ - started_ == kEarly) {
            (void)::sync_file_range(fd_, started_, kEarly, SYNC_FILE_RANGE_WRITE);
            started_ = written_;
        }
    }
    return fd_ >= 0;
}

bool TemporaryFile::flush()
{
    if (fd_ >= 0 && (fails(faults::Call::Sync, path_) || ::fsync(fd_) != 0))
        discard();
    return fd_ >= 0;
}

bool TemporaryFile::commit()
{
    if (fd_ < 0)
        return false;
    if (!renameInto(path_, fd_, target_))
        return false; // the file stays, locked
    replaced_ = true;
    path_.clear();
    // Without this the rename may not outlive a power cut; the data itself is on disk.
    const bool synced = SyncFolder(QFileInfo(target_).path());
    // A close that fails is closed all the same; the error is the save's.
    const bool injected = fails(faults::Call::Close, target_);
    const bool closed = ::close(fd_) == 0 && !injected;
    fd_ = -1;
    lock_.reset();
    return synced && closed;
}

void TemporaryFile::close()
{
    if (fd_ >= 0)
        ::close(fd_); // its lock goes with it
    fd_ = -1;
    path_.clear();
    lock_.reset();
}

void TemporaryFile::discard()
{
    if (fd_ >= 0)
        ::unlink(native(path_).constData());
    close();
}

void TemporaryFile::keep() { close(); }

bool RenameOver(const QString &from, const QString &target)
{
    return renameInto(from, -1, target) && SyncFolder(QFileInfo(target).path());
}

bool SyncFolder(const QString &folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = !fails(faults::Call::SyncFolder, folder) && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool WriteFileAtomically(const QString &target, const QByteArray &bytes, bool *replaced)
{
    TemporaryFile tmp(target);
    const bool ok = tmp.write(bytes) && tmp.commit();
    if (replaced)
        *replaced = tmp.replaced();
    if (ok)
        RemoveStaleTemporaries(target);
    return ok;
}

StaleClaim::StaleClaim(const QString &path) : path_(path), fd_(claim(path)) {}

StaleClaim::~StaleClaim()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool StaleClaim::remove()
{
    return fd_ >= 0 && sameFile(fd_, path_) && ::unlink(native(path_).constData()) == 0;
}

QStringList StaleTemporariesOf(const QString &target)
{
    const QFileInfo info(target);
    return staleIn(info.path(), info.fileName());
}

QStringList StaleTemporaries(const QString &folder) { return staleIn(folder, QString()); }

void RemoveStaleTemporaries(const QString &target)
{
    for (const QString &path : StaleTemporariesOf(target))
        StaleClaim(path).remove();
}

void RemoveStaleTemporariesIn(const QString &folder)
{
    for (const QString &path : StaleTemporaries(folder))
        StaleClaim(path).remove();
}

} // namespace tess
