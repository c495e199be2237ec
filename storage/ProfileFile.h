#pragma once
// INI-style profile files: [section] lines and key=value lines, CP932, CR LF.
// Used by the settings file, design information files, character tables and the group index.
#include <QString>

#include <utility>
#include <vector>

namespace tess {

// The value of key in section of file, trimmed of blanks, cut to at most capacity - 1
// CP932 bytes (never inside a two-byte character). Section and key names match without
// regard to letter case. A missing file, section or key gives def; an empty value
// gives the empty text.
QString ProfileRead(const QString &file, const QString &section, const QString &key, const QString &def,
                    int capacity);

// Stores key=value in section of file: an existing key is replaced in place, a missing key
// is appended at the end of its section, a missing section at the end of the file, a missing
// file is created. Every other line stays byte for byte. The file is replaced atomically.
// Returns false when the file cannot be written, a text has no CP932 encoding or holds a
// line break.
bool ProfileWrite(const QString &file, const QString &section, const QString &key, const QString &value);

// The same as ProfileWrite for each pair in turn, but the file is read once and replaced
// once: either every key is stored or the file stays as it was.
using ProfileEntries = std::vector<std::pair<QString, QString>>; // key, value
bool ProfileWriteKeys(const QString &file, const QString &section, const ProfileEntries &entries);

} // namespace tess
