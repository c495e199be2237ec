#include "storage/HelpDocument.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace tess {

namespace {

// What a search or a keyword compares.
QString searchForm(const QString &s) { return s.normalized(QString::NormalizationForm_KC).toCaseFolded(); }

// A mark that belongs to the character before it: a combining mark, or the half-width voicing
// marks, which width folding joins to their kana ("ｶﾞ" reads as "ガ").
bool joinsPrevious(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return c == 0xFF9E || c == 0xFF9F;
    }
}

char32_t codePointAt(const QString &s, qsizetype i)
{
    if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(s.at(i), s.at(i + 1));
    return s.at(i).unicode();
}

qsizetype codePointSize(const QString &s, qsizetype i) { return QChar::requiresSurrogates(codePointAt(s, i)) ? 2 : 1; }

bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

// The next place of a tag name such as "<section" at or after a position, for positions that
// only grow: the text is scanned once however often it is asked, which keeps the parse linear
// when, say, thousands of sections are never closed and the one closing tag stands at the end.
class TagFinder {
public:
    TagFinder(const QString &text, QLatin1String name) : text_(text), name_(name) {}

    qsizetype from(qsizetype pos)
    {
        if (next_ == kUnknown || (next_ >= 0 && next_ < pos)) {
            next_ = text_.indexOf(name_, pos, Qt::CaseInsensitive);
            // "<sections" is not "<section".
            while (next_ >= 0 && !endsName(next_ + name_.size()))
                next_ = text_.indexOf(name_, next_ + 1, Qt::CaseInsensitive);
        }
        return next_;
    }

private:
    static constexpr qsizetype kUnknown = -2;
    bool endsName(qsizetype at) const
    {
        return at >= text_.size() || isSpace(text_.at(at)) || text_.at(at) == u'>' || text_.at(at) == u'/';
    }

    const QString &text_;
    QLatin1String name_;
    qsizetype next_ = kUnknown;
};

// The attributes of an opening tag (the text between its name and its '>'), names in lower
// case, the first of a repeated name kept.
QHash<QString, QString> attributes(QStringView tag)
{
    QHash<QString, QString> out;
    qsizetype i = 0;
    const qsizetype n = tag.size();
    while (i < n) {
        while (i < n && (isSpace(tag[i]) || tag[i] == u'/'))
            ++i;
        const qsizetype nameStart = i;
        while (i < n && !isSpace(tag[i]) && tag[i] != u'=' && tag[i] != u'/')
            ++i;
        const QString name = tag.mid(nameStart, i - nameStart).toString().toLower();
        while (i < n && isSpace(tag[i]))
            ++i;
        QString value;
        if (i < n && tag[i] == u'=') {
            ++i;
            while (i < n && isSpace(tag[i]))
                ++i;
            if (i < n && (tag[i] == u'"' || tag[i] == u'\'')) {
                const QChar quote = tag[i++];
                const qsizetype start = i;
                while (i < n && tag[i] != quote)
                    ++i;
                value = tag.mid(start, i - start).toString();
                if (i < n)
                    ++i;
            } else {
                const qsizetype start = i;
                while (i < n && !isSpace(tag[i]))
                    ++i;
                value = tag.mid(start, i - start).toString();
            }
        }
        if (!name.isEmpty() && !out.contains(name))
            out.insert(name, value);
        if (i == nameStart)
            ++i; // a stray character; step over it
    }
    return out;
}

// The plain text of the first <h1>, <h2> or <h3> of a topic; empty when it has none.
QString firstHeading(const QString &html)
{
    qsizetype at = html.indexOf(QLatin1String("<h"), 0, Qt::CaseInsensitive);
    while (at >= 0) {
        const qsizetype digit = at + 2;
        if (digit + 1 < html.size() && html.at(digit) >= u'1' && html.at(digit) <= u'3' &&
            (html.at(digit + 1) == u'>' || isSpace(html.at(digit + 1))))
            break;
        at = html.indexOf(QLatin1String("<h"), at + 1, Qt::CaseInsensitive);
    }
    if (at < 0)
        return QString();
    const qsizetype open = html.indexOf(u'>', at);
    if (open < 0)
        return QString();
    const qsizetype close = html.indexOf(QLatin1String("</h"), open, Qt::CaseInsensitive);
    return HelpPlainText(html.mid(open + 1, (close < 0 ? html.size() : close) - open - 1));
}

bool isInlineTag(QStringView name)
{
    static const QSet<QString> inlineTags = {"a",    "b",   "i",  "u",   "em",  "strong", "code", "kbd",
                                             "span", "small", "sub", "sup", "tt", "var",  "samp"};
    return inlineTags.contains(name.toString().toLower());
}

// The character of an entity such as "amp" or "#x41"; a null QChar when it is not one we know.
QString entity(QStringView name)
{
    static const QHash<QString, QString> named = {{"amp", "&"},  {"lt", "<"},        {"gt", ">"},
                                                  {"quot", "\""}, {"apos", "'"},     {"nbsp", " "},
                                                  {"mdash", "—"}, {"ndash", "–"},   {"rarr", "→"},
                                                  {"larr", "←"},  {"uarr", "↑"},     {"darr", "↓"}};
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code = (name.size() > 1 && (name[1] == u'x' || name[1] == u'X')) ? name.mid(2).toUInt(&ok, 16)
                                                                                     : name.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return QString();
        const char32_t c = code;
        return QString::fromUcs4(&c, 1);
    }
    return named.value(name.toString());
}

} // namespace

QString HelpPlainText(const QString &html)
{
    QString out;
    out.reserve(html.size());
    const qsizetype n = html.size();
    bool closingBrackets = true; // false once no '>' is left: the rest is text
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = html.at(i);
        if (c == u'<' && closingBrackets) {
            const qsizetype end = html.indexOf(u'>', i + 1);
            if (end < 0) {
                closingBrackets = false;
                out += c;
                continue;
            }
            qsizetype nameStart = i + 1;
            if (nameStart < end && html.at(nameStart) == u'/')
                ++nameStart;
            qsizetype nameEnd = nameStart;
            while (nameEnd < end && !isSpace(html.at(nameEnd)) && html.at(nameEnd) != u'/')
                ++nameEnd;
            if (!isInlineTag(QStringView(html).mid(nameStart, nameEnd - nameStart)))
                out += u' ';
            i = end;
        } else if (c == u'&') {
            // An entity is short; look no further than that, so a lone '&' costs nothing.
            qsizetype semi = i + 1;
            while (semi < n && semi - i <= 10 && html.at(semi) != u';')
                ++semi;
            if (semi < n && html.at(semi) == u';' && semi > i + 1) {
                const QString decoded = entity(QStringView(html).mid(i + 1, semi - i - 1));
                if (!decoded.isEmpty()) {
                    out += decoded;
                    i = semi;
                    continue;
                }
            }
            out += c;
        } else {
            out += c;
        }
    }
    return out.simplified();
}

QStringList HelpSearchWords(const QString &typed) { return searchForm(typed).split(u' ', Qt::SkipEmptyParts); }

HelpTextMatch FindInHelpText(const QString &text, const QString &word)
{
    const QString wanted = searchForm(word);
    if (wanted.isEmpty())
        return {};
    // The text folded a character at a time, its marks with it, so that each folded character
    // knows the stretch of text it came from.
    QString folded;
    std::vector<std::pair<qsizetype, qsizetype>> from; // per folded character: start and end in text
    folded.reserve(text.size());
    from.reserve(size_t(text.size()));
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype start = i;
        i += codePointSize(text, i);
        while (i < n && joinsPrevious(codePointAt(text, i)))
            i += codePointSize(text, i);
        const QString piece = searchForm(text.mid(start, i - start));
        folded += piece;
        for (qsizetype k = 0; k < piece.size(); ++k)
            from.emplace_back(start, i);
    }
    const qsizetype at = folded.indexOf(wanted);
    if (at < 0)
        return {};
    const qsizetype start = from[size_t(at)].first;
    return {start, from[size_t(at + wanted.size() - 1)].second - start};
}

std::vector<HelpTopic> ParseHelpDocument(const QString &html)
{
    std::vector<HelpTopic> topics;
    QSet<QString> seen; // id + '\n' + lang
    TagFinder opens(html, QLatin1String("<section"));
    TagFinder closes(html, QLatin1String("</section"));
    TagFinder bodyEnds(html, QLatin1String("</body"));
    const qsizetype nameLength = QLatin1String("<section").size();

    qsizetype pos = 0;
    while (true) {
        const qsizetype open = opens.from(pos);
        if (open < 0)
            break;
        const qsizetype tagEnd = html.indexOf(u'>', open + nameLength);
        if (tagEnd < 0)
            break; // an opening tag that never ends: nothing after it can be read
        const qsizetype bodyStart = tagEnd + 1;

        // The section ends at its closing tag, or, when it has none, where the next section or
        // the body ends.
        qsizetype end = html.size();
        qsizetype after = html.size();
        for (TagFinder *f : {&opens, &bodyEnds}) {
            const qsizetype at = f->from(bodyStart);
            if (at >= 0 && at < end)
                end = after = at;
        }
        const qsizetype close = closes.from(bodyStart);
        if (close >= 0 && close < end) {
            end = close;
            const qsizetype closeEnd = html.indexOf(u'>', close);
            after = closeEnd < 0 ? html.size() : closeEnd + 1;
        }
        pos = after > open ? after : open + 1;

        const QHash<QString, QString> attrs =
            attributes(QStringView(html).mid(open + nameLength, tagEnd - open - nameLength));
        HelpTopic t;
        t.id = attrs.value(QStringLiteral("id")).trimmed();
        if (t.id.isEmpty())
            continue;
        t.context = attrs.value(QStringLiteral("data-context")).trimmed();
        t.lang = attrs.value(QStringLiteral("lang")).trimmed().toLower().section(u'-', 0, 0);
        const QString key = t.id + u'\n' + t.lang;
        if (seen.contains(key))
            continue;
        seen.insert(key);
        // Decoded first, so that "&amp;" is a character of a keyword and not its end.
        for (const QString &k : HelpPlainText(attrs.value(QStringLiteral("data-keywords"))).split(u';')) {
            const QString kw = k.trimmed();
            if (!kw.isEmpty())
                t.keywords << kw;
        }
        t.html = html.mid(bodyStart, end - bodyStart);
        t.title = firstHeading(t.html);
        if (t.title.isEmpty())
            t.title = t.id;
        topics.push_back(std::move(t));
    }
    return topics;
}

HelpIndex::HelpIndex(std::vector<HelpTopic> topics, const QString &lang) : topics_(std::move(topics))
{
    auto rank = [&](const HelpTopic &t) { return t.lang == lang ? 0 : t.lang.isEmpty() ? 1 : 2; };
    QStringList order;
    for (qsizetype i = 0; i < qsizetype(topics_.size()); ++i) {
        const HelpTopic &t = topics_[size_t(i)];
        const auto it = byId_.find(t.id);
        if (it == byId_.end()) {
            byId_.insert(t.id, i);
            order << t.id;
        } else if (rank(t) < rank(topics_[size_t(*it)])) {
            *it = i;
        }
    }
    // Context numbers after every id, so that an id always wins; shown and searched once, by id.
    QHash<QString, qsizetype> byContext;
    for (qsizetype i = 0; i < qsizetype(topics_.size()); ++i) {
        const HelpTopic &t = topics_[size_t(i)];
        if (t.context.isEmpty() || byId_.contains(t.context))
            continue;
        const auto it = byContext.find(t.context);
        if (it == byContext.end())
            byContext.insert(t.context, i);
        else if (rank(t) < rank(topics_[size_t(*it)]))
            *it = i;
    }
    for (const QString &id : order) {
        const qsizetype i = byId_.value(id);
        const HelpTopic &t = topics_[size_t(i)];
        shown_.push_back({i, searchForm(t.title + u' ' + HelpPlainText(t.html))});
        for (const QString &k : t.keywords)
            keywords_.push_back({k, &t});
    }
    byId_.insert(byContext);
    QCollator collator(lang.isEmpty() ? QLocale(QLocale::English) : QLocale(lang));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(keywords_.begin(), keywords_.end(),
                     [&](const Keyword &a, const Keyword &b) { return collator.compare(a.keyword, b.keyword) < 0; });
    keywordForms_.reserve(qsizetype(keywords_.size()));
    for (const Keyword &k : keywords_)
        keywordForms_ << searchForm(k.keyword);
}

const HelpTopic *HelpIndex::topic(const QString &id) const
{
    const auto it = byId_.constFind(id);
    return it == byId_.cend() ? nullptr : &topics_[size_t(*it)];
}

QStringList HelpIndex::search(const QString &words) const
{
    const QStringList wanted = HelpSearchWords(words);
    QStringList found;
    if (wanted.isEmpty())
        return found;
    for (const Shown &s : shown_) {
        if (std::all_of(wanted.begin(), wanted.end(), [&](const QString &w) { return s.text.contains(w); }))
            found << topics_[size_t(s.topic)].id;
    }
    return found;
}

std::vector<bool> HelpIndex::keywordsHolding(const QString &typed) const
{
    const QString want = searchForm(typed.trimmed());
    std::vector<bool> holds;
    holds.reserve(keywords_.size());
    for (const QString &form : keywordForms_)
        holds.push_back(want.isEmpty() || form.contains(want));
    return holds;
}

} // namespace tess
