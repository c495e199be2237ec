// Help requests reach the help viewer, which shows the topic that was asked for.
#include "windows/common/DesktopHelp.h"
#include "windows/common/HelpViewer.h"
#include "windows/common/Session.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace tess {
namespace {

const char *kDocument = R"(<html><body>
<p>Outside every topic.</p>
<section id="contents" data-keywords="contents">
<h1>Contents</h1><p><a href="#3000">Designs</a></p></section>
<section id="3000" data-keywords="design; Set; canvas"><h1>Designs &amp; files</h1><p>Design text.</p></section>
<section id="5000" data-keywords="character table; colour"><h2>Character Table</h2><p>Table text.</p></section>
<section id="using"><h1>Using help</h1><p>How to.</p></section>
</body></html>)";

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        session.paths.HelpFilePath = dir.path() + "/TESSERAM.HLP";
        QFile f(session.paths.HelpFilePath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kDocument);
    }
    void TearDown() override { session.registry.discardAll(); }

    HelpViewer *viewer() const { return help.viewer(); }

    QTemporaryDir dir;
    Session session;
    DesktopHelp help{session};
    QWidget owner;
};

TEST(ParseHelpDocument, TakesSectionsWithTitlesAndKeywords)
{
    const std::vector<HelpTopic> topics = ParseHelpDocument(QString::fromUtf8(kDocument));
    ASSERT_EQ(topics.size(), 4u);
    EXPECT_EQ(topics[1].id, "3000");
    EXPECT_EQ(topics[1].title, "Designs & files");
    EXPECT_EQ(topics[1].keywords, (QStringList{"design", "Set", "canvas"}));
    EXPECT_EQ(topics[2].title, "Character Table");
    EXPECT_TRUE(topics[3].keywords.isEmpty());
    EXPECT_FALSE(topics[0].html.contains("Outside"));
}

TEST_F(HelpTest, EachCommandShowsItsPage)
{
    struct Case {
        HelpCommand command;
        int context;
        QString page;
    };
    const Case cases[] = {
        {HelpCommand::Context, 3000, "3000"},
        {HelpCommand::Contents, 0, kContentsTopic},
        {HelpCommand::Context, 5000, "5000"},
        {HelpCommand::HelpOnHelp, 0, kUsingHelpTopic},
        {HelpCommand::Keyword, 0, HelpViewer::kIndexPage},
        {HelpCommand::Context, 7000, HelpViewer::kMissingTopic},
    };
    HelpViewer *first = nullptr;
    for (const Case &c : cases) {
        help.request(&owner, c.command, c.context);
        HelpViewer *v = viewer();
        ASSERT_NE(v, nullptr);
        if (!first)
            first = v;
        EXPECT_EQ(v, first) << "one viewer for every request";
        EXPECT_TRUE(v->isVisible());
        EXPECT_EQ(v->shows(), c.page) << int(c.command) << " " << c.context;
    }
}

TEST_F(HelpTest, TopicPagesShowTheirOwnText)
{
    help.request(&owner, HelpCommand::Context, 5000);
    EXPECT_TRUE(viewer()->txtTopic->toPlainText().contains("Table text."));
    EXPECT_FALSE(viewer()->txtTopic->toPlainText().contains("Design text."));
    EXPECT_EQ(viewer()->stkPages->currentWidget(), viewer()->txtTopic);
    help.request(&owner, HelpCommand::Context, 7000);
    EXPECT_TRUE(viewer()->txtTopic->toPlainText().contains("7000"));
}

TEST_F(HelpTest, KeywordSearchOpensWithAnEmptyBox)
{
    help.request(&owner, HelpCommand::Keyword, 0);
    HelpViewer *v = viewer();
    QTest::keyClicks(v->txtKeyword, "tab");
    ASSERT_EQ(v->lstKeywords->currentItem()->data(Qt::UserRole).toString(), "character table");
    int visible = 0;
    for (int i = 0; i < v->lstKeywords->count(); ++i)
        visible += v->lstKeywords->item(i)->isHidden() ? 0 : 1;
    EXPECT_EQ(visible, 1);

    help.request(&owner, HelpCommand::Context, 3000);
    help.request(&owner, HelpCommand::Keyword, 0);
    EXPECT_EQ(v->shows(), HelpViewer::kIndexPage);
    EXPECT_TRUE(v->txtKeyword->text().isEmpty());
    EXPECT_EQ(v->stkPages->currentIndex(), 1);
    for (int i = 0; i < v->lstKeywords->count(); ++i)
        EXPECT_FALSE(v->lstKeywords->item(i)->isHidden());
}

TEST_F(HelpTest, TypingAKeywordAndEnterOpensItsTopic)
{
    help.request(&owner, HelpCommand::Keyword, 0);
    HelpViewer *v = viewer();
    QTest::keyClicks(v->txtKeyword, "SET");
    QTest::keyClick(v->txtKeyword, Qt::Key_Return);
    EXPECT_EQ(v->shows(), "3000");
    EXPECT_EQ(v->stkPages->currentWidget(), v->txtTopic);
}

TEST_F(HelpTest, LinksAndBackMoveBetweenTopics)
{
    help.request(&owner, HelpCommand::Contents, 0);
    HelpViewer *v = viewer();
    EXPECT_FALSE(v->cmdBack->isEnabled());
    emit v->txtTopic->anchorClicked(QUrl("#3000"));
    EXPECT_EQ(v->shows(), "3000");
    v->showKeywordIndex();
    QTest::mouseClick(v->cmdBack, Qt::LeftButton);
    EXPECT_EQ(v->shows(), "3000");
    QTest::mouseClick(v->cmdBack, Qt::LeftButton);
    EXPECT_EQ(v->shows(), kContentsTopic);
    EXPECT_FALSE(v->cmdBack->isEnabled());
}

TEST_F(HelpTest, QuitClosesTheViewerAndOpensNone)
{
    help.request(&owner, HelpCommand::Quit, 0);
    EXPECT_EQ(viewer(), nullptr);
    help.request(&owner, HelpCommand::Context, 3000);
    QPointer<HelpViewer> v = viewer();
    ASSERT_TRUE(v);
    help.request(&owner, HelpCommand::Quit, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(v.isNull());
    EXPECT_EQ(viewer(), nullptr);
}

TEST_F(HelpTest, TheDocumentIsReadAgainAtEveryOpening)
{
    help.request(&owner, HelpCommand::Context, 6000);
    EXPECT_EQ(viewer()->shows(), HelpViewer::kMissingTopic);
    help.request(&owner, HelpCommand::Quit, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile f(session.paths.HelpFilePath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<section id=\"6000\"><h1>Lines</h1></section>");
    f.close();
    help.request(&owner, HelpCommand::Context, 6000);
    EXPECT_EQ(viewer()->shows(), "6000");
}

TEST_F(HelpTest, AMissingDocumentIsSaidInTheViewer)
{
    session.paths.HelpFilePath = dir.path() + "/nowhere/TESSERAM.HLP";
    for (HelpCommand c : {HelpCommand::Context, HelpCommand::Contents, HelpCommand::Keyword, HelpCommand::HelpOnHelp}) {
        help.request(&owner, c, 3000);
        ASSERT_NE(viewer(), nullptr);
        EXPECT_FALSE(viewer()->documentLoaded());
        EXPECT_EQ(viewer()->shows(), HelpViewer::kMissingDocument) << int(c);
        EXPECT_TRUE(viewer()->txtTopic->toPlainText().contains(session.paths.HelpFilePath));
    }
}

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

TEST(HelpDocument, HasEveryTopicTheProgramAsksFor)
{
    QFile f(QStringLiteral(TESS_HELP_DOCUMENT));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::vector<HelpTopic> topics = ParseHelpDocument(QString::fromUtf8(f.readAll()));
    QStringList ids;
    for (const HelpTopic &t : topics) {
        EXPECT_FALSE(ids.contains(t.id)) << "twice: " << t.id.toStdString();
        ids << t.id;
        EXPECT_FALSE(t.keywords.isEmpty()) << t.id.toStdString();
        EXPECT_NE(t.title, t.id) << "no heading in " << t.id.toStdString();
        // Every link leads to a topic of the document.
        static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
        auto it = link.globalMatch(t.html);
        while (it.hasNext()) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(std::any_of(topics.begin(), topics.end(), [&](const HelpTopic &o) { return o.id == target; }))
                << t.id.toStdString() << " -> " << target.toStdString();
        }
    }
    const int contexts[] = {help::Designs,      help::CharacterTable, help::LineTable,
                            help::Transmission, help::Parts,          help::Viewer,
                            help::TransmissionHelpButton, help::ViewerHelpButton};
    for (int c : contexts)
        EXPECT_TRUE(ids.contains(QString::number(c))) << c;
    EXPECT_TRUE(ids.contains(kContentsTopic));
    EXPECT_TRUE(ids.contains(kUsingHelpTopic));
}

} // namespace
} // namespace tess
