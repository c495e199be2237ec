// Text import on arbitrary bytes and on arbitrary UTF-16 text: whatever it accepts, View of
// the new Design gives back byte for byte, each line padded to the widest; whatever it
// refuses leaves no Design and names a place inside the text (or a byte of the bytes).
#include "FuzzFiles.h"
#include "model/CheckBlocks.h"
#include "model/Cp932.h"
#include "model/DesignText.h"
#include "model/TextImport.h"

#include <cstddef>
#include <cstdint>

using namespace tess;

namespace {

// The rows a text must give, split here and not by the import: its characters one per CP932
// code; a BOM at the start and a DOS end-of-file mark (1A) at the end are no characters; each
// line ends at CR LF, a lone CR or a lone LF; the empty lines at the end are no rows.
QStringList Rows(const QString &text)
{
    QString body = cp932::Canonical(text);
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    if (body.endsWith(QChar(0x1A)))
        body.chop(1);
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList rows = body.split(u'\n');
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

void CheckImport(const QString &text)
{
    const TextImport r = ImportText(text, {});
    const QStringList lines = Rows(text);
    if (!r.accepted()) {
        TESS_REQUIRE(r.design.BlockCount() == 0 && !r.message().isEmpty());
        TESS_REQUIRE(r.line >= 1 && r.line <= qMax<int>(1, int(lines.size())));
        TESS_REQUIRE(r.column >= 1 && r.column <= kMaxSize + 1);
        return;
    }
    const Design &d = r.design;
    TESS_REQUIRE(IsValidDesignSize(d.XSize, d.YSize) && d.YSize == lines.size());
    TESS_REQUIRE(d.UndoBlocks.size() == d.DesignBlocks.size());
    TESS_REQUIRE(!CheckBlocks(d).found);
    QByteArray expected;
    for (const QString &line : lines) {
        QByteArray b;
        TESS_REQUIRE(cp932::Encode(line, b) && b.size() <= d.XSize);
        expected += b + QByteArray(d.XSize - b.size(), ' ') + "\r\n";
    }
    QByteArray view;
    TESS_REQUIRE(cp932::Encode(DesignText(d), view));
    TESS_REQUIRE(view == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const DecodedText decoded = DecodeText(bytes);
    if (decoded.readable()) {
        CheckImport(decoded.text);
    } else {
        // A byte no encoding read is named, inside the bytes, and no Design is made.
        const TextImport r = ImportDecoded(bytes, decoded, {});
        TESS_REQUIRE(r.refusal == ImportRefusal::BadBytes && r.design.BlockCount() == 0);
        TESS_REQUIRE(decoded.firstBad < bytes.size() && r.byte == quint8(bytes[decoded.firstBad]));
        TESS_REQUIRE(r.line >= 1 && r.column >= 1 && r.column <= decoded.firstBad + 1);
    }
    // Text as it comes from the clipboard.
    CheckImport(QString(reinterpret_cast<const QChar *>(data), qsizetype(size / 2)));
    return 0;
}
