#include "windows/viewer/TextSearch.h"

#include <QTextBlock>
#include <QTextDocument>

namespace tess::search {

QString FoldCase(QString text)
{
    QString out = std::move(text);
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(char16_t(u - (u'a' - u'A')));
        else if (u >= u'ａ' && u <= u'ｚ')
            c = QChar(char16_t(u - (u'ａ' - u'Ａ')));
    }
    return out;
}

int FindInDocument(const QTextDocument &doc, const QString &needle, int from, bool matchCase)
{
    if (needle.isEmpty() || from < 0 || from >= doc.characterCount())
        return -1;
    const QString want = matchCase ? needle : FoldCase(needle);
    const qsizetype lineEnds = want.count(u'\n');
    // A line as the search reads it: a line separator inside it is a line end too.
    const auto form = [matchCase](const QTextBlock &b) {
        QString t = b.text();
        for (QChar &c : t) {
            if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
                c = u'\n';
        }
        return matchCase ? t : FoldCase(std::move(t));
    };
    QTextBlock b = doc.findBlock(from);
    qsizetype offset = from - b.position();
    for (; b.isValid(); b = b.next(), offset = 0) {
        // A needle of several lines is looked for in this line and as many after it: the
        // first match there is the first in the text, since every match that starts in
        // this line lies there whole.
        QString hay = form(b);
        QTextBlock more = b.next();
        for (qsizetype k = 0; k < lineEnds && more.isValid(); ++k, more = more.next())
            hay += u'\n' + form(more);
        const qsizetype at = hay.indexOf(want, offset, Qt::CaseSensitive);
        if (at >= 0)
            return b.position() + int(at);
    }
    return -1;
}

std::vector<int> ReplaceAllMatches(const QString &text, const QString &needle)
{
    std::vector<int> at;
    if (needle.isEmpty())
        return at;
    for (qsizetype p = text.indexOf(needle, 0); p >= 0; p = text.indexOf(needle, p + needle.size()))
        at.push_back(int(p));
    return at;
}

} // namespace tess::search
