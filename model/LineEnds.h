#pragma once
// The program's text has CR LF line ends; text boxes, the desktop's clipboard and the UTF-8
// export take "\n". Every change between the two forms goes through these.
#include <QString>

#include <algorithm>

namespace tess {

// CR LF, and a lone CR or LF, become one "\n".
QString LfLineEnds(const QString &text);
// Each "\n" becomes CR LF; a CR LF already there stays one line end.
QString CrLfLineEnds(const QString &text);

// The same for every character that lineEnd takes for a line end (a text document's own
// separators too), with a CR before one of them part of it. One pass into room reserved for
// the longest result: this runs over every character of a file of the text folder.
template <class LineEnd> QString CrLfLineEnds(const QString &text, LineEnd lineEnd)
{
    const QChar *in = text.constData(), *const end = in + text.size();
    QString out(text.size() + std::count_if(in, end, lineEnd), Qt::Uninitialized);
    QChar *o = out.data(), *const begin = o;
    while (in < end) {
        const QChar c = *in++;
        if (lineEnd(c) || (c == u'\r' && in < end && lineEnd(*in))) {
            if (c == u'\r')
                ++in;
            *o++ = u'\r';
            *o++ = u'\n';
        } else {
            *o++ = c;
        }
    }
    out.truncate(o - begin);
    return out;
}

} // namespace tess
