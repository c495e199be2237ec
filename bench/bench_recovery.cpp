// Recovery copies of the largest Design: what the window's thread spends (a look at the
// Design every tick, and handing a copy to the writer) beside a plain copy of the same
// blocks, and the write on the writer's thread beside a plain write and flush of its bytes.
#include "model/Unsaved.h"
#include "storage/DesignFile.h"
#include "storage/Recovery.h"
#include "windows/common/Session.h"
#include "windows/design/DesignRecovery.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace tess;

namespace {

constexpr int kSide = 99;

Design Full()
{
    Design d;
    CreateEmptyDesign(d, kSide, kSide);
    const QString glyphs[] = {QStringLiteral("あ"), QStringLiteral("A")};
    for (int k = 0; k < d.BlockCount(); ++k)
        d.DesignBlocks[size_t(k)] = Block{k % 2 ? BLOCK_HALF : BLOCK_FULL, glyphs[k % 2], Colour(k)};
    return d;
}

// The window's look at every tick while changes go on: the Design differs from the file and
// from the last look, so it is compared and kept; no write is due yet.
void BM_RecoveryLookWhileDrawing(benchmark::State &state)
{
    QTemporaryDir dir;
    Session session;
    session.paths.RecoveryFolder = dir.filePath(QStringLiteral("recovery"));
    session.ws.design = Full();
    MarkUnsaved(session.ws.saved);
    DesignRecovery recovery(session);
    int k = 0;
    for (auto _ : state) {
        Block &b = session.ws.design.DesignBlocks[size_t(k++ % 9801)];
        b.colour ^= 1; // a stroke since the last look
        recovery.tick();
    }
    recovery.drain();
}
BENCHMARK(BM_RecoveryLookWhileDrawing)->Unit(benchmark::kMicrosecond);

// The window's part of a write: the blocks copied and handed to the writer's thread.
void BM_RecoveryHandOver(benchmark::State &state)
{
    QTemporaryDir dir;
    RecoveryCopy copy(dir.path());
    RecoveryWriter writer(copy);
    const Design d = Full();
    for (auto _ : state) {
        Design snapshot;
        snapshot.XSize = d.XSize;
        snapshot.YSize = d.YSize;
        snapshot.DesignBlocks = d.DesignBlocks;
        writer.post(std::move(snapshot), RecoveryNote{});
    }
    writer.drain();
}
BENCHMARK(BM_RecoveryHandOver)->Unit(benchmark::kMicrosecond);

// Floor of both: the bytes of the blocks copied once.
void BM_CopyBlockBytesFloor(benchmark::State &state)
{
    const Design d = Full();
    std::vector<char> to(d.DesignBlocks.size() * sizeof(Block));
    for (auto _ : state) {
        std::memcpy(to.data(), d.DesignBlocks.data(), to.size());
        benchmark::DoNotOptimize(to.data());
    }
}
BENCHMARK(BM_CopyBlockBytesFloor)->Unit(benchmark::kMicrosecond);

// On the writer's thread: the whole copy, both files and their flushes.
void BM_RecoveryWrite(benchmark::State &state)
{
    QTemporaryDir dir;
    RecoveryCopy copy(dir.path());
    const Design d = Full();
    for (auto _ : state)
        if (!copy.write(d, RecoveryNote{}))
            state.SkipWithError("the copy could not be written");
}
BENCHMARK(BM_RecoveryWrite)->Unit(benchmark::kMillisecond);

// Its floor: the same record bytes and an information file of the same size, each written
// to a file and flushed, and the folder flushed once.
void BM_WriteTwoFilesFsyncFloor(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray records = DesignRecords(Full());
    const QByteArray info(160, 'x');
    const QByteArray folder = QFile::encodeName(dir.path());
    for (auto _ : state) {
        for (const auto &[name, bytes] : {std::pair{"r", records}, std::pair{"i", info}}) {
            const int fd = ::open((folder + "/" + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size() || ::fsync(fd) != 0)
                state.SkipWithError("write failed");
            ::close(fd);
        }
        const int dfd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
        ::fsync(dfd);
        ::close(dfd);
    }
}
BENCHMARK(BM_WriteTwoFilesFsyncFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv); // the recovery's timer needs an application
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
