/*
 * Makes the bytes of a stored text by two encoding routes that both add the closing CR LF, and
 * turns the position of a character that failed into a line and column for the message.
 */
#include "windows/viewer/TextFile.h"

namespace tess::textfile {

bool Encode(const QString &text, QByteArray &out, cp932::Unencodable *bad)
{
    // The CR LF after the text is always CP932: encoded without copying the text.
    if (!cp932::Encode(text, out, bad))
        return false;
    out.append("\r\n", 2);
    return true;
}

bool EncodeDocument(const QString &rawText, QByteArray &out)
{
    if (!cp932::EncodeLines(rawText, out))
        return false;
    out.append("\r\n", 2);
    return true;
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
