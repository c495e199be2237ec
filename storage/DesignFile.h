#pragma once
// A saved Design: the information file (profile file, section "Design") and the block
// record file (12-byte records, little-endian).
#include "model/Design.h"
#include "storage/ProfileFile.h"

#include <QByteArray>
#include <QString>

namespace tess {

enum class DesignFileError {
    None,
    InfoMissing,   // no information file
    BadSize,       // XSize or YSize missing or outside 1 to 99
    WriteFailed,   // a file could not be written; the two files still belong together
    Unencodable,   // the CharFile path has a character CP932 cannot store
    Busy,          // another copy was saving this design all the time a save or opening waited
    Unreadable,    // a file that is not a regular file, too large, or a read error
};

// How the two files of an opened design stand to each other. A save names, in the
// information file, the record file it belongs to (kRecordCheckKey).
enum class DesignPair {
    Unchecked,  // the information file names no record file (an older or hand-made design)
    Matching,   // the record file is the one the information file was saved with
    Finished,   // a save cut short after its information file was written has been finished
    Mismatched, // the record file is not the one the information file names; opened as it is
};

// The key of our own in [Design]: the record file's length in bytes and its CRC-32 in hex,
// "24,1A2B3C4D". Other readers of the information file pass over it.
inline const QString kRecordCheckKey = QStringLiteral("RecordCheck");

struct DesignOpenResult {
    DesignFileError error = DesignFileError::None;
    DesignPair pair = DesignPair::Unchecked;
    QString charFile;       // the CharFile value as read (capacity 102)
    int recordsMissing = 0; // blocks left empty because the record file was short
    int recordsRepaired = 0; // records with a glyph length above 2 or an unknown kind, read as empty
    bool ok() const { return error == DesignFileError::None; }
};

// Replaces design (both arrays, sizes) by the saved one. On failure design is untouched.
// When the record file is not the one the information file names but a pending file left by
// a save cut short is, that save is finished (Finished) and the Design read from it.
DesignOpenResult OpenDesignFile(const QString &infoPath, const QString &recordPath, Design &design);

// A small commit over two files: the records go to a pending file beside the record file
// (flushed), then the information file's keys, kRecordCheckKey naming the pending records,
// are replaced in one step (other keys and sections stay), then the pending file is renamed
// over the record file and the folder flushed. A crash before the information file is
// replaced leaves both old files; after it, opening finds the pending file and finishes the
// save. A failure before the information file is replaced removes the pending file; after
// it, the information file is put back as it was and the pending file removed, and when the
// putting back fails the pending file stays, so that opening finishes the save. The pair is
// held by the design's NameLock from the pending file's first byte to the last flush.
// BadSize (no Design of 1 to 99 blocks a side) and Unencodable are returned before
// anything is written; Busy when another copy saved the same name all the while.
// Keys of extra (a recovery copy's own) are written into [Design] in the same step.
DesignFileError SaveDesignFile(const QString &infoPath, const QString &recordPath, const Design &design,
                               const QString &charTablePath, const ProfileEntries &extra = {});

// For start-up: a stale pending record file that its information file names finishes its
// save; every other stale temporary file of the two folders is removed. A design that
// another copy is saving or opening, and a file that cannot be read, are left alone.
void FinishDesignSaves(const QString &designFolder, const QString &informationFolder);

// The CP932 bytes a record keeps for a glyph: the glyph itself when it takes at most two
// bytes (an empty glyph stays empty), else its first character, and a space when that
// character has no CP932 code. Shared by design and part records.
QByteArray StoredGlyph(const QString &glyph);

// The record bytes of one block (12 bytes, padding zeros) and of a whole Design.
QByteArray DesignRecord(const Block &block);
QByteArray DesignRecords(const Design &design);

} // namespace tess
