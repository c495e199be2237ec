#include "model/LineEnds.h"

#include <algorithm>

namespace tess {

// Both conversions write through a pointer into room reserved for the longest result:
// these run over every character of a file of the text folder.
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

QString CrLfLineEnds(const QString &boxText)
{
    const QChar *in = boxText.constData(), *const end = in + boxText.size();
    const qsizetype lineEnds = std::count(in, end, QChar(u'\n'));
    QString out(boxText.size() + lineEnds, Qt::Uninitialized);
    QChar *o = out.data(), *const begin = o;
    while (in < end) {
        const QChar c = *in++;
        if (c == u'\r' && in < end && *in == u'\n') {
            *o++ = u'\r';
            *o++ = *in++;
        } else if (c == u'\n') {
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
