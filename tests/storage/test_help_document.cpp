// The help document read into topics, and the index a reader of one language looks them up in.
#include "storage/HelpDocument.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

// A damaged document shows what it can; each case is the document and the topics it gives
// as id/lang=inner html.
TEST(ParseHelpDocument, ReadsWhatADamagedDocumentHolds)
{
    struct Case {
        const char *html;
        QStringList topics;
    };
    const Case cases[] = {
        {"<section id=a>one<section id=b>two</section>three", {"a/=one", "b/=two"}},
        {"<section id=a>one</body><section id=b>two", {"a/=one", "b/=two"}},
        {"<SECTION ID='a' LANG='JA-jp'>one</Section ><section id=\"b\">two", {"a/ja=one", "b/=two"}},
        {"<section id=a lang=ja>first</section><section id=a lang=ja>second</section>"
         "<section id=a lang=en>third</section>",
         {"a/ja=first", "a/en=third"}},
        {"<section>no id</section><section id=\"  \">blank</section><section id=c>c</section>", {"c/=c"}},
        {"<sections id=x>not one</sections><section/ id=d>d</section>", {"d/=d"}},
        {"</section></section><section id=e>e</section></section>", {"e/=e"}},
        {"<section id=f>f</section><section id=g lang=en", {"f/=f"}},
        {"<section id=h>h</section", {"h/=h"}},
        {"", {}},
    };
    for (const Case &c : cases) {
        QStringList got;
        for (const HelpTopic &t : ParseHelpDocument(QString::fromUtf8(c.html)))
            got << t.id + u'/' + t.lang + u'=' + t.html;
        EXPECT_EQ(got, c.topics) << c.html;
    }
}

TEST(ParseHelpDocument, TitlesAndKeywordsAreTheTextAReaderSees)
{
    const std::vector<HelpTopic> topics = ParseHelpDocument(QString::fromUtf8(
        "<section id=1 data-keywords=\"a &amp; b; ; &lt;spaced&gt;   out ;&#x41;&#66;\"><p>x</p><h2 class=t>Big&nbsp;<i>and</i>"
        "<br>small &lt;3</h2><h1>second</h1></section>"
        "<section id=2><h1>never closed"
        "<section id=3><h4>not a title</h4><hr></section>"));
    ASSERT_EQ(topics.size(), 3u);
    EXPECT_EQ(topics[0].keywords, (QStringList{"a & b", "<spaced> out", "AB"}));
    EXPECT_EQ(topics[0].title, "Big and small <3");
    EXPECT_EQ(topics[1].title, "never closed");
    EXPECT_EQ(topics[2].title, "3");
}

// Twenty thousand sections that are never closed, with their headings left open too: every
// one is a topic of its own, holding its own text and none of the next one's.
TEST(ParseHelpDocument, ALargeDamagedDocumentKeepsEveryTopic)
{
    constexpr int kCount = 20000;
    QString doc = QStringLiteral("<html><body>");
    for (int i = 0; i < kCount; ++i)
        doc += QStringLiteral("<section id=\"%1\" lang=\"%2\"><h1>Title %1<p>body %1 & < more")
                   .arg(i)
                   .arg(i % 2 ? "en" : "ja");
    doc += QStringLiteral("</section>");
    const std::vector<HelpTopic> topics = ParseHelpDocument(doc);
    ASSERT_EQ(topics.size(), size_t(kCount));
    for (int i : {0, 1, kCount / 2, kCount - 1}) {
        const HelpTopic &t = topics[size_t(i)];
        EXPECT_EQ(t.id, QString::number(i));
        EXPECT_EQ(t.lang, i % 2 ? "en" : "ja");
        EXPECT_TRUE(t.html.endsWith(QStringLiteral("body %1 & < more").arg(i))) << i;
        EXPECT_TRUE(t.title.startsWith(QStringLiteral("Title %1 body %1").arg(i))) << t.title.toStdString();
    }
}

// A topic's title is the text of its first h1, h2 or h3 as a reader sees it.
TEST(ParseHelpDocument, ATitleIsTheFirstHeadingAsAReaderSeesIt)
{
    const struct {
        const char *html, *title;
    } cases[] = {
        {"<h3>Third</h3><h1>First</h1>", "Third"},
        {"<h4>not one</h4><hr><h2 id=x>Second</h2>", "Second"},
        {"<h1><b>Con</b>tents</h1>", "Contents"},       // an inline tag splits no word
        {"<h1>Con<br>tents</h1>", "Con tents"},
        {"<h1>a&#0;b&#xD800;c</h1>", "a&#0;b&#xD800;c"}, // no such character: left as written
        {"<h1>&#x1F600;&#65;&amp;</h1>", "😀A&"},
        {"<h4>none</h4>", "t"},
    };
    for (const auto &c : cases) {
        const std::vector<HelpTopic> topics =
            ParseHelpDocument(QStringLiteral("<section id=t>%1</section>").arg(QString::fromUtf8(c.html)));
        ASSERT_EQ(topics.size(), 1u) << c.html;
        EXPECT_EQ(topics[0].title, QString::fromUtf8(c.title)) << c.html;
    }
}

HelpTopic Topic(const char *id, const char *lang, QStringList keywords = {}, const char *text = "")
{
    HelpTopic t;
    t.id = QString::fromLatin1(id);
    t.lang = QString::fromLatin1(lang);
    t.title = t.id + u'/' + t.lang;
    t.keywords = std::move(keywords);
    t.html = QStringLiteral("<p>%1</p>").arg(QString::fromUtf8(text));
    return t;
}

// Of the topics written for one id, the reader's language wins, then one written for both,
// then any; the order they stand in does not count.
TEST(HelpIndex, ChoosesTheTopicOfTheReadersLanguage)
{
    const struct {
        std::vector<const char *> langs; // of the topics of id "1", in document order
        const char *reader, *shown;
    } cases[] = {
        {{"ja", "en"}, "ja", "ja"}, {{"ja", "en"}, "en", "en"}, {{"en", "ja"}, "ja", "ja"},
        {{"en", ""}, "ja", ""},     {{"", "en"}, "ja", ""},     {{"", "ja"}, "ja", "ja"},
        {{"en"}, "ja", "en"},       {{"de", "en"}, "ja", "de"},
    };
    for (const auto &c : cases) {
        std::vector<HelpTopic> topics;
        QString where;
        for (const char *lang : c.langs) {
            topics.push_back(Topic("1", lang));
            where += QString::fromLatin1(lang) + u',';
        }
        const HelpIndex index(std::move(topics), QString::fromLatin1(c.reader));
        const HelpTopic *t = index.topic(QStringLiteral("1"));
        ASSERT_NE(t, nullptr) << where.toStdString();
        EXPECT_EQ(t->lang, QString::fromLatin1(c.shown)) << where.toStdString() << " read in " << c.reader;
        EXPECT_EQ(index.topic(QStringLiteral("2")), nullptr);
    }
    EXPECT_TRUE(HelpIndex().empty());
    EXPECT_EQ(HelpIndex().topic(QStringLiteral("1")), nullptr);
}

// A named topic is found by its name and by the number its windows ask for, in the reader's
// language; an id that is that number wins; the topic is still searched and indexed once.
TEST(HelpIndex, ANamedTopicIsFoundByItsContextNumberToo)
{
    const QString html = QStringLiteral(
        "<section id=\"picture\" data-context=\" 41000 \" lang=\"ja\" data-keywords=\"画像\"><h2>画像</h2>写真</section>"
        "<section id=\"picture\" data-context=\"41000\" lang=\"en\" data-keywords=\"picture\"><h2>Picture</h2>photo</section>"
        "<section id=\"files\" data-context=\"42000\" lang=\"en\"><h2>Files</h2>photo</section>"
        "<section id=\"42000\" lang=\"en\"><h2>Numbered</h2></section>");
    for (const char *reader : {"ja", "en"}) {
        const HelpIndex index(ParseHelpDocument(html), QString::fromLatin1(reader));
        const HelpTopic *byName = index.topic(QStringLiteral("picture"));
        ASSERT_NE(byName, nullptr);
        EXPECT_EQ(byName->lang, QString::fromLatin1(reader));
        EXPECT_EQ(index.topic(QStringLiteral("41000")), byName) << reader;
        ASSERT_NE(index.topic(QStringLiteral("42000")), nullptr);
        EXPECT_EQ(index.topic(QStringLiteral("42000"))->title, QStringLiteral("Numbered"));
        EXPECT_EQ(index.topic(QStringLiteral("files"))->title, QStringLiteral("Files"));
        EXPECT_EQ(index.keywords().size(), 1u) << reader;
    }
    const HelpIndex en(ParseHelpDocument(html), QStringLiteral("en"));
    EXPECT_EQ(en.search(QStringLiteral("photo")), QStringList({"picture", "files"}));
}

// The keywords of the shown topics only, sorted as a reader looks them up: letter case does
// not count, and equal keywords keep the order of their topics.
TEST(HelpIndex, KeywordsOfTheShownTopicsAreSortedWithoutRegardToCase)
{
    const HelpIndex index({Topic("1", "en", {"beta", "Alpha"}), Topic("1", "ja", {"日本"}),
                           Topic("2", "", {"alpha2", "gamma"}), Topic("3", "en", {"ALPHA", "Beta"})},
                          QStringLiteral("en"));
    QStringList got;
    for (const HelpIndex::Keyword &k : index.keywords())
        got << k.keyword + u'@' + k.topic->id;
    EXPECT_EQ(got, (QStringList{"Alpha@1", "ALPHA@3", "alpha2@2", "beta@1", "Beta@3", "gamma@2"}));
}

TEST(HelpIndex, AKeywordHoldsWhatIsTypedReadAsASearchReadsIt)
{
    const HelpIndex index({Topic("1", "", {"Set", "character table", "デザイン"})}, QStringLiteral("ja"));
    const struct {
        const char *typed;
        std::vector<bool> holds; // for the keywords in sorted order
    } cases[] = {
        {"", {true, true, true}},      {"  ", {true, true, true}},  {"SET", {false, true, false}},
        {" ｓｅ ", {false, true, false}}, {"ｻﾞｲ", {false, false, true}}, {"r t", {true, false, false}},
        {"x", {false, false, false}},
    };
    ASSERT_EQ(index.keywords()[0].keyword, "character table");
    for (const auto &c : cases)
        EXPECT_EQ(index.keywordsHolding(QString::fromUtf8(c.typed)), c.holds) << c.typed;
}

TEST(HelpIndex, SearchFindsTopicsHoldingEveryWord)
{
    const HelpIndex index({Topic("1", "en", {}, "Zephyr wind and rain."), Topic("1", "ja", {}, "rain"),
                           Topic("2", "", {}, "zephyr &amp; ﾃﾞｻﾞｲﾝ"), Topic("3", "en", {}, "wind<b>ow</b>s")},
                          QStringLiteral("en"));
    const struct {
        const char *words;
        QStringList ids;
    } cases[] = {
        {"zephyr", {"1", "2"}}, {"ZEPHYR wind", {"1"}}, {"rain", {"1"}},  {"デザイン", {"2"}},
        {"&", {"2"}},           {"windows", {"3"}},     {"1/en", {"1"}},  // the title counts
        {"zephyr　rain", {"1"}}, {"  ", {}},             {"snow", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(index.search(QString::fromUtf8(c.words)), c.ids) << c.words;
}

// A Japanese reader's index is in the order of the kana (hiragana, katakana and half-width
// katakana alike, voiced after unvoiced), which code points do not give: hiragana stand
// before all katakana there, and 保存 (ホ) before 画像 (ガ). Kanji follow the kana in the order
// of their common readings, Latin letters come first.
TEST(HelpIndex, AJapaneseReadersKeywordsAreInTheOrderOfTheKana)
{
    const QStringList keywords = {"保存", "はーつ", "ﾃﾞｻﾞｲﾝ", "テキスト", "画像", "キーワード", "esc", "あいう"};
    const HelpIndex index({Topic("1", "ja", keywords)}, QStringLiteral("ja"));
    QStringList got;
    for (const HelpIndex::Keyword &k : index.keywords())
        got << k.keyword;
    EXPECT_EQ(got, (QStringList{"esc", "あいう", "キーワード", "テキスト", "ﾃﾞｻﾞｲﾝ", "はーつ", "画像", "保存"}));
    QStringList byCode = keywords;
    std::sort(byCode.begin(), byCode.end());
    EXPECT_NE(byCode, got);
}

// Where a word stands in a text as search reads both, in the text's own positions: the
// stretch to select when a topic found by a search opens.
TEST(FindInHelpText, FindsAWordThroughWidthAndCase)
{
    const struct {
        const char *text, *word;
        qsizetype start, length;
    } cases[] = {
        {"本文のカタカナです", "ｶﾀｶﾅ", 3, 4},
        {"ｶﾞｲﾄﾞを読む", "ガイド", 0, 5},     // a voicing mark stays with its kana
        {"x ＤＥＳＩＧＮ y", "design", 2, 6},
        {"Design", "ｄｅｓｉｇｎ", 0, 6},
        {"約 ㌔ 歩く", "キロ", 2, 1},           // one character folds into two
        {"😀 abc abc", "ABC", 3, 3},         // a character outside the BMP counts as its two units
        {"カタカナ", "カナダ", -1, 0},
        {"text", "", -1, 0},
    };
    for (const auto &c : cases) {
        const HelpTextMatch m = FindInHelpText(QString::fromUtf8(c.text), QString::fromUtf8(c.word));
        EXPECT_EQ(m.start, c.start) << c.text << " / " << c.word;
        if (c.start >= 0)
            EXPECT_EQ(m.length, c.length) << c.text << " / " << c.word;
    }
}

} // namespace
} // namespace tess
