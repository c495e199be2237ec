#include "storage/DesignFile.h"

#include "model/Cp932.h"
#include "model/Numbers.h"
#include "storage/AtomicFile.h"
#include "storage/Crc32.h"
#include "storage/Paths.h"
#include "storage/ProfileFile.h"
#include "storage/RecordBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace tess {
namespace {

constexpr int kRecordSize = 12;
const QString kSection = QStringLiteral("Design");

using records::Get16;
using records::Get32;
using records::Put16;
using records::Put32;

// Writes all twelve bytes of the record, the padding included, in three stores: zeros over
// the last four, the first eight (the glyph's part, see GlyphEncoder, with the kind), and the
// colour straight after the glyph's bytes (over the zeros and, for a shorter glyph, over the
// first eight's last byte or two).
inline void writeRecord(char *rec, const Block &block, quint64 glyphPart)
{
    const quint32 zero = 0;
    const quint64 low =
        qToLittleEndian((quint64(quint16(block.kind)) << 16) | (glyphPart & ~records::GlyphEncoder::kKnown));
    const quint32 colour = qToLittleEndian(quint32(block.colour));
    std::memcpy(rec + 8, &zero, 4);
    std::memcpy(rec, &low, 8);
    std::memcpy(rec + 6 + ((glyphPart >> 32) & 0xFF), &colour, 4);
}

enum class RecordRead { Ok, Missing, Repaired };

// Reads the record at rec, of which only `available` bytes are in the file. A record
// that ends after its colour is complete; the padding is never needed.
RecordRead readRecord(const char *rec, qsizetype available, Block &out, records::GlyphDecoder &glyphs)
{
    if (available < 6)
        return RecordRead::Missing;
    const auto kind = qint16(Get16(rec + 2));
    const quint16 length = Get16(rec + 4);
    if (length > 2 || !IsKnownKind(kind))
        return RecordRead::Repaired;
    if (available < 6 + length + 4)
        return RecordRead::Missing;
    out.kind = kind;
    out.glyph = glyphs.text(rec + 6, length);
    out.colour = Get32(rec + 6 + length);
    return RecordRead::Ok;
}

// What an information file says of its record file.
struct RecordCheck {
    enum State { Absent, Damaged, Present } state = Absent;
    qint64 length = 0;
    quint32 crc = 0;
};

// No Design has more bytes of records than the largest one.
constexpr qint64 kMostRecordBytes = qint64(kMaxSize) * kMaxSize * kRecordSize;

QString recordCheckValue(const QByteArray &records)
{
    return QStringLiteral("%1,%2").arg(records.size()).arg(Crc32(records), 8, 16, QChar(u'0')).toUpper();
}

RecordCheck readRecordCheck(const ProfileSnapshot &info)
{
    RecordCheck check;
    const QString value = info.read(kSection, kRecordCheckKey, QString(), 32);
    if (value.isEmpty())
        return check;
    check.state = RecordCheck::Damaged;
    const QStringList parts = value.split(u',');
    bool lengthOk = false, crcOk = false;
    if (parts.size() == 2) {
        check.length = parts[0].trimmed().toLongLong(&lengthOk);
        check.crc = parts[1].trimmed().toUInt(&crcOk, 16);
    }
    if (lengthOk && crcOk && check.length >= 0 && check.length <= kMostRecordBytes)
        check.state = RecordCheck::Present;
    return check;
}

// A record file (or a pending one) as read; no record file is larger than the largest Design.
FileBytes readRecords(const QString &path) { return ReadRegularFile(path, kMostRecordBytes); }

bool matches(const FileBytes &records, const RecordCheck &check)
{
    return check.state == RecordCheck::Present && records.ok() && records.bytes.size() == check.length &&
           Crc32(records.bytes) == check.crc;
}

// The pending file of a save of recordPath that was cut short after writing the
// information file: the stale temporary file that check names.
bool readPending(const QString &recordPath, const RecordCheck &check, QString &pending, QByteArray &bytes)
{
    for (const QString &candidate : StaleTemporariesOf(recordPath)) {
        FileBytes read = readRecords(candidate);
        if (matches(read, check)) {
            pending = candidate;
            bytes = std::move(read.bytes);
            return true;
        }
    }
    return false;
}

// Puts the information file back as a save found it.
bool putBack(const QString &infoPath, const ProfileWriteTrace &trace)
{
    if (trace.existed)
        return WriteFileAtomically(infoPath, trace.before);
    return ::unlink(QFile::encodeName(infoPath).constData()) == 0 && SyncFolder(QFileInfo(infoPath).path());
}

} // namespace

QByteArray StoredGlyph(const QString &glyph)
{
    // Nothing outside the BMP is in CP932; a surrogate must never reach the codec, which
    // would write it as '?'.
    const auto storable = [](const QString &text, QByteArray &bytes) {
        return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); }) &&
               cp932::Encode(text, bytes) && bytes.size() <= 2;
    };
    QByteArray bytes;
    if (storable(glyph, bytes))
        return bytes;
    // Only the first character ever shows in the text, and the record has room for one.
    if (storable(glyph.left(cp932::CharQCharLength(glyph, 0)), bytes))
        return bytes;
    return QByteArray(" ");
}

QByteArray DesignRecord(const Block &block)
{
    QByteArray rec(kRecordSize, '\0');
    records::GlyphEncoder glyphs;
    writeRecord(rec.data(), block, glyphs.recordPart(block.glyph));
    return rec;
}

QByteArray DesignRecords(const Design &design)
{
    const int count = qMax(0, design.BlockCount());
    QByteArray out(qsizetype(count) * kRecordSize, Qt::Uninitialized); // every byte is written below
    records::GlyphEncoder glyphs;
    // A Design always holds BlockCount blocks; should it not, the missing ones are empty
    // rather than read from beyond the array.
    const int present = int(qMin<size_t>(size_t(count), design.DesignBlocks.size()));
    const Block *blocks = design.DesignBlocks.data();
    char *rec = out.data();
    for (int k = 0; k < present; ++k, rec += kRecordSize)
        writeRecord(rec, blocks[k], glyphs.recordPart(blocks[k].glyph));
    const Block empty;
    const quint64 emptyGlyph = glyphs.recordPart(empty.glyph);
    for (int k = present; k < count; ++k, rec += kRecordSize)
        writeRecord(rec, empty, emptyGlyph);
    return out;
}

DesignFileError SaveDesignFile(const QString &infoPath, const QString &recordPath, const Design &design,
                               const QString &charTablePath, const ProfileEntries &extra)
{
    // A file that opening would refuse is not written.
    if (!IsValidDesignSize(design.XSize, design.YSize))
        return DesignFileError::BadSize;
    if (cp932::FindUnencodable(charTablePath))
        return DesignFileError::Unencodable;

    const QByteArray records = DesignRecords(design);
    // The pending file holds the design's name lock, over both files, from its first byte
    // to the last flush: a second copy saving or opening the same name waits.
    TemporaryFile pending(recordPath);
    if (!pending.write(records))
        return pending.busy() ? DesignFileError::Busy : DesignFileError::WriteFailed;

    ProfileEntries keys = {
        {QStringLiteral("MaxRecord"), QString::number(design.BlockCount() - 1)},
        {QStringLiteral("XSize"), QString::number(design.XSize)},
        {QStringLiteral("YSize"), QString::number(design.YSize)},
        {QStringLiteral("CharFile"), charTablePath},
        {kRecordCheckKey, recordCheckValue(records)},
    };
    keys.insert(keys.end(), extra.begin(), extra.end());
    ProfileWriteTrace info;
    const bool infoWritten = ProfileWriteKeys(infoPath, kSection, keys, &info);
    if (!info.replaced)
        return DesignFileError::WriteFailed; // both old files stand; the pending file goes
    // From here the information file names the pending records. Renaming them makes the pair
    // whole; when that fails, the information file goes back, and when that fails too, the
    // pending file stays for opening to finish: either way the two files belong together.
    if (!pending.commit()) {
        if (pending.replaced())
            return DesignFileError::WriteFailed; // whole, but not known to be on disk
        if (!putBack(infoPath, info))
            pending.keep();
        return DesignFileError::WriteFailed;
    }
    if (!infoWritten)
        return DesignFileError::WriteFailed; // whole, but the information file's flush failed
    // Pending files of earlier saves cut short: the pair is whole again without them.
    RemoveStaleTemporaries(recordPath);
    return DesignFileError::None;
}

DesignOpenResult OpenDesignFile(const QString &infoPath, const QString &recordPath, Design &design)
{
    DesignOpenResult result;
    // Shared with other readers, never with a save: the two files are read as one pair.
    const NameLock lock(recordPath, NameLock::Mode::Shared);
    if (lock.state() == NameLock::State::Busy) {
        result.error = DesignFileError::Busy;
        return result;
    }
    const ProfileSnapshot info(infoPath);
    if (info.status() != ReadStatus::Ok) {
        result.error = info.status() == ReadStatus::Missing ? DesignFileError::InfoMissing : DesignFileError::Unreadable;
        return result;
    }
    const auto read = [&](const char *key, int capacity) {
        return info.read(kSection, QString::fromLatin1(key), QString(), capacity);
    };
    const int x = LeadingInteger(read("XSize", 5));
    const int y = LeadingInteger(read("YSize", 5));
    result.charFile = read("CharFile", 102);

    Design loaded;
    if (!CreateEmptyDesign(loaded, x, y)) {
        result.error = DesignFileError::BadSize;
        return result;
    }
    // MaxRecord only repeats the size. The records are the Design: one that a damaged count
    // left unread would show empty, and the next save would wipe it from the file.
    const int count = loaded.BlockCount();

    FileBytes records = readRecords(recordPath);
    QByteArray bytes;
    const RecordCheck check = readRecordCheck(info);
    QString pending;
    if (matches(records, check)) {
        result.pair = DesignPair::Matching;
    } else if (readPending(recordPath, check, pending, bytes)) {
        // The information file was written, the rename was not. Should the rename fail
        // now (a folder that cannot be written), the Design is still the one saved, and
        // the next save writes both files again.
        (void)RenameOver(pending, recordPath);
        result.pair = DesignPair::Finished;
    } else if (records.status != ReadStatus::Ok && records.status != ReadStatus::Missing) {
        // A missing record file reads as no records; one that cannot be read is no design.
        result.error = DesignFileError::Unreadable;
        return result;
    } else {
        result.pair = check.state == RecordCheck::Absent ? DesignPair::Unchecked : DesignPair::Mismatched;
    }
    if (result.pair != DesignPair::Finished)
        bytes = std::move(records.bytes);

    int present = 0;
    records::GlyphDecoder glyphs;
    for (int k = 0; k < count; ++k) {
        const qsizetype at = qsizetype(k) * kRecordSize;
        const qsizetype available = qMin<qsizetype>(kRecordSize, bytes.size() - at);
        // The block stays empty unless its record reads whole.
        Block &b = loaded.DesignBlocks[size_t(k)];
        const RecordRead r = available > 0 ? readRecord(bytes.constData() + at, available, b, glyphs) : RecordRead::Missing;
        if (r == RecordRead::Missing)
            break; // only the end of the file can cut a record short
        ++present;
        if (r == RecordRead::Repaired)
            ++result.recordsRepaired;
    }
    result.recordsMissing = count - present;
    design = std::move(loaded);
    return result;
}

void FinishDesignSaves(const QString &designFolder, const QString &informationFolder)
{
    for (const QString &temporary : StaleTemporaries(designFolder)) {
        const QString owner = TemporaryOwner(QFileInfo(temporary).fileName());
        const QString record = JoinName(designFolder, owner);
        // A save or an opening of this design under way: not ours to judge now.
        const NameLock lock(record, NameLock::Mode::Exclusive, 0);
        StaleClaim claimed(temporary);
        if (!lock.held() || !claimed.ok())
            continue;
        const ProfileSnapshot info(JoinName(informationFolder, owner));
        const FileBytes pending = readRecords(temporary);
        if ((info.status() != ReadStatus::Ok && info.status() != ReadStatus::Missing) || !pending.ok())
            continue; // cannot tell what it belongs to: kept
        const RecordCheck check = readRecordCheck(info);
        // A save to finish is kept should the rename fail: opening may manage it later.
        if (matches(pending, check) && !matches(readRecords(record), check))
            (void)RenameOver(temporary, record);
        else
            claimed.remove();
    }
    RemoveStaleTemporariesIn(informationFolder);
}

} // namespace tess
