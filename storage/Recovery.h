#pragma once
// Recovery copies of unsaved Designs. Each running program keeps at most one, in the
// recovery folder, as a design of its own (the information file "ID.info", the record file
// "ID.design", written with the design file's two-file commit) beside a lock file "ID.lock"
// that the program holds while it runs. A copy whose lock nobody holds was left by a program
// that stopped without saving: it is offered at the next start.
#include "model/Design.h"

#include <QDateTime>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tess {

// What a copy says of itself besides its blocks.
struct RecoveryNote {
    QString designFilePath; // the design it was opened from or saved as; empty when none
    QString designInfoPath;
    QString charFile;       // its Character Table
    QDateTime time;         // when the copy was written
    bool operator==(const RecoveryNote &o) const
    {
        return designFilePath == o.designFilePath && designInfoPath == o.designInfoPath && charFile == o.charFile;
    }
};

// A lock on a file, held while the object lives (flock: another holder, in this program or
// another, is refused at once).
class HeldLock {
public:
    HeldLock() = default;
    ~HeldLock() { release(); }
    HeldLock(HeldLock &&o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    HeldLock &operator=(HeldLock &&o) noexcept;
    // Makes the file when missing; empty when someone else holds it or it cannot be made.
    static HeldLock tryLock(const QString &path);
    bool held() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
};

// A copy that no running program holds, with its lock now held by the caller.
struct FoundRecovery {
    QString folder;
    QString id;
    RecoveryNote note;
    HeldLock lock;
};

// The unheld copies of folder, newest first. Lock files with no copy beside them, left by
// programs that ended, are removed on the way.
std::vector<FoundRecovery> FindRecoveries(const QString &folder);
// Reads a found copy. False (design untouched) when it is not a readable design.
bool ReadRecovery(const FoundRecovery &found, Design &design);
// Removes a found copy and its lock file.
void DiscardRecovery(FoundRecovery &found);

// This program's own copy. The folder and the lock are made at the first write.
class RecoveryCopy {
public:
    explicit RecoveryCopy(QString folder);
    ~RecoveryCopy(); // the lock file goes with the program; the copy stays unless removed
    RecoveryCopy(const RecoveryCopy &) = delete;
    RecoveryCopy &operator=(const RecoveryCopy &) = delete;

    // Where the copy goes; only before its first write.
    void setFolder(const QString &folder)
    {
        if (!lock_.held())
            folder_ = folder;
    }
    bool write(const Design &design, const RecoveryNote &note);
    void remove();
    // Takes over a found copy: its files become this program's copy, and its lock ours.
    void adopt(FoundRecovery &&found);
    bool exists() const { return exists_; }
    QString infoPath() const;
    QString recordPath() const;
    QString lockPath() const;

private:
    bool claim();
    QString folder_;
    QString id_;
    HeldLock lock_;
    bool exists_ = false;
};

// When a copy is written: about a second after the last change, and at most once a second
// while changes go on. Times in milliseconds of one clock.
struct RecoverySchedule {
    static constexpr qint64 kQuietMs = 600;
    static constexpr qint64 kGapMs = 1000;
    // lastWrite and firstUnwritten are empty when there was none.
    static bool due(qint64 now, qint64 lastChange, std::optional<qint64> firstUnwritten,
                    std::optional<qint64> lastWrite);
};

// Writes a copy on a thread of its own, so that the window waits for no disk. One write at a
// time; a Design handed over while one is written waits, and a newer one replaces it.
class RecoveryWriter {
public:
    explicit RecoveryWriter(RecoveryCopy &copy);
    ~RecoveryWriter(); // finishes the write under way
    void post(Design design, RecoveryNote note);
    // Drops what waits, lets the write under way finish, then removes the copy.
    void remove();
    // Waits until nothing is written or waits to be.
    void drain();
    bool idle() const;
    // Whether the last write finished failed.
    bool lastFailed() const;

private:
    void run();
    RecoveryCopy &copy_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::optional<std::pair<Design, RecoveryNote>> pending_;
    bool writing_ = false;
    bool failed_ = false;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace tess
