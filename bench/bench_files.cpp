// Design files and profile reads, each next to moving the same bytes with one plain call.
#include "storage/AtomicFile.h"
#include "storage/DesignFile.h"
#include "storage/ProfileFile.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstring>

using namespace tess;

namespace {

// A full 99 x 99 Design: 49 full-width pairs and one half-width block per row.
const Design &FullDesign()
{
    static const Design d = [] {
        Design x;
        CreateEmptyDesign(x, 99, 99);
        const QString glyphs[] = {QStringLiteral("あ"), QStringLiteral("┃"), QStringLiteral("■"), QStringLiteral("漢")};
        for (int r = 0; r < 99; ++r) {
            for (int c = 0; c + 1 < 99; c += 2) {
                const Block b{BLOCK_FULL, glyphs[(r + c / 2) % 4], Colour(0x00010203 * ((c + r) % 7))};
                x.at(c, r) = b;
                x.at(c + 1, r) = b;
            }
            x.at(98, r) = Block{BLOCK_HALF, QStringLiteral("A"), 0x00FF0000};
        }
        return x;
    }();
    return d;
}

struct Folder {
    QTemporaryDir dir;
    QString info = dir.path() + "/info";
    QString records = dir.path() + "/records";
    QString plain = dir.path() + "/plain";
    QString table = dir.path() + "/Character/Animals";
};

void BM_SaveDesign(benchmark::State &state)
{
    Folder f;
    for (auto _ : state)
        if (SaveDesignFile(f.info, f.records, FullDesign(), f.table) != DesignFileError::None)
            state.SkipWithError("save failed");
    state.SetBytesProcessed(state.iterations() * 9801 * 12);
}

void BM_EncodeRecords(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DesignRecords(FullDesign()));
}

void plainWrite(benchmark::State &state, bool sync)
{
    Folder f;
    const QByteArray bytes = DesignRecords(FullDesign());
    for (auto _ : state) {
        QFile out(f.plain);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
            state.SkipWithError("write failed");
        if (sync) {
            out.flush();
            ::fsync(out.handle());
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_PlainWrite(benchmark::State &state) { plainWrite(state, false); }

// What the atomic-save rule costs by itself: temporary file, fsync, rename.
void BM_AtomicWrite(benchmark::State &state)
{
    Folder f;
    const QByteArray bytes = DesignRecords(FullDesign());
    for (auto _ : state)
        if (!WriteFileAtomically(f.plain, bytes))
            state.SkipWithError("write failed");
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
void BM_PlainWriteFsync(benchmark::State &state) { plainWrite(state, true); }

void BM_OpenDesign(benchmark::State &state)
{
    Folder f;
    SaveDesignFile(f.info, f.records, FullDesign(), f.table);
    for (auto _ : state) {
        Design d;
        if (!OpenDesignFile(f.info, f.records, d).ok())
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(d.DesignBlocks.data());
    }
    state.SetBytesProcessed(state.iterations() * 9801 * 12);
}

// The floor under any open: making the two arrays of 9801 blocks that a Design holds.
void BM_CreateEmptyDesign(benchmark::State &state)
{
    for (auto _ : state) {
        Design d;
        CreateEmptyDesign(d, 99, 99);
        benchmark::DoNotOptimize(d.DesignBlocks.data());
    }
}

void BM_PlainRead(benchmark::State &state)
{
    Folder f;
    SaveDesignFile(f.info, f.records, FullDesign(), f.table);
    for (auto _ : state) {
        QFile in(f.records);
        in.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(in.readAll());
    }
    state.SetBytesProcessed(state.iterations() * 9801 * 12);
}

// A 100-line profile file: ten sections of nine keys; the key read is in the last one.
QString HundredLineProfile(const Folder &f)
{
    QByteArray text;
    for (int s = 0; s < 10; ++s) {
        text += "[Section" + QByteArray::number(s) + "]\r\n";
        for (int k = 0; k < 9; ++k)
            text += "Key" + QByteArray::number(k) + "=value " + QByteArray::number(s * 10 + k) + "\r\n";
    }
    const QString path = f.dir.path() + "/profile.ini";
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(text);
    return path;
}

void BM_ProfileRead(benchmark::State &state)
{
    Folder f;
    const QString path = HundredLineProfile(f);
    for (auto _ : state)
        benchmark::DoNotOptimize(ProfileRead(path, "section9", "KEY8", QString(), 10));
}

void BM_PlainReadProfile(benchmark::State &state)
{
    Folder f;
    const QString path = HundredLineProfile(f);
    for (auto _ : state) {
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(in.readAll());
    }
}

// A side x side Design like the full one (pairs of changing glyphs, a half-width block at
// the end of each row), for how encoding grows with the size.
Design SquareDesign(int side)
{
    Design x;
    CreateEmptyDesign(x, side, side);
    const QString glyphs[] = {QStringLiteral("あ"), QStringLiteral("┃"), QStringLiteral("■"), QStringLiteral("漢")};
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c + 1 < side; c += 2) {
            const Block b{BLOCK_FULL, glyphs[(r + c / 2) % 4], Colour(0x00010203 * ((c + r) % 7))};
            x.at(c, r) = b;
            x.at(c + 1, r) = b;
        }
        x.at(side - 1, r) = Block{BLOCK_HALF, QStringLiteral("A"), 0x00FF0000};
    }
    return x;
}

void BM_EncodeRecordsBySide(benchmark::State &state)
{
    const Design d = SquareDesign(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(DesignRecords(d));
    state.SetBytesProcessed(state.iterations() * d.BlockCount() * 12);
}

// The floor: a memcpy of as many bytes as the records take, into a buffer made beforehand.
void BM_MemcpyRecordBytesFloor(benchmark::State &state)
{
    const int side = int(state.range(0));
    const QByteArray from = DesignRecords(SquareDesign(side));
    QByteArray to(from.size(), Qt::Uninitialized);
    for (auto _ : state) {
        std::memcpy(to.data(), from.constData(), size_t(from.size()));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * from.size());
}

// The floor of the records: one pass that reads each of the blocks (kind, the glyph's first
// unit, colour) and writes a 12-byte record for it into a fresh buffer, as DesignRecords
// returns one, with the unit itself in place of its CP932 bytes (no look-up).
void BM_ReadBlocksWriteRecordsFloor(benchmark::State &state)
{
    const Design d = SquareDesign(int(state.range(0)));
    for (auto _ : state) {
        QByteArray out(qsizetype(d.DesignBlocks.size()) * 12, Qt::Uninitialized);
        char *p = out.data();
        for (const Block &b : d.DesignBlocks) {
            const quint16 unit = b.glyph.isEmpty() ? 0 : b.glyph.front().unicode();
            const quint16 kind = quint16(b.kind), length = 2, pad = 0;
            std::memcpy(p, &pad, 2);
            std::memcpy(p + 2, &kind, 2);
            std::memcpy(p + 4, &length, 2);
            std::memcpy(p + 6, &unit, 2);
            std::memcpy(p + 8, &b.colour, 4);
            p += 12;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * d.BlockCount() * 12);
}
BENCHMARK(BM_ReadBlocksWriteRecordsFloor)->Arg(9)->Arg(25)->Arg(49)->Arg(99)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK(BM_SaveDesign)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeRecords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeRecordsBySide)->Arg(9)->Arg(25)->Arg(49)->Arg(99)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyRecordBytesFloor)->Arg(9)->Arg(25)->Arg(49)->Arg(99)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWriteFsync)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AtomicWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenDesign)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateEmptyDesign)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProfileRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainReadProfile)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
