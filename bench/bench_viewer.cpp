// The text viewer's hot paths with the largest text a Design gives: 99 rows of 49 あ and
// one A. Show Realtime refills the viewer after every mouse release on the canvas.
#include "bench/WidgetBench.h"
#include "windows/common/Fonts.h"
#include "windows/common/Session.h"
#include "windows/viewer/Install.h"
#include "windows/viewer/ReplaceDialog.h"
#include "storage/TextFile.h"
#include "windows/viewer/TextViewerWindow.h"

#include "model/Cp932.h"
#include "storage/AtomicFile.h"
#include "windows/common/FileList.h"
#include "windows/common/TextLines.h"
#include "windows/viewer/TextFileDialog.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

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

// View replaces the text as one edit of the box, which its Undo can take back. Two texts in
// turn, as after strokes: the same text again would be no edit at all.
void BM_FillOpenViewerWithDesignText(benchmark::State &state)
{
    Bench b;
    const QString texts[] = {b.text, QString(b.text).replace(0, 1, QStringLiteral("い"))};
    int turn = 0;
    for (auto _ : state) {
        b.session.hooks.setViewerText(texts[turn ^= 1]);
        b.viewer()->textBox()->viewport()->repaint();
    }
    if (b.viewer()->text() != texts[turn])
        state.SkipWithError("the text did not come back unchanged");
}
BENCHMARK(BM_FillOpenViewerWithDesignText)->Unit(benchmark::kMillisecond);

// The floor: the same texts set as a new document, which keeps no undo.
void BM_FillBySettingTheTextFloor(benchmark::State &state)
{
    Bench b;
    const QString texts[] = {b.text, QString(b.text).replace(0, 1, QStringLiteral("い"))};
    int turn = 0;
    for (auto _ : state) {
        b.viewer()->setText(texts[turn ^= 1]);
        b.viewer()->textBox()->viewport()->repaint();
    }
}
BENCHMARK(BM_FillBySettingTheTextFloor)->Unit(benchmark::kMillisecond);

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

// --- Files of the text folder, 10 KB to 10 MB, each beside its floor in the same run.

// Japanese lines of CP932, about `bytes` long, the whole text as the viewer holds it.
QString JapaneseText(qsizetype bytes)
{
    const QString line = QStringLiteral("あいうえお、漢字とカタカナ、ｶﾀｶﾅ。ASCII text 123 ┃■□①～\r\n");
    QByteArray lineBytes;
    textfile::Encode(line, lineBytes);
    const qsizetype perLine = lineBytes.size() - 2; // Encode adds the file's CR LF
    QString text;
    text.reserve(bytes);
    for (qsizetype n = 0; n + perLine <= bytes; n += perLine)
        text += line;
    return text;
}

constexpr const char *kFileName = "big";

// The viewer and the text file dialog, with a file of the text folder of about n bytes.
struct FileBench : Bench {
    QString text;
    QByteArray bytes;
    TextFileDialog *dialog = nullptr;

    explicit FileBench(qsizetype n) : text(JapaneseText(n))
    {
        messages.answerWhenEmpty = true; // overwrite: yes
        textfile::Encode(text, bytes);
        QFile f(dir.filePath(QString::fromLatin1(kFileName)));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        f.close();
        viewer()->show();
    }
    void openDialog(bool save)
    {
        dialog = save ? OpenForSaving(session) : OpenForReading(session);
        if (save)
            dialog->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QString::fromLatin1(kFileName));
        else
            dialog->findChild<FileList *>(QStringLiteral("File1"))->selectName(QString::fromLatin1(kFileName));
    }
};

// Open in the dialog: the file read, decoded and shown in the viewer.
void BM_ViewerOpenFile(benchmark::State &state)
{
    FileBench b(state.range(0));
    b.openDialog(false);
    for (auto _ : state) {
        state.PauseTiming();
        b.viewer()->setText(QString());
        QApplication::processEvents();
        state.ResumeTiming();
        b.dialog->findChild<QPushButton *>(QStringLiteral("Command7"))->click();
        QApplication::processEvents();
    }
    if (b.viewer()->text() != b.text + QStringLiteral("\r\n"))
        state.SkipWithError("the file did not open as written");
    state.SetBytesProcessed(state.iterations() * b.bytes.size());
}

// Its floor: the decoded text put into a plain text box set up as the viewer's is (size,
// font, no wrapping, scroll bars).
void BM_BareSetPlainTextFloor(benchmark::State &state)
{
    FileBench b(state.range(0));
    QPlainTextEdit bare;
    const QPlainTextEdit *box = b.viewer()->textBox();
    bare.setFont(box->font());
    bare.setLineWrapMode(box->lineWrapMode());
    bare.setHorizontalScrollBarPolicy(box->horizontalScrollBarPolicy());
    bare.setVerticalScrollBarPolicy(box->verticalScrollBarPolicy());
    bare.resize(box->size());
    bare.show();
    const QString boxText = ToBoxText(b.text + QStringLiteral("\r\n"));
    for (auto _ : state) {
        state.PauseTiming();
        bare.setPlainText(QString());
        QApplication::processEvents();
        state.ResumeTiming();
        bare.setPlainText(boxText);
        QApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * b.bytes.size());
}

// Save in the dialog over the existing file: the text read back, encoded, written safely.
void BM_ViewerSaveFile(benchmark::State &state)
{
    FileBench b(state.range(0));
    b.viewer()->setText(b.text);
    b.openDialog(true);
    QPushButton *save = b.dialog->findChild<QPushButton *>(QStringLiteral("Command5"));
    for (auto _ : state)
        save->click();
    if (!b.messages.shown.empty() && b.messages.shown.back().icon != MessageIcon::Question)
        state.SkipWithError("the save reported a problem");
    QFile saved(b.dir.filePath(QString::fromLatin1(kFileName)));
    if (!saved.open(QIODevice::ReadOnly) || saved.readAll() != b.bytes)
        state.SkipWithError("the file saved is not the file opened");
    state.SetBytesProcessed(state.iterations() * b.bytes.size());
}

// Its floor: the same bytes written to a file and flushed to the disk.
void BM_WriteFsyncFloor(benchmark::State &state)
{
    FileBench b(state.range(0));
    const QByteArray path = b.dir.filePath(QStringLiteral("plain")).toLocal8Bit();
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool ok = fd >= 0 && ::write(fd, b.bytes.constData(), size_t(b.bytes.size())) == b.bytes.size() &&
                        ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!ok)
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * b.bytes.size());
}

// The floor of the save as it is: the text copied out of the document, encoded in one go
// into CR LF CP932 bytes and the file's CR LF added, written to a file and flushed.
void BM_CopyEncodeWriteFsyncFloor(benchmark::State &state)
{
    FileBench b(state.range(0));
    b.viewer()->setText(b.text);
    const QByteArray path = b.dir.filePath(QStringLiteral("plain")).toLocal8Bit();
    QByteArray bytes;
    for (auto _ : state) {
        const QString raw = b.viewer()->textBox()->document()->toRawText();
        const bool encoded = cp932::EncodeLines(raw, bytes);
        bytes.append("\r\n");
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool ok = encoded && fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() &&
                        ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!ok)
            state.SkipWithError("write failed");
    }
    if (bytes != b.bytes)
        state.SkipWithError("the floor wrote other bytes than the save");
    state.SetBytesProcessed(state.iterations() * b.bytes.size());
}

// Replace All where every character of every line matches: lines of 64 あ.
QString AllMatching(qsizetype bytes)
{
    const QString line = QString(64, QChar(u'あ')) + QStringLiteral("\r\n");
    QString text;
    for (qsizetype n = 0; n < bytes; n += 130)
        text += line;
    return text;
}

void BM_ReplaceAllEveryCharacter(benchmark::State &state)
{
    Bench b;
    const QString text = AllMatching(state.range(0));
    ReplaceDialog *dialog = ShowReplace(b.session);
    dialog->findChild<QLineEdit *>("Text1")->setText(QStringLiteral("あ"));
    dialog->findChild<QLineEdit *>("Text2")->setText(QStringLiteral("い"));
    for (auto _ : state) {
        state.PauseTiming();
        b.viewer()->setText(text);
        state.ResumeTiming();
        dialog->replaceAll();
    }
    if (b.viewer()->text().contains(u'あ'))
        state.SkipWithError("not everything was replaced");
}

// Its floor: QString::replace over the box's text and the result put in with one edit.
void BM_QStringReplaceAndOneEditFloor(benchmark::State &state)
{
    Bench b;
    const QString text = AllMatching(state.range(0));
    QPlainTextEdit *box = b.viewer()->textBox();
    for (auto _ : state) {
        state.PauseTiming();
        b.viewer()->setText(text);
        state.ResumeTiming();
        QString all = BoxText(box);
        all.replace(QStringLiteral("あ"), QStringLiteral("い"));
        QTextCursor c(box->document());
        c.select(QTextCursor::Document);
        c.insertText(all);
    }
}

// --- Interactions at any size: Find Next and a key press in a text of 10 KB or 10 MB.

// Lines of six stretches of ten characters, each beginning with ◆: from any ◆ the next
// match is ten characters away.
QString TenApart(qsizetype bytes)
{
    QString stretch = QStringLiteral("◆あいうえおabcd");
    QString line;
    for (int k = 0; k < 6; ++k)
        line += stretch;
    line += QStringLiteral("\r\n");
    QString text;
    for (qsizetype n = 0; n < bytes; n += 6 * 16 + 2)
        text += line;
    return text;
}

struct FindBench : Bench {
    ReplaceDialog *dialog = nullptr;
    QPlainTextEdit *box = nullptr;
    int middle = 0;
    explicit FindBench(qsizetype n)
    {
        session.hooks.setViewerText(QString());
        viewer()->setText(TenApart(n));
        viewer()->show();
        box = viewer()->textBox();
        dialog = ShowReplace(session);
        dialog->findChild<QLineEdit *>("Text1")->setText(QStringLiteral("◆"));
        // A ◆ in the middle of the text; the caret is put just after it before each press.
        const QString all = BoxText(box);
        middle = int(all.indexOf(u'◆', all.size() / 2)) + 1;
        QApplication::processEvents();
    }
    void caretToMiddle()
    {
        QTextCursor c = box->textCursor();
        c.setPosition(middle);
        box->setTextCursor(c);
    }
};

// Find Next, letter case ignored, from the caret to the match ten characters on.
void BM_FindNextTenCharactersAway(benchmark::State &state)
{
    FindBench b(state.range(0));
    for (auto _ : state) {
        b.caretToMiddle();
        b.dialog->findNext();
    }
    if (b.box->textCursor().selectionStart() != b.middle + 9 || b.box->textCursor().selectedText() != u"◆")
        state.SkipWithError("Find Next did not select the next match");
}

// Its floor: the same caret move and the same selection made directly, with no search.
void BM_SelectTenCharactersAwayFloor(benchmark::State &state)
{
    FindBench b(state.range(0));
    for (auto _ : state) {
        b.caretToMiddle();
        QTextCursor c = b.box->textCursor();
        c.setPosition(b.middle + 9);
        c.setPosition(b.middle + 10, QTextCursor::KeepAnchor);
        b.box->setTextCursor(c);
        b.box->setFocus();
    }
}

// Typing a character and taking it back in the middle of the text, with the ruler and the
// margin marks kept up to date and the box repainted.
void TypeAndTakeBack(benchmark::State &state, QPlainTextEdit *box)
{
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    for (auto _ : state) {
        QApplication::sendEvent(box, &x);
        box->viewport()->repaint();
        QApplication::sendEvent(box, &back);
        box->viewport()->repaint();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

void BM_KeyPressWithRuler(benchmark::State &state)
{
    FindBench b(state.range(0));
    b.caretToMiddle();
    TypeAndTakeBack(state, b.box);
    if (b.viewer()->findChild<QLabel *>("lblRuler")->text().isEmpty())
        state.SkipWithError("no ruler");
}

// Its floor: a plain text box set up as the viewer's, the same text, no ruler, no marks.
void BM_KeyPressBareBoxFloor(benchmark::State &state)
{
    FindBench b(state.range(0));
    QPlainTextEdit bare;
    bare.setFont(b.box->font());
    bare.setLineWrapMode(b.box->lineWrapMode());
    bare.setHorizontalScrollBarPolicy(b.box->horizontalScrollBarPolicy());
    bare.setVerticalScrollBarPolicy(b.box->verticalScrollBarPolicy());
    bare.resize(b.box->size());
    bare.setPlainText(BoxText(b.box));
    bare.show();
    QTextCursor c = bare.textCursor();
    c.setPosition(b.middle);
    bare.setTextCursor(c);
    QApplication::processEvents();
    TypeAndTakeBack(state, &bare);
}

#define TWO_SIZES ->Arg(10 << 10)->Arg(10 << 20)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_FindNextTenCharactersAway) TWO_SIZES;
BENCHMARK(BM_SelectTenCharactersAwayFloor) TWO_SIZES;
BENCHMARK(BM_KeyPressWithRuler) TWO_SIZES;
BENCHMARK(BM_KeyPressBareBoxFloor) TWO_SIZES;

#define TEXT_SIZES ->Arg(10 << 10)->Arg(100 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_ViewerOpenFile) TEXT_SIZES;
BENCHMARK(BM_BareSetPlainTextFloor) TEXT_SIZES;
BENCHMARK(BM_ViewerSaveFile) TEXT_SIZES;
BENCHMARK(BM_WriteFsyncFloor) TEXT_SIZES;
BENCHMARK(BM_CopyEncodeWriteFsyncFloor) TEXT_SIZES;
BENCHMARK(BM_ReplaceAllEveryCharacter) TEXT_SIZES;
BENCHMARK(BM_QStringReplaceAndOneEditFloor) TEXT_SIZES;

} // namespace

int main(int argc, char **argv) { return tess::RunWidgetBenchmarks(argc, argv, true); }
