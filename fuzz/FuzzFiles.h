#pragma once
// A scratch folder for fuzz targets that read real files. tmpfs when there is one, so the
// flushes of our writers cost nothing.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace tess::fuzz {

inline QString ScratchBase()
{
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

inline const QString &ScratchFolder()
{
    static QTemporaryDir dir(ScratchBase() + QStringLiteral("/tess-fuzz-XXXXXX"));
    static const QString path = dir.path();
    return path;
}

inline QString ScratchFile(const char *name) { return ScratchFolder() + u'/' + QString::fromLatin1(name); }

inline void PutFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::abort();
}

// A broken property is a crash the fuzzer keeps; the message says which one.
inline void Require(bool ok, const char *what, int line)
{
    if (!ok) {
        std::fprintf(stderr, "broken property at line %d: %s\n", line, what);
        std::abort();
    }
}
#define TESS_REQUIRE(cond) ::tess::fuzz::Require((cond), #cond, __LINE__)

} // namespace tess::fuzz
