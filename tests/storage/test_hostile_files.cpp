// Files that are not plain files, where a reader, a save, a list or start-up expects one:
// a FIFO, a socket, a link to /dev/zero, a dangling link, a link to a private file, a sparse
// 3 GB file. Each is refused at once (a test that would hang is ended by an alarm), a link
// to a regular file is read as that file, and a save replaces a link instead of writing
// through it.
#include "storage/AtomicFile.h"
#include "storage/CharTableFile.h"
#include "storage/DesignFile.h"
#include "storage/PartFile.h"
#include "storage/Paths.h"
#include "storage/ProfileFile.h"
#include "storage/Settings.h"
#include "storage/Tidy.h"

#include "StorageTestSupport.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tess;
using namespace tess::test;

namespace {

// What a link to a private file leads to: a file of every format's keys.
const QByteArray kSecret = "[Language]\r\nMode=English\r\n[Char]\r\n1=S\r\n[PartsListGroup]\r\n0=G\r\nsecret text\r\n";

struct Hostile {
    const char *name;
    bool regular; // a link to a regular file: readers take it as that file
    std::function<void(const QString &path, const QString &secret)> make;
};

std::vector<Hostile> Hostiles()
{
    const auto link = [](const QString &to, const QString &at) {
        ASSERT_EQ(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(at).constData()), 0);
    };
    return {
        {"FIFO", false, [](const QString &p, const QString &) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }},
        {"socket", false,
         [](const QString &p, const QString &) {
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_GE(s, 0);
             sockaddr_un addr{};
             addr.sun_family = AF_UNIX;
             const QByteArray name = QFile::encodeName(p);
             ASSERT_LT(size_t(name.size()), sizeof addr.sun_path);
             std::memcpy(addr.sun_path, name.constData(), size_t(name.size()));
             ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
             ::close(s);
         }},
        {"link to /dev/zero", false, [link](const QString &p, const QString &) { link("/dev/zero", p); }},
        {"dangling link", false, [link](const QString &p, const QString &) { link(p + ".gone", p); }},
        {"link to a 0600 file", true, [link](const QString &p, const QString &secret) { link(secret, p); }},
        {"sparse 3 GB file", false,
         [](const QString &p, const QString &) {
             const int fd = ::open(QFile::encodeName(p).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(::ftruncate(fd, off_t(3) << 30), 0);
             ::close(fd);
         }},
    };
}

void Hung(int) // async-signal-safe: the test ends here
{
    const char text[] = "a hostile file froze the test\n";
    (void)!::write(2, text, sizeof text - 1);
    std::_Exit(3);
}

class HostileFileTest : public TempFolder {
protected:
    QString secret;
    void SetUp() override
    {
        TempFolder::SetUp();
        std::signal(SIGALRM, Hung);
        ::alarm(30);
        secret = path("secret");
        WriteBytes(secret, kSecret);
        ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0600), 0);
    }
    void TearDown() override
    {
        ::alarm(0);
        TempFolder::TearDown();
    }
    // A fresh folder holding the hostile file "x".
    QString make(const Hostile &h)
    {
        const QString folder = path(QString::fromLatin1(h.name).replace(u' ', u'_').replace(u'/', u'_'));
        EXPECT_TRUE(QDir().mkpath(folder));
        h.make(folder + "/x", secret);
        return folder;
    }
    static mode_t TypeOf(const QString &p)
    {
        struct stat st {};
        return ::lstat(QFile::encodeName(p).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
    }
};

} // namespace

TEST_F(HostileFileTest, EveryReaderRefusesWhatIsNotARegularFile)
{
    for (const Hostile &h : Hostiles()) {
        SCOPED_TRACE(h.name);
        const QString folder = make(h), x = folder + "/x";

        EXPECT_EQ(ReadSetting(x, settings::LanguageMode), h.regular ? kEnglish : kJapanese);
        EXPECT_EQ(ReadCharTable(x)[0], h.regular ? "S" : "");
        EXPECT_EQ(ReadGroupNames(x)[0], h.regular ? "G" : "");
        EXPECT_EQ(ProfileSnapshot(x).status() == ReadStatus::Ok, h.regular);

        PartState part;
        part.PartLastIndex = 7;
        EXPECT_NE(ReadPartFile(x, part), PartFileError::None);
        EXPECT_EQ(part.PartLastIndex, 7); // untouched

        // As the information file, and as the record file of a sound one.
        Design d;
        ASSERT_TRUE(CreateEmptyDesign(d, 3, 3));
        EXPECT_FALSE(OpenDesignFile(x, folder + "/none", d).ok());
        EXPECT_EQ(d.XSize, 3);
        WriteBytes(folder + "/info", "[Design]\r\nMaxRecord=0\r\nXSize=1\r\nYSize=1\r\n");
        const DesignOpenResult r = OpenDesignFile(folder + "/info", x, d);
        if (std::string(h.name) == "dangling link") {
            // No record file at all: the blocks are left empty, as ever.
            ASSERT_TRUE(r.ok());
            EXPECT_EQ(r.recordsMissing, 1);
        } else {
            EXPECT_EQ(r.ok(), h.regular);
            EXPECT_EQ(r.error, h.regular ? DesignFileError::None : DesignFileError::Unreadable);
        }

        // The viewer's text, the import and the help document read through the same call,
        // each with its own cap.
        for (const qint64 cap : {kLargestTextFile, qint64(1) << 20, kLargestHelpDocument}) {
            const FileBytes read = ReadRegularFile(x, cap);
            EXPECT_EQ(read.ok(), h.regular) << cap;
            EXPECT_EQ(read.ok() ? read.bytes : QByteArray(), h.regular ? kSecret : QByteArray()) << cap;
        }
    }
}

TEST_F(HostileFileTest, SavesReplaceLinksAndLeaveOtherFilesAsTheyAre)
{
    for (const Hostile &h : Hostiles()) {
        SCOPED_TRACE(h.name);
        const QString folder = make(h), x = folder + "/x";
        const mode_t type = TypeOf(x);
        const bool link = type == S_IFLNK;

        // A profile write keeps other lines only from a regular file it read: over anything
        // else it fails and changes nothing.
        EXPECT_FALSE(WriteSetting(x, settings::LanguageMode, kJapanese));
        EXPECT_EQ(TypeOf(x), type);

        // A whole file: a link is replaced by a file of our bytes only; a FIFO or a socket
        // is nothing the user could have saved, and stays.
        const bool replaceable = link || type == S_IFREG;
        EXPECT_EQ(WriteFileAtomically(x, "ours"), replaceable);
        EXPECT_EQ(TypeOf(x), replaceable ? mode_t(S_IFREG) : type);
        if (replaceable)
            EXPECT_EQ(ReadBytes(x), QByteArray("ours"));
        EXPECT_TRUE(HiddenFilesIn(folder).isEmpty());
    }
    // The private file the link led to: its bytes and its rights as they were.
    EXPECT_EQ(ReadBytes(secret), kSecret);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(secret).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode_t(0600));
}

TEST_F(HostileFileTest, FileListsShowRegularFilesAndLinksToThemOnly)
{
    for (const Hostile &h : Hostiles()) {
        SCOPED_TRACE(h.name);
        const QString folder = make(h);
        WriteBytes(folder + "/plain", "x");
        const bool listed = h.regular || std::string(h.name) == "sparse 3 GB file";
        EXPECT_EQ(RegularFiles(folder), listed ? QStringList({"plain", "x"}) : QStringList{"plain"});
    }
}

// Start-up with a FIFO named like a temporary file in every folder, as the group index and
// as the settings file: nothing waits for a writer that never comes.
TEST_F(HostileFileTest, StartUpNeverWaits)
{
    Paths paths;
    SetProgramPaths(paths, dir.path(), dir.path());
    ASSERT_TRUE(CreateDataFolders(paths).isEmpty());
    const QString group = JoinName(paths.PartsFolder, QStringLiteral("G"));
    ASSERT_TRUE(QDir().mkdir(group));
    QStringList fifos = {paths.SettingsPath, path(".TESSERAM.INI.tesseram-fifo01.tmp"), paths.GroupIndexFile()};
    for (const QString &folder : {paths.PartsFolder, group, paths.DesignFolder, paths.TextFolder,
                                  paths.CharacterFolder, paths.InformationFolder})
        fifos << JoinName(folder, QStringLiteral(".x.tesseram-fifo02.tmp"));
    // A design whose pending file is a FIFO.
    fifos << JoinName(paths.DesignFolder, QStringLiteral(".N.tesseram-fifo03.tmp"));
    WriteBytes(JoinName(paths.InformationFolder, QStringLiteral("N")), "[Design]\r\nXSize=1\r\nYSize=1\r\nRecordCheck=12,0\r\n");
    for (const QString &f : fifos)
        ASSERT_EQ(::mkfifo(QFile::encodeName(f).constData(), 0600), 0) << f.toStdString();

    EXPECT_TRUE(CreateDataFolders(paths).isEmpty());
    FinishCutSaves(paths);
    EXPECT_EQ(ReadSetting(paths.SettingsPath, settings::LanguageMode), kJapanese);
    EXPECT_FALSE(WriteSetting(paths.SettingsPath, settings::LanguageMode, kJapanese));
    EXPECT_TRUE(MakeGroupFolders(paths.PartsFolder, paths.GroupIndexFile()).isEmpty());
    WriteStarterTables(paths.CharacterFolder);
    Design d;
    EXPECT_TRUE(OpenDesignFile(JoinName(paths.InformationFolder, QStringLiteral("N")),
                               JoinName(paths.DesignFolder, QStringLiteral("N")), d)
                    .ok());
    for (const QString &f : fifos)
        EXPECT_EQ(TypeOf(f), mode_t(S_IFIFO)) << "removed: " << f.toStdString();
}
