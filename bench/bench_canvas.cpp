// The canvas of the largest design, offscreen: a full repaint of the widget, and the
// move handler while a Shift run is being dragged (with the repaint it causes).
#include "bench/DesignWindowBench.h"
#include "bench/WidgetBench.h"
#include "windows/common/Fonts.h"
#include "windows/common/Messages.h"
#include "windows/common/Session.h"
#include "windows/design/Canvas.h"
#include "model/CanvasMode.h"
#include "windows/design/DesignWindow.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace tess;

namespace {

struct Fixture : OpenedDesignWindow {
    Fixture()
        : OpenedDesignWindow([](Design &d) {
              CreateEmptyDesign(d, 99, 99);
              for (int r = 0; r < 99; ++r) {
                  for (int c = 0; c < 99; ++c)
                      d.at(c, r) = Block{BLOCK_HALF, QStringLiteral("A"), Colour((r * 131 + c * 17) & 0xFFFFFF)};
              }
          })
    {
    }

    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers keys = Qt::ShiftModifier)
    {
        QMouseEvent e(type, at, canvas->mapToGlobal(at), button, held, keys);
        QApplication::sendEvent(canvas, &e);
    }
};

Fixture &Shared() { return SharedFixture<Fixture>(); }

void BM_FullRepaint99x99(benchmark::State &state)
{
    Fixture &f = Shared();
    for (auto _ : state)
        f.canvas->repaint();
}
BENCHMARK(BM_FullRepaint99x99)->Unit(benchmark::kMicrosecond);

// The whole canvas, also the part the frame hides, drawn into a picture.
void BM_RenderWholeCanvas99x99(benchmark::State &state)
{
    Fixture &f = Shared();
    QImage target(f.canvas->size(), QImage::Format_RGB32);
    for (auto _ : state)
        f.canvas->render(&target);
}
BENCHMARK(BM_RenderWholeCanvas99x99)->Unit(benchmark::kMicrosecond);

// Its floor: one blit of a picture of the same size into the same target, with a painter
// made for it as render makes one.
void BM_BlitOfTheSameSizeFloor(benchmark::State &state)
{
    Fixture &f = Shared();
    const QImage source = f.canvas->image().copy();
    QImage target(f.canvas->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&target);
        p.drawImage(0, 0, source);
    }
}
BENCHMARK(BM_BlitOfTheSameSizeFloor)->Unit(benchmark::kMicrosecond);

// Every block painted from the Design, then the grid, as opening a design file does.
void BM_PaintEveryBlock99x99(benchmark::State &state)
{
    Fixture &f = Shared();
    const Design &d = f.session.ws.design;
    Paints every;
    for (int r = 0; r < d.YSize; ++r) {
        for (int c = 0; c < d.XSize; ++c)
            every.push_back(Paint{c, r, c, r, d.at(c, r).colour});
    }
    for (auto _ : state) {
        f.canvas->paintBlocks(every);
        f.canvas->drawGrid(d.XSize, d.YSize);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PaintEveryBlock99x99)->Unit(benchmark::kMicrosecond);
void BM_FillEveryBlock99x99(benchmark::State &state)
{
    Fixture &f = Shared();
    const Design &d = f.session.ws.design;
    Paints every;
    for (int r = 0; r < d.YSize; ++r)
        for (int c = 0; c < d.XSize; ++c)
            every.push_back(Paint{c, r, c, r, d.at(c, r).colour});
    for (auto _ : state)
        f.canvas->paintBlocks(every);
}
BENCHMARK(BM_FillEveryBlock99x99)->Unit(benchmark::kMicrosecond);
// The whole grid drawn again after a picture was copied over all of the canvas (as Undo
// does); a grid with nothing painted since is not drawn at all.
void BM_FullGrid99x99(benchmark::State &state)
{
    Fixture &f = Shared();
    const QImage whole = f.canvas->image().copy();
    for (auto _ : state) {
        state.PauseTiming();
        f.canvas->drawImageAt(whole, QPoint(0, 0));
        state.ResumeTiming();
        f.canvas->drawGrid(99, 99);
    }
}
BENCHMARK(BM_FullGrid99x99)->Unit(benchmark::kMicrosecond);

void BM_ShiftRunMove(benchmark::State &state)
{
    Fixture &f = Shared();
    f.send(QEvent::MouseButtonPress, QPointF(15, 30), Qt::LeftButton, Qt::LeftButton);
    int x = 15;
    for (auto _ : state) {
        x = x >= 500 ? 15 : x + 7;
        f.send(QEvent::MouseMove, QPointF(x, 30), Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    f.mode.ButtonHeld = false; // end the run without writing it
}
BENCHMARK(BM_ShiftRunMove)->Unit(benchmark::kMicrosecond);

// A copy selection dragged over most of the visible canvas: the rectangle's frame moves.
void BM_SelectionDragMove(benchmark::State &state)
{
    Fixture &f = Shared();
    f.window->findChild<QAction *>(QStringLiteral("menuCopy"))->trigger();
    f.send(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    int i = 0;
    for (auto _ : state) {
        i = (i + 1) % 50;
        f.send(QEvent::MouseMove, QPointF(400 + i, 300 + i), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::processEvents();
    }
    f.window->findChild<QAction *>(QStringLiteral("menuPopRelease"))->trigger();
    f.mode.ButtonHeld = false;
}
BENCHMARK(BM_SelectionDragMove)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return tess::RunWidgetBenchmarks(argc, argv); }
