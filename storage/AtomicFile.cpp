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

const QString kSuffix = QStringLiteral(".tesseram");
constexpr int kRandomLetters = 6;

QByteArray native(const QString &path) { return QFile::encodeName(path); }

QString randomLetters()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString s;
    for (int i = 0; i < kRandomLetters; ++i)
        s += QChar(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return s;
}

bool writeAll(int fd, const char *p, qint64 left)
{
    while (left > 0) {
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

// A save holds its temporary file locked from its making to its rename; a lock that can
// be had means the save that made the file is gone.
bool held(const QString &path)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return busy;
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
        if (!QFileInfo(path).isSymLink() && !held(path))
            out << path;
    }
    return out;
}

} // namespace

bool IsTemporaryName(const QString &fileName)
{
    const qsizetype dot = fileName.size() - kSuffix.size() - kRandomLetters - 1;
    if (dot < 2 || !fileName.startsWith(u'.') || !fileName.endsWith(kSuffix) || fileName[dot] != u'.')
        return false;
    for (qsizetype i = dot + 1; i < dot + 1 + kRandomLetters; ++i)
        if (fileName[i].unicode() >= 0x80 || !fileName[i].isLetterOrNumber())
            return false;
    return true;
}

QString TemporaryOwner(const QString &fileName)
{
    if (!IsTemporaryName(fileName))
        return QString();
    return fileName.mid(1, fileName.size() - kSuffix.size() - kRandomLetters - 2);
}

TemporaryFile::TemporaryFile(const QString &target) : target_(target) {}

TemporaryFile::~TemporaryFile() { discard(); }

bool TemporaryFile::create()
{
    discard();
    const QFileInfo info(target_);
    const QString stem = info.path() + QStringLiteral("/.") + info.fileName() + u'.';
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        path_ = stem + randomLetters() + kSuffix;
        // O_EXCL: a name that is taken, whoever's file it is, is never written over.
        fd_ = ::open(native(path_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    if (fd_ < 0) {
        path_.clear();
        return false;
    }
    (void)::flock(fd_, LOCK_EX | LOCK_NB);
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
        if (!writeAll(fd_, bytes.constData() + at, n)) {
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
    if (fd_ >= 0 && ::fsync(fd_) != 0)
        discard();
    return fd_ >= 0;
}

bool TemporaryFile::commit()
{
    if (fd_ < 0)
        return false;
    const bool ok = RenameOver(path_, target_);
    if (!ok)
        ::unlink(native(path_).constData());
    // The lock goes with the descriptor; the file is the target now, or gone.
    ::close(fd_);
    fd_ = -1;
    path_.clear();
    return ok;
}

void TemporaryFile::discard()
{
    if (fd_ < 0)
        return;
    ::unlink(native(path_).constData());
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

bool RenameOver(const QString &from, const QString &target)
{
    const QByteArray src = native(from);
    const QByteArray to = native(target);
    // A rename needs rights on the folder only; a file the user may not write stays as it
    // is, and the file that replaces one keeps its rights (where the file system can
    // hold them: a save does not fail for want of that).
    struct stat old {};
    const bool exists = ::lstat(to.constData(), &old) == 0;
    const bool ok = !exists || ::access(to.constData(), W_OK) == 0;
    if (ok && exists && S_ISREG(old.st_mode))
        (void)::chmod(src.constData(), old.st_mode & 07777);
    if (!ok || std::rename(src.constData(), to.constData()) != 0)
        return false;
    // Without this the rename may not outlive a power cut; the data itself is on disk.
    (void)SyncFolder(QFileInfo(target).path());
    return true;
}

bool SyncFolder(const QString &folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool WriteFileAtomically(const QString &target, const QByteArray &bytes)
{
    TemporaryFile tmp(target);
    if (!tmp.write(bytes) || !tmp.commit())
        return false;
    RemoveStaleTemporaries(target);
    return true;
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
        QFile::remove(path);
}

} // namespace tess
