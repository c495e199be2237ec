#pragma once
// Part files: 16-byte records, each starting with the part's last index, width and height.
// The group index: profile file "ｸﾞﾙｰﾌﾟﾃﾞｰﾀ", section "PartsListGroup", keys "0" to "9".
#include "model/Workspace.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

namespace tess {

enum class PartFileError { None, Unreadable, Malformed, WriteFailed };

// Reads a part; on failure part is untouched. Malformed: the file is too short, the
// width x height of record 1 is not positive or not its last index + 1, or a glyph length
// is above 2. A record of an unknown kind is read as an empty block.
PartFileError ReadPartFile(const QString &path, PartState &part);
// Writes a temporary file beside target, flushes, renames it over target. A part whose sizes do not
// match its buffer is not written (Malformed). Glyphs are stored as in design records.
PartFileError WritePartFile(const QString &path, const PartState &part);
QByteArray PartRecords(const PartState &part);

constexpr int kGroupSlots = 10;
using GroupNames = std::array<QString, kGroupSlots>;

GroupNames ReadGroupNames(const QString &groupIndexFile);
bool WriteGroupNames(const QString &groupIndexFile, const GroupNames &names);
// The non-empty names in key order.
QStringList OfferedGroups(const GroupNames &names);
// When the index exists: makes a folder for each non-empty name that has nothing of that
// name yet. Names that cannot be folders are skipped; the rest go on. Returns the names
// that got no folder.
QStringList MakeGroupFolders(const QString &partsFolder, const QString &groupIndexFile);

} // namespace tess
