#pragma once
// Reading plain files, and keeping two copies of the program from writing one name at once.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace tess {

// Largest files of each format that a reader takes. No Design, table, part, group index or
// settings file comes near them; anything larger is not one of ours.
inline constexpr qint64 kLargestProfileFile = qint64(1) << 20;
inline constexpr qint64 kLargestHelpDocument = qint64(16) << 20;
inline constexpr qint64 kLargestTextFile = qint64(64) << 20;

enum class ReadStatus {
    Ok,
    Missing,    // nothing of that name (or a link to nothing)
    NotRegular, // a folder, FIFO, socket, device; with Links::Refuse also any link
    TooLarge,   // larger than the reader's cap
    Failed,     // no rights, or a read error
};

struct FileBytes {
    ReadStatus status = ReadStatus::Missing;
    QByteArray bytes;
    bool ok() const { return status == ReadStatus::Ok; }
};

enum class Links { Follow, Refuse };

// The whole of a regular file of at most cap bytes, in one read. Never waits for a writer:
// a FIFO or device is refused before a byte is read.
FileBytes ReadRegularFile(const QString &path, qint64 cap, Links links = Links::Follow);

// The regular files of a folder (links to regular files too) by name; no hidden names, no
// FIFOs, sockets, devices or dangling links.
QStringList RegularFiles(const QString &folder);

// A lock for one file name of a folder, taken by every save of that name from its first
// byte to its last flush, and shared by a reader that must see two files as one (a design).
// It is a byte of the folder's lock file kLockFileName chosen by the name; two names that
// share a byte only wait for each other.
inline const QString kLockFileName = QStringLiteral(".tesseram.lock");

class NameLock {
public:
    enum class Mode { Shared, Exclusive };
    enum class State {
        Held,
        Busy,      // another copy held it for the whole wait
        Failed,    // the lock file cannot be made or locked
        Unlocked,  // Shared only: no lock file and none can be made; nobody can be writing here
    };
    // Waits up to waitMs (NameLockWait() when negative) for the lock.
    NameLock(const QString &path, Mode mode, int waitMs = -1);
    ~NameLock();
    NameLock(const NameLock &) = delete;
    NameLock &operator=(const NameLock &) = delete;

    State state() const { return state_; }
    bool held() const { return state_ == State::Held; }
    void release();

private:
    int fd_ = -1;
    State state_ = State::Failed;
};

// How long a save waits for another copy's save of the same name. Tests shorten it.
int NameLockWait();
void SetNameLockWait(int ms);

// A seam for tests that make file calls fail: each call below asks the hook first, and
// fails with the errno it gives (0: go on). Nothing but tests installs one.
namespace faults {
enum class Call { Read, Write, Sync, Rename, SyncFolder, Close, Lock };
using Hook = std::function<int(Call call, const QString &path)>;
void SetHook(Hook hook);
// The errno to fail call on path with, or 0.
int Injected(Call call, const QString &path);
} // namespace faults

} // namespace tess
