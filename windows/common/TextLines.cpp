#include "windows/common/TextLines.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace tess {

// Both conversions write through a pointer into room reserved for the longest result:
// these run over every character of a file of the text folder.
QString ToBoxText(const QString &text)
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

QString FromBoxText(const QString &boxText)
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
