// The undo history on the largest Design: 1,000 full-canvas pastes, each one step, undone
// and redone, beside the floor of writing the same blocks once; and what the history of
// those pastes holds in memory, by its own count and as the heap measured around it.
#include "model/Areas.h"
#include "model/UndoHistory.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

using namespace tess;

namespace {

constexpr int kSide = 99;
constexpr int kPastes = 1000;

// A full canvas of distinct-looking blocks: row by row a glyph and colour of the palette
// size, shifted by seed, so that every paste of the other seed changes every block.
AreaState FullArea(int seed)
{
    static const QString glyphs[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("あ"),
                                     QStringLiteral("─"), QStringLiteral("*"), QStringLiteral("い")};
    AreaState a;
    a.AreaWidth = kSide;
    a.AreaHeight = kSide;
    for (int k = 0; k < kSide * kSide; ++k) {
        const int v = (k + seed) % 6;
        a.AreaBuffer.push_back(Block{v == 2 || v == 5 ? BLOCK_FULL : BLOCK_HALF, glyphs[v], Colour(0x101010 * (v + 1))});
    }
    return a;
}

size_t HeapInUse() { return mallinfo2().uordblks; }

struct Pasted {
    Design design;
    UndoHistory history;
};

// 1,000 pastes of the two areas in turn, each begun by a press (a mark).
void PasteThousand(Pasted &p)
{
    CreateEmptyDesign(p.design, kSide, kSide);
    const AreaState areas[] = {FullArea(0), FullArea(1)};
    p.history.reset(p.design);
    for (int k = 0; k < kPastes; ++k) {
        p.history.mark(p.design);
        WriteArea(p.design, areas[k % 2], 0, 0);
    }
    p.history.mark(p.design);
}

void BM_UndoRedoFullCanvasPaste(benchmark::State &state)
{
    Pasted p;
    PasteThousand(p);
    const size_t steps = p.history.undoSteps();
    for (auto _ : state) {
        for (size_t k = 0; k < steps; ++k)
            benchmark::DoNotOptimize(p.history.undo(p.design).data());
        for (size_t k = 0; k < steps; ++k)
            benchmark::DoNotOptimize(p.history.redo(p.design).data());
    }
    state.counters["steps"] = double(steps);
    // Per step: one undo or one redo of a whole 99 x 99 canvas.
    state.counters["per_step"] =
        benchmark::Counter(double(state.iterations()) * double(2 * steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UndoRedoFullCanvasPaste)->Unit(benchmark::kMillisecond);

// The floor: the same 9,801 blocks written into the Design once, from a buffer.
void BM_WriteSameBlocksOnce(benchmark::State &state)
{
    Design d;
    CreateEmptyDesign(d, kSide, kSide);
    const AreaState areas[] = {FullArea(0), FullArea(1)};
    int turn = 0;
    for (auto _ : state) {
        const std::vector<Block> &from = areas[turn ^= 1].AreaBuffer;
        for (size_t k = 0; k < from.size(); ++k)
            d.DesignBlocks[k] = from[k];
        benchmark::DoNotOptimize(d.DesignBlocks.data());
    }
    state.counters["per_step"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WriteSameBlocksOnce)->Unit(benchmark::kMicrosecond);

// The mark a press makes when nothing changed: one pass over the blocks.
void BM_MarkWithoutChange(benchmark::State &state)
{
    Pasted p;
    PasteThousand(p);
    for (auto _ : state)
        benchmark::DoNotOptimize(p.history.mark(p.design));
}
BENCHMARK(BM_MarkWithoutChange)->Unit(benchmark::kMicrosecond);

// Memory of the history of 1,000 full-canvas pastes: the count it holds to its cap, and
// the heap in use grown while the pastes were made (the Design and its areas included).
void BM_HistoryMemory(benchmark::State &state)
{
    for (auto _ : state) {
        const size_t before = HeapInUse();
        auto p = std::make_unique<Pasted>();
        PasteThousand(*p);
        const size_t after = HeapInUse();
        state.counters["steps"] = double(p->history.undoSteps());
        state.counters["counted_MB"] = double(p->history.bytes()) / (1 << 20);
        state.counters["heap_MB"] = double(after - before) / (1 << 20);
        state.counters["cap_MB"] = double(UndoHistory::kMaxBytes) / (1 << 20);
    }
}
BENCHMARK(BM_HistoryMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
