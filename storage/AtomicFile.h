#pragma once
// Saving without losing data: every file is written to a temporary file beside it, flushed,
// renamed over the target in one step, and the folder is flushed after the rename.
//
// Temporary files are hidden: "." + the target's name + "." + six letters + ".tesseram".
// No name a user may give begins with '.', so none of them can ever be a user's file, and
// they are made new (never over an existing file). While a save writes one it holds a lock
// on it; a temporary file that nobody holds is left over from a save that was cut short.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tess {

// True for a name of the form above.
bool IsTemporaryName(const QString &fileName);
// The name of the file that a temporary file of fileName's form was to replace, else empty.
QString TemporaryOwner(const QString &fileName);

class TemporaryFile {
public:
    explicit TemporaryFile(const QString &target);
    ~TemporaryFile(); // removes the file unless it was committed
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    // Makes the file under a fresh name, writes bytes and flushes them to disk. On failure
    // nothing is left behind.
    bool write(const QByteArray &bytes) { return create() && append(bytes) && flush(); }
    // The same in steps, for a file written as it is made: create() makes the empty file,
    // append() adds to its end, flush() puts all of it on disk. On failure each removes the
    // file and returns false, and every later step fails.
    bool create();
    bool append(const QByteArray &bytes);
    bool flush();
    // Renames the file over the target and flushes the folder. A target the user may not
    // write is left alone (false). On failure the temporary file is removed.
    bool commit();
    void discard();
    const QString &path() const { return path_; }

private:
    QString target_;
    QString path_;
    int fd_ = -1;
    qint64 written_ = 0; // bytes appended
    qint64 started_ = 0; // of those, the bytes the disk was asked to start on
};

// A whole file through a TemporaryFile; the target's stale temporary files go afterwards.
bool WriteFileAtomically(const QString &target, const QByteArray &bytes);

// Renames an existing file over target as commit() does (rights kept, folder flushed). On
// failure the file stays where it was.
bool RenameOver(const QString &from, const QString &target);

// Flushes a folder's entries (a rename, a new file) to disk.
bool SyncFolder(const QString &folder);

// The temporary files of target, or of every target in folder, that no save holds: left
// over from a save that was cut short. Paths, sorted.
QStringList StaleTemporariesOf(const QString &target);
QStringList StaleTemporaries(const QString &folder);
// Removes the stale temporary files of target.
void RemoveStaleTemporaries(const QString &target);

} // namespace tess
