#include "windows/viewer/TextSearch.h"

namespace tess::search {

QString FoldCase(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(char16_t(u - (u'a' - u'A')));
        else if (u >= u'ａ' && u <= u'ｚ')
            c = QChar(char16_t(u - (u'ａ' - u'Ａ')));
    }
    return out;
}

int FindFrom(const QString &text, const QString &needle, int from, bool matchCase)
{
    if (needle.isEmpty() || from < 0 || from > text.size())
        return -1;
    if (matchCase)
        return int(text.indexOf(needle, from, Qt::CaseSensitive));
    return int(FoldCase(text).indexOf(FoldCase(needle), from, Qt::CaseSensitive));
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
