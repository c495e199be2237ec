#include "storage/TextFile.h"

#include <future>
#include <system_error>

namespace tess::textfile {

bool Encode(const QString &text, QByteArray &out, cp932::Unencodable *bad)
{
    // The CR LF after the text is always CP932: encoded without copying the text.
    if (!cp932::Encode(text, out, bad))
        return false;
    out.append("\r\n", 2);
    return true;
}

DocumentWrite WriteDocument(QStringView rawText, TemporaryFile &file)
{
    // Each piece is encoded while a second thread writes the one before (the two take about
    // as long), into two buffers used in turn.
    QByteArray pieces[2];
    std::future<bool> writing;
    bool written = file.create();
    const auto waitForWriting = [&] {
        if (writing.valid())
            written = writing.get() && written;
    };
    const qsizetype n = rawText.size();
    for (qsizetype at = 0, k = 0; at < n || k == 0; ++k) {
        qsizetype end = qMin(n, at + kDocumentPiece);
        while (end < n && rawText.at(end - 1) == u'\r') // a CR stays with what follows it
            ++end;
        QByteArray &piece = pieces[k % 2];
        if (!cp932::EncodeLines(rawText.sliced(at, end - at), piece)) {
            waitForWriting();
            file.discard();
            return DocumentWrite::Unencodable;
        }
        at = end;
        waitForWriting();
        if (!written)
            continue; // encoding goes on, to find a character that cannot be stored
        if (at == n) { // the last piece: nothing is left to encode meanwhile
            piece.append("\r\n", 2);
            written = file.append(piece);
            continue;
        }
        try {
            writing = std::async(std::launch::async, [&file, &piece] { return file.append(piece); });
        } catch (const std::system_error &) { // no thread to be had: written here instead
            written = file.append(piece);
        }
    }
    return written ? DocumentWrite::Written : DocumentWrite::WriteFailed;
}

LineColumn PositionOf(const QString &text, int codePointIndex)
{
    LineColumn at;
    int i = 0;
    int cp = 0;
    while (i < text.size() && cp < codePointIndex) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            i += 2;
            cp += 2;
        } else if (c == u'\r' || c == u'\n') {
            ++i;
            ++cp;
        } else {
            i += cp932::CharQCharLength(text, i);
            ++cp;
            ++at.column;
            continue;
        }
        ++at.line;
        at.column = 1;
    }
    return at;
}

QString UnencodableMessage(const QString &text, const cp932::Unencodable &bad)
{
    const LineColumn at = PositionOf(text, bad.position);
    return cp932::UnencodableMessage(bad) +
           QStringLiteral("\n%1 行目 %2 文字目").arg(at.line).arg(at.column);
}

} // namespace tess::textfile
