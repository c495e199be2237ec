// The help document parser over arbitrary text. Properties: each (id, lang) once, ids never
// blank; every topic's HTML a piece of the input, in document order and not overlapping; no
// more topics than opening tags; writing the topics out again and reading them back gives
// the same topics; a reader's index finds every id and sorts its keywords. Short inputs are
// also read repeated to a million characters, so that a path that is not linear
// (thousands of sections never closed, say) runs into the -timeout that CI gives every
// target.
#include "FuzzFiles.h"
#include "storage/HelpDocument.h"

#include <QCollator>
#include <QLocale>
#include <QSet>

#include <cstddef>
#include <cstdint>

using namespace tess;

namespace {

qsizetype openingTags(const QString &text)
{
    qsizetype n = 0;
    for (qsizetype at = text.indexOf(QLatin1String("<section"), 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(QLatin1String("<section"), at + 1, Qt::CaseInsensitive))
        ++n;
    return n;
}

QString attribute(const QString &value) { return value.toHtmlEscaped(); }

void check(const QString &text, bool writeBack)
{
    const std::vector<HelpTopic> topics = ParseHelpDocument(text);
    TESS_REQUIRE(qsizetype(topics.size()) <= openingTags(text));

    QSet<QString> seen;
    qsizetype from = 0;
    bool writable = true;
    QString again;
    for (const HelpTopic &t : topics) {
        TESS_REQUIRE(!t.id.isEmpty() && t.id == t.id.trimmed());
        TESS_REQUIRE(t.lang == t.lang.toLower() && !t.lang.contains(u'-'));
        const QString key = t.id + u'\n' + t.lang;
        TESS_REQUIRE(!seen.contains(key));
        seen.insert(key);
        TESS_REQUIRE(!t.title.isEmpty());
        for (const QString &k : t.keywords)
            TESS_REQUIRE(!k.isEmpty() && k == k.simplified() && !k.contains(u';'));

        const qsizetype at = text.indexOf(t.html, from);
        TESS_REQUIRE(at >= 0);
        from = at + t.html.size();

        TESS_REQUIRE(t.context == t.context.trimmed());
        if (t.id.contains(u'"') || t.id.contains(u'>') || t.lang.contains(u'"') || t.lang.contains(u'>') ||
            t.context.contains(u'"') || t.context.contains(u'>') ||
            t.lang.contains(u' ') || t.lang.contains(u'\t') || t.lang.contains(u'\n'))
            writable = false;
        QStringList keywords;
        for (const QString &k : t.keywords)
            keywords << attribute(k);
        again += QStringLiteral("<section id=\"%1\" data-context=\"%2\" lang=\"%3\" data-keywords=\"%4\">%5</section>\n")
                     .arg(t.id, t.context, t.lang, keywords.join(u';'), t.html);
    }
    if (!writeBack)
        return;
    // The index of a reader: every id leads to a topic of that id, every context number to
    // a topic of that id or one carrying it, the keywords are sorted.
    const HelpIndex index(topics, QStringLiteral("ja"));
    for (const HelpTopic &t : topics) {
        const HelpTopic *shown = index.topic(t.id);
        TESS_REQUIRE(shown && shown->id == t.id && (shown->lang == u"ja" || t.lang != u"ja"));
        if (!t.context.isEmpty()) {
            const HelpTopic *found = index.topic(t.context);
            TESS_REQUIRE(found && (found->id == t.context || found->context == t.context));
        }
    }
    // In the reader's order: Japanese collation, letter case aside.
    static const QCollator order = [] {
        QCollator c{QLocale(QStringLiteral("ja"))};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    for (size_t i = 1; i < index.keywords().size(); ++i)
        TESS_REQUIRE(order.compare(index.keywords()[i - 1].keyword, index.keywords()[i].keyword) <= 0);
    if (!writable)
        return;
    const std::vector<HelpTopic> read = ParseHelpDocument(again);
    TESS_REQUIRE(read.size() == topics.size());
    for (size_t i = 0; i < read.size(); ++i) {
        TESS_REQUIRE(read[i].id == topics[i].id);
        TESS_REQUIRE(read[i].lang == topics[i].lang);
        TESS_REQUIRE(read[i].context == topics[i].context);
        TESS_REQUIRE(read[i].keywords == topics[i].keywords);
        TESS_REQUIRE(read[i].html == topics[i].html);
        TESS_REQUIRE(read[i].title == topics[i].title);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    check(text, true);
    // One short input in sixteen (by its bytes, so a failing input stays reproducible) is read
    // again repeated; the rest keep the fuzzer fast.
    unsigned sum = 0;
    for (size_t i = 0; i < size; ++i)
        sum += data[i];
    if (size > 0 && size <= 512 && sum % 16 == 0) {
        QString big;
        const qsizetype times = (1024 * 1024) / qsizetype(size) + 1;
        big.reserve(text.size() * times);
        for (qsizetype i = 0; i < times; ++i)
            big += text;
        check(big, false);
    }
    return 0;
}
