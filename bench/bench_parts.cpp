// Loading the largest part and placing it, and dropping a full row of text: both happen
// while the user waits after a double-click or a release.
#include "storage/PartFile.h"
#include "bench/WidgetBench.h"
#include "tests/support/StubHooks.h"
#include "windows/common/Fonts.h"
#include "windows/common/Messages.h"
#include "windows/common/Session.h"
#include "model/CanvasMode.h"
#include "windows/design/DesignWindow.h"
#include "windows/palettes/Install.h"
#include "windows/parts/PartPreview.h"
#include "windows/transmission/Install.h"
#include "windows/transmission/TextInputWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tess;

namespace {

struct Fixture {
    QTemporaryDir dir;
    ScriptedMessages messages;
    Session session;
    CanvasMode mode;
    DesignWindow *design = nullptr;

    Fixture()
    {
        session.messages = &messages;
        StubUnwiredHooks(session.hooks); // Set opens the table dialog, opening loads the table
        session.paths.SettingsPath = dir.filePath(QStringLiteral("TESSERAM.INI"));
        design = session.registry.obtain<DesignWindow>(QString::fromLatin1(DesignWindow::kName),
                                                       [this] { return new DesignWindow(session, mode); });
        design->findChild<QLineEdit *>(QStringLiteral("txtX"))->setText(QStringLiteral("99"));
        design->findChild<QLineEdit *>(QStringLiteral("txtY"))->setText(QStringLiteral("99"));
        design->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        design->show();
    }
    ~Fixture() { session.registry.discardAll(); }
};

// A side x side part, all full-width, changing colours, written to a file of the fixture.
QString WritePart(Fixture &f, int side)
{
    PartState part;
    part.PartWidth = part.PartHeight = qint16(side);
    part.PartLastIndex = qint16(side * side - 1);
    for (int k = 0; k < side * side; ++k)
        part.PartBuffer.push_back(Block{BLOCK_FULL, QStringLiteral("あ"), Colour(0x10000 * (k % 200) + k % 255)});
    const QString path = f.dir.filePath(QStringLiteral("part%1").arg(side));
    WritePartFile(path, part);
    return path;
}

void LoadAndPlace(benchmark::State &state, Fixture &f, const QString &path)
{
    for (auto _ : state) {
        LoadPart(f.session, *f.design, path);
        PartPreview *p = PartPreview::of(f.session, *f.design);
        p->place();
        QApplication::processEvents();
    }
}

// Read the part file, draw the preview, place it (blocks written, picture copied onto the
// canvas, grid drawn) and let the canvas repaint.
void BM_LoadAndPlacePart(benchmark::State &state)
{
    Fixture f;
    LoadAndPlace(state, f, WritePart(f, int(state.range(0))));
}
BENCHMARK(BM_LoadAndPlacePart)->Arg(9)->Arg(25)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond);

// The same with the character map window open beside the design window.
void BM_LoadAndPlaceFullPartCharMapOpen(benchmark::State &state)
{
    Fixture f;
    InstallPalettes(f.session, f.mode);
    f.session.hooks.openCharMap();
    QApplication::processEvents();
    LoadAndPlace(state, f, WritePart(f, 99));
}
BENCHMARK(BM_LoadAndPlaceFullPartCharMapOpen)->Unit(benchmark::kMillisecond);

void BM_TransmitAndDropFullRow(benchmark::State &state)
{
    Fixture f;
    InstallTransmission(f.session, f.mode);
    f.session.hooks.openTextInput(false);
    auto *w = f.session.registry.find<TextInputWindow>(QString::fromLatin1(TextInputWindow::kName));
    w->Text1->setPlainText(QString(49, QChar(u'あ')) + u'A');
    QLabel *label = f.design->textLabel();
    for (auto _ : state) {
        w->Command2->click();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(label, &press);
        QApplication::sendEvent(label, &release);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TransmitAndDropFullRow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return tess::RunWidgetBenchmarks(argc, argv); }
