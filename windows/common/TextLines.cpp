#include "windows/common/TextLines.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace tess {

QString ToBoxText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            out += u'\n';
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QString FromBoxText(const QString &boxText)
{
    QString out;
    out.reserve(boxText.size() + boxText.size() / 16);
    for (int i = 0; i < boxText.size(); ++i) {
        const QChar c = boxText.at(i);
        if (c == u'\r' && i + 1 < boxText.size() && boxText.at(i + 1) == u'\n') {
            out += QStringLiteral("\r\n");
            ++i;
        } else if (c == u'\n') {
            out += QStringLiteral("\r\n");
        } else {
            out += c;
        }
    }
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

QString SelectedBoxText(const QTextCursor &cursor) { return SeparatorsToNewlines(cursor.selectedText()); }

void SetTextOf(QPlainTextEdit *box, const QString &text) { box->setPlainText(ToBoxText(text)); }

} // namespace tess
