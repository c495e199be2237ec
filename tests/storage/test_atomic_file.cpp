#include "storage/AtomicFile.h"
#include "storage/DesignFile.h"
#include "storage/ProfileFile.h"

#include "StorageTestSupport.h"

#include <sys/stat.h>

using namespace tess;
using namespace tess::test;

namespace {

class AtomicFileTest : public TempFolder {
protected:
    QString target() const { return path("target"); }
    static mode_t ModeOf(const QString &p)
    {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(p).constData(), &st), 0);
        return st.st_mode & 07777;
    }
    static void SetMode(const QString &p, mode_t m) { ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), m), 0); }
};

} // namespace

// The new file takes the old one's place, not a fresh file's rights: a design kept private
// must not become readable by others with the next save.
TEST_F(AtomicFileTest, AReplacedFileKeepsItsRights)
{
    for (mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0604)}) {
        WriteBytes(target(), "[A]\r\nX=1\r\n");
        SetMode(target(), mode);
        ASSERT_TRUE(ProfileWrite(target(), "A", "X", "2"));
        EXPECT_EQ(ReadBytes(target()), QByteArray("[A]\r\nX=2\r\n"));
        EXPECT_EQ(ModeOf(target()), mode) << std::oct << mode;
    }
}

TEST_F(AtomicFileTest, AFileTheUserMayNotWriteIsLeftAsItIs)
{
    TESS_SKIP_FOR_ROOT();
    // The folder may be written, so a rename alone would replace the file.
    WriteBytes(target(), "[A]\r\nX=1\r\n");
    SetMode(target(), 0444);
    EXPECT_FALSE(ProfileWrite(target(), "A", "X", "2"));
    EXPECT_FALSE(WriteFileAtomically(target(), "other"));
    EXPECT_EQ(ReadBytes(target()), QByteArray("[A]\r\nX=1\r\n"));
    EXPECT_TRUE(TemporariesBeside(target()).isEmpty());

    // A read-only record file fails the design save after the information file was
    // written; that one goes back as it was.
    const QString info = path("info"), records = path("records");
    const QByteArray oldInfo = "[Design]\r\nMaxRecord=0\r\nXSize=1\r\nYSize=1\r\nCharFile=old\r\n";
    WriteBytes(info, oldInfo);
    WriteBytes(records, "old records");
    SetMode(records, 0444);
    Design d;
    ASSERT_TRUE(CreateEmptyDesign(d, 2, 2));
    EXPECT_EQ(SaveDesignFile(info, records, d, "new"), DesignFileError::WriteFailed);
    EXPECT_EQ(ReadBytes(info), oldInfo);
    EXPECT_EQ(ReadBytes(records), QByteArray("old records"));
    EXPECT_TRUE(TemporariesBeside(records).isEmpty());
}

TEST(TemporaryNameTest, HiddenNamesOfOneShapeBelongToTheirTarget)
{
    const struct {
        const char *name;
        const char *owner; // empty: not one of ours
    } cases[] = {
        {".x.tesseram-a1B2c3.tmp", "x"},
        {".a.b.c.tesseram-Zz9Zz9.tmp", "a.b.c"},
        {".x$$$.tesseram-000000.tmp", "x$$$"},
        {".x.tesseram-a1B2c3.tesseram-a1B2c3.tmp", "x.tesseram-a1B2c3"},
        {"x$$$", ""},
        {"x.tesseram-a1B2c3.tmp", ""},     // not hidden
        {".x.tesseram-a1B2c.tmp", ""},     // five letters
        {".x.tesseram-a1B2c34.tmp", ""},   // seven
        {".x.tesseram-a1-2c3.tmp", ""},    // not a letter
        {".x.tesseram-a1\xC3\xA92c.tmp", ""}, // a letter outside ASCII
        {".x.tesseram_a1B2c3.tmp", ""},    // not the mark
        {"..tesseram-a1B2c3.tmp", ""},     // no target name
        {".x.tesseram-a1B2c3.tmp~", ""},
        {".x.tesseram-a1B2c3.tmp.new", ""}, // a file still being made: never taken
        {".x.a1B2c3.tesseram", ""},        // the shape of an older version
        {".notes.backup.tesseram", ""},    // a user's own
        {".tesseram.lock", ""},
        {".hidden", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IsTemporaryName(QString::fromUtf8(c.name)), *c.owner != 0) << c.name;
        EXPECT_EQ(TemporaryOwner(QString::fromUtf8(c.name)), QString::fromUtf8(c.owner)) << c.name;
    }
}

TEST_F(AtomicFileTest, OnlyTemporaryFilesThatNoSaveHoldsAreStale)
{
    WriteBytes(target(), "old");
    WriteBytes(target() + "$$$", "the user's own");
    WriteBytes(path(".hidden"), "someone's");
    WriteBytes(path(".target.tesseram-cut001.tmp"), "left by a save cut short");
    WriteBytes(path(".targetB.tesseram-cut002.tmp"), "another file's");

    TemporaryFile held(target());
    ASSERT_TRUE(held.write("being saved"));
    const QString heldName = QFileInfo(held.path()).fileName();
    EXPECT_TRUE(heldName.startsWith(QStringLiteral(".target.")));
    EXPECT_EQ(TemporaryOwner(heldName), "target");
    EXPECT_EQ(ReadBytes(held.path()), QByteArray("being saved"));

    EXPECT_EQ(StaleTemporariesOf(target()), QStringList{path(".target.tesseram-cut001.tmp")});
    EXPECT_EQ(StaleTemporaries(dir.path()),
              (QStringList{path(".target.tesseram-cut001.tmp"), path(".targetB.tesseram-cut002.tmp")}));
    RemoveStaleTemporaries(target());
    EXPECT_EQ(TemporariesBeside(target()), QStringList{heldName});
    EXPECT_TRUE(QFileInfo::exists(path(".targetB.tesseram-cut002.tmp")));
    EXPECT_EQ(ReadBytes(target() + "$$$"), QByteArray("the user's own"));
    EXPECT_EQ(ReadBytes(path(".hidden")), QByteArray("someone's"));

    ASSERT_TRUE(held.commit());
    EXPECT_EQ(ReadBytes(target()), QByteArray("being saved"));
    EXPECT_TRUE(TemporariesBeside(target()).isEmpty());

    {
        TemporaryFile dropped(target());
        ASSERT_TRUE(dropped.write("never committed"));
    }
    EXPECT_TRUE(TemporariesBeside(target()).isEmpty());
    EXPECT_EQ(ReadBytes(target()), QByteArray("being saved"));
}

// A file written in steps: pieces of any size add up to the file, across the megabyte steps
// at which the disk is asked to start; and once a step fails, every later one does.
TEST_F(AtomicFileTest, AFileWrittenInStepsHoldsEveryPieceInOrder)
{
    const qsizetype sizes[] = {1, 700 * 1024, 700 * 1024, 1024 * 1024, 3, 2 * 1024 * 1024 + 5};
    TemporaryFile file(target());
    ASSERT_TRUE(file.create());
    QByteArray all;
    char fill = 'a';
    for (qsizetype n : sizes) {
        const QByteArray piece(n, fill++);
        ASSERT_TRUE(file.append(piece)) << n;
        all += piece;
    }
    ASSERT_TRUE(file.flush());
    ASSERT_TRUE(file.commit());
    EXPECT_TRUE(ReadBytes(target()) == all); // not EXPECT_EQ: megabytes printed on failure
    EXPECT_TRUE(TemporariesBeside(target()).isEmpty());

    TemporaryFile lost(path("missing/target"));
    EXPECT_FALSE(lost.create());
    EXPECT_FALSE(lost.append("x"));
    EXPECT_FALSE(lost.flush());
    EXPECT_FALSE(lost.commit());
    EXPECT_FALSE(QFileInfo::exists(path("missing")));

    TemporaryFile dropped(target());
    ASSERT_TRUE(dropped.create());
    dropped.discard();
    EXPECT_FALSE(dropped.append("x"));
    EXPECT_FALSE(dropped.flush());
    EXPECT_TRUE(TemporariesBeside(target()).isEmpty());
}
