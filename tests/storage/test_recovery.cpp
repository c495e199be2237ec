// Recovery copies: written as a design pair, held while their program runs, found once it
// has stopped, and the schedule that decides when one is written.
#include "StorageTestSupport.h"

#include "storage/DesignFile.h"
#include "storage/FileAccess.h"
#include "storage/Recovery.h"

#include <QTemporaryDir>

using namespace tess;

namespace {

// Only even-indexed blocks are filled; the odd ones stay as CreateEmptyDesign left them. The
// colour follows the index (block 2 gets 0x200), so blocks that change places fail a comparison.
Design Drawn(int x, int y, const QString &glyph)
{
    Design d;
    CreateEmptyDesign(d, x, y);
    for (int k = 0; k < d.BlockCount(); k += 2)
        d.DesignBlocks[size_t(k)] = Block{BLOCK_HALF, glyph, Colour(0x100 * k)};
    return d;
}

// The time is fixed, so two calls with one name give equal notes and a test can build the expected
// one afresh.
RecoveryNote Note(const QString &name)
{
    return {QStringLiteral("/d/ﾃﾞｻﾞｲﾝ/") + name, QStringLiteral("/d/Information/") + name, QStringLiteral("/d/Character/t"),
            QDateTime::fromString(QStringLiteral("2026-12-21T01:02:03Z"), Qt::ISODate)};
}

// The files of a folder, hidden ones too, but for the folder's own lock file of the design
// saves, which stays for every save to come.
QStringList Files(const QString &folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.removeAll(kLockFileName);
    return files;
}

} // namespace

TEST(RecoveryTest, ACopyIsOfferedOnlyOnceItsProgramHasStopped)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("state/recovery")); // made at the first write
    const Design design = Drawn(5, 3, QStringLiteral("あ"));
    auto live = std::make_unique<RecoveryCopy>(folder);
    ASSERT_TRUE(live->write(design, Note(QStringLiteral("pic"))));
    EXPECT_TRUE(live->exists());
    // Another copy of the program (a second lock on the same file) sees it held.
    EXPECT_TRUE(FindRecoveries(folder).empty());

    live.reset(); // the program stops without removing its copy
    std::vector<FoundRecovery> found = FindRecoveries(folder);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].note, Note(QStringLiteral("pic")));
    EXPECT_EQ(found[0].note.time, Note(QString()).time);
    Design read;
    ASSERT_TRUE(ReadRecovery(found[0], read));
    EXPECT_EQ(read.XSize, 5);
    EXPECT_EQ(read.YSize, 3);
    EXPECT_EQ(read.DesignBlocks, design.DesignBlocks);
    // While one start-up holds it, another does not offer it too.
    EXPECT_TRUE(FindRecoveries(folder).empty());
    // Dropping the results lets go of the copy. The temporary list in the next check does so at
    // the end of its statement, which leaves the copy free for the search after it.
    found.clear();
    EXPECT_EQ(FindRecoveries(folder).size(), 1u) << "kept when neither taken nor discarded";

    found = FindRecoveries(folder);
    DiscardRecovery(found[0]);
    EXPECT_TRUE(FindRecoveries(folder).empty());
    // found still has its entry during the search above, which alone could keep the copy from
    // being offered; the empty folder shows that the files are gone.
    EXPECT_EQ(Files(folder), QStringList());
}

TEST(RecoveryTest, ARemovedCopyLeavesNothingToOffer)
{
    QTemporaryDir dir;
    {
        RecoveryCopy copy(dir.path());
        ASSERT_TRUE(copy.write(Drawn(2, 2, QStringLiteral("A")), Note(QStringLiteral("x"))));
        ASSERT_TRUE(copy.write(Drawn(3, 1, QStringLiteral("B")), Note(QString()))); // rewritten in place
        EXPECT_EQ(FindRecoveries(dir.path()).size(), 0u);
        copy.remove();
        EXPECT_FALSE(copy.exists());
    }
    EXPECT_TRUE(FindRecoveries(dir.path()).empty());
    EXPECT_EQ(Files(dir.path()), QStringList()) << "the lock file goes with its program";

    // A program killed after its copy was removed leaves a lock file alone: tidied away.
    auto killed = std::make_unique<RecoveryCopy>(dir.path());
    ASSERT_TRUE(killed->write(Drawn(2, 2, QStringLiteral("A")), Note(QString())));
    const QString lock = killed->lockPath();
    killed->remove();
    // Destroying the object takes its lock file along, which a kill would not do. The duplicate is
    // renamed back only after the reset, because QFile::rename does not overwrite an existing
    // file.
    QFile::copy(lock, lock + QStringLiteral(".keep"));
    killed.reset();
    QFile::rename(lock + QStringLiteral(".keep"), lock);
    ASSERT_TRUE(QFileInfo::exists(lock));
    EXPECT_TRUE(FindRecoveries(dir.path()).empty());
    EXPECT_FALSE(QFileInfo::exists(lock));
}

TEST(RecoveryTest, CopiesAreOfferedNewestFirstAndCanBeTakenOver)
{
    QTemporaryDir dir;
    // The newest is written second, so neither the order of writing (20, 21, 19) nor its reverse
    // gives the expected 21, 20, 19. Each copy is let go as its pass ends.
    for (const char *time : {"2026-12-20T10:00:00Z", "2026-12-21T09:00:00Z", "2026-12-19T10:00:00Z"}) {
        RecoveryCopy copy(dir.path());
        RecoveryNote note = Note(QString::fromLatin1(time));
        note.time = QDateTime::fromString(QString::fromLatin1(time), Qt::ISODate);
        ASSERT_TRUE(copy.write(Drawn(2, 1, QStringLiteral("A")), note));
    }
    std::vector<FoundRecovery> found = FindRecoveries(dir.path());
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].note.time.date().day(), 21);
    EXPECT_EQ(found[2].note.time.date().day(), 19);

    RecoveryCopy mine(dir.path());
    const QString id = found[0].note.designFilePath;
    mine.adopt(std::move(found[0]));
    // The two entries not adopted must be let go, or the next search would see them held and
    // return 0 instead of 2.
    found.clear();
    EXPECT_EQ(FindRecoveries(dir.path()).size(), 2u) << "the copy taken over is held again";
    ASSERT_TRUE(mine.write(Drawn(4, 1, QStringLiteral("C")), Note(QStringLiteral("again"))));
    // Three copies of three files each: info, record and lock. A fourth copy would raise the
    // count.
    EXPECT_EQ(Files(dir.path()).size(), 9u) << "written over the copy taken over, not beside it";
}

TEST(RecoveryTest, TheWriterHandsTheNewestDesignToItsThread)
{
    QTemporaryDir dir;
    RecoveryCopy copy(dir.path());
    // Declared after copy and so destroyed before it: the copy outlives the writer that works on
    // it.
    RecoveryWriter writer(copy);
    for (int k = 1; k <= 20; ++k)
        writer.post(Drawn(k, 1, QStringLiteral("A")), Note(QString::number(k)));
    // Posts may still be waiting for the thread, so the file is read only after this. The width is
    // the post's number, which makes 20 the last.
    writer.drain();
    EXPECT_TRUE(writer.idle());
    EXPECT_FALSE(writer.lastFailed());
    Design read;
    OpenDesignFile(copy.infoPath(), copy.recordPath(), read);
    EXPECT_EQ(read.XSize, 20) << "the last Design handed over is the one written";

    writer.post(Drawn(7, 7, QStringLiteral("B")), Note(QString()));
    // No drain() comes first: whether the post is already written or still waiting, neither file
    // may be left.
    writer.remove();
    EXPECT_FALSE(QFileInfo::exists(copy.infoPath()));
    EXPECT_FALSE(QFileInfo::exists(copy.recordPath()));

    // Braces, since parentheses around QString() would make this a function declaration.
    RecoveryCopy nowhere{QString()}; // no folder: a write fails and says so
    RecoveryWriter failing(nowhere);
    failing.post(Drawn(1, 1, QStringLiteral("A")), Note(QString()));
    failing.drain();
    EXPECT_TRUE(failing.lastFailed());
}

TEST(RecoveryTest, ScheduleWritesASecondAfterTheLastChangeAndAtMostOnceASecond)
{
    const struct {
        const char *name;
        // Milliseconds. Quiet counts from lastChange: 900 - 100 = 800 is enough, 650 - 100 = 550
        // is not. Under steady changes firstUnwritten decides: 1100 - 100 = 1000 is due, 1000 -
        // 100 = 900 is not.
        qint64 now, lastChange;
        // An empty lastWrite means nothing was written yet. A write at 4500 blocks the next at
        // 5000, only 500 later, but no longer at 5500: exactly 1000 is enough.
        std::optional<qint64> firstUnwritten, lastWrite;
        bool due;
    } cases[] = {
        {"just changed", 100, 100, 100, std::nullopt, false},
        {"quiet long enough", 900, 100, 100, std::nullopt, true},
        {"not yet quiet", 650, 100, 100, std::nullopt, false},
        {"changes go on for a second", 1100, 1050, 100, std::nullopt, true},
        {"changes go on, not a second yet", 1000, 950, 100, std::nullopt, false},
        {"quiet, but written less than a second ago", 5000, 4000, 4000, 4500, false},
        {"quiet, written a second ago", 5500, 4000, 4000, 4500, true},
        {"changes go on, written a second ago", 6000, 5990, 5000, 5000, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RecoverySchedule::due(c.now, c.lastChange, c.firstUnwritten, c.lastWrite), c.due) << c.name;
}
