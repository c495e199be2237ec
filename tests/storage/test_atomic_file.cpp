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
    if (!PermissionsApply())
        GTEST_SKIP() << "running with rights to write every file";
    // The folder may be written, so a rename alone would replace the file.
    WriteBytes(target(), "[A]\r\nX=1\r\n");
    SetMode(target(), 0444);
    EXPECT_FALSE(ProfileWrite(target(), "A", "X", "2"));
    EXPECT_FALSE(WriteFileAtomically(target(), "other"));
    EXPECT_EQ(ReadBytes(target()), QByteArray("[A]\r\nX=1\r\n"));
    EXPECT_FALSE(QFileInfo::exists(target() + "$$$"));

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
    EXPECT_FALSE(QFileInfo::exists(records + "$$$"));
}
