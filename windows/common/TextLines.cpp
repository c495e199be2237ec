#include "windows/common/TextLines.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace tess {

static QString SeparatorsToNewlines(QString s)
{
    for (QChar &c : s) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return s;
}

QString BoxText(const QPlainTextEdit *box)
{
    return SeparatorsToNewlines(box->document()->toRawText());
}

// FromBoxText(BoxText(box)) in one pass over the document's text, which may be the
// whole of a large file when the viewer saves.
QString TextOf(const QPlainTextEdit *box)
{
    const QString raw = box->document()->toRawText();
    const auto newline = [](QChar c) {
        return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
    };
    const QChar *in = raw.constData(), *const end = in + raw.size();
    const qsizetype lineEnds = std::count_if(in, end, newline);
    QString out(raw.size() + lineEnds, Qt::Uninitialized);
    QChar *o = out.data(), *const begin = o;
    while (in < end) {
        const QChar c = *in++;
        if (newline(c) || (c == u'\r' && in < end && newline(*in))) {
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

QString SelectedBoxText(const QTextCursor &cursor) { return SeparatorsToNewlines(cursor.selectedText()); }

void SetTextOf(QPlainTextEdit *box, const QString &text) { box->setPlainText(ToBoxText(text)); }

} // namespace tess
