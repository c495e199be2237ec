// The model's hot paths on the largest Design, each next to a plain memory copy of the
// bytes it touches, so the figures read as a ratio to the memory-bandwidth bound.
#include "model/Areas.h"
#include "model/CheckBlocks.h"
#include "model/DesignText.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using namespace tess;

namespace {

constexpr int kSide = 99;
constexpr int kBlocks = kSide * kSide;

// Every row: 49 pairs of あ, then a half-width A in the last column, so the Design is
// whole (the check scans every block) and every line has all its characters.
Design FullDesign()
{
    Design d;
    CreateEmptyDesign(d, kSide, kSide);
    const QString full = QStringLiteral("あ");
    const QString half = QStringLiteral("A");
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c + 1 < kSide; ++c)
            d.at(c, r) = Block{BLOCK_FULL, full, 0x000000FF};
        d.at(kSide - 1, r) = Block{BLOCK_HALF, half, 0x0000FF00};
    }
    return d;
}

// Bytes each operation must at least read or write: every Block it visits (sizeof(Block),
// which holds the glyph's pointer and size) plus the glyph's one UTF-16 unit, and what it
// produces. The memcpy figure of the same size is the bound.
constexpr size_t kGlyphBytes = sizeof(char16_t);
constexpr size_t kTextBytes = size_t(kSide) * (49 + 1 + 2) * sizeof(char16_t); // 49 + 1 characters and CR LF per row
constexpr size_t kDesignTextBytes = kBlocks * (sizeof(Block) + kGlyphBytes) + kTextBytes;
constexpr size_t kCheckBytes = kBlocks * sizeof(Block);
// WriteArea reads the buffer and writes the Design, and writes one Paint per block.
constexpr size_t kWriteAreaBytes = kBlocks * (2 * sizeof(Block) + sizeof(Paint));

void BM_DesignText(benchmark::State &state)
{
    const Design d = FullDesign();
    for (auto _ : state) {
        QString text = DesignText(d);
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kDesignTextBytes));
}
BENCHMARK(BM_DesignText);

void BM_CheckBlocks(benchmark::State &state)
{
    const Design d = FullDesign();
    for (auto _ : state) {
        CheckResult r = CheckBlocks(d);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kCheckBytes));
}
BENCHMARK(BM_CheckBlocks);

void BM_WriteArea(benchmark::State &state)
{
    Design d = FullDesign();
    AreaState area;
    CopyArea(d, area, 0, 0, kSide - 1, kSide - 1);
    for (auto _ : state) {
        Paints p = WriteArea(d, area, 0, 0);
        benchmark::DoNotOptimize(p.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kWriteAreaBytes));
}
BENCHMARK(BM_WriteArea);

// The bound: copying n bytes reads n and writes n, so it is counted as 2n bytes touched.
void BM_MemcpyBound(benchmark::State &state)
{
    const size_t n = size_t(state.range(0)) / 2;
    std::vector<char> src(n, 1), dst(n, 0);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), n);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(2 * n));
}
BENCHMARK(BM_MemcpyBound)
    ->Arg(int64_t(kDesignTextBytes))
    ->Arg(int64_t(kCheckBytes))
    ->Arg(int64_t(kWriteAreaBytes))
    ->Arg(int64_t(128) << 20);

} // namespace

BENCHMARK_MAIN();
