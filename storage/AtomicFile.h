#pragma once
// Saving without losing data: every file is written to a temporary file beside it, flushed,
// renamed over the target in one step, and the folder is flushed after the rename.
//
// Temporary files are hidden: "." + the target's name + ".tesseram-" + six letters + ".tmp".
// No name a user may give begins with '.', and no user file plausibly has that shape. A
// temporary file is locked before any other process can see it (it is made without a name,
// locked, then given its name), and stays locked until its rename: one that nobody holds is
// left over from a save that was cut short. A save also holds the NameLock of its target.
#include "storage/FileAccess.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace tess {

// True for a name of exactly the form above.
bool IsTemporaryName(const QString &fileName);
// The name of the file that a temporary file of fileName's form was to replace, else empty.
QString TemporaryOwner(const QString &fileName);

class TemporaryFile {
public:
    explicit TemporaryFile(const QString &target);
    ~TemporaryFile(); // removes the file unless it was committed or kept
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    // Makes the file under a fresh name, writes bytes and flushes them to disk. On failure
    // nothing is left behind.
    bool write(const QByteArray &bytes) { return create() && append(bytes) && flush(); }
    // The same in steps, for a file written as it is made: create() takes the target's
    // NameLock (waiting a bounded time for another copy's save) and makes the empty file,
    // append() adds to its end, flush() puts all of it on disk. On failure each removes the
    // file and returns false, and every later step fails.
    bool create();
    bool append(const QByteArray &bytes);
    bool flush();
    // Renames the file over the target, flushes the folder and closes the file; true only
    // when every step succeeded. A target that is a regular file the user may not write, or
    // not a regular file or link at all, is left alone. When the rename fails the file is
    // still there, locked, for keep() or discard().
    bool commit();
    void discard();
    // Leaves the file where it is, unlocked, for opening or the start-up tidy to finish.
    void keep();

    // create() failed because another copy was saving the same name all the while.
    bool busy() const { return busy_; }
    // commit() renamed the file over the target (whatever came after).
    bool replaced() const { return replaced_; }
    const QString &path() const { return path_; }

private:
    void close();

    QString target_;
    QString path_;
    std::unique_ptr<NameLock> lock_;
    int fd_ = -1;
    bool busy_ = false;
    bool replaced_ = false;
    qint64 written_ = 0; // bytes appended
    qint64 started_ = 0; // of those, the bytes the disk was asked to start on
};

// A whole file through a TemporaryFile; the target's stale temporary files go afterwards.
// *replaced (when given) says whether the target was replaced, also when false is returned.
bool WriteFileAtomically(const QString &target, const QByteArray &bytes, bool *replaced = nullptr);

// Renames an existing file over target as commit() does (rights kept, a link replaced,
// folder flushed). On failure the file stays where it was.
bool RenameOver(const QString &from, const QString &target);

// Flushes a folder's entries (a rename, a new file) to disk.
bool SyncFolder(const QString &folder);

// The temporary files of target, or of every target in folder, that no save holds: left
// over from a save that was cut short. Paths, sorted. Anything that cannot be judged (not a
// regular file, a lock that cannot be tried) is held.
QStringList StaleTemporariesOf(const QString &target);
QStringList StaleTemporaries(const QString &folder);
// Removes the stale temporary files of target, or of every target in folder.
void RemoveStaleTemporaries(const QString &target);
void RemoveStaleTemporariesIn(const QString &folder);

// A temporary file that no save holds, locked for as long as the claim lives, so that no
// other copy judges it meanwhile.
class StaleClaim {
public:
    explicit StaleClaim(const QString &path);
    ~StaleClaim();
    StaleClaim(const StaleClaim &) = delete;
    StaleClaim &operator=(const StaleClaim &) = delete;
    bool ok() const { return fd_ >= 0; }
    // Removes the file, when its name still leads to the claimed one.
    bool remove();

private:
    QString path_;
    int fd_ = -1;
};

} // namespace tess
