// Opening the largest design: from the dialog's Open to the painted canvas, offscreen,
// next to its two halves (reading the files, showing the Design) to see where time goes.
#include "storage/DesignFile.h"
#include "storage/Paths.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/StubHooks.h"
#include "windows/common/FileList.h"
#include "windows/common/Fonts.h"
#include "windows/common/Session.h"
#include "model/CanvasMode.h"
#include "windows/design/DesignWindow.h"
#include "windows/design/DesignFileDialog.h"
#include "windows/design/TextExchange.h"
#include "model/DesignText.h"
#include "model/TextImport.h"

#include <QAction>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include <zlib.h>
#include <cstdlib>

using namespace tess;

namespace {

constexpr int kMaxSide = 99;

// Rows of あ pairs and a half-width A, every pair in another colour, so no two
// neighbouring paints share a colour. Odd sides, so that each row ends in the A.
Design FullDesign(int side = kMaxSide)
{
    Design d;
    CreateEmptyDesign(d, side, side);
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c + 1 < side; c += 2) {
            const Colour colour = Colour((r * 37 + c * 11) & 0xFF) | (Colour(c * 5 & 0xFF) << 8) | 0x00800000;
            d.at(c, r) = Block{BLOCK_FULL, QStringLiteral("あ"), colour};
            d.at(c + 1, r) = Block{BLOCK_FULL, QStringLiteral("あ"), colour};
        }
        d.at(side - 1, r) = Block{BLOCK_HALF, QStringLiteral("A"), 0x0000FF00};
    }
    return d;
}

// The windows need an application; made once, offscreen unless told otherwise.
void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "bench_open_design";
    static char *argv[] = {name, nullptr};
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    RegisterFontSubstitutions();
}

// A program folder holding the design "full", its table, and an open design window.
struct Bench {
    QTemporaryDir dir;
    Session session;
    ScriptedMessages messages;
    CanvasMode mode;
    DesignWindow *window = nullptr;

    explicit Bench(int side = kMaxSide)
    {
        EnsureApplication();
        session.messages = &messages;
        StubUnwiredHooks(session.hooks); // Set opens the table dialog, opening loads the table
        SetProgramPaths(session.paths, dir.path(), dir.path());
        CreateDataFolders(session.paths);
        const QString table = JoinName(session.paths.CharacterFolder, QStringLiteral("t"));
        QFile f(table);
        if (f.open(QIODevice::WriteOnly))
            f.write("[Char]\r\n1=A\r\n");
        f.close();
        SaveDesignFile(JoinName(session.paths.InformationFolder, QStringLiteral("full")),
                       JoinName(session.paths.DesignFolder, QStringLiteral("full")), FullDesign(side), table);
        window = session.registry.obtain<DesignWindow>(QString::fromLatin1(DesignWindow::kName),
                                                       [this] { return new DesignWindow(session, mode); });
        window->show();
    }
    ~Bench() { session.registry.discardAll(); }
};

void BM_OpenFromDialogToPaintedCanvas(benchmark::State &state)
{
    const int side = int(state.range(0));
    Bench b(side);
    DesignFileDialog *dialog = DesignFileDialog::obtain(b.session);
    dialog->showOpenMode();
    dialog->File1->selectName(QStringLiteral("full"));
    for (auto _ : state) {
        dialog->Command7->click();
        b.window->canvasWidget()->repaint();
    }
    if (b.session.ws.design.XSize != side || !b.messages.shown.empty())
        state.SkipWithError("the design did not open cleanly");
}
BENCHMARK(BM_OpenFromDialogToPaintedCanvas)->Arg(9)->Arg(25)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond);

// The floor of an open: both files read with one call each, zlib's CRC-32 over the records
// (the check key), every 12-byte record decoded into its fields, and one pass that writes
// every pixel of a picture the size of the canvas the open shows.
void BM_ReadFilesAndOnePassFloor(benchmark::State &state)
{
    const int side = int(state.range(0));
    Bench b(side);
    DesignFileDialog *dialog = DesignFileDialog::obtain(b.session);
    dialog->showOpenMode();
    dialog->File1->selectName(QStringLiteral("full"));
    dialog->Command7->click();
    const QSize canvas = b.window->canvasWidget()->size();
    const QString info = JoinName(b.session.paths.InformationFolder, QStringLiteral("full"));
    const QString record = JoinName(b.session.paths.DesignFolder, QStringLiteral("full"));
    QImage picture(canvas, QImage::Format_RGB32); // made once: the pass, not the page faults
    struct Fields {
        quint16 kind, length, code;
        quint32 colour;
    };
    std::vector<Fields> fields(size_t(side) * size_t(side));
    for (auto _ : state) {
        QFile i(info), r(record);
        i.open(QIODevice::ReadOnly);
        r.open(QIODevice::ReadOnly);
        const QByteArray infoBytes = i.readAll(), bytes = r.readAll();
        benchmark::DoNotOptimize(crc32_z(0, reinterpret_cast<const Bytef *>(bytes.constData()), z_size_t(bytes.size())));
        for (qsizetype at = 0, n = 0; at + 12 <= bytes.size(); at += 12, ++n) {
            const char *rec = bytes.constData() + at;
            Fields &f = fields[size_t(n) % fields.size()];
            std::memcpy(&f.kind, rec + 2, 2);
            std::memcpy(&f.length, rec + 4, 2);
            std::memcpy(&f.code, rec + 6, 2);
            std::memcpy(&f.colour, rec + 6 + qMin(int(f.length), 2), 4);
        }
        benchmark::DoNotOptimize(fields.data());
        // One pass: every pixel written once, a row at a time, in a colour from the records.
        const quint32 colour = bytes.size() > 8 ? quint32(quint8(bytes[8])) : 0;
        for (int y = 0; y < picture.height(); ++y) {
            quint32 *line = reinterpret_cast<quint32 *>(picture.scanLine(y));
            std::fill(line, line + picture.width(), colour + quint32(y));
        }
        benchmark::DoNotOptimize(picture.constBits());
        benchmark::DoNotOptimize(infoBytes.constData());
    }
    state.counters["canvas_px"] = double(canvas.width()) * canvas.height();
}
BENCHMARK(BM_ReadFilesAndOnePassFloor)->Arg(9)->Arg(25)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond);

void BM_ReadDesignFiles(benchmark::State &state)
{
    Bench b;
    const QString info = JoinName(b.session.paths.InformationFolder, QStringLiteral("full"));
    const QString record = JoinName(b.session.paths.DesignFolder, QStringLiteral("full"));
    for (auto _ : state) {
        Design d;
        const DesignOpenResult r = OpenDesignFile(info, record, d);
        benchmark::DoNotOptimize(r.error);
    }
}
BENCHMARK(BM_ReadDesignFiles)->Unit(benchmark::kMillisecond);

void BM_ShowOpenedDesign(benchmark::State &state)
{
    Bench b;
    b.session.ws.design = FullDesign();
    for (auto _ : state) {
        b.window->showOpenedDesign();
        b.window->canvasWidget()->repaint();
    }
}
BENCHMARK(BM_ShowOpenedDesign)->Unit(benchmark::kMillisecond);

// The same picture as text, imported with File > Import Text as Design: from the command
// (the chooser answers at once) to the painted canvas, replacing the Design each time.
void BM_ImportTextFromCommandToPaintedCanvas(benchmark::State &state)
{
    Bench b;
    const QString path = b.dir.filePath(QStringLiteral("full.txt"));
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(DesignText(FullDesign()).toUtf8());
    }
    FileChoosers choosers;
    choosers.open = [&path](QWidget *, const QString &, const QString &, const QString &, int) { return path; };
    b.window->setFileChoosers(choosers);
    b.messages.answerWhenEmpty = true; // replace the Design
    QAction *import = b.window->findChild<QAction *>(QStringLiteral("menuImportText"));
    for (auto _ : state) {
        import->trigger();
        b.window->canvasWidget()->repaint();
    }
    const bool onlyQuestions = std::all_of(b.messages.shown.begin(), b.messages.shown.end(),
                                           [](const ScriptedMessages::Shown &m) { return m.icon == MessageIcon::Question; });
    if (b.session.ws.design.XSize != kMaxSide || !onlyQuestions)
        state.SkipWithError("the text was not imported cleanly");
}
BENCHMARK(BM_ImportTextFromCommandToPaintedCanvas)->Unit(benchmark::kMillisecond);

// Its model half: bytes to a Design.
void BM_ImportTextModel(benchmark::State &state)
{
    const QByteArray bytes = DesignText(FullDesign()).toUtf8();
    for (auto _ : state) {
        const TextImport r = ImportTextBytes(bytes, {});
        benchmark::DoNotOptimize(r.design.DesignBlocks.data());
    }
}
BENCHMARK(BM_ImportTextModel)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
