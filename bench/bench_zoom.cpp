// The canvas of the largest design at every zoom, offscreen: the repaint of what the frame
// shows beside a blit of a picture of that size, the same with Show Characters beside drawing
// the same lines of text alone, what painting blocks costs at each zoom (the canvas keeps its
// picture up to date as it goes), and the memory the canvas holds at 40 x 80.
#include "bench/DesignWindowBench.h"
#include "bench/WidgetBench.h"
#include "model/CanvasMode.h"
#include "model/Cp932.h"
#include "model/Zoom.h"
#include "windows/common/Fonts.h"
#include "windows/common/Messages.h"
#include "windows/common/Session.h"
#include "windows/design/Canvas.h"
#include "windows/design/DesignWindow.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QFile>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace tess;

namespace {

struct Fixture : OpenedDesignWindow {
    // Rows of a half-width letter and a full-width pair, in many colours light and dark.
    Fixture()
        : OpenedDesignWindow([](Design &d) {
              CreateEmptyDesign(d, 99, 99);
              for (int r = 0; r < 99; ++r) {
                  for (int c = 0; c < 99; ++c) {
                      const Colour colour = Colour((r * 131 + c * 17) & 0xFF) | (Colour((c * 29) & 0xFF) << 8) |
                                            (Colour((r * 7) & 0xFF) << 16);
                      if (c % 3 == 0 || c == 98)
                          d.at(c, r) = Block{BLOCK_HALF, QStringLiteral("A"), colour};
                      else
                          d.at(c, r) = Block{BLOCK_FULL, QStringLiteral("あ"), colour};
                  }
                  for (int c = 1; c + 1 < 99; c += 3)
                      d.at(c + 1, r).colour = d.at(c, r).colour;
              }
          })
    {
    }

    QAction *action(const char *name) const { return window->findChild<QAction *>(QString::fromLatin1(name)); }
    void zoom(int width)
    {
        action("menuActualSize")->trigger();
        const int steps = int(std::find(std::begin(kZoomWidths), std::end(kZoomWidths), width) -
                              std::find(std::begin(kZoomWidths), std::end(kZoomWidths), kActualBlockWidth));
        for (int i = 0; i < std::abs(steps); ++i)
            action(steps > 0 ? "menuZoomIn" : "menuZoomOut")->trigger();
        QApplication::processEvents();
    }
    void glyphs(bool on)
    {
        if (canvas->showsGlyphs() != on)
            action("menuShowChars")->trigger();
    }
    // The part of the canvas the frame shows, in the canvas's own pixels.
    QRect visible() const { return canvas->visibleRegion().boundingRect(); }
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons held, Qt::KeyboardModifiers keys)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), QPointF(canvas->mapToGlobal(at)), button, held, keys);
        QApplication::sendEvent(canvas, &e);
    }
};

Fixture &Shared() { return SharedFixture<Fixture>(); }

void ZoomArgs(benchmark::internal::Benchmark *b)
{
    for (int w : kZoomWidths)
        b->Arg(w);
}

// The canvas repainted as the window shows it (the frame clips it to what is visible).
void BM_ZoomedRepaint(benchmark::State &state)
{
    Fixture &f = Shared();
    f.glyphs(false);
    f.zoom(int(state.range(0)));
    for (auto _ : state)
        f.canvas->repaint();
    state.counters["visible_px"] = f.visible().width() * f.visible().height();
    state.counters["held_MB"] = f.canvas->pictureBytes() / 1048576.0;
}
BENCHMARK(BM_ZoomedRepaint)->Apply(ZoomArgs)->Unit(benchmark::kMicrosecond);

// Its floor: one blit of a picture as large as the visible canvas through the same
// backing store, by a widget that does nothing else.
class BlitWidget : public QWidget {
public:
    QImage picture;
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QPainter p(this);
        p.drawImage(e->rect(), picture, e->rect());
    }
};

void BM_ZoomedRepaintBlitFloor(benchmark::State &state)
{
    Fixture &f = Shared();
    f.zoom(int(state.range(0)));
    const QRect shown = f.visible();
    auto *blit = new BlitWidget(f.canvas->parentWidget());
    blit->setAttribute(Qt::WA_OpaquePaintEvent, true);
    blit->picture = f.canvas->grab(shown).toImage().convertToFormat(QImage::Format_RGB32);
    blit->setGeometry(QRect(f.canvas->mapTo(f.canvas->parentWidget(), shown.topLeft()), shown.size()));
    blit->show();
    blit->raise();
    QApplication::processEvents();
    for (auto _ : state)
        blit->repaint();
    delete blit;
}
BENCHMARK(BM_ZoomedRepaintBlitFloor)->Apply(ZoomArgs)->Unit(benchmark::kMicrosecond);

void GlyphArgs(benchmark::internal::Benchmark *b)
{
    for (int w : kZoomWidths) {
        if (w >= kGlyphsFromWidth)
            b->Arg(w);
    }
}

void BM_ZoomedRepaintWithCharacters(benchmark::State &state)
{
    Fixture &f = Shared();
    f.zoom(int(state.range(0)));
    f.glyphs(true);
    for (auto _ : state)
        f.canvas->repaint();
    f.glyphs(false);
}
BENCHMARK(BM_ZoomedRepaintWithCharacters)->Apply(GlyphArgs)->Unit(benchmark::kMicrosecond);

// Its floor: the visible lines of the Design's text alone, one drawText per line, in the
// same font at the same size, into a picture as large as the visible canvas.
void BM_CharactersDrawTextFloor(benchmark::State &state)
{
    Fixture &f = Shared();
    const int bw = int(state.range(0)), bh = 2 * bw;
    f.zoom(bw);
    const QRect shown = f.visible();
    const Design &d = f.session.ws.design;
    QStringList lines;
    for (int r = shown.top() / bh; r <= qMin(98, shown.bottom() / bh); ++r) {
        QString line;
        for (int c = shown.left() / bw; c <= qMin(98, shown.right() / bw); ++c) {
            const Block &b = d.at(c, r);
            if (b.kind == BLOCK_FULL && c > 0 && d.at(c - 1, r).kind == BLOCK_FULL && (c - 1) % 3 == 1)
                continue; // the second half of a pair
            line += b.glyph;
        }
        lines << line;
    }
    QFont font = DesignFont(kMsGothic, 12);
    font.setPixelSize(bh * 3 / 4);
    QImage target(shown.size(), QImage::Format_RGB32);
    target.fill(Qt::white);
    for (auto _ : state) {
        QPainter p(&target);
        p.setFont(font);
        p.setPen(Qt::black);
        for (int i = 0; i < lines.size(); ++i)
            p.drawText(QRect(0, i * bh, shown.width(), bh), Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
}
BENCHMARK(BM_CharactersDrawTextFloor)->Apply(GlyphArgs)->Unit(benchmark::kMicrosecond);

// A click that paints one block, with the repaint it causes, walking over the visible blocks
// in two colours so that every click changes its block.
void BM_ZoomedClickPaint(benchmark::State &state)
{
    Fixture &f = Shared();
    f.glyphs(false);
    const int bw = int(state.range(0)), bh = 2 * bw;
    f.zoom(bw);
    const QRect shown = f.visible();
    const int cols = qMin(99, shown.width() / bw), rows = qMin(99, shown.height() / bh);
    int i = 0;
    for (auto _ : state) {
        const int c = i % cols, r = (i / cols) % rows;
        f.session.setCurrentChar(QStringLiteral("A"), (i / (cols * rows)) % 2 ? 0x000000FFu : 0x00FF0000u);
        const QPoint at(c * bw + bw / 2, r * bh + bw);
        f.send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::NoModifier);
        f.send(QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::NoModifier);
        QApplication::processEvents();
        ++i;
    }
}
BENCHMARK(BM_ZoomedClickPaint)->Apply(ZoomArgs)->Unit(benchmark::kMicrosecond);

// A Shift run dragged across the visible row: the guide line moves, and the canvas repaints
// what it uncovers.
void BM_ZoomedShiftRunMove(benchmark::State &state)
{
    Fixture &f = Shared();
    f.glyphs(false);
    const int bw = int(state.range(0)), bh = 2 * bw;
    f.zoom(bw);
    const int right = qMin(f.visible().right(), 99 * bw - 1);
    const QPoint press(bw / 2, bh + bw);
    f.send(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::ShiftModifier);
    int x = press.x();
    for (auto _ : state) {
        x = x + bw > right ? press.x() : x + bw;
        f.send(QEvent::MouseMove, QPoint(x, press.y()), Qt::LeftButton, Qt::ShiftModifier);
        QApplication::processEvents();
    }
    f.mode.ButtonHeld = false; // end the run without writing it
    if (QWidget *line = f.window->findChild<QWidget *>(QStringLiteral("Line1")))
        line->hide();
}
BENCHMARK(BM_ZoomedShiftRunMove)->Apply(ZoomArgs)->Unit(benchmark::kMicrosecond);

long PeakResidentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// The whole Design scrolled past at 40 x 80, characters on: the pictures the canvas holds
// and the process's peak resident memory, against actual size scrolled the same way.
void BM_PeakMemoryAt40x80(benchmark::State &state)
{
    Fixture &f = Shared();
    QScrollBar *h = f.window->horizontalScroll(), *v = f.window->verticalScroll();
    const auto scrollPast = [&] {
        for (int y = 0; y <= v->maximum(); y += qMax(1, v->pageStep() * 10))
            for (int x = 0; x <= h->maximum(); x += qMax(1, h->pageStep() * 10)) {
                h->setValue(x);
                v->setValue(y);
                f.canvas->repaint();
            }
        h->setValue(0);
        v->setValue(0);
    };
    f.glyphs(true);
    f.zoom(kActualBlockWidth);
    scrollPast();
    const qsizetype actualBytes = f.canvas->pictureBytes();
    const long actualPeak = PeakResidentKb();
    for (auto _ : state) {
        f.zoom(40);
        scrollPast();
    }
    state.counters["actual_held_MB"] = actualBytes / 1048576.0;
    state.counters["held_at_40_MB"] = f.canvas->pictureBytes() / 1048576.0;
    state.counters["peak_rise_MB"] = (PeakResidentKb() - actualPeak) / 1024.0;
    f.glyphs(false);
    f.zoom(kActualBlockWidth);
}
BENCHMARK(BM_PeakMemoryAt40x80)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return tess::RunWidgetBenchmarks(argc, argv); }
