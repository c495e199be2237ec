#include "windows/common/TextLines.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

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
    return CrLfLineEnds(box->document()->toRawText(), [](QChar c) {
        return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
    });
}

QString SelectedBoxText(const QTextCursor &cursor) { return SeparatorsToNewlines(cursor.selectedText()); }

void SetTextOf(QPlainTextEdit *box, const QString &text) { box->setPlainText(ToBoxText(text)); }

} // namespace tess
