#include "storage/AtomicFile.h"

#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tess {

bool WriteTemporary(const QString &temporary, const QByteArray &bytes)
{
    QFile f(temporary);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool ok = f.write(bytes) == bytes.size() && f.flush();
    if (ok)
        ok = ::fsync(f.handle()) == 0;
    f.close();
    if (!ok)
        QFile::remove(temporary);
    return ok;
}

bool RenameOver(const QString &temporary, const QString &target)
{
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(target);
    // A rename needs rights on the folder only; a file the user may not write stays as it
    // is, and the file that replaces one keeps its rights (where the file system can
    // hold them: a save does not fail for want of that).
    struct stat old {};
    const bool exists = ::lstat(to.constData(), &old) == 0;
    const bool ok = !exists || ::access(to.constData(), W_OK) == 0;
    if (ok && exists && S_ISREG(old.st_mode))
        (void)::chmod(from.constData(), old.st_mode & 07777);
    if (!ok || std::rename(from.constData(), to.constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

bool WriteFileAtomically(const QString &target, const QByteArray &bytes)
{
    const QString tmp = TemporaryPath(target);
    return WriteTemporary(tmp, bytes) && RenameOver(tmp, target);
}

} // namespace tess
