// The character map decodes every CP932 code each time it opens; the Character Table
// reads a table file at every LoadCharTable. Both happen while the user waits.
#include "storage/CharTableFile.h"
#include "bench/WidgetBench.h"
#include "windows/common/Fonts.h"
#include "windows/common/Session.h"
#include "model/CanvasMode.h"
#include "windows/palettes/CharMapData.h"
#include "windows/palettes/CharMapWindow.h"
#include "windows/palettes/Install.h"
#include "windows/palettes/Palettes.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tess;

namespace {

void BM_BuildCharMap(benchmark::State &state)
{
    size_t n = 0;
    for (auto _ : state) {
        const auto rows = BuildCharMap();
        n = 0;
        for (const auto &r : rows)
            n += r.entries.size();
        benchmark::DoNotOptimize(n);
    }
    state.counters["characters"] = double(n);
}
BENCHMARK(BM_BuildCharMap)->Unit(benchmark::kMillisecond);

void BM_OpenCharMapWindow(benchmark::State &state)
{
    Session session;
    CanvasMode mode;
    InstallPalettes(session, mode);
    for (auto _ : state) {
        session.hooks.openCharMap();
        QApplication::processEvents();
        state.PauseTiming();
        session.registry.closeNow(QString::fromLatin1(names::CharMap));
        state.ResumeTiming();
    }
    session.registry.discardAll();
}
BENCHMARK(BM_OpenCharMapWindow)->Unit(benchmark::kMillisecond);

void BM_LoadCharTable(benchmark::State &state)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("t"));
    CharTable full;
    for (int i = 0; i < kTableSlots; ++i)
        full[size_t(i)] = QStringLiteral("山");
    WriteCharTable(path, full);
    Session session;
    CanvasMode mode;
    InstallPalettes(session, mode);
    session.hooks.loadCharTable(path); // the window opens once
    for (auto _ : state)
        session.hooks.loadCharTable(path);
    session.registry.discardAll();
}
BENCHMARK(BM_LoadCharTable)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return tess::RunWidgetBenchmarks(argc, argv); }
