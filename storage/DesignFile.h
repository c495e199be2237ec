#pragma once
// A saved Design: the information file (profile file, section "Design") and the block
// record file (12-byte records, little-endian).
#include "model/Design.h"

#include <QByteArray>
#include <QString>

namespace tess {

enum class DesignFileError {
    None,
    InfoMissing,   // no information file
    BadSize,       // XSize or YSize missing or outside 1 to 99
    WriteFailed,   // a file could not be written; the old files are as they were
    Unencodable,   // the CharFile path has a character CP932 cannot store
};

struct DesignOpenResult {
    DesignFileError error = DesignFileError::None;
    QString charFile;       // the CharFile value as read (capacity 102)
    int recordsMissing = 0; // blocks left empty because the record file was short
    int recordsRepaired = 0; // records with a glyph length above 2 or an unknown kind, read as empty
    bool ok() const { return error == DesignFileError::None; }
};

// Replaces design (both arrays, sizes) by the saved one. On failure design is untouched.
DesignOpenResult OpenDesignFile(const QString &infoPath, const QString &recordPath, Design &design);

// Writes the record file's temporary file, then the information file's four keys (other
// keys and sections stay, all four replaced in one step), then renames the record file into
// place. A failure at any step removes the temporary file and puts back the information
// file as it was, so both old files stay. BadSize (no Design of 1 to 99 blocks a side) and
// Unencodable are returned before anything is written.
DesignFileError SaveDesignFile(const QString &infoPath, const QString &recordPath, const Design &design,
                               const QString &charTablePath);

// The CP932 bytes a record keeps for a glyph: the glyph itself when it takes at most two
// bytes (an empty glyph stays empty), else its first character, and a space when that
// character has no CP932 code. Shared by design and part records.
QByteArray StoredGlyph(const QString &glyph);

// The record bytes of one block (12 bytes, padding zeros) and of a whole Design.
QByteArray DesignRecord(const Block &block);
QByteArray DesignRecords(const Design &design);

} // namespace tess
