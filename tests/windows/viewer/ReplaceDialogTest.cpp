// Find and replace on the viewer's text box.
#include "ViewerFixture.h"

#include "tests/support/FocusChain.h"
#include "windows/common/Window.h"
#include "windows/viewer/ReplaceDialog.h"
#include "windows/common/OwnMessages.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace tess::testing {
namespace {

// Drives the replace dialog through its own widgets against a live viewer and judges it by the
// selection, the text and the recorded message boxes. A test usually goes through open(), type()
// and click(), then reads selection() or lastMessageIs(). The viewer member ties these together:
// it has to point at an open viewer before selection() is used. Tests that loop over cases clear
// the recorded messages and discard the windows, so that no round sees what an earlier one left.
class ReplaceDialogTest : public ViewerTest {
protected:
    // The caret is placed before ShowReplace() because opening the dialog takes over the viewer's
    // selection. A selection of length 0 leaves nothing to take over.
    ReplaceDialog *open(const QString &text, int caret)
    {
        viewer = openViewer(text);
        select(box(viewer), caret, 0);
        return ShowReplace(session);
    }
    // Sets all three inputs every time, so leaving out an argument empties the replacement box or
    // unticks the case box. The narrow strings are read as UTF-8, which lets the cases hold
    // Japanese text.
    static void type(ReplaceDialog *d, const char *needle, const char *replacement = "", bool matchCase = false)
    {
        d->findChild<QLineEdit *>("Text1")->setText(QString::fromUtf8(needle));
        d->findChild<QLineEdit *>("Text2")->setText(QString::fromUtf8(replacement));
        d->findChild<QCheckBox *>("Check1")->setChecked(matchCase);
    }
    static void click(ReplaceDialog *d, const char *button)
    {
        QTest::mouseClick(d->findChild<QPushButton *>(button), Qt::LeftButton);
    }
    // Returns start and length, not start and end: a selection from 3 to 6 gives {3, 3}, and a
    // bare caret at 4 gives {4, 0}. The start is the smaller end whichever way the text was
    // selected.
    std::pair<int, int> selection() const
    {
        const QTextCursor c = box(viewer)->textCursor();
        return {c.selectionStart(), c.selectionEnd() - c.selectionStart()};
    }
    ::testing::AssertionResult lastMessageIs(const char *title, const QString &text) const
    {
        // A null result means that no box was shown. It has to be caught here because the checks
        // below read through the pointer.
        const auto *m = messages.last();
        if (!m)
            return ::testing::AssertionFailure() << "no message box was shown";
        // The icon is part of the match, so a warning with the same title and text fails too.
        if (m->icon == MessageIcon::Information && m->title == QString::fromUtf8(title) && m->text == text)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the last box was \"" << m->title.toStdString() << "\": \""
                                             << m->text.toStdString() << "\" (icon " << int(m->icon) << ")";
    }

    TextViewerWindow *viewer = nullptr;
};

TEST_F(ReplaceDialogTest, FindNext)
{
    struct Case {
        const char *text;
        int caret;
        const char *needle;
        bool matchCase;
        int start, length; // -1: the end message, selection unchanged
    } cases[] = {
        {"xABCx", 0, "abc", false, 1, 3},
        {"xABCx", 0, "abc", true, -1, 0},
        {"x abc x", 0, "  abc  ", true, 2, 3}, // spaces around the search text are dropped
        {"ＡＢｃ", 0, "ｃ", true, 2, 1},         // a full-width character is one position
        {"ａｂＣ", 0, "ＡＢｃ", false, 0, 3},     // full-width letters fold too
        {"ab ab", 4, "ab", true, -1, 0},        // after the last match: no wrap to the top
        {"ab ab", 0, "   ", false, -1, 0},      // nothing left to search for
        {"a\nb a", 1, "A", false, 4, 1},        // a line end is one position
    };
    for (const Case &c : cases) {
        // The cases that find something expect no box at all, so the end message of an earlier
        // round has to be gone.
        messages.clear();
        ReplaceDialog *d = open(QString::fromUtf8(c.text), c.caret);
        type(d, c.needle, "", c.matchCase);
        click(d, "Command1");
        if (c.start < 0) {
            EXPECT_TRUE(lastMessageIs("文字列の検索", QStringLiteral("検索が終了しました"))) << c.text << " " << c.needle;
            // After a failed search the caret must be where it was: "ab ab" with the caret at 4
            // has only "b" ahead of it, so {4, 0} is expected.
            EXPECT_EQ(selection(), std::make_pair(c.caret, 0)) << c.text << " " << c.needle;
        } else {
            EXPECT_TRUE(messages.shown.empty()) << c.text << " " << c.needle;
            EXPECT_EQ(selection(), std::make_pair(c.start, c.length)) << c.text << " " << c.needle;
        }
        // ShowReplace() returns a dialog that is still open and leaves its boxes alone, so each
        // round starts without one.
        session.registry.discardAll();
    }
}

TEST_F(ReplaceDialogTest, FindNextStartsAfterTheSelection)
{
    ReplaceDialog *d = open(QStringLiteral("abcabcabc"), 0);
    type(d, "abc");
    // The selected text is itself a match. The search goes on from its end at 3, or it would find
    // the same "abc" again.
    select(box(viewer), 0, 3);
    click(d, "Command1");
    EXPECT_EQ(selection(), std::make_pair(3, 3));
    click(d, "Command1");
    EXPECT_EQ(selection(), std::make_pair(6, 3));
    // The selection now ends at 9, the end of the text, so nothing is left to search and the last
    // match stays selected.
    click(d, "Command1");
    EXPECT_TRUE(lastMessageIs("文字列の検索", QStringLiteral("検索が終了しました")));
    EXPECT_EQ(selection(), std::make_pair(6, 3));
}

// Enter in the search box finds the next match as the button does, but the focus stays in
// the box: Enter again finds the one after. The button still hands the focus to the viewer.
TEST_F(ReplaceDialogTest, EnterInTheSearchBoxFindsNextAndKeepsTheFocusThere)
{
    ReplaceDialog *d = open(QStringLiteral("abcabc"), 0);
    type(d, "abc");
    auto *search = d->findChild<QLineEdit *>("Text1");
    d->activateWindow();
    // QApplication::focusWidget() reports a widget only while its window is active, so the focus
    // checks below depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(selection(), std::make_pair(0, 3));
    EXPECT_EQ(QApplication::focusWidget(), search);
    // Qt reports the keypad's Enter as Key_Enter and the main one as Key_Return. Both have to find
    // the next match.
    QTest::keyClick(search, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(selection(), std::make_pair(3, 3));
    EXPECT_EQ(QApplication::focusWidget(), search);
    EXPECT_TRUE(messages.shown.empty());

    // Puts the caret back to the top so that the button finds the match at 0, which the Enter key
    // found first.
    select(box(viewer), 0, 0);
    click(d, "Command1");
    EXPECT_EQ(selection(), std::make_pair(0, 3));
    // The focus moves to another window here, which the window system may complete later, so the
    // check waits up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box(viewer); }, 2000));
}

// Matches are taken from the original text and replacements are not searched again: "aaa" with "a"
// to "aa" gives six letters and stops. Unlike Find Next, the search text is used untrimmed: "  abc
// " matches once in "abc  abc  x", at 3, and those seven characters become "-".
TEST_F(ReplaceDialogTest, ReplaceAll)
{
    struct Case {
        const char *text;
        int caret;
        const char *needle, *replacement, *expected;
        bool matchCase;
    } cases[] = {
        {"aaa", 0, "a", "aa", "aaaaaa", false},
        {"aaaa", 0, "aa", "b", "bb", false},
        {"abcb", 4, "b", "B", "aBcB", false},               // from the start, not from the caret
        {"Aa", 0, "a", "x", "Ax", false},                   // always exact case
        {"abc  abc  x", 0, "  abc  ", "-", "abc-x", false}, // the search text with its spaces
        {"あいあ", 0, "あ", "ア", "アいア", false},
        {"abc", 0, "z", "y", "abc", false},
        {"a\r\nb\r\n\r\nab", 0, "a", "xy", "xy\r\nb\r\n\r\nxyb", false}, // lines between the matches kept
    };
    for (const Case &c : cases) {
        messages.clear();
        ReplaceDialog *d = open(QString::fromUtf8(c.text), c.caret);
        type(d, c.needle, c.replacement, c.matchCase);
        click(d, "Command3");
        EXPECT_EQ(viewer->text(), QString::fromUtf8(c.expected)) << c.text;
        // The closing message comes even when nothing matched, as in the "z" case.
        EXPECT_TRUE(lastMessageIs("文字列の置換", QStringLiteral("終了しました"))) << c.text;
        EXPECT_EQ(messages.shown.size(), 1u);
        session.registry.discardAll();
    }
}

TEST_F(ReplaceDialogTest, ReplaceAllLeavesTheCaretAfterTheLastReplacementAndUndoesInOneStep)
{
    ReplaceDialog *d = open(QStringLiteral("xaxax"), 0);
    type(d, "a", "bb");
    click(d, "Command3");
    EXPECT_EQ(viewer->text(), QStringLiteral("xbbxbbx"));
    // The second "bb" fills positions 4 and 5 of "xbbxbbx", so the caret stands at 6 with nothing
    // selected.
    EXPECT_EQ(selection(), std::make_pair(6, 0));
    // A single undo has to take back both replacements.
    box(viewer)->undo();
    EXPECT_EQ(viewer->text(), QStringLiteral("xaxax"));
}

// Either box being empty stops the command without a message, so an empty replacement does not
// delete the matches.
TEST_F(ReplaceDialogTest, ReplaceAllWithAnEmptyBoxDoesNothing)
{
    for (const auto &[needle, replacement] : {std::pair{"a", ""}, std::pair{"", "b"}}) {
        ReplaceDialog *d = open(QStringLiteral("aaa"), 0);
        type(d, needle, replacement);
        click(d, "Command3");
        EXPECT_EQ(viewer->text(), QStringLiteral("aaa"));
        EXPECT_TRUE(messages.shown.empty());
        session.registry.discardAll();
    }
}

TEST_F(ReplaceDialogTest, ReplaceAndFindNext)
{
    // Nothing selected: the replacement goes in at the caret, then the search runs.
    ReplaceDialog *d = open(QStringLiteral("abab"), 0);
    type(d, "b", "X");
    click(d, "Command2");
    EXPECT_EQ(viewer->text(), QStringLiteral("Xabab"));
    // The inserted "X" leaves the caret at 1. From there the next "b" of "Xabab" is at 2.
    EXPECT_EQ(selection(), std::make_pair(2, 1));
    // The match is replaced, the next one found.
    click(d, "Command2");
    EXPECT_EQ(viewer->text(), QStringLiteral("XaXab"));
    // The "b" at 2 became "X" and the search went on from 3, which finds the "b" at 4.
    EXPECT_EQ(selection(), std::make_pair(4, 1));
    // The last one: replaced, then the end message.
    click(d, "Command2");
    EXPECT_EQ(viewer->text(), QStringLiteral("XaXaX"));
    EXPECT_TRUE(lastMessageIs("文字列の検索", QStringLiteral("検索が終了しました")));
}

TEST_F(ReplaceDialogTest, OpeningTakesTheSelectionAndStaysOnTop)
{
    viewer = openViewer(QStringLiteral("find me"));
    // Selects "me", the two characters from position 5 of "find me".
    select(box(viewer), 5, 2);
    ReplaceDialog *d = ShowReplace(session);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("文字列の置換"));
    EXPECT_EQ(d->findChild<QLineEdit *>("Text1")->text(), QStringLiteral("me"));
    EXPECT_TRUE(d->findChild<QCheckBox *>("Check2")->isChecked());
    EXPECT_TRUE(IsTopMost(d));
    EXPECT_FALSE(d->findChild<QCheckBox *>("Check1")->isChecked());

    // Shown again while open: the boxes stay as they are.
    d->findChild<QLineEdit *>("Text1")->setText(QStringLiteral("typed"));
    // Selects "find", which would show up in the search box if the second ShowReplace() took the
    // selection again.
    select(box(viewer), 0, 4);
    EXPECT_EQ(ShowReplace(session), d);
    EXPECT_EQ(d->findChild<QLineEdit *>("Text1")->text(), QStringLiteral("typed"));

    // The box starts ticked, so one click turns staying on top off.
    d->findChild<QCheckBox *>("Check2")->click();
    EXPECT_FALSE(IsTopMost(d));
}

TEST_F(ReplaceDialogTest, TabRunsInReadingOrderAndEscClosesIt)
{
    // Esc destroys the dialog, and a QPointer turns null when that happens, where a plain pointer
    // would be left dangling.
    QPointer<ReplaceDialog> d = open(QStringLiteral("abc"), 0);
    EXPECT_EQ(FocusChain(d, QStringLiteral("Text1")),
              (QStringList{"Text1", "Text2", "Check1", "Check2", "Command5", "Command1", "Command2", "Command3",
                           "Command4"}));
    ASSERT_TRUE(activate(d));
    QLineEdit *needle = d->findChild<QLineEdit *>("Text1");
    needle->setFocus();
    QTest::keyClick(needle, Qt::Key_Escape);
    // deleteLater() takes effect only when its event is delivered. No event loop runs here, so the
    // test delivers it by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(viewer->text(), QStringLiteral("abc"));
}

TEST_F(ReplaceDialogTest, IsCentredByItsOuterSizeHalfTheFreeHeightDown)
{
    ReplaceDialog *d = open(QStringLiteral("abc"), 0);
    // The frame is known only once the window is on the screen, and the position check below uses
    // the outer frame.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    const Twips &t = session.twips;
    // A twip is 1/1440 inch. At 96 dpi one pixel is 15 twips, so 5730 by 2070 twips come to 382 by
    // 138 pixels.
    EXPECT_EQ(d->size(), QSize(t.toPxX(5730), t.toPxY(2070)));
    EXPECT_EQ(d->frameGeometry().topLeft(), centred(d, d->size(), 2));
}

TEST_F(ReplaceDialogTest, CommandsAfterTheViewerClosedSaySo)
{
    ReplaceDialog *d = open(QStringLiteral("abc"), 0);
    type(d, "a", "b");
    ASSERT_TRUE(viewer->close());
    settle();
    // The viewer has to be gone from the lookup as well, or the buttons would still find something
    // to work on.
    ASSERT_EQ(FindViewer(session), nullptr);
    for (const char *button : {"Command1", "Command2", "Command3"}) {
        messages.clear();
        click(d, button);
        ASSERT_EQ(messages.shown.size(), 1u) << button;
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(messages.shown[0].text, text::NoViewer);
        // All three commands use the replace title here, also Command1, whose end message has the
        // search title.
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("文字列の置換"));
    }
}

TEST_F(ReplaceDialogTest, HelpButtonAndHelpKey)
{
    ReplaceDialog *d = open(QString(), 0);
    auto *helpButton = d->findChild<QPushButton *>("Command5");
    QTest::mouseClick(helpButton, Qt::LeftButton);
    EXPECT_EQ(help.context, 10000);
    EXPECT_EQ(help.owner, d);
    ASSERT_TRUE(activate(d));
    // The F1 topic follows the focus: 34000 on this button, 10000 in the search box. Clicking the
    // button asks for 10000.
    helpButton->setFocus();
    QTest::keyClick(helpButton, Qt::Key_F1);
    EXPECT_EQ(help.context, 34000);
    d->findChild<QLineEdit *>("Text1")->setFocus();
    QTest::keyClick(d->findChild<QLineEdit *>("Text1"), Qt::Key_F1);
    EXPECT_EQ(help.context, 10000);
    // One request each for the click and the two F1 presses, so no key press is handled twice.
    EXPECT_EQ(help.count, 3);
}

} // namespace
} // namespace tess::testing
