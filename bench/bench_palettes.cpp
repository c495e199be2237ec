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

#include "windows/common/DesktopHelp.h"
#include "windows/common/HelpViewer.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QListWidget>
#include <QTableWidget>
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

// Until part of window has been painted and the window is active (on an X server the
// activation comes after the first paint), and what that leaves to paint is painted: what
// a user sees as the window's opening.
class PaintedAndActive : public QObject {
public:
    explicit PaintedAndActive(QWidget *part) : part_(part) { part_->installEventFilter(this); }
    bool wait(QWidget *window)
    {
        QDeadlineTimer limit(5000);
        while (!(painted_ && window->isActiveWindow()) && !limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        QCoreApplication::processEvents();
        return painted_;
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        painted_ |= e->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget *part_;
    bool painted_ = false;
};

void BM_OpenCharMapWindow(benchmark::State &state)
{
    Session session;
    CanvasMode mode;
    InstallPalettes(session, mode);
    for (auto _ : state) {
        session.hooks.openCharMap();
        auto *w = session.registry.find<CharMapWindow>(QString::fromLatin1(names::CharMap));
        PaintedAndActive done(w->tblChars->viewport());
        if (!done.wait(w))
            state.SkipWithError("the map was not painted");
        state.PauseTiming();
        session.registry.closeNow(QString::fromLatin1(names::CharMap));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    session.registry.discardAll();
}
BENCHMARK(BM_OpenCharMapWindow)->Unit(benchmark::kMillisecond);

// The help keyword window from the design window's Keyword command: the help document read,
// its keyword list filled and painted.
void BM_OpenHelpKeywordWindow(benchmark::State &state)
{
    Session session;
    session.paths.HelpFilePath = QStringLiteral(TESS_HELP_DOCUMENT);
    DesktopHelp help(session);
    for (auto _ : state) {
        help.request(nullptr, HelpCommand::Keyword, 0);
        HelpViewer *v = help.viewer();
        PaintedAndActive done(v->lstKeywords->viewport());
        if (!done.wait(v) || v->lstKeywords->count() == 0)
            state.SkipWithError("the keyword list was not painted");
        state.PauseTiming();
        v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    session.registry.discardAll();
}
BENCHMARK(BM_OpenHelpKeywordWindow)->Unit(benchmark::kMillisecond);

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

int main(int argc, char **argv) { return tess::RunWidgetBenchmarks(argc, argv, true); }
