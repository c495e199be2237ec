/*
 * Keeps unsaved designs on disk under random ids and brings them back at a later start.
 * RecoveryWriter::post() hands a design to the writer's thread, which passes it to
 * RecoveryCopy::write(); that claims an id and its lock on first use, then saves. At start-up
 * FindRecoveries() locks and lists the copies, and the caller reads, discards or adopts one while
 * its FoundRecovery holds the lock. The mutex guards the waiting job and the flags, while writing_
 * keeps the writer's remove() off the copy during a write.
 */
#include "storage/Recovery.h"

#include "storage/DesignFile.h"
#include "storage/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tess {

namespace {

const QString kInfoSuffix = QStringLiteral(".info");
const QString kRecordSuffix = QStringLiteral(".design");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kSection = QStringLiteral("Design");
// Keys of our own in the copy's [Design] section.
const QString kOfKey = QStringLiteral("RecoveryOf");
const QString kOfInfoKey = QStringLiteral("RecoveryInfoOf");
const QString kTimeKey = QStringLiteral("RecoveryTime");

QString PathOf(const QString &folder, const QString &id, const QString &suffix) { return folder + u'/' + id + suffix; }

QString NewId()
{
    // There are 36 letters; sizeof also counts the terminating zero, so taking 1 off keeps the
    // drawn index within 0 to 35.
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString id = QStringLiteral("copy-");
    for (int k = 0; k < 10; ++k)
        id += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))]);
    return id;
}

RecoveryNote ReadNote(const QString &infoPath)
{
    const auto read = [&](const QString &key, int capacity) { return ProfileRead(infoPath, kSection, key, QString(), capacity); };
    RecoveryNote note;
    note.designFilePath = read(kOfKey, 4096);
    note.designInfoPath = read(kOfInfoKey, 4096);
    note.charFile = read(QStringLiteral("CharFile"), 4096);
    note.time = QDateTime::fromString(read(kTimeKey, 64), Qt::ISODate);
    return note;
}

} // namespace

HeldLock &HeldLock::operator=(HeldLock &&o) noexcept
{
    // Without this check, assigning a lock to itself would release it. The source is left at -1 so
    // that its destructor does not close the descriptor taken over here.
    if (this != &o) {
        release();
        fd_ = o.fd_;
        o.fd_ = -1;
    }
    return *this;
}

HeldLock HeldLock::tryLock(const QString &path)
{
    HeldLock lock;
    // O_CLOEXEC matters to the lock: a descriptor inherited by a started program would keep it
    // held after this one ends. O_NOFOLLOW refuses a symbolic link in the lock file's place.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return lock;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return lock;
    }
    lock.fd_ = fd;
    return lock;
}

void HeldLock::release()
{
    if (fd_ >= 0)
        ::close(fd_); // closing the last descriptor lets the lock go
    fd_ = -1;
}

std::vector<FoundRecovery> FindRecoveries(const QString &folder)
{
    std::vector<FoundRecovery> found;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return found;
    const QStringList infos = dir.entryList({QStringLiteral("copy-*") + kInfoSuffix}, QDir::Files);
    for (const QString &name : infos) {
        FoundRecovery f;
        f.folder = folder;
        f.id = name.chopped(kInfoSuffix.size());
        // A running program holds its lock: its copy is its own, never offered.
        f.lock = HeldLock::tryLock(PathOf(folder, f.id, kLockSuffix));
        if (!f.lock.held())
            continue;
        f.note = ReadNote(PathOf(folder, f.id, kInfoSuffix));
        found.push_back(std::move(f));
    }
    // Lock files of programs that ended with no copy left.
    for (const QString &name : dir.entryList({QStringLiteral("copy-*") + kLockSuffix}, QDir::Files)) {
        const QString id = name.chopped(kLockSuffix.size());
        if (QFileInfo::exists(PathOf(folder, id, kInfoSuffix)))
            continue;
        // A program that has claimed an id but written nothing yet also has a lone lock file; its
        // held lock keeps that file from being removed.
        HeldLock lock = HeldLock::tryLock(PathOf(folder, id, kLockSuffix));
        if (lock.held())
            QFile::remove(PathOf(folder, id, kLockSuffix));
    }
    std::sort(found.begin(), found.end(),
              [](const FoundRecovery &a, const FoundRecovery &b) { return a.note.time > b.note.time; });
    return found;
}

bool ReadRecovery(const FoundRecovery &found, Design &design)
{
    Design read;
    const DesignOpenResult r =
        OpenDesignFile(PathOf(found.folder, found.id, kInfoSuffix), PathOf(found.folder, found.id, kRecordSuffix), read);
    if (!r.ok())
        return false;
    design = std::move(read);
    return true;
}

void DiscardRecovery(FoundRecovery &found)
{
    // The information file goes after the record file because FindRecoveries() searches by it: a
    // removal cut short between the two is still found. The lock is let go last, or another
    // program could take it and then lose its lock file.
    QFile::remove(PathOf(found.folder, found.id, kRecordSuffix));
    QFile::remove(PathOf(found.folder, found.id, kInfoSuffix));
    QFile::remove(PathOf(found.folder, found.id, kLockSuffix));
    found.lock.release();
}

RecoveryCopy::RecoveryCopy(QString folder) : folder_(std::move(folder)) {}

RecoveryCopy::~RecoveryCopy()
{
    if (lock_.held() && !exists_)
        QFile::remove(lockPath());
}

QString RecoveryCopy::infoPath() const { return PathOf(folder_, id_, kInfoSuffix); }
QString RecoveryCopy::recordPath() const { return PathOf(folder_, id_, kRecordSuffix); }
QString RecoveryCopy::lockPath() const { return PathOf(folder_, id_, kLockSuffix); }

bool RecoveryCopy::claim()
{
    if (lock_.held())
        return true;
    if (folder_.isEmpty() || !QDir().mkpath(folder_))
        return false;
    // The lock comes before any file of the copy, so that no start-up sees the copy unheld.
    for (int attempt = 0; attempt < 8 && !lock_.held(); ++attempt) {
        const QString id = NewId();
        // tryLock() opens an existing file too, so ids in use are passed over first. When the lock
        // is refused, lock_ stays empty and the loop draws another id.
        if (QFileInfo::exists(PathOf(folder_, id, kLockSuffix)) || QFileInfo::exists(PathOf(folder_, id, kInfoSuffix)))
            continue;
        id_ = id;
        lock_ = HeldLock::tryLock(lockPath());
    }
    return lock_.held();
}

bool RecoveryCopy::write(const Design &design, const RecoveryNote &note)
{
    if (!claim())
        return false;
    const ProfileEntries extra = {
        {kOfKey, note.designFilePath},
        {kOfInfoKey, note.designInfoPath},
        {kTimeKey, note.time.toUTC().toString(Qt::ISODate)},
    };
    const bool ok = SaveDesignFile(infoPath(), recordPath(), design, note.charFile, extra) == DesignFileError::None;
    // A failed save does not clear exists_: an earlier copy may still be there, and the destructor
    // then has to leave its lock file.
    exists_ = exists_ || ok;
    return ok;
}

void RecoveryCopy::remove()
{
    if (!lock_.held())
        return;
    QFile::remove(recordPath());
    QFile::remove(infoPath());
    exists_ = false;
}

void RecoveryCopy::adopt(FoundRecovery &&found)
{
    // The old files go before folder_ and id_ change, since their paths are built from both.
    if (lock_.held()) {
        remove();
        QFile::remove(lockPath());
    }
    folder_ = found.folder;
    id_ = found.id;
    lock_ = std::move(found.lock);
    exists_ = true;
}

bool RecoverySchedule::due(qint64 now, qint64 lastChange, std::optional<qint64> firstUnwritten,
                           std::optional<qint64> lastWrite)
{
    // With now at 5000, a write at 4500 refuses, being only 500 ms old. Past that gap, a last
    // change at 4400 is due (600 ms of quiet), and so is one at 4900 if the first unwritten change
    // came at 4000. Quiet alone suffices even with firstUnwritten empty, so the caller asks only
    // when something is unwritten.
    if (lastWrite && now - *lastWrite < kGapMs)
        return false;
    return now - lastChange >= kQuietMs || (firstUnwritten && now - *firstUnwritten >= kGapMs);
}

// thread_ is the last member, so the mutex and flags are ready before run() starts. The copy must
// outlive the writer.
RecoveryWriter::RecoveryWriter(RecoveryCopy &copy) : copy_(copy), thread_([this] { run(); }) {}

RecoveryWriter::~RecoveryWriter()
{
    {
        std::lock_guard<std::mutex> hold(mutex_);
        stop_ = true;
        pending_.reset();
    }
    wake_.notify_all();
    thread_.join();
}

void RecoveryWriter::post(Design design, RecoveryNote note)
{
    {
        std::lock_guard<std::mutex> hold(mutex_);
        pending_.emplace(std::move(design), std::move(note));
    }
    wake_.notify_all();
}

void RecoveryWriter::drain()
{
    std::unique_lock<std::mutex> hold(mutex_);
    done_.wait(hold, [this] { return !writing_ && !pending_; });
}

void RecoveryWriter::remove()
{
    std::unique_lock<std::mutex> hold(mutex_);
    pending_.reset();
    // The mutex stays held through copy_.remove(), so run() cannot take a new job while the files
    // go.
    done_.wait(hold, [this] { return !writing_; });
    copy_.remove();
}

bool RecoveryWriter::idle() const
{
    std::lock_guard<std::mutex> hold(mutex_);
    return !writing_ && !pending_;
}

bool RecoveryWriter::lastFailed() const
{
    std::lock_guard<std::mutex> hold(mutex_);
    return failed_;
}

void RecoveryWriter::run()
{
    std::unique_lock<std::mutex> hold(mutex_);
    for (;;) {
        wake_.wait(hold, [this] { return stop_ || pending_; });
        if (stop_)
            return;
        auto job = std::move(*pending_);
        // Clearing pending_ and setting writing_ under one hold leaves no moment when drain() or
        // idle() could take the job in hand for finished.
        pending_.reset();
        writing_ = true;
        hold.unlock();
        const bool ok = copy_.write(job.first, job.second);
        hold.lock();
        writing_ = false;
        failed_ = !ok;
        done_.notify_all();
    }
}

} // namespace tess
