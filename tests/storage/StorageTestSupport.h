#pragma once
// Small helpers for tests that work on real files in a throw-away folder.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "model/Block.h"
#include "storage/FileAccess.h"

namespace tess {
// Readable failures for blocks.
inline void PrintTo(const Block &b, std::ostream *os)
{
    *os << "{kind " << b.kind << ", \"" << b.glyph.toStdString() << "\", colour 0x" << std::hex << b.colour
        << std::dec << "}";
}
} // namespace tess

namespace tess::test {

// Bytes from a hex text such as "00 00 64 00"; spaces are ignored.
inline QByteArray Hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

inline std::string HexOf(const QByteArray &bytes) { return bytes.toHex(' ').toStdString(); }

inline void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

inline QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The hidden temporary files that saves of target made beside it.
inline QStringList TemporariesBeside(const QString &target)
{
    const QFileInfo info(target);
    return QDir(info.path()).entryList({u'.' + info.fileName() + QStringLiteral(".*")},
                                       QDir::Files | QDir::Hidden | QDir::System);
}

// The hidden files of a folder but its lock file: what saves left there.
inline QStringList HiddenFilesIn(const QString &folder)
{
    QStringList found;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name.startsWith(u'.') && name != kLockFileName)
            found << name;
    return found;
}

// Permission tests mean nothing for a user who may write anywhere.
inline bool PermissionsApply() { return ::geteuid() != 0; }
// Skips such a test for root. scripts/unprivileged-tests.sh finds the programs that hold
// one by this message and runs them again as a user without root's rights.
#define TESS_SKIP_FOR_ROOT()                                                                                 \
    if (!::tess::test::PermissionsApply())                                                                   \
    GTEST_SKIP() << "needs a user without root's rights"

class TempFolder : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.path() + u'/' + name; }
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override
    {
        // Give back rights that a test took away, or the folder cannot be removed.
        QDirIterator it(dir.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        while (it.hasNext())
            QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

} // namespace tess::test
