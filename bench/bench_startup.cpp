// Start-up: from process start to the first paint of the start window, and the peak memory of
// that run, against a bare Qt window program built by the same CMake (and the same bare window
// with one line of text, which shows what the font set-up of any window with text costs).
// Each run is a fresh process; the three programs take turns so that they share the machine's
// load. The ratios printed at the end are the figures of interest.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Run {
    double ms = -1;
    long peakKb = -1;
};

struct Program {
    const char *name;
    std::string path;
    std::string arg; // empty: none
    std::vector<double> ms;
    std::vector<long> peakKb;
};

// Starts a program with the first-paint exit switched on and waits for it to end.
Run runOnce(const Program &p)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e)
        env.emplace_back(*e);
    if (!std::getenv("QT_QPA_PLATFORM"))
        env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.emplace_back("TESSERAM_BENCH_FIRST_PAINT=1");
    std::vector<char *> envp;
    for (std::string &s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    const std::string dir = p.path.substr(0, p.path.rfind('/'));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    std::string arg0 = p.path, arg1 = p.arg;
    char *argv[] = {arg0.data(), arg1.empty() ? nullptr : arg1.data(), nullptr};

    Run r;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, p.path.c_str(), &actions, nullptr, argv, envp.data()) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        const auto end = std::chrono::steady_clock::now();
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            r = {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
    }
    posix_spawn_file_actions_destroy(&actions);
    return r;
}

// The program runs from a folder of its own, as a user's copy does, so that its data folders
// go there.
std::string programCopy(QTemporaryDir &dir)
{
    const QString target = dir.path() + QStringLiteral("/tesseram");
    QFile::copy(QStringLiteral(TESS_PROGRAM), target);
    QFile::setPermissions(target, QFile::permissions(QStringLiteral(TESS_PROGRAM)));
    QFile::copy(QStringLiteral(TESS_HELP_DOCUMENT), dir.path() + QStringLiteral("/TESSERAM.HLP"));
    return target.toStdString();
}

template <class T> double median(std::vector<T> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return double(v[v.size() / 2]);
}

QTemporaryDir gDir;
std::vector<Program> gPrograms;

void BM_StartupToFirstPaint(benchmark::State &state)
{
    Program &program = gPrograms[0];
    for (auto _ : state) {
        for (Program &p : gPrograms) {
            const Run r = runOnce(p);
            if (r.ms < 0) {
                state.SkipWithError(("did not start and end cleanly: " + p.path).c_str());
                return;
            }
            p.ms.push_back(r.ms);
            p.peakKb.push_back(r.peakKb);
        }
        state.SetIterationTime(program.ms.back() / 1000.0);
    }
    for (const Program &p : gPrograms) {
        state.counters[std::string(p.name) + "_ms"] = median(p.ms);
        state.counters[std::string(p.name) + "_kB"] = median(p.peakKb);
    }
}
// TESS_BENCH_QUICK (CI: does it still run?) takes three turns instead of forty.
BENCHMARK(BM_StartupToFirstPaint)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(std::getenv("TESS_BENCH_QUICK") ? 3 : 40);

} // namespace

int main(int argc, char **argv)
{
    gPrograms = {{"program", programCopy(gDir), "", {}, {}},
                 {"bare", TESS_BARE_WINDOW, "", {}, {}},
                 {"bare_label", TESS_BARE_WINDOW, "label", {}, {}}};
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Program &prog = gPrograms[0];
    if (prog.ms.empty())
        return 1;
    std::printf("\nmedians of %zu runs each         time to first paint   peak memory\n", prog.ms.size());
    for (const Program &p : gPrograms)
        std::printf("  %-28s %8.1f ms %12.0f kB\n", p.name, median(p.ms), median(p.peakKb));
    for (size_t i = 1; i < gPrograms.size(); ++i)
        std::printf("  program / %-17s %8.2fx %13.2fx\n", gPrograms[i].name, median(prog.ms) / median(gPrograms[i].ms),
                    median(prog.peakKb) / median(gPrograms[i].peakKb));
    return 0;
}
