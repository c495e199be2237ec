// A text file as the viewer reads it, puts it in its box and saves it again. Decoding keeps
// every byte; the box holds "\n" line ends only and gives back the same text with CR LF;
// saving valid CP932 writes the file's own text with every line end made CR LF, plus the
// final CR LF; and the line and column of every character name the same character in the
// box's lines.
#include "FuzzFiles.h"
#include "model/Cp932.h"
#include "windows/common/TextLines.h"
#include "storage/TextFile.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace tess;

namespace {

// Lone CR, lone LF and CR LF all become CR LF. Safe on CP932 bytes: no trail byte is a CR
// or an LF.
QByteArray CrLfBytes(const QByteArray &b)
{
    QByteArray out;
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b[i] == '\r' || b[i] == '\n') {
            out += "\r\n";
            if (b[i] == '\r' && i + 1 < b.size() && b[i + 1] == '\n')
                ++i;
        } else {
            out += b[i];
        }
    }
    return out;
}

std::vector<uint> CodePoints(const QString &s)
{
    std::vector<uint> cps;
    for (const uint c : s.toUcs4())
        cps.push_back(c);
    return cps;
}

QPlainTextEdit &Box()
{
    static int argc = 1;
    static char name[] = "fuzz_viewer_text";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)app;
    static QPlainTextEdit *box = new QPlainTextEdit;
    return *box;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = textfile::Decode(bytes);

    const QString inBox = ToBoxText(text);
    TESS_REQUIRE(!inBox.contains(u'\r'));
    const QString back = FromBoxText(inBox);
    TESS_REQUIRE(ToBoxText(back) == inBox);
    TESS_REQUIRE(FromBoxText(back) == back);
    TESS_REQUIRE(back.count(QStringLiteral("\r\n")) == back.count(u'\r') &&
                 back.count(u'\r') == back.count(u'\n') && back.count(u'\n') == inBox.count(u'\n'));

    QByteArray saved;
    cp932::Unencodable bad;
    if (textfile::Encode(back, saved, &bad)) {
        // The same text as the file's with its line ends made CR LF. (Not always the same
        // bytes: CP932 has characters with two codes, and encoding picks one of them.)
        TESS_REQUIRE(textfile::Decode(saved) == textfile::Decode(CrLfBytes(bytes) + "\r\n"));
        TESS_REQUIRE(textfile::Decode(saved) == back + QStringLiteral("\r\n"));
    } else {
        // Only bytes that are no CP932 (read as U+FFFD) can stop the save, and the message
        // points inside the text.
        TESS_REQUIRE(bad.character == QString(QChar::ReplacementCharacter));
        const textfile::LineColumn at = textfile::PositionOf(back, bad.position);
        TESS_REQUIRE(at.line >= 1 && at.line <= inBox.count(u'\n') + 1 && at.column >= 1);
    }

    // Line and column of sampled characters against the box's own lines.
    const std::vector<uint> cps = CodePoints(back);
    const QStringList lines = inBox.split(u'\n');
    const size_t step = cps.size() / 64 + 1;
    // Samples often fall in one long line: its code points are taken once, not per sample.
    int lineNo = 0;
    std::vector<uint> line;
    for (size_t k = 0; k < cps.size(); k += step) {
        if (cps[k] == '\r' || cps[k] == '\n')
            continue;
        const textfile::LineColumn at = textfile::PositionOf(back, int(k));
        TESS_REQUIRE(at.line >= 1 && at.line <= lines.size() && at.column >= 1);
        if (at.line != lineNo) {
            lineNo = at.line;
            line = CodePoints(lines[at.line - 1]);
        }
        TESS_REQUIRE(size_t(at.column) <= line.size() && line[size_t(at.column) - 1] == cps[k]);
    }
    const textfile::LineColumn end = textfile::PositionOf(back, int(cps.size()) + 5);
    TESS_REQUIRE(end.line == lines.size() && end.column == int(CodePoints(lines.last()).size()) + 1);

    // Through a real text box: what goes in comes out, in the program's form.
    if (text.size() <= 4096) {
        QPlainTextEdit &box = Box();
        SetTextOf(&box, text);
        TESS_REQUIRE(TextOf(&box) == back);
        TESS_REQUIRE(BoxText(&box) == inBox);
    }
    return 0;
}
