#include "storage/AtomicFile.h"

#include <QFile>

#include <cstdio>
#include <fcntl.h>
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
    if (std::rename(from.constData(), to.constData()) != 0) {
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
