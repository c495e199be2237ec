// Help requests reach the help viewer, which shows the topic that was asked for.
#include "windows/common/DesktopHelp.h"
#include "windows/common/HelpViewer.h"
#include "windows/common/Session.h"
#include "tests/support/PaintCounter.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace tess {
namespace {

// Each section is one topic. The text before the first one belongs to none, 3000 has an entity in
// its title and a capital in a keyword, 5000 has an h2 heading instead of h1, and "using" has no
// keywords.
const char *kDocument = R"(<html><body>
<p>Outside every topic.</p>
<section id="contents" data-keywords="contents">
<h1>Contents</h1><p><a href="#3000">Designs</a></p></section>
<section id="3000" data-keywords="design; Set; canvas"><h1>Designs &amp; files</h1><p>Design text.</p></section>
<section id="5000" data-keywords="character table; colour"><h2>Character Table</h2><p>Table text.</p></section>
<section id="using"><h1>Using help</h1><p>How to.</p></section>
</body></html>)";

// Members are built in the order they are declared, so session must stay above help, which is
// constructed from it. The help path is set later, in SetUp, which is early enough because the
// document is read when a viewer opens.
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
    // Runs before the fixture's members are destroyed, so session and help are both still alive
    // while the registry is emptied.
    void TearDown() override { session.registry.discardAll(); }

    // Asks help again at each call, since the viewer changes over a test: null before the first
    // request and after a closed viewer has been deleted, and a new object at the next opening.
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
    // The title comes from the heading with its entity decoded: "&amp;" in the document, "&" here.
    EXPECT_EQ(topics[1].title, "Designs & files");
    // Keywords are split at the semicolons, lose the spaces around them and keep their capitals.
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
    // No two neighbouring rows expect the same page, so a request that left the viewer where it
    // was would fail. Only Context uses the number; the other commands pass 0 and name their page
    // themselves. 7000 is not in the document and leads to the missing-topic page.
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
        // A later request must turn the page of the open viewer, not open a second window.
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
    // The page for a missing topic is shown in the same text browser and names the number that was
    // asked for.
    EXPECT_TRUE(viewer()->txtTopic->toPlainText().contains("7000"));
}

TEST_F(HelpTest, KeywordSearchOpensWithAnEmptyBox)
{
    help.request(&owner, HelpCommand::Keyword, 0);
    HelpViewer *v = viewer();
    QTest::keyClicks(v->txtKeyword, "tab");
    // The match may stand inside a keyword: "tab" is found in "character table", not at its start.
    // That item becomes the current one, and the bare keyword is read from its user data.
    ASSERT_EQ(v->lstKeywords->currentItem()->data(Qt::UserRole).toString(), "character table");
    int visible = 0;
    for (int i = 0; i < v->lstKeywords->count(); ++i)
        visible += v->lstKeywords->item(i)->isHidden() ? 0 : 1;
    // Of the six keywords in the document, only "character table" contains "tab". The other items
    // stay in the list but are hidden.
    EXPECT_EQ(visible, 1);

    // Leaves the index with "tab" still typed in it. The next Keyword request must clear the box
    // and show the hidden items again, or the old filter would carry over into a new search.
    help.request(&owner, HelpCommand::Context, 3000);
    help.request(&owner, HelpCommand::Keyword, 0);
    EXPECT_EQ(v->shows(), HelpViewer::kIndexPage);
    EXPECT_TRUE(v->txtKeyword->text().isEmpty());
    EXPECT_EQ(v->stkPages->currentIndex(), 1);
    for (int i = 0; i < v->lstKeywords->count(); ++i)
        EXPECT_FALSE(v->lstKeywords->item(i)->isHidden());
}

// The keyword list of a long document is most of what the opening paints: once, not again
// when the window becomes active.
TEST_F(HelpTest, KeywordWindowIsPaintedOncePerOpening)
{
    // The second round opens a newly built viewer, which must be painted as sparingly as the
    // first.
    for (int opening = 0; opening < 2; ++opening) {
        // Made before the request, so that no paint of the opening is missed.
        testing::PaintCounter counter;
        help.request(&owner, HelpCommand::Keyword, 0);
        HelpViewer *v = viewer();
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(testing::ShowAsOnX(v));
        EXPECT_EQ(counter.of(v->lstKeywords->viewport()), 1) << "opening " << opening;
        EXPECT_EQ(counter.paintedAgain(v, v->txtKeyword).toStdString(), "") << "opening " << opening;
        v->close();
        // Closing only posts the viewer's deletion. Delivering it here makes the next round build
        // a new window instead of finding the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HelpTest, TypingAKeywordAndEnterOpensItsTopic)
{
    help.request(&owner, HelpCommand::Keyword, 0);
    HelpViewer *v = viewer();
    // The keyword is written "Set" in the document, so typing "SET" also shows that case does not
    // matter. Return then opens the topic of the matching keyword without a click in the list.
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
    // Emits the browser's signal directly, as a click on the link would, so the test need not find
    // the link's place on screen. The part after "#" is the topic's id.
    emit v->txtTopic->anchorClicked(QUrl("#3000"));
    EXPECT_EQ(v->shows(), "3000");
    // The history is now contents, 3000, 7000, 7001 and the index. Going back from the index gives
    // 7001, 7000, 3000 and contents, and there the button is disabled again. The two missing
    // topics share one page name, so each must be remembered with its number.
    v->showContext(7000);
    v->showContext(7001);
    v->showKeywordIndex();
    // Back to a topic that is missing names that topic again.
    for (const char *missing : {"7001", "7000"}) {
        QTest::mouseClick(v->cmdBack, Qt::LeftButton);
        EXPECT_EQ(v->shows(), HelpViewer::kMissingTopic);
        EXPECT_TRUE(v->txtTopic->toPlainText().contains(QString::fromLatin1(missing)))
            << v->txtTopic->toPlainText().toStdString();
    }
    QTest::mouseClick(v->cmdBack, Qt::LeftButton);
    EXPECT_EQ(v->shows(), "3000");
    QTest::mouseClick(v->cmdBack, Qt::LeftButton);
    EXPECT_EQ(v->shows(), kContentsTopic);
    EXPECT_FALSE(v->cmdBack->isEnabled());
}

TEST_F(HelpTest, QuitClosesTheViewerAndOpensNone)
{
    // Quit with no viewer open must not create one just to close it.
    help.request(&owner, HelpCommand::Quit, 0);
    EXPECT_EQ(viewer(), nullptr);
    help.request(&owner, HelpCommand::Context, 3000);
    // A QPointer turns null when its object is deleted, so the test can see the deletion without
    // touching freed memory.
    QPointer<HelpViewer> v = viewer();
    ASSERT_TRUE(v);
    help.request(&owner, HelpCommand::Quit, 0);
    // The viewer is deleted through a deferred event, and no event loop runs here to deliver it.
    // Without this line the pointer would not yet be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(v.isNull());
    EXPECT_EQ(viewer(), nullptr);
}

TEST_F(HelpTest, TheDocumentIsReadAgainAtEveryOpening)
{
    help.request(&owner, HelpCommand::Context, 6000);
    EXPECT_EQ(viewer()->shows(), HelpViewer::kMissingTopic);
    help.request(&owner, HelpCommand::Quit, 0);
    // The first viewer has to be gone before the next request, or that request would go to the
    // open viewer and the document it has already read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile f(session.paths.HelpFilePath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<section id=\"6000\"><h1>Lines</h1></section>");
    // Closing writes out what the file object still buffers; the viewer opens the same path right
    // after.
    f.close();
    help.request(&owner, HelpCommand::Context, 6000);
    EXPECT_EQ(viewer()->shows(), "6000");
}

TEST_F(HelpTest, AMissingDocumentIsSaidInTheViewer)
{
    // The path may change after help was made, because it is looked up when a viewer opens. The
    // folder "nowhere" is never created, so the file cannot be opened.
    session.paths.HelpFilePath = dir.path() + "/nowhere/TESSERAM.HLP";
    // Every command that shows something ends on the same page, even Keyword, which has no
    // keywords to list. The page names the path that was tried.
    for (HelpCommand c : {HelpCommand::Context, HelpCommand::Contents, HelpCommand::Keyword, HelpCommand::HelpOnHelp}) {
        help.request(&owner, c, 3000);
        ASSERT_NE(viewer(), nullptr);
        EXPECT_FALSE(viewer()->documentLoaded());
        EXPECT_EQ(viewer()->shows(), HelpViewer::kMissingDocument) << int(c);
        EXPECT_TRUE(viewer()->txtTopic->toPlainText().contains(session.paths.HelpFilePath));
    }
}

// The viewer over such a document: each topic is there to be shown, and the keyword index
// holds every topic's keyword.
TEST_F(HelpTest, TheViewerShowsTopicsOfALargeDamagedDocument)
{
    constexpr int kCount = 20000;
    QString doc;
    // No section, heading or paragraph is ever closed, so a topic has to end where the next
    // section starts. The arg call replaces every %1: for 7 it gives the id 7, the keyword k7, the
    // title T7 and the text "body 7".
    for (int i = 0; i < kCount; ++i)
        doc += QStringLiteral("<section id=\"%1\" lang=\"en\" data-keywords=\"k%1\"><h1>T%1<p>body %1").arg(i);
    QFile f(session.paths.HelpFilePath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(doc.toUtf8());
    f.close();
    // Asks for the last topic, 19999, which is reached only if the 19999 unclosed ones before it
    // were read as topics of their own.
    help.request(&owner, HelpCommand::Context, kCount - 1);
    HelpViewer *v = viewer();
    EXPECT_EQ(v->shows(), QString::number(kCount - 1));
    // The last topic has no section after it and must run to the end of the document.
    EXPECT_TRUE(v->txtTopic->toPlainText().endsWith(QStringLiteral("body %1").arg(kCount - 1)));
    EXPECT_EQ(v->lstKeywords->count(), kCount);
    // Every topic contains "body", but no other number below 20000 contains the digits 12345, so
    // exactly one topic may be found.
    EXPECT_EQ(v->index().search(QStringLiteral("body 12345")), QStringList{"12345"});
}

// The cases of language choice: contents, 3000 and using exist in both languages under one id,
// 5000 in English only, and 6000 has no lang and serves both.
const char *kBilingual = R"(<html><body>
<section id="contents" lang="ja" data-keywords="目次"><h1>目次</h1><p>日本語の目次</p></section>
<section id="contents" lang="en" data-keywords="contents"><h1>Contents</h1><p>English contents</p></section>
<section id="3000" lang="ja" data-keywords="デザイン"><h1>デザイン</h1><p>ﾃﾞｻﾞｲﾝを保存します。</p></section>
<section id="3000" lang="en" data-keywords="design"><h1>Designs</h1><p>Saving a design.</p></section>
<section id="5000" lang="en" data-keywords="table"><h1>Tables</h1><p>Only in English; the word zephyr.</p></section>
<section id="6000" data-keywords="lines"><h1>Lines</h1><p>Both languages. Zephyr wind and rain.</p></section>
<section id="using" lang="ja"><h1>使い方</h1><p>日本語</p></section>
<section id="using" lang="en"><h1>Using</h1><p>English</p></section>
</body></html>)";

// Runs each TEST_P once per language; the parameter true means Japanese.
class HelpLanguageTest : public HelpTest, public ::testing::WithParamInterface<bool> {
protected:
    // The base SetUp must come first, as it makes the folder and sets the path that is then
    // overwritten here. The language mode has to be set before a test's first request, because the
    // viewer takes it when it opens.
    void SetUp() override
    {
        HelpTest::SetUp();
        QFile f(session.paths.HelpFilePath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(kBilingual);
        f.close();
        session.modes.LanguageMode = GetParam() ? kJapanese : kEnglish;
    }
    bool ja() const { return GetParam(); }
};

TEST_P(HelpLanguageTest, TopicsCaptionsAndMessagesFollowTheLanguageMode)
{
    help.request(&owner, HelpCommand::Context, 3000);
    HelpViewer *v = viewer();
    ASSERT_NE(v, nullptr);
    // Comparing with ja() checks two things at once: the text is there in its own language and
    // absent in the other. The next line does the same the other way round.
    EXPECT_EQ(v->txtTopic->toPlainText().contains("ﾃﾞｻﾞｲﾝを保存します"), ja());
    EXPECT_EQ(v->txtTopic->toPlainText().contains("Saving a design."), !ja());
    EXPECT_EQ(v->windowTitle(), ja() ? "Tesseram ヘルプ - デザイン" : "Tesseram Help - Designs");
    const std::pair<QPushButton *, const char *> buttons[] = {
        {v->cmdContents, ja() ? "目次(&C)" : "&Contents"}, {v->cmdIndex, ja() ? "キーワード(&K)" : "&Keyword"},
        {v->cmdSearch, ja() ? "全文検索(&S)" : "&Search"}, {v->cmdBack, ja() ? "戻る(&B)" : "&Back"},
        {v->cmdUsing, ja() ? "ヘルプの使い方(&U)" : "&Using Help"}, {v->cmdClose, ja() ? "閉じる" : "Close"},
        {v->cmdShow, ja() ? "表示(&D)" : "&Display"}};
    for (const auto &[button, caption] : buttons)
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));

    // A topic written in one language only is shown in either; one for both is shown in both.
    v->showContext(5000);
    EXPECT_EQ(v->shows(), "5000");
    v->showContext(6000);
    EXPECT_EQ(v->shows(), "6000");
    EXPECT_TRUE(v->txtTopic->toPlainText().contains("Both languages."));

    v->showContext(7000);
    EXPECT_EQ(v->shows(), HelpViewer::kMissingTopic);
    EXPECT_TRUE(v->txtTopic->toPlainText().contains(ja() ? "トピックが見つかりません" : "Topic not found"));
    v->showKeywordIndex();
    EXPECT_EQ(v->windowTitle(), ja() ? "Tesseram ヘルプ - キーワード" : "Tesseram Help - Keyword");
    // The keyword index holds the keywords of the shown language only.
    QStringList keywords;
    for (int i = 0; i < v->lstKeywords->count(); ++i)
        keywords << v->lstKeywords->item(i)->data(Qt::UserRole).toString();
    // Sorted so that the comparison does not depend on the order of the list. "lines" has no
    // language, and "table" has no Japanese version, so both stand in the Japanese index too.
    keywords.sort();
    EXPECT_EQ(keywords, ja() ? QStringList({"lines", "table", "デザイン", "目次"})
                             : QStringList({"contents", "design", "lines", "table"}));

    // The language is read when the viewer opens: an open viewer keeps its own.
    session.modes.LanguageMode = ja() ? kEnglish : kJapanese;
    help.request(&owner, HelpCommand::Contents, 0);
    EXPECT_EQ(viewer(), v);
    EXPECT_EQ(v->txtTopic->toPlainText().contains("日本語の目次"), ja());
    help.request(&owner, HelpCommand::Quit, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    help.request(&owner, HelpCommand::Contents, 0);
    // The result is reversed from the check before Quit: the new viewer has taken the mode that
    // was changed while the old one was open.
    EXPECT_EQ(viewer()->txtTopic->toPlainText().contains("日本語の目次"), !ja());
}

TEST_P(HelpLanguageTest, AMissingDocumentIsSaidInTheLanguageMode)
{
    // Must come before the first request. With no document to take text from, the message is the
    // program's own and still follows the mode.
    session.paths.HelpFilePath = dir.path() + "/nowhere/TESSERAM.HLP";
    help.request(&owner, HelpCommand::Context, 3000);
    const QString text = viewer()->txtTopic->toPlainText();
    EXPECT_EQ(text.contains("ヘルプファイルを読み込めません"), ja());
    EXPECT_EQ(text.contains("The help document cannot be read"), !ja());
}

TEST_P(HelpLanguageTest, SearchFindsAWordOfOneTopicsBody)
{
    help.request(&owner, HelpCommand::Contents, 0);
    HelpViewer *v = viewer();
    QTest::mouseClick(v->cmdSearch, Qt::LeftButton);
    EXPECT_EQ(v->shows(), HelpViewer::kSearchPage);
    EXPECT_EQ(v->stkPages->currentWidget()->isAncestorOf(v->txtSearch), true);

    // "rain" stands in the body of one topic only, not in any title or keyword.
    QTest::keyClicks(v->txtSearch, "RAIN");
    // The results follow the typing, without Enter, and case is ignored.
    ASSERT_EQ(v->lstFound->count(), 1);
    EXPECT_EQ(v->lstFound->item(0)->text(), "Lines");
    QTest::keyClick(v->txtSearch, Qt::Key_Return);
    EXPECT_EQ(v->shows(), "6000");
    // Opening a result selects the match in the topic. Lower case on both sides leaves the check
    // free of how the document spells it.
    EXPECT_EQ(v->txtTopic->textCursor().selectedText().toLower(), "rain");

    // Every word must be there; the shown language's topics only.
    EXPECT_EQ(v->index().search("zephyr wind"), QStringList{"6000"});
    // One word finds both topics in either mode, as 5000 has no Japanese version to take its
    // place. With "wind" added, only 6000 has both words.
    EXPECT_EQ(v->index().search("zephyr"), (QStringList{"5000", "6000"}));
    // "Saving" stands in the English version of 3000 only, which the Japanese version replaces in
    // Japanese mode.
    EXPECT_EQ(v->index().search("saving"), ja() ? QStringList() : QStringList{"3000"});
    // Full-width katakana finds the half-width text of the Japanese topic.
    EXPECT_EQ(v->index().search("デザインを保存"), ja() ? QStringList{"3000"} : QStringList());
    // Spaces alone hold no word to look for and find nothing, rather than every topic.
    EXPECT_TRUE(v->index().search("  ").isEmpty());

    // Back returns to the search page with its words kept.
    QTest::mouseClick(v->cmdBack, Qt::LeftButton);
    EXPECT_EQ(v->shows(), HelpViewer::kSearchPage);
    EXPECT_EQ(v->txtSearch->text(), "RAIN");
    // Added to the kept text this makes "RAINbow", which no topic contains. The list empties, and
    // the label still has something to say.
    QTest::keyClicks(v->txtSearch, "bow");
    EXPECT_EQ(v->lstFound->count(), 0);
    EXPECT_FALSE(v->lblFound->text().isEmpty());
}

// A topic found only because search folds width opens with its match selected: the text
// there is not what was typed.
TEST_F(HelpTest, ATopicFoundThroughWidthFoldingOpensWithItsMatchSelected)
{
    QFile f(session.paths.HelpFilePath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(R"(<section id="1" data-keywords="a"><h1>One</h1><p>Plain words.</p><p>ここはカタカナと ＦＵＬＬ ｗｉｄｔｈ と ﾃﾞｻﾞｲﾝ の行。</p></section>)");
    f.close();
    // The folding is tried in both directions, half to full width and back, for kana and for Latin
    // letters. The selected text must be as the topic writes it: "デザイン" is four characters, but
    // its match "ﾃﾞｻﾞｲﾝ" is six, so the length typed cannot serve as the length selected.
    const struct {
        const char *typed, *selected;
    } cases[] = {
        {"ｶﾀｶﾅ", "カタカナ"},
        {"full", "ＦＵＬＬ"},
        {"ＷＩＤＴＨ　ﾃﾞｻﾞｲﾝ", "ｗｉｄｔｈ"}, // the first word, after a full-width space
        {"デザイン", "ﾃﾞｻﾞｲﾝ"},
    };
    help.request(&owner, HelpCommand::Contents, 0);
    HelpViewer *v = viewer();
    for (const auto &c : cases) {
        // Return has left the search page for the topic, so each round must go back to it first.
        v->showSearch();
        v->txtSearch->setText(QString::fromUtf8(c.typed));
        ASSERT_EQ(v->lstFound->count(), 1) << c.typed;
        QTest::keyClick(v->txtSearch, Qt::Key_Return);
        EXPECT_EQ(v->shows(), "1");
        EXPECT_EQ(v->txtTopic->textCursor().selectedText(), QString::fromUtf8(c.selected)) << c.typed;
    }
}

TEST_P(HelpLanguageTest, EscAndCloseCloseTheViewer)
{
    // Each round opens a viewer of its own, since the one before was deleted when it closed.
    for (bool byEsc : {true, false}) {
        help.request(&owner, HelpCommand::Keyword, 0);
        QPointer<HelpViewer> v = viewer();
        ASSERT_TRUE(v);
        v->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(v));
        if (byEsc)
            QTest::keyClick(v->txtKeyword, Qt::Key_Escape);
        else
            QTest::mouseClick(v->cmdClose, Qt::LeftButton);
        // Both ways of closing delete the viewer through a deferred event, which must be delivered
        // before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(v.isNull()) << (byEsc ? "Esc" : "Close");
        EXPECT_EQ(viewer(), nullptr);
    }
}

// Bool() yields false and true; the lambda names the runs English and Japanese instead of by
// number.
INSTANTIATE_TEST_SUITE_P(BothLanguages, HelpLanguageTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Japanese" : "English"; });

// Every topic of the program's own document, in both languages, with working links.
TEST(HelpDocument, HasEveryTopicTheProgramAsksForInBothLanguages)
{
    QFile f(QStringLiteral(TESS_HELP_DOCUMENT));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::vector<HelpTopic> topics = ParseHelpDocument(QString::fromUtf8(f.readAll()));
    // Hiragana and full-width katakana, then half-width katakana. Kanji are not included, so a
    // Japanese topic has to contain some kana to pass.
    static const QRegularExpression kana(QStringLiteral("[\\x{3041}-\\x{30FF}\\x{FF66}-\\x{FF9D}]"));
    QSet<QString> ids;
    for (const HelpTopic &t : topics) {
        const std::string where = (t.id + u'/' + t.lang).toStdString();
        ids.insert(t.id);
        // A topic without a language fails here, although the parser accepts one: the program's
        // own document must give each version separately.
        EXPECT_TRUE(t.lang == "ja" || t.lang == "en") << where;
        EXPECT_FALSE(t.keywords.isEmpty()) << where;
        EXPECT_NE(t.title, t.id) << "no heading in " << where;
        if (t.lang == "ja")
            EXPECT_TRUE(kana.match(HelpPlainText(t.html)).hasMatch()) << where;
        else
            EXPECT_FALSE(kana.match(t.title).hasMatch()) << "a Japanese title in " << where;
        // Every link leads to a topic in the same language.
        static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
        // Takes each link's target without its "#". The target must exist in the same language as
        // the topic, so a link to an id that has only the other language fails.
        auto it = link.globalMatch(t.html);
        while (it.hasNext()) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(std::any_of(topics.begin(), topics.end(),
                                    [&](const HelpTopic &o) { return o.id == target && o.lang == t.lang; }))
                << where << " -> " << target.toStdString();
        }
    }
    QStringList wanted = {kContentsTopic, kUsingHelpTopic, "start", "keys", "files", "exchange"};
    for (int c : {help::Designs, help::CharacterTable, help::LineTable, help::Transmission, help::Parts, help::Viewer,
                  help::TransmissionHelpButton, help::ViewerHelpButton})
        wanted << QString::number(c);
    wanted << "picture" << "recovery";
    // The count must be exactly one per language, so a topic written twice fails just as a missing
    // one does.
    for (const QString &id : wanted)
        for (const char *lang : {"ja", "en"})
            EXPECT_EQ(std::count_if(topics.begin(), topics.end(),
                                    [&](const HelpTopic &t) { return t.id == id && t.lang == lang; }),
                      1)
                << id.toStdString() << "/" << lang;
}

// The viewer of each language shows its own topic of the real document for every context.
TEST(HelpDocument, EachLanguageModeShowsItsOwnTopics)
{
    for (bool japanese : {true, false}) {
        // Built directly from the path and the language, without a session or a help request.
        HelpViewer v(QStringLiteral(TESS_HELP_DOCUMENT), japanese);
        ASSERT_TRUE(v.documentLoaded());
        for (int c : {3000, 5000, 6000, 7000, 8000, 10000, 31000, 34000, help::Exchange, help::Picture, help::Recovery}) {
            v.showContext(c);
            EXPECT_EQ(v.shows(), QString::number(c));
            const HelpTopic *t = v.index().topic(QString::number(c));
            ASSERT_NE(t, nullptr);
            // Both versions of a topic share one id, so shows() cannot tell them apart; the
            // language is read from the topic in the viewer's index.
            EXPECT_EQ(t->lang, japanese ? "ja" : "en") << c;
            EXPECT_TRUE(v.windowTitle().endsWith(t->title));
        }
    }
}

} // namespace
} // namespace tess
