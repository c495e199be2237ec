/*
 * Turns a part, a grid of blocks, into 16-byte records and back, and keeps the list of group names
 * in a profile file. Reading fills a fresh PartState and hands it over only once the last record
 * has passed. Writing first checks the sizes, then builds all records in memory for a single
 * atomic write. Group names are read through one ProfileSnapshot and stored by one
 * ProfileWriteKeys call, and MakeGroupFolders turns the stored names into folders.
 */
#include "storage/PartFile.h"

#include "model/Cp932.h"
#include "model/Spaces.h"
#include "storage/AtomicFile.h"
#include "storage/DesignFile.h"
#include "storage/Names.h"
#include "storage/Paths.h"
#include "storage/ProfileFile.h"
#include "storage/RecordBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tess {
namespace {

constexpr int kRecordSize = 16;
const QString kGroupSection = QStringLiteral("PartsListGroup");

using records::Get16;
using records::Get32;
using records::Put16;
using records::Put32;

// A 3 x 4 part needs a last index of 11 and 12 blocks in the buffer. The product is taken as int,
// and because it is positive a negative last index fails before the cast to size_t.
bool wellFormed(const PartState &part)
{
    return part.PartWidth > 0 && part.PartHeight > 0 &&
           int(part.PartWidth) * int(part.PartHeight) == int(part.PartLastIndex) + 1 &&
           part.PartBuffer.size() == size_t(part.PartLastIndex) + 1;
}

} // namespace

// Checks nothing itself: a buffer shorter than the last index says is filled up with empty blocks,
// and a last index of -1 gives no bytes.
QByteArray PartRecords(const PartState &part)
{
    const int count = qMax(0, int(part.PartLastIndex) + 1);
    QByteArray out(qsizetype(count) * kRecordSize, '\0');
    const Block empty;
    records::GlyphEncoder glyphs;
    for (int k = 0; k < count; ++k) {
        char *rec = out.data() + qsizetype(k) * kRecordSize;
        const Block &b = size_t(k) < part.PartBuffer.size() ? part.PartBuffer[size_t(k)] : empty;
        const records::GlyphBytes glyph = glyphs.bytes(b.glyph);
        Put16(rec, quint16(part.PartLastIndex));
        Put16(rec + 2, quint16(part.PartWidth));
        Put16(rec + 4, quint16(part.PartHeight));
        Put16(rec + 6, quint16(b.kind));
        Put16(rec + 8, quint16(glyph.length));
        // The colour follows the glyph directly, so its place varies: bytes 12 to 15 after a
        // two-byte glyph, 10 to 13 after an empty one, with the rest left zero by the fill above.
        std::copy(glyph.bytes, glyph.bytes + glyph.length, rec + 10);
        Put32(rec + 10 + glyph.length, b.colour);
    }
    return out;
}

PartFileError ReadPartFile(const QString &path, PartState &part)
{
    // The last index is 16-bit: no part has more records than that allows.
    constexpr qint64 kLargestPart = qint64(32768) * kRecordSize;
    const FileBytes read = ReadRegularFile(path, kLargestPart);
    if (!read.ok())
        return PartFileError::Unreadable;
    const QByteArray &bytes = read.bytes;
    if (bytes.size() < 6)
        return PartFileError::Malformed;
    const auto last = qint16(Get16(bytes.constData()));
    const auto width = qint16(Get16(bytes.constData() + 2));
    const auto height = qint16(Get16(bytes.constData() + 4));
    // Only the first record's sizes are used; the copies in later records are not compared. After
    // this test the count lies between 1 and 32768.
    if (width <= 0 || height <= 0 || int(width) * int(height) != int(last) + 1)
        return PartFileError::Malformed;

    const int count = int(last) + 1;
    PartState loaded;
    loaded.PartWidth = width;
    loaded.PartHeight = height;
    loaded.PartLastIndex = last;
    loaded.PartBuffer.resize(size_t(count));
    records::GlyphDecoder glyphs;
    for (int k = 0; k < count; ++k) {
        const qsizetype at = qsizetype(k) * kRecordSize;
        // Kind and length end at byte 10, so that much must be there before they are read. The
        // last record may lack its padding: with a one-byte glyph 15 bytes are enough.
        const qsizetype available = bytes.size() - at;
        if (available < 10)
            return PartFileError::Malformed;
        const char *rec = bytes.constData() + at;
        const auto kind = qint16(Get16(rec + 6));
        const quint16 length = Get16(rec + 8);
        if (length > 2 || available < 10 + length + 4)
            return PartFileError::Malformed;
        Block &b = loaded.PartBuffer[size_t(k)];
        // No kind but the three is ever stored; anything else is placed as an empty block.
        if (!IsKnownKind(kind))
            continue;
        b.kind = kind;
        b.glyph = glyphs.text(rec + 10, length);
        b.colour = Get32(rec + 10 + length);
    }
    part = std::move(loaded);
    return PartFileError::None;
}

PartFileError WritePartFile(const QString &path, const PartState &part)
{
    // A part the reader would refuse is not written.
    if (!wellFormed(part))
        return PartFileError::Malformed;
    return WriteFileAtomically(path, PartRecords(part)) ? PartFileError::None : PartFileError::WriteFailed;
}

namespace {

// A capacity of 100 cuts each name to at most 99 CP932 bytes. A missing key, or an index that
// could not be read, gives an empty name.
GroupNames readGroupNames(const ProfileSnapshot &index)
{
    GroupNames names;
    for (int i = 0; i < kGroupSlots; ++i)
        names[size_t(i)] = index.read(kGroupSection, QString::number(i), QString(), 100);
    return names;
}

} // namespace

GroupNames ReadGroupNames(const QString &groupIndexFile) { return readGroupNames(ProfileSnapshot(groupIndexFile)); }

// Every name is checked before the file is touched, so one bad name leaves the index as it was.
// Empty slots are stored too, which clears a name that stood there before.
bool WriteGroupNames(const QString &groupIndexFile, const GroupNames &names)
{
    ProfileEntries entries;
    for (int i = 0; i < kGroupSlots; ++i) {
        const QString name = TrimHalfWidthSpaces(names[size_t(i)]);
        if (cp932::FindUnencodable(name))
            return false;
        entries.emplace_back(QString::number(i), name);
    }
    return ProfileWriteKeys(groupIndexFile, kGroupSection, entries);
}

// Positions here are not slot numbers: names in slots 0 and 3 come out at 0 and 1. Duplicates are
// kept.
QStringList OfferedGroups(const GroupNames &names)
{
    QStringList offered;
    for (const QString &n : names)
        if (!n.isEmpty())
            offered << n;
    return offered;
}

QStringList MakeGroupFolders(const QString &partsFolder, const QString &groupIndexFile)
{
    QStringList failed;
    // Status and names come from the same read. An unreadable index also returns an empty list, so
    // that result does not prove that folders were made.
    const ProfileSnapshot index(groupIndexFile);
    if (index.status() != ReadStatus::Ok)
        return failed;
    for (const QString &name : OfferedGroups(readGroupNames(index))) {
        if (!CheckName(name).ok()) {
            failed << name;
            continue;
        }
        const QString folder = JoinName(partsFolder, name);
        const QFileInfo info(folder);
        // exists() follows links and is false for a dangling one, so isSymLink() is needed to see
        // that the name is taken. A duplicate name is skipped here as well, once its folder has
        // been made.
        if (info.exists() || info.isSymLink())
            continue;
        // mkdir makes one level only: without partsFolder itself, each name that gets this far is
        // reported as failed.
        if (!QDir().mkdir(folder))
            failed << name;
    }
    return failed;
}

} // namespace tess
