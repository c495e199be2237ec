// The group index over arbitrary bytes, then MakeGroupFolders on it. Whatever the names
// hold, only folders named by the index appear, each directly inside the parts folder;
// nothing is made beside or above it, and every offered name ends with a folder or is
// reported as failed.
#include "FuzzFiles.h"
#include "model/Cp932.h"
#include "storage/PartFile.h"
#include "storage/Paths.h"

#include <QDirIterator>
#include <QSet>

#include <cstddef>
#include <cstdint>

using namespace tess;

namespace {

// Every path below root, hidden names included.
QStringList Everything(const QString &root)
{
    QStringList all;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        all << it.next();
    all.sort();
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // root/parts is the parts folder; root/beside is a sibling that must stay untouched.
    const QString root = fuzz::ScratchFile("groups");
    QDir(root).removeRecursively();
    const QString parts = root + QStringLiteral("/parts");
    TESS_REQUIRE(QDir().mkpath(parts) && QDir().mkpath(root + QStringLiteral("/beside")));
    const QString index = parts + u'/' + kGroupIndexFileName;
    fuzz::PutFile(index, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    const GroupNames names = ReadGroupNames(index);
    for (const QString &n : names) {
        TESS_REQUIRE(!n.contains(u'\n'));
        TESS_REQUIRE(cp932::EncodeLossy(n).size() <= 99 || cp932::FindUnencodable(n));
    }
    const QStringList offered = OfferedGroups(names);

    const QStringList before = Everything(root);
    const QStringList failed = MakeGroupFolders(parts, index);
    const QStringList after = Everything(root);

    for (const QString &f : failed)
        TESS_REQUIRE(offered.contains(f));
    const QSet<QString> old(before.begin(), before.end());
    for (const QString &path : after) {
        if (old.contains(path))
            continue;
        // Something new: a folder directly in the parts folder, named by the index.
        const QFileInfo info(path);
        TESS_REQUIRE(info.isDir() && !info.isSymLink());
        TESS_REQUIRE(info.absolutePath() == QFileInfo(parts).absoluteFilePath());
        TESS_REQUIRE(offered.contains(info.fileName()));
        TESS_REQUIRE(!failed.contains(info.fileName()));
    }
    for (const QString &path : before)
        TESS_REQUIRE(after.contains(path));
    for (const QString &name : offered)
        TESS_REQUIRE(failed.contains(name) || QFileInfo(parts + u'/' + name).isDir() ||
                      QFileInfo::exists(parts + u'/' + name));

    // A second run makes nothing more and fails the same names.
    TESS_REQUIRE(MakeGroupFolders(parts, index) == failed);
    TESS_REQUIRE(Everything(root) == after);

    // The names that were read can be written and read back: the same, except that blanks
    // which the 99-byte cut brought to the end are trimmed when read again.
    const QString copy = root + QStringLiteral("/beside/index");
    if (WriteGroupNames(copy, names)) {
        const GroupNames back = ReadGroupNames(copy);
        for (int i = 0; i < kGroupSlots; ++i) {
            const QString &n = names[size_t(i)], &b = back[size_t(i)];
            TESS_REQUIRE(n.left(b.size()) == b && n.mid(b.size()).trimmed().isEmpty());
        }
    }
    return 0;
}
