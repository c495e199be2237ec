// A child process saves one kind of file over and over, each save a new numbered version,
// and is killed with SIGKILL at a random moment; hundreds of times per kind. After every kill
// the program's own open functions must give the whole version of the last save the child
// finished, or of the one it was in the middle of: an older version (a roll-back) or a file
// of no version fails. One more save must then leave no temporary file behind.
//
// TESS_CRASH_KILLS sets the kills per kind (default 500, 100 under the address sanitizer);
// TESS_CRASH_SEED repeats the random delays of an earlier run (each run prints its seed).
#include "SaveKinds.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace tess;
using namespace tess::test;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// A fork of a process under the address sanitizer costs some 50 ms (its shadow memory), ten
// times a save cycle: the sanitizer run is for memory faults and needs fewer kills.
constexpr int kDefaultKills = 100;
#else
constexpr int kDefaultKills = 500;
#endif

int KillsPerKind()
{
    const int n = qEnvironmentVariableIntValue("TESS_CRASH_KILLS");
    return n > 0 ? n : kDefaultKills;
}

quint32 Seed()
{
    bool ok = false;
    const quint32 given = qEnvironmentVariable("TESS_CRASH_SEED").toUInt(&ok);
    return ok ? given : QRandomGenerator::system()->generate();
}

class CrashInjection : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(CrashInjection, EveryKillLeavesTheLastSaveOrTheOneUnderWay)
{
    const SaveKind kind = SaveKinds()[size_t(GetParam())];
    const quint32 seed = Seed();
    std::printf("%s: seed %u (TESS_CRASH_SEED=%u repeats this run)\n", kind.name, seed, seed);
    QRandomGenerator random(seed);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    PrepareKind(kind, folder);

    // Kills are spread over a few save cycles, measured here, so that they land in every
    // step of a save.
    int version = 1;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(kind.save(folder, version++));
    const qint64 cycleMicros = qMax<qint64>(50, clock.nsecsElapsed() / 11000);
    version--; // the last version saved

    const int kills = KillsPerKind();
    int seen[2] = {0, 0}; // the last finished save, the one under way
    int broken = 0;
    int midSave = 0; // kills that left a temporary file: they came in the middle of a save
    std::string firstBroken;
    for (int k = 0; k < kills; ++k) {
        int done[2];
        ASSERT_EQ(::pipe2(done, O_CLOEXEC), 0);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(done[0]);
            for (int n = version + 1;; ++n)
                if (kind.save(folder, n) && ::write(done[1], &n, sizeof n) != sizeof n)
                    std::_Exit(1);
        }
        ::close(done[1]);
        const auto delay = random.bounded(qint64(3 * cycleMicros));
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        int last = version, n = 0;
        while (::read(done[0], &n, sizeof n) == sizeof n)
            last = n;
        ::close(done[0]);

        if (!HiddenFiles(folder, kind.folders).isEmpty())
            ++midSave;
        std::string what;
        const int v = kind.open(folder, &what);
        if (v == last || v == last + 1) {
            ++seen[v - last];
        } else {
            if (v >= 0)
                what = "version " + std::to_string(v) + " where the last finished save was " + std::to_string(last);
            if (broken++ == 0)
                firstBroken = "kill " + std::to_string(k + 1) + " after " + std::to_string(delay) + " us: " + what;
        }
        // The next save tidies up after the killed one.
        version = qMax(last, v) + 1;
        ASSERT_TRUE(kind.save(folder, version));
        ASSERT_EQ(HiddenFiles(folder, kind.folders), QStringList()) << "after kill " << k + 1;
        ASSERT_EQ(kind.open(folder, &what), version) << what;
    }
    std::printf("%s: %d kills (save cycle %lld us), %d in the middle of a save: last finished %d, under way %d, "
                "rolled back, mixed or lost %d\n",
                kind.name, kills, static_cast<long long>(cycleMicros), midSave, seen[0], seen[1], broken);
    EXPECT_EQ(broken, 0) << "first: " << firstBroken << " (seed " << seed << ")";
    // Kills that always came before or always after a save would prove nothing.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(midSave, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CrashInjection, ::testing::Range(0, int(SaveKinds().size())),
                         [](const auto &info) { return TestName(SaveKinds()[size_t(info.param)].name); });
