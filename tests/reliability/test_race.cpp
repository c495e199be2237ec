// Several copies of the program on one set of folders, each a process of this test's own:
// a saver beside copies that run the start-up tidy without pause, two savers of one design
// name at the same moment, and a watcher that tries each temporary file the moment it
// appears. Every test is bounded by an alarm as well as by its counts.
#include "SaveKinds.h"

#include "storage/Paths.h"
#include "storage/Tidy.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tess;
using namespace tess::test;

namespace {

// Where the fsyncs of thousands of saves cost nothing: the race is in the order of the steps.
QString RaceRoot()
{
    const QString shm = QStringLiteral("/dev/shm");
    return QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
}

class RaceTest : public ::testing::Test {
protected:
    QTemporaryDir dir{RaceRoot() + QStringLiteral("/tess-race-XXXXXX")};
    std::vector<pid_t> children;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ::alarm(240); // a test that hangs dies instead of holding CI
    }
    void TearDown() override
    {
        for (pid_t child : children) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        ::alarm(0);
    }
    // Runs body in a child of its own until the test ends.
    template <typename Body> void spawn(Body body)
    {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            body();
            std::_Exit(0);
        }
        children.push_back(child);
    }
};

bool SendInt(int fd, int n) { return ::write(fd, &n, sizeof n) == sizeof n; }
bool ReceiveInt(int fd, int *n) { return ::read(fd, n, sizeof *n) == sizeof *n; }

} // namespace

TEST_F(RaceTest, ASaverBesideFourTidyingCopiesLosesNoSave)
{
    Paths paths;
    SetProgramPaths(paths, dir.path(), dir.path());
    ASSERT_TRUE(CreateDataFolders(paths).isEmpty());
    for (int i = 0; i < 4; ++i)
        spawn([&paths] {
            for (;;)
                FinishCutSaves(paths);
        });

    const QString info = JoinName(paths.InformationFolder, QStringLiteral("N"));
    const QString record = JoinName(paths.DesignFolder, QStringLiteral("N"));
    constexpr int kSaves = 2000;
    int failed = 0, wrong = 0;
    std::string first;
    for (int n = 1; n <= kSaves; ++n) {
        const Design want = NumberedDesign(n);
        if (SaveDesignFile(info, record, want, QStringLiteral("/t/T")) != DesignFileError::None) {
            if (failed++ == 0 && first.empty())
                first = "save " + std::to_string(n) + " failed";
            continue;
        }
        Design got;
        const DesignOpenResult r = OpenDesignFile(info, record, got);
        if (!r.ok() || r.pair != DesignPair::Matching || got.DesignBlocks != want.DesignBlocks) {
            if (wrong++ == 0 && first.empty())
                first = "save " + std::to_string(n) + " opened as " + (r.ok() ? "another version" : "nothing") +
                        ", pair " + std::to_string(int(r.pair));
        }
    }
    std::printf("%d design saves beside 4 tidying copies: %d failed, %d did not open as saved\n", kSaves, failed,
                wrong);
    EXPECT_EQ(failed, 0) << first;
    EXPECT_EQ(wrong, 0) << first;
}

TEST_F(RaceTest, TwoCopiesSavingOneNameAtOnceLeaveOneWholeVersion)
{
    const QString folder = dir.path();
    ASSERT_TRUE(QDir().mkpath(folder + "/d") && QDir().mkpath(folder + "/i"));
    const QString info = folder + "/i/N", record = folder + "/d/N";
    // Each copy waits for "go" with the round's number, saves its version of the round and
    // answers whether the save succeeded.
    int go[2][2], done[2][2];
    for (int c = 0; c < 2; ++c) {
        ASSERT_EQ(::pipe(go[c]), 0);
        ASSERT_EQ(::pipe(done[c]), 0);
        spawn([&, c] {
            int round = 0;
            while (ReceiveInt(go[c][0], &round))
                SendInt(done[c][1], SaveDesignFile(info, record, NumberedDesign(2 * round + c), "/t/T") ==
                                        DesignFileError::None);
        });
    }
    constexpr int kRounds = 500;
    int failed = 0, wrong = 0, seen[2] = {0, 0};
    for (int round = 1; round <= kRounds; ++round) {
        for (int c = 0; c < 2; ++c)
            ASSERT_TRUE(SendInt(go[c][1], round));
        for (int c = 0; c < 2; ++c) {
            int ok = 0;
            ASSERT_TRUE(ReceiveInt(done[c][0], &ok));
            failed += ok ? 0 : 1;
        }
        Design got;
        const DesignOpenResult r = OpenDesignFile(info, record, got);
        const int n = r.ok() && !got.DesignBlocks.empty() ? int(got.DesignBlocks[0].colour) : -1;
        if (r.pair != DesignPair::Matching || (n != 2 * round && n != 2 * round + 1) ||
            got.DesignBlocks != NumberedDesign(n).DesignBlocks)
            ++wrong;
        else
            ++seen[n % 2];
    }
    std::printf("%d rounds of two copies saving one name: %d saves failed, %d rounds did not open as one of the two "
                "(first copy's version %d times, second's %d)\n",
                kRounds, failed, wrong, seen[0], seen[1]);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(wrong, 0);
}

// The moment a temporary file has a name, its save holds it: a copy that finds it then
// cannot take its lock. A lock that could be had while the name still leads to the file
// would let another copy's tidy remove a save under way.
TEST_F(RaceTest, ATemporaryFileIsLockedTheMomentItAppears)
{
    const QString folder = dir.path();
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO), 0);
    constexpr int kSaves = 300;
    // Large enough that its write takes a while after the file appears.
    const QByteArray bytes(512 * 1024, 'x');
    spawn([&] {
        for (int n = 0; n < kSaves; ++n)
            WriteFileAtomically(folder + "/x", bytes);
    });
    const pid_t saver = children.back();

    int appeared = 0, locked = 0, gone = 0, open = 0;
    std::string first;
    bool running = true;
    while (running) {
        pollfd p{watch, POLLIN, 0};
        ::poll(&p, 1, 50);
        alignas(inotify_event) char buffer[64 * 1024];
        ssize_t n;
        while ((n = ::read(watch, buffer, sizeof buffer)) > 0) {
            for (char *at = buffer; at < buffer + n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(at);
                at += sizeof(inotify_event) + e->len;
                const QString name = e->len ? QFile::decodeName(e->name) : QString();
                if (!IsTemporaryName(name))
                    continue;
                ++appeared;
                const QByteArray path = QFile::encodeName(folder + u'/' + name);
                const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd < 0) {
                    ++gone; // renamed already
                    continue;
                }
                if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                    ++locked;
                } else {
                    // Free: fine once the save is over (the name then leads elsewhere or
                    // nowhere), a fault while the name still leads to this file.
                    struct stat a {}, b {};
                    const bool stillNamed = ::fstat(fd, &a) == 0 && ::lstat(path.constData(), &b) == 0 &&
                                            a.st_ino == b.st_ino && a.st_dev == b.st_dev;
                    if (stillNamed && open++ == 0)
                        first = name.toStdString();
                }
                ::close(fd);
            }
        }
        int status = 0;
        if (::waitpid(saver, &status, WNOHANG) == saver) {
            running = false;
            children.pop_back();
        }
    }
    ::close(watch);
    std::printf("%d temporary files appeared: %d locked when tried, %d gone before, %d free while still named\n",
                appeared, locked, gone, open);
    EXPECT_GT(locked, 0) << "the watcher never caught a save at work";
    EXPECT_EQ(open, 0) << "first: " << first;
}
