/*
 * Renders a Design as a complete UTF-8 HTML page, one line of a pre element per row. Within a row,
 * neighbouring characters of one background colour gather in a run, which becomes a single span
 * when the colour changes or the row ends. The title and the glyphs pass through Escaped before
 * they join the markup.
 */
#include "model/DesignHtml.h"

#include "model/Cp932.h"

namespace tess {

const char *const kHtmlFontStack =
    "\"MS Gothic\", \"ＭＳ ゴシック\", \"IPAGothic\", \"IPAゴシック\", \"VL Gothic\", \"Noto Sans Mono CJK JP\", "
    "\"Osaka-Mono\", monospace";

namespace {

QString Escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        default:
            // A control character a transmitted line break left in a block would end the
            // line in the page: it is written as a reference.
            if (c.unicode() < 0x20)
                out += QStringLiteral("&#%1;").arg(c.unicode());
            else
                out += c;
        }
    }
    return out;
}

// Red sits in the lowest byte, so 0x0000FF gives #ff0000; each part is padded to two digits.
QString Css(Colour c)
{
    const int r = int(c & 0xFF), g = int((c >> 8) & 0xFF), b = int((c >> 16) & 0xFF);
    return QStringLiteral("#%1%2%3").arg(r, 2, 16, QChar(u'0')).arg(g, 2, 16, QChar(u'0')).arg(b, 2, 16, QChar(u'0'));
}

} // namespace

QByteArray DesignHtml(const Design &d, const QString &title)
{
    QString page = QStringLiteral("<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>") +
                   Escaped(title) +
                   QStringLiteral("</title>\n<style>\npre { font-family: %1; font-size: 16px; line-height: 1; "
                                  "margin: 0; }\n</style>\n</head>\n<body>\n<pre>")
                       .arg(QString::fromUtf8(kHtmlFontStack));
    for (int r = 0; r < d.YSize; ++r) {
        if (r > 0)
            page += u'\n';
        QString run;
        Colour runColour = 0;
        const auto close = [&] {
            // Both values go in by one arg call, so a %1 within the run's text is not substituted
            // again.
            if (!run.isEmpty())
                page += QStringLiteral("<span style=\"background-color: %1\">%2</span>").arg(Css(runColour), Escaped(run));
            run.clear();
        };
        for (int c = 0; c < d.XSize; ++c) {
            const Block &b = d.at(c, r);
            // As View reads a row: a pair's first block gives its character, an empty block a space.
            const QString ch = b.kind == BLOCK_EMPTY ? QStringLiteral(" ")
                                                     : b.glyph.left(cp932::CharQCharLength(b.glyph, 0));
            // The run must be written before runColour changes, since close reads both by
            // reference. A first block whose colour is not 0 gets here with an empty run, which
            // writes nothing.
            if (b.colour != runColour)
                close();
            runColour = b.colour;
            run += ch;
            // The pair's second block is skipped, its colour included: the whole character takes
            // the first block's background.
            if (b.kind == BLOCK_FULL)
                ++c;
        }
        close();
    }
    page += QStringLiteral("</pre>\n</body>\n</html>\n");
    return page.toUtf8();
}

} // namespace tess
