#include "model/LineEnds.h"

namespace tess {

// Writes through a pointer into room reserved for the longest result: this runs over every
// character of a file of the text folder.
QString LfLineEnds(const QString &text)
{
    QString out(text.size(), Qt::Uninitialized);
    const QChar *in = text.constData(), *const end = in + text.size();
    QChar *o = out.data(), *const begin = o;
    while (in < end) {
        const QChar c = *in++;
        if (c == u'\r') {
            *o++ = u'\n';
            if (in < end && *in == u'\n')
                ++in;
        } else {
            *o++ = c;
        }
    }
    out.truncate(o - begin);
    return out;
}

QString CrLfLineEnds(const QString &text)
{
    return CrLfLineEnds(text, [](QChar c) { return c == u'\n'; });
}

} // namespace tess
