// The Text File Viewer: load and unload settings, fonts, edit commands, layout, the CR LF
// boundary and help.
#include "ViewerFixture.h"

#include "model/Cp932.h"
#include "model/Numbers.h"
#include "storage/ProfileFile.h"
#include "windows/common/Fonts.h"
#include "windows/common/Window.h"
#include "windows/viewer/ReplaceDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

namespace tess::testing {
namespace {

// Tests the viewer window as a whole: what it reads from the settings when it opens and writes
// when it closes, how its box handles fonts, copy, paste and undo, and how text crosses between CR
// LF outside and single line ends inside. store() has to run before openViewer(), because the
// settings take effect at loading, and stored() reads the file back after a close. Closing writes
// the settings while session.registry.discardAll() does not, so the tests choose between the two
// on purpose.
class TextViewerWindowTest : public ViewerTest {
protected:
    void store(const SettingKey &key, const char *value)
    {
        ASSERT_TRUE(WriteSetting(session.paths.SettingsPath, key, QString::fromUtf8(value)));
    }
    QString stored(const SettingKey &key) const { return ReadSetting(session.paths.SettingsPath, key); }
    static QComboBox *sizes(QWidget *w) { return w->findChild<QComboBox *>("Combo2"); }
};

TEST_F(TextViewerWindowTest, FirstOpeningWithoutSettingsUsesTheDefaults)
{
    // The defaults are checked only if there is really no settings file yet.
    ASSERT_FALSE(QFileInfo::exists(session.paths.SettingsPath));
    TextViewerWindow *v = openViewer();
    ASSERT_NE(v, nullptr);
    const Twips &t = session.twips;
    EXPECT_EQ(v->frameGeometry().topLeft(), QPoint(t.toPxX(100), t.toPxY(100)));
    // The defaults describe the outer frame in twips. At 15 twips to a pixel, 7000 by 5000 twips
    // are about 467 by 333 pixels.
    EXPECT_EQ(v->frameGeometry().size(), QSize(t.toPxX(7000), t.toPxY(5000)));
    // The list's entry wins over the default Size of 11.
    EXPECT_EQ(sizes(v)->currentText(), QStringLiteral("15"));
    EXPECT_DOUBLE_EQ(box(v)->font().pointSizeF(), 15.0);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Text File Viewer"));
    // Both ways to save are disabled while the viewer has not held any text.
    EXPECT_FALSE(v->findChild<QPushButton *>("Command3")->isEnabled());
    EXPECT_FALSE(v->findChild<QAction *>("menuSave")->isEnabled());
    EXPECT_TRUE(v->findChild<QAction *>("menuMS")->isChecked());
    EXPECT_FALSE(v->findChild<QCheckBox *>("Check1")->isChecked());
    EXPECT_FALSE(IsTopMost(v));
}

TEST_F(TextViewerWindowTest, StoredSizeAndListIndex)
{
    struct Case {
        const char *size, *sizePos, *entry;
        double points;
    } cases[] = {
        {"9.75", "3", "9", 9.0},     // a valid index overrides the stored size
        {"9.75", "9", "", 9.75},     // outside 0 to 7: nothing chosen, the stored size stays
        {"12", "-1", "", 12.0},      // what closing with nothing chosen writes
        {"12", "3.6", "9", 9.0},     // read with room for two bytes: "3."
        {"abc", "x", "3", 3.0},      // not numbers read as 0: no size of 0, index 0 is "3"
    };
    // The entry and the points are checked apart because the list shows rounded numbers: index 2
    // reads "7" but sets 6.75 points, and index 4 reads "11" but sets 10.75.
    for (const Case &c : cases) {
        store(settings::TextFontSize, c.size);
        store(settings::TextFontSizePos, c.sizePos);
        TextViewerWindow *v = openViewer();
        EXPECT_EQ(sizes(v)->currentText(), QString::fromUtf8(c.entry)) << c.size << " " << c.sizePos;
        EXPECT_DOUBLE_EQ(box(v)->font().pointSizeF(), c.points) << c.size << " " << c.sizePos;
        // Drops the window without writing settings, so the next round loads a new one from just
        // the two values it stores.
        session.registry.discardAll();
    }
}

// A width that is no number and a negative height must not stop the loading: the size index 2
// after them still takes effect, and the text still arrives. The window only has to end up with
// some usable size.
TEST_F(TextViewerWindowTest, UnusableRectangleStillLoadsTheRest)
{
    store(settings::WindowWidth, "abc");
    store(settings::WindowHeight, "-50");
    store(settings::TextFontSizePos, "2");
    TextViewerWindow *v = openViewer(QStringLiteral("x\r\n"));
    EXPECT_GT(v->width(), 0);
    EXPECT_GT(v->height(), 0);
    EXPECT_EQ(sizes(v)->currentText(), QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(box(v)->font().pointSizeF(), 6.75);
    EXPECT_EQ(v->text(), QStringLiteral("x\r\n"));
}

TEST_F(TextViewerWindowTest, ChoosingAnEntryAndClosingStoresItsSettings)
{
    TextViewerWindow *v = openViewer();
    QComboBox *list = sizes(v);
    list->setCurrentIndex(4);
    // setCurrentIndex() does not emit activated(), which Qt keeps for choices by the user, so the
    // test sends it itself.
    emit list->activated(4);
    EXPECT_DOUBLE_EQ(box(v)->font().pointSizeF(), 10.75);
    v->move(300, 200);
    v->resize(500, 400);
    // Taken before the close, since the window is destroyed afterwards.
    const QRect outer = v->frameGeometry();
    const QPointer<TextViewerWindow> closed(v);
    ASSERT_TRUE(v->close());

    const Twips &t = session.twips;
    EXPECT_EQ(stored(settings::TextFontSizePos), QStringLiteral("4"));
    EXPECT_EQ(stored(settings::TextFontSize), QStringLiteral("10.75"));
    // The position and size are stored in twips and taken from the outer frame. Reading them
    // against the client area would shift the window by its frame each time.
    EXPECT_EQ(stored(settings::WindowTop), NumberText(t.fromPxY(outer.top())));
    EXPECT_EQ(stored(settings::WindowLeft), NumberText(t.fromPxX(outer.left())));
    EXPECT_EQ(stored(settings::WindowWidth), NumberText(t.fromPxX(outer.width())));
    EXPECT_EQ(stored(settings::WindowHeight), NumberText(t.fromPxY(outer.height())));

    // The next opening comes back where and as it was.
    settle();
    // Shows that the first window is really gone, so the one opened next has loaded its state from
    // the file.
    ASSERT_TRUE(closed.isNull());
    TextViewerWindow *again = openViewer();
    // The rectangle has to survive the way from pixels to twips and back without losing a pixel.
    EXPECT_EQ(again->frameGeometry(), outer);
    EXPECT_EQ(sizes(again)->currentText(), QStringLiteral("11"));
}

TEST_F(TextViewerWindowTest, NothingChosenIsStoredAsMinusOne)
{
    store(settings::TextFontSize, "9.75");
    store(settings::TextFontSizePos, "9");
    // Index 9 is outside the list, so no entry is chosen and -1 is written in its place. The
    // stored size of 9.75 is kept as it was.
    ASSERT_TRUE(openViewer()->close());
    EXPECT_EQ(stored(settings::TextFontSizePos), QStringLiteral("-1"));
    EXPECT_EQ(stored(settings::TextFontSize), QStringLiteral("9.75"));
}

TEST_F(TextViewerWindowTest, EndingTheProgramWithoutClosingStoresNothing)
{
    openViewer(QStringLiteral("abc"));
    // Only closing the window writes the settings. Discarding it must not even create the file.
    session.registry.discardAll();
    EXPECT_FALSE(QFileInfo::exists(session.paths.SettingsPath));
}

TEST_F(TextViewerWindowTest, FontsKeepTheSizeAndMoveTheCheckMark)
{
    TextViewerWindow *v = openViewer();
    QAction *ms = v->findChild<QAction *>("menuMS");
    QAction *terminal = v->findChild<QAction *>("menuTerminal");
    QAction *system = v->findChild<QAction *>("menuSystem");
    EXPECT_EQ(terminal->text(), QStringLiteral("&Terninal"));
    terminal->trigger();
    EXPECT_EQ(box(v)->font().family(), kTerminal);
    EXPECT_FALSE(box(v)->font().bold());
    // Changing the face must not change the size, so it stays at 15 points and the list keeps its
    // entry.
    EXPECT_DOUBLE_EQ(box(v)->font().pointSizeF(), 15.0);
    EXPECT_EQ(sizes(v)->currentText(), QStringLiteral("15"));
    EXPECT_TRUE(terminal->isChecked());
    // The font entries exclude one another: choosing one takes the mark from the one before.
    EXPECT_FALSE(ms->isChecked());
    system->trigger();
    EXPECT_TRUE(system->isChecked());
    EXPECT_FALSE(terminal->isChecked());
}

// Every character CP932 can store, each with its length in bytes.
std::vector<std::pair<QString, int>> EveryCp932Character()
{
    std::vector<std::pair<QString, int>> out;
    auto take = [&out](const QByteArray &bytes) {
        const QString c = cp932::Decode(bytes);
        // Many of the bytes and pairs tried below are not assigned. Only input that decodes to
        // exactly one character, and not to the replacement character U+FFFD, is kept.
        if (c.size() == 1 && c != QChar(0xFFFD))
            out.emplace_back(c, int(bytes.size()));
    };
    // The single bytes start at the space. 7F is left out because it is a control character with
    // no width to measure.
    for (int b = 0x20; b <= 0xFF; ++b)
        if (b != 0x7F)
            take(QByteArray(1, char(b)));
    for (int lead = 0x81; lead <= 0xFC; ++lead)
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            // The loops try 124 lead bytes with 189 trail bytes each, 23436 pairs in all, and
            // leave it to take() to drop the undefined ones.
            const char pair[] = {char(lead), char(trail)};
            take(QByteArray(pair, 2));
        }
    return out;
}

// The picture only lines up when every character takes as many half-width cells as it has
// bytes: in each of the three faces, at every size, for every character CP932 has.
TEST_F(TextViewerWindowTest, EveryCharacterTakesOneCellPerByteInEveryFontAndSize)
{
    const auto characters = EveryCp932Character();
    // With an empty or short table the loops below would pass without checking much, so a minimum
    // is required first.
    ASSERT_GT(characters.size(), 9000u);
    TextViewerWindow *v = openViewer();
    QStringList faces;
    for (const char *font : {"menuMS", "menuTerminal", "menuSystem"}) {
        v->findChild<QAction *>(font)->trigger();
        // Three fonts to choose from are three faces, not one under three names.
        const QString face = QFontInfo(box(v)->font()).family();
        EXPECT_FALSE(faces.contains(face)) << font << " " << face.toStdString();
        faces << face;
        for (int i = 0; i < int(FontSizeChoices.size()); ++i) {
            v->chooseFontSize(i);
            const QFontMetricsF m(box(v)->font());
            const qreal half = m.horizontalAdvance(QStringLiteral("A"));
            // With a width of 0 every comparison below would hold, since any number of bytes times
            // 0 is 0.
            ASSERT_GT(half, 0);
            QString wrong;
            for (const auto &[c, bytes] : characters)
                if (m.horizontalAdvance(c) != bytes * half && wrong.size() < 20)
                    wrong += c;
            EXPECT_TRUE(wrong.isEmpty()) << font << " size " << FontSizeChoices[i].entry << ": "
                                         << wrong.toStdString();
        }
    }
}

TEST_F(TextViewerWindowTest, CopyAndPasteFollowTheClipboardRules)
{
    TextViewerWindow *v = openViewer(QStringLiteral("abc\r\ndef\r\n"));
    QClipboard *clipboard = QGuiApplication::clipboard();
    QPlainTextEdit *text = box(v);

    clipboard->setText(QStringLiteral("old"));
    // A caret without a selection: copying then empties the clipboard and "old" is lost.
    select(text, 1, 0);
    v->findChild<QAction *>("menuCopy")->trigger();
    EXPECT_EQ(clipboard->text(), QString());

    select(text, 2, 3); // "c", line end, "d"
    v->copy();
    // The clipboard gets the box's single line end, not the viewer's CR LF.
    EXPECT_EQ(clipboard->text(), QStringLiteral("c\nd"));

    clipboard->clear();
    select(text, 0, 2);
    v->findChild<QAction *>("menuPaste")->trigger();
    EXPECT_EQ(v->text(), QStringLiteral("c\r\ndef\r\n")); // an empty clipboard deletes the selection

    clipboard->setText(QStringLiteral("x\r\ny"));
    // Replaces "c" by text with a CR LF in it. The pair has to become one line end, or text()
    // would give back a doubled one.
    select(text, 0, 1);
    v->paste();
    EXPECT_EQ(v->text(), QStringLiteral("x\r\ny\r\ndef\r\n"));

    // Four positions cover "x", a line end, "y" and a line end, which leaves "def" with its own
    // line end.
    select(text, 0, 4);
    v->findChild<QAction *>("menuCut")->trigger();
    EXPECT_EQ(clipboard->text(), QStringLiteral("x\ny\n"));
    EXPECT_EQ(v->text(), QStringLiteral("def\r\n"));

    v->findChild<QAction *>("menuUndo")->trigger();
    EXPECT_EQ(v->text(), QStringLiteral("x\r\ny\r\ndef\r\n"));

    v->findChild<QAction *>("menuAll")->trigger();
    EXPECT_EQ(text->textCursor().selectionStart(), 0);
    // "x", "y" and "def" with a line end after each come to 8 positions. The CRs are not counted
    // because the box does not hold them.
    EXPECT_EQ(text->textCursor().selectionEnd(), 8);
}

TEST_F(TextViewerWindowTest, EditKeysInTheBoxUseTheSameRules)
{
    TextViewerWindow *v = openViewer(QStringLiteral("abc"));
    ASSERT_TRUE(activate(v));
    QPlainTextEdit *text = box(v);
    text->setFocus();
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("old"));
    // By itself a Qt text box leaves the clipboard alone when nothing is selected. The keys have
    // to reach the viewer's own copy and paste for this test to pass.
    select(text, 1, 0);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QString());
    // The copy above emptied the clipboard, so this paste deletes the selected "a" and leaves
    // "bc".
    select(text, 0, 1);
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(v->text(), QStringLiteral("bc"));
}

// Saving is switched on by the first change and not off again, so an emptied text can still be
// saved.
TEST_F(TextViewerWindowTest, SaveStaysEnabledAfterTheTextIsEmptied)
{
    TextViewerWindow *v = openViewer();
    auto *save = v->findChild<QPushButton *>("Command3");
    auto *menuSave = v->findChild<QAction *>("menuSave");
    EXPECT_FALSE(save->isEnabled());
    QTest::keyClicks(box(v), QStringLiteral("a"));
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(menuSave->isEnabled());
    v->selectAll();
    QTest::keyClick(box(v), Qt::Key_Delete);
    EXPECT_TRUE(v->text().isEmpty());
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(menuSave->isEnabled());
}

TEST_F(TextViewerWindowTest, TextBoxFillsTheClientAreaBelowTheToolStrip)
{
    TextViewerWindow *v = openViewer();
    QWidget *client = v->centralWidget();
    const int strip = session.twips.toPxY(420);
    // The last size is lower than the strip, which is 28 pixels at 15 twips to a pixel. The box
    // must then get a height of 0 and not a negative one.
    for (const QSize size : {QSize(600, 400), QSize(250, 300), QSize(700, 20)}) {
        v->resize(size);
        // Lets the resize reach the window before the geometry is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(box(v)->geometry(), QRect(0, strip, client->width(), qMax(0, client->height() - strip)))
            << size.width() << "x" << size.height();
        EXPECT_GE(box(v)->height(), 0);
        // The line spans the outer width, frame included, not just the client area.
        EXPECT_EQ(v->findChild<QWidget *>("Line1")->width(), v->frameGeometry().width());
    }
}

TEST_F(TextViewerWindowTest, DesignTextCrossesTheBoxBoundaryUnchanged)
{
    // The text comes in through the session's hook, with no viewer open: the call has to create
    // the window, show it and fill it.
    session.call(&Hooks::setViewerText, QStringLiteral("a\r\nb\r\n"));
    TextViewerWindow *v = FindViewer(session);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr); // the busy pointer of the loading is gone
    EXPECT_EQ(box(v)->toPlainText(), QStringLiteral("a\nb\n"));
    EXPECT_EQ(box(v)->document()->blockCount(), 3); // two lines and the empty one after them
    EXPECT_EQ(v->text(), QStringLiteral("a\r\nb\r\n"));

    // Filling again replaces everything; showing keeps the text and the window.
    session.call(&Hooks::setViewerText, QStringLiteral("あい\r\n"));
    EXPECT_EQ(v->text(), QStringLiteral("あい\r\n"));
    // characterCount() includes the separator that closes the last block, hence the minus 1. What
    // is left is あ, い and one line end.
    EXPECT_EQ(box(v)->document()->characterCount() - 1, 3);
    session.call(&Hooks::showViewer);
    EXPECT_EQ(FindViewer(session), v);
    EXPECT_EQ(v->text(), QStringLiteral("あい\r\n"));
}

// With no viewer open the hook has to create one, and nothing of an earlier text may appear in it.
TEST_F(TextViewerWindowTest, ShowViewerOpensItEmptyWhenClosed)
{
    session.call(&Hooks::showViewer);
    TextViewerWindow *v = FindViewer(session);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_TRUE(v->text().isEmpty());
}

TEST_F(TextViewerWindowTest, HelpButtonAndHelpKey)
{
    TextViewerWindow *v = openViewer();
    auto *helpButton = v->findChild<QPushButton *>("Command4");
    QTest::mouseClick(helpButton, Qt::LeftButton);
    EXPECT_EQ(help.context, 10000);
    EXPECT_EQ(help.command, HelpCommand::Context);
    EXPECT_EQ(help.owner, v);

    ASSERT_TRUE(activate(v));
    // The same window asks for different topics by focus: 34000 with the button focused, 10000
    // with the text box.
    helpButton->setFocus();
    QTest::keyClick(helpButton, Qt::Key_F1);
    EXPECT_EQ(help.context, 34000);
    box(v)->setFocus();
    QTest::keyClick(box(v), Qt::Key_F1);
    EXPECT_EQ(help.context, 10000);
    EXPECT_EQ(help.count, 3);
}

TEST_F(TextViewerWindowTest, TopBoxKeepsTheWindowInFront)
{
    TextViewerWindow *v = openViewer();
    auto *top = v->findChild<QCheckBox *>("Check1");
    const QRect before = v->frameGeometry();
    top->click();
    EXPECT_TRUE(IsTopMost(v));
    top->click();
    EXPECT_FALSE(IsTopMost(v));
    // Turning staying on top on and off must leave the window at the same place and size.
    EXPECT_EQ(v->frameGeometry(), before);
}

TEST_F(TextViewerWindowTest, JapaneseCaptionsAtLoad)
{
    // The captions are set at loading, so the language has to be chosen before the window is
    // opened.
    session.modes.LanguageMode = kJapanese;
    TextViewerWindow *v = openViewer();
    EXPECT_EQ(v->windowTitle(), QStringLiteral("ﾃｷｽﾄﾌｧｲﾙﾋﾞｭｰﾜｰ"));
    const std::pair<const char *, const char *> buttons[] = {
        {"Command1", "開 く"}, {"Command3", "保 存"}, {"Command4", "ヘルプ"}, {"Command5", "閉じる"}};
    for (const auto &[name, caption] : buttons) {
        auto *b = v->findChild<QPushButton *>(name);
        EXPECT_EQ(b->text(), QString::fromUtf8(caption));
        EXPECT_FALSE(b->font().bold()) << name;
    }
    const std::pair<const char *, const char *> items[] = {
        {"menuOpen", "ﾃｷｽﾄﾌｧｲﾙを開く"}, {"menuSave", "ﾃｷｽﾄﾌｧｲﾙ保存"}, {"menuClose", "このｳｨﾝﾄﾞｳを閉じる(&W)"},
        {"menuUndo", "元に戻す"},       {"menuAll", "全てを選択"},     {"menuReplace", "置換"},
        {"menuTerminal", "&Terninal"}};
    for (const auto &[name, caption] : items)
        EXPECT_EQ(v->findChild<QAction *>(name)->text(), QString::fromUtf8(caption)) << name;
    EXPECT_EQ(v->findChild<QMenu *>("menuFont")->title(), QStringLiteral("ﾌｫﾝﾄ(&T)"));
    // The box keeps its English caption in Japanese mode, and Ctrl+R below stays the shortcut for
    // replacing.
    EXPECT_EQ(v->findChild<QCheckBox *>("Check1")->text(), QStringLiteral("&Top"));
    EXPECT_EQ(v->findChild<QAction *>("menuReplace")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
}

// Alt+T opens the Font menu in both languages; "&Top" gives the shared letter up and stays
// as it is.
TEST_F(TextViewerWindowTest, AltTOpensTheFontMenuAndLeavesTopAlone)
{
    for (const QString &language : {kEnglish, kJapanese}) {
        SCOPED_TRACE(language.toStdString());
        session.modes.LanguageMode = language;
        TextViewerWindow *v = openViewer();
        auto *top = v->findChild<QCheckBox *>("Check1");
        EXPECT_EQ(top->text(), QStringLiteral("&Top"));
        for (int twice = 0; twice < 2; ++twice) { // Qt hands an ambiguous key to each owner in turn
            // A menu's access key works only in the active window, and hiding the menu in the
            // round before may have moved the focus.
            QApplication::setActiveWindow(v);
            box(v)->setFocus();
            QTest::keyClick(box(v), Qt::Key_T, Qt::AltModifier);
            auto *menu = v->findChild<QMenu *>("menuFont");
            EXPECT_TRUE(menu->isVisible()) << twice;
            // Closes the menu so that the second round can show that the key opens it again.
            menu->hide();
        }
        QTest::qWait(150); // a check box's access key toggles after a short delay
        EXPECT_FALSE(top->isChecked());
        v->close();
        // Delivers the delayed deletion now, so the next language loads a new window with its own
        // captions.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TextViewerWindowTest, ReplaceTakesTheSelectionAndGoesToTheReplacementBox)
{
    TextViewerWindow *v = openViewer(QStringLiteral("one two"));
    // Selects "two", the three characters from position 4.
    select(box(v), 4, 3);
    ASSERT_TRUE(activate(v));
    box(v)->setFocus();
    QTest::keyClick(box(v), Qt::Key_R, Qt::ControlModifier); // Ctrl+R while typing in the box
    auto *dialog = session.registry.find<ReplaceDialog>(ReplaceDialog::kName);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLineEdit *>("Text1")->text(), QStringLiteral("two"));
    ASSERT_TRUE(activate(dialog));
    // The search text is already filled in from the selection, so the focus starts at the
    // replacement.
    EXPECT_EQ(dialog->focusWidget(), dialog->findChild<QLineEdit *>("Text2"));
}

} // namespace
} // namespace tess::testing

namespace tess::testing {
namespace {

// View writes the Design's text over the viewer's as one edit of the box: the viewer's own
// Undo brings back the touch-ups made before it, and Redo the Design's text again.
TEST_F(TextViewerWindowTest, ViewReplacesTheTextAsOneUndoableEdit)
{
    TextViewerWindow *viewer = openViewer(QStringLiteral("ab\r\ncd\r\n"));
    QPlainTextEdit *text = box(viewer);
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, QStringLiteral("touch"));
    EXPECT_EQ(viewer->text(), QStringLiteral("ab\r\ncd\r\ntouch"));

    // A viewer is open already, so this fills the same window. The pointers taken above stay
    // valid, and the checks below rely on that.
    openViewer(QStringLiteral("xy\r\nzw\r\n"));
    EXPECT_EQ(viewer->text(), QStringLiteral("xy\r\nzw\r\n"));
    EXPECT_EQ(text->textCursor().position(), 0);
    // QPlainTextEdit::setPlainText() clears the undo history, so the text has to be replaced by an
    // edit for this undo to bring "touch" back.
    viewer->undo();
    EXPECT_EQ(viewer->text(), QStringLiteral("ab\r\ncd\r\ntouch")) << "one Undo takes back the whole of View";
    text->redo();
    EXPECT_EQ(viewer->text(), QStringLiteral("xy\r\nzw\r\n"));

    // The same text again is no edit: one Undo still goes back past View.
    openViewer(QStringLiteral("xy\r\nzw\r\n"));
    // Had the repeated text been recorded as an edit, this undo would only lead back to the same
    // "xy" and "zw" lines.
    viewer->undo();
    EXPECT_EQ(viewer->text(), QStringLiteral("ab\r\ncd\r\ntouch"));
}

} // namespace
} // namespace tess::testing
