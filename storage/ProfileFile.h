#pragma once
// INI-style profile files: [section] lines and key=value lines, CP932, CR LF.
// Used by the settings file, design information files, character tables and the group index.
#include "storage/FileAccess.h"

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

// A profile file read once (regular files only, at most kLargestProfileFile bytes), for a
// reader of several keys; read() works as ProfileRead.
class ProfileSnapshot {
public:
    explicit ProfileSnapshot(const QString &file);
    QString read(const QString &section, const QString &key, const QString &def, int capacity) const;
    // Missing: no file; anything but Ok or Missing reads as a missing file.
    ReadStatus status() const { return status_; }

private:
    ReadStatus status_;
    QString text_;
};

// Stores key=value in section of file: an existing key is replaced in place, a missing key
// is appended at the end of its section, a missing section at the end of the file, a missing
// file is created. Every other line stays byte for byte. The file is replaced atomically.
// Returns false when the file cannot be written, a text has no CP932 encoding or holds a
// line break, and when the file is there but is no regular file (a link too) that was read
// whole without an error: its other lines cannot be kept, so nothing is changed.
bool ProfileWrite(const QString &file, const QString &section, const QString &key, const QString &value);

// The same as ProfileWrite for each pair in turn, but the file is read once and replaced
// once: either every key is stored or the file stays as it was.
using ProfileEntries = std::vector<std::pair<QString, QString>>; // key, value
// What a write found and did, for a caller that may have to put the file back.
struct ProfileWriteTrace {
    bool existed = false;  // the file was there, and before holds it
    QByteArray before;
    bool replaced = false; // the file was replaced (also when a later flush failed)
};
bool ProfileWriteKeys(const QString &file, const QString &section, const ProfileEntries &entries,
                      ProfileWriteTrace *trace = nullptr);

} // namespace tess
