// The text viewer's hot paths with the largest text a Design gives: 99 rows of 49 あ and
// one A. Show Realtime refills the viewer after every mouse release on the canvas.
#include "bench/WidgetBench.h"
#include "windows/common/Fonts.h"
#include "windows/common/Session.h"
#include "windows/viewer/Install.h"
#include "windows/viewer/ReplaceDialog.h"
#include "windows/viewer/TextFile.h"
#include "windows/viewer/TextViewerWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tess;

namespace {

QString FullDesignText()
{
    const QString row = QString(49, QChar(u'あ')) + QStringLiteral("A\r\n");
    QString text;
    for (int r = 0; r < 99; ++r)
        text += row;
    return text;
}

struct Bench {
    QTemporaryDir dir;
    Session session;
    ScriptedMessages messages;
    const QString text = FullDesignText();

    Bench()
    {
        session.messages = &messages;
        session.paths.SettingsPath = dir.filePath(QStringLiteral("TESSERAM.INI"));
        session.paths.TextFolder = dir.path();
        InstallViewer(session);
        session.hooks.setViewerText(QString());
    }
    ~Bench() { session.registry.discardAll(); }
    TextViewerWindow *viewer() { return FindViewer(session); }
};

void BM_FillOpenViewerWithDesignText(benchmark::State &state)
{
    Bench b;
    for (auto _ : state) {
        b.session.hooks.setViewerText(b.text);
        b.viewer()->textBox()->viewport()->repaint();
    }
    if (b.viewer()->text() != b.text)
        state.SkipWithError("the text did not come back unchanged");
}
BENCHMARK(BM_FillOpenViewerWithDesignText)->Unit(benchmark::kMillisecond);

void BM_ReadViewerTextAndEncodeForSaving(benchmark::State &state)
{
    Bench b;
    b.session.hooks.setViewerText(b.text);
    for (auto _ : state) {
        QByteArray bytes;
        const bool ok = textfile::Encode(b.viewer()->text(), bytes);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ReadViewerTextAndEncodeForSaving)->Unit(benchmark::kMillisecond);

void BM_ReplaceAllInDesignText(benchmark::State &state)
{
    Bench b;
    ReplaceDialog *dialog = ShowReplace(b.session);
    dialog->findChild<QLineEdit *>("Text1")->setText(QStringLiteral("あ"));
    dialog->findChild<QLineEdit *>("Text2")->setText(QStringLiteral("い"));
    for (auto _ : state) {
        state.PauseTiming();
        b.viewer()->setText(b.text);
        state.ResumeTiming();
        dialog->replaceAll(); // 4851 replacements
    }
    if (b.viewer()->text().contains(u'あ'))
        state.SkipWithError("not everything was replaced");
}
BENCHMARK(BM_ReplaceAllInDesignText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return tess::RunWidgetBenchmarks(argc, argv, true); }
