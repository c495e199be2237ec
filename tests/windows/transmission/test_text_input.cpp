// The text transmission window and dropping its text onto the real design window.
#include "model/Cp932.h"
#include "model/Transmission.h"
#include "tests/support/FocusChain.h"
#include "tests/support/LastMessage.h"
#include "tests/support/StubHooks.h"
#include "windows/common/AccessKeys.h"
#include "windows/common/Messages.h"
#include "windows/common/OwnMessages.h"
#include "windows/common/Session.h"
#include "windows/common/Window.h"
#include "windows/design/Canvas.h"
#include "model/CanvasMode.h"
#include "windows/design/DesignWindow.h"
#include "windows/transmission/Install.h"
#include "windows/transmission/TextInputWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tess {
namespace {

using testing::FocusChain;

// Builds the event by hand and sends it synchronously, so its effects can be checked as soon as
// the call returns. A move names no button as its cause but still reports the left one held, as in
// a real drag. A release names the left button and reports none held. `at` is in the widget's own
// coordinates, and the global position is worked out from where the widget is at that moment.
void Mouse(QWidget *w, QEvent::Type type, QPoint at)
{
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Runs the real text window and the real design window against one session, with message boxes and
// help calls recorded instead of shown. Most tests follow the same path: openDesign() makes the
// sheet, input() opens the text window, Command2 puts the pending text into a label on the design
// window, and dropAt() drags that label and releases it. The tests then read the result from
// session.ws.design, the label, the canvas image or the recorded messages.
class TextInput : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared before `session`, as is `help`, because the session keeps pointers to both: members
    // are destroyed in reverse order, so the recorders outlive it.
    ScriptedMessages messages;
    RecordingHelp help;
    Session session;
    CanvasMode mode;
    // Stays null until openDesign() or the test itself sets it. label(), canvas(), dropAt() and
    // undo() all go through it without a check, so none of them may be called earlier.
    DesignWindow *design = nullptr;

    void SetUp() override
    {
        session.messages = &messages;
        session.help = &help;
        session.modes.LanguageMode = kEnglish;
        // The settings path points into the temporary directory, so a test neither reads nor
        // changes a user's own settings.
        session.paths.SettingsPath = dir.filePath(QStringLiteral("TESSERAM.INI"));
        // Must come before input(), which opens the window through session.hooks. The stubs are
        // applied afterwards, and openTextInput must still open the real window once they are in
        // place.
        InstallTransmission(session, mode);
        StubUnwiredHooks(session.hooks);
    }
    // Discards the registered windows while `session` and `mode` are still alive, since the design
    // window is constructed with both.
    void TearDown() override { session.registry.discardAll(); }

    TextInputWindow *input()
    {
        session.hooks.openTextInput(false);
        return session.registry.find<TextInputWindow>(QString::fromLatin1(TextInputWindow::kName));
    }
    // Creates the design as a user would, by filling in the two size boxes and pressing the
    // button, so the window's own set-up code runs. The size is given in blocks. A failed ASSERT
    // here only returns from this helper; the calling test carries on.
    void openDesign(int x, int y)
    {
        design = session.registry.obtain<DesignWindow>(QString::fromLatin1(DesignWindow::kName),
                                                       [this] { return new DesignWindow(session, mode); });
        design->findChild<QLineEdit *>(QStringLiteral("txtX"))->setText(QString::number(x));
        design->findChild<QLineEdit *>(QStringLiteral("txtY"))->setText(QString::number(y));
        design->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        ASSERT_EQ(session.ws.design.XSize, x);
    }
    // The label belongs to the design window, not to the text window, so it can still be reached
    // after the text window is gone.
    QLabel *label() const { return design->textLabel(); }
    QImage canvas() const { return qobject_cast<CanvasWidget *>(design->canvasWidget())->image(); }
    // Drags the label by its corner so that its top-left lands at (x, y), and lets go.
    void dropAt(int x, int y)
    {
        QLabel *l = label();
        Mouse(l, QEvent::MouseButtonPress, {1, 1});
        // Mouse positions are relative to the label, so the target is given as an offset from
        // where the label is now. With the label at (0, 0) and a target of (45, 47), the move goes
        // to (46, 48), which is 45 and 47 away from the grab point (1, 1).
        Mouse(l, QEvent::MouseMove, {1 + x - l->x(), 1 + y - l->y()});
        // Checked before the release, because the release is what attempts the drop and may hide
        // the label.
        EXPECT_EQ(l->pos(), QPoint(x, y));
        // The label has followed the pointer, so the pointer is over the same spot of the label as
        // at the press: (1, 1) again.
        Mouse(l, QEvent::MouseButtonRelease, {1, 1});
    }
    void undo() { design->findChild<QAction *>(QStringLiteral("menuUndo"))->trigger(); }
};

TEST_F(TextInput, CountsBlocksAndDropsHorizontallyInLightYellow)
{
    openDesign(20, 5);
    // A current character and colour unlike those being sent, so the later checks show that the
    // drop uses neither: it writes the typed text in kTransmitColour.
    session.setCurrentChar(QStringLiteral("X"), 0x000000FF);
    TextInputWindow *w = input();
    w->Text1->setPlainText(QStringLiteral("Aあ"));
    // A half-width character takes one block and a full-width one two: 1 + 2 = 3.
    EXPECT_EQ(w->Label2->text(), QStringLiteral("3"));
    // Set beforehand to show that Transmission clears it.
    mode.ButtonHeld = true;
    w->Command2->click();
    EXPECT_FALSE(mode.ButtonHeld);
    EXPECT_FALSE(label()->isHidden());
    // Blocks are 10 pixels wide and 20 high, and the label is one pixel short of the area it
    // covers: 3 * 10 - 1 = 29 by 20 - 1 = 19.
    EXPECT_EQ(label()->geometry(), QRect(0, 0, 29, 19));

    dropAt(45, 47); // inside block (4, 2)
    EXPECT_TRUE(label()->isHidden());
    const Design &d = session.ws.design;
    EXPECT_EQ(d.at(4, 2), (Block{BLOCK_HALF, QStringLiteral("A"), kTransmitColour}));
    // A full-width character fills two neighbouring blocks, and both hold the same glyph and kind.
    EXPECT_EQ(d.at(5, 2), (Block{BLOCK_FULL, QStringLiteral("あ"), kTransmitColour}));
    EXPECT_EQ(d.at(6, 2), (Block{BLOCK_FULL, QStringLiteral("あ"), kTransmitColour}));
    EXPECT_EQ(d.at(7, 2).kind, BLOCK_EMPTY);
    // Samples the middle of each written block: row 2 covers y 40 to 59, so y is 50, and column 4
    // is sampled at x = 45.
    for (int c : {4, 5, 6})
        EXPECT_EQ(ColourOf(canvas().pixelColor(10 * c + 5, 50)), kTransmitColour) << c;
    // x = 60 is the border between columns 5 and 6, which runs through the middle of あ, so the
    // grid line must also cross a full-width character.
    EXPECT_EQ(ColourOf(canvas().pixelColor(60, 45)), kGridColour); // grid drawn again

    // The label was dropped: a second release writes nothing more.
    session.ws.design.at(4, 2) = EmptyBlock();
    Mouse(label(), QEvent::MouseButtonRelease, {1, 1});
    EXPECT_EQ(d.at(4, 2).kind, BLOCK_EMPTY);
}

TEST_F(TextInput, LabelStartsAtTheVisibleCornerOrAtOneOneForVerticalText)
{
    openDesign(99, 99);
    TextInputWindow *w = input();
    QScrollBar *h = design->horizontalScroll(), *v = design->verticalScroll();
    // The scroll ranges must reach the values set below; otherwise setValue() would clamp them and
    // the expected position would be wrong.
    ASSERT_GE(h->maximum(), 300);
    ASSERT_GE(v->maximum(), 600);
    h->setValue(300);
    v->setValue(600);
    w->Text1->setPlainText(QStringLiteral("AB"));
    w->Command2->click();
    // Scroll values count 15 to a pixel, so 300 and 600 put the label at (20, 40).
    EXPECT_EQ(label()->geometry(), QRect(300 / 15, 600 / 15, 19, 19));

    w->Option2->setChecked(true);
    w->Text1->setPlainText(QStringLiteral("あいう"));
    w->Command2->click();
    // Vertical text ignores the scroll position. It is one full-width character wide, 20 - 1 = 19,
    // and three rows high, 3 * 20 - 1 = 59.
    EXPECT_EQ(label()->geometry(), QRect(1, 1, 19, 59));
    EXPECT_EQ(label()->text(), QStringLiteral("あ\nい\nう"));
}

TEST_F(TextInput, UndoBeforeTheDropKeepsTheLabelAndUndoAfterGoesBackToTransmission)
{
    openDesign(20, 5);
    // Written straight into the design before Transmission, so it belongs to the state that both
    // undos must bring back.
    session.ws.design.at(4, 2) = Block{BLOCK_HALF, QStringLiteral("X"), 0x000000FF};
    TextInputWindow *w = input();
    w->Text1->setPlainText(QStringLiteral("ab"));
    w->Command2->click();
    // Changed after Transmission and before the drop: the first undo must take this away and leave
    // the X at (4, 2) alone.
    session.ws.design.at(0, 0) = Block{BLOCK_HALF, QStringLiteral("Y"), 0};
    undo();
    EXPECT_EQ(session.ws.design.at(0, 0).kind, BLOCK_EMPTY);
    EXPECT_EQ(session.ws.design.at(4, 2).glyph, QStringLiteral("X"));
    EXPECT_FALSE(label()->isHidden());

    // Pixel (40, 40) is the corner of block (4, 2), so the "a" lands on the X and the "b" on the
    // empty block beside it.
    dropAt(40, 40);
    EXPECT_EQ(session.ws.design.at(4, 2).glyph, QStringLiteral("a"));
    undo();
    EXPECT_EQ(session.ws.design.at(4, 2).glyph, QStringLiteral("X"));
    EXPECT_EQ(session.ws.design.at(5, 2).kind, BLOCK_EMPTY);
}

// Half-width characters typed while Hor. was chosen, then Ver.: each would become a pair
// holding one byte, a row short by one byte per character. Line breaks would land as CR and
// LF blocks. Both are refused, at Transmission and again at the drop, and the text is kept.
TEST_F(TextInput, TransmissionAndTheDropRefuseTextThatWouldBreakTheRows)
{
    const QString vertical = QStringLiteral("縦書きは，全角文字のみ可能です");
    const QString control = QStringLiteral("改行やタブなどの制御文字は転送できません．取り除いてください");
    openDesign(10, 5);
    TextInputWindow *w = input();
    // `ver` tells whether Ver. is chosen after typing. The last case breaks both rules, being
    // vertical and holding a line break, and must report the control character, so that check wins
    // over the full-width one.
    const struct {
        QString typed;
        bool ver;
        QString title, text;
    } cases[] = {
        {QStringLiteral("ab"), true, QStringLiteral("Edit Text"), vertical},
        {QStringLiteral("あｱ"), true, QStringLiteral("Edit Text"), vertical},
        {QStringLiteral("A\nB"), false, w->windowTitle(), control},
        {QStringLiteral("A\tB"), false, w->windowTitle(), control},
        {QStringLiteral("あ\nい"), true, w->windowTitle(), control},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // At Transmission: no label, the text as it was.
        w->Option1->setChecked(true);
        // Typed while Hor. is chosen, because with Ver. already on the box would refuse the text
        // at once and empty it, and the check at Transmission would never be reached.
        w->Text1->setPlainText(c.typed);
        if (c.ver)
            w->Option2->setChecked(true); // choosing Ver. does not look at the text
        messages.clear();
        w->Command2->click();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(LastMessage(messages).icon, MessageIcon::Exclamation);
        EXPECT_EQ(LastMessage(messages).title, c.title);
        EXPECT_EQ(LastMessage(messages).text, c.text);
        EXPECT_TRUE(label()->isHidden());
        EXPECT_EQ(w->Text1->toPlainText(), c.typed);

        // At the drop, after a sound Transmission: nothing written, the label stays.
        w->Option1->setChecked(true);
        // Text that passes in either direction, so that the label is pending before the bad text
        // replaces it.
        w->Text1->setPlainText(QStringLiteral("あ"));
        if (c.ver)
            w->Option2->setChecked(true);
        w->Command2->click();
        ASSERT_FALSE(label()->isHidden());
        // Back to Hor. first, for the same reason as above: the bad text has to stay in the box
        // until the drop.
        w->Option1->setChecked(true);
        w->Text1->setPlainText(c.typed);
        if (c.ver)
            w->Option2->setChecked(true);
        messages.clear();
        dropAt(20, 20);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(LastMessage(messages).text, c.text);
        // The refusal must come before the first block is written, so not even the valid leading
        // characters may appear.
        for (const Block &b : session.ws.design.DesignBlocks)
            ASSERT_EQ(b.kind, BLOCK_EMPTY);
        EXPECT_FALSE(label()->isHidden());
        EXPECT_EQ(w->Text1->toPlainText(), c.typed);

        // Mended, the same label drops.
        w->Text1->setPlainText(QStringLiteral("い"));
        dropAt(20, 20);
        EXPECT_TRUE(label()->isHidden());
        // Pixel (20, 20) is block (2, 1): 20 / 10 = 2 across and 20 / 20 = 1 down.
        EXPECT_EQ(session.ws.design.at(2, 1), (Block{BLOCK_FULL, QStringLiteral("い"), kTransmitColour}));
        EXPECT_EQ(session.ws.design.at(3, 1), (Block{BLOCK_FULL, QStringLiteral("い"), kTransmitColour}));
        // Empties the design again, since the next case expects every block to be empty after its
        // refused drop.
        undo();
    }
}

TEST_F(TextInput, VerRefusesHalfWidthCharactersAndEmptiesTheText)
{
    TextInputWindow *w = input();
    // With Ver. chosen first, each change of the text is checked as it happens, without waiting
    // for Transmission.
    w->Option2->setChecked(true);
    for (const QString &typed : {QStringLiteral("あa"), QStringLiteral("あ\nい")}) {
        messages.clear();
        w->Text1->setPlainText(typed);
        // Exactly one message: emptying the box changes the text again, and that second change
        // must not raise another. Here a line break gets the full-width message, not the control
        // character one that Transmission gives.
        ASSERT_EQ(messages.shown.size(), 1u) << typed.toStdString();
        EXPECT_EQ(LastMessage(messages).icon, MessageIcon::Exclamation);
        EXPECT_EQ(LastMessage(messages).title, QStringLiteral("Edit Text"));
        EXPECT_EQ(LastMessage(messages).text, QStringLiteral("縦書きは，全角文字のみ可能です"));
        EXPECT_TRUE(w->Text1->toPlainText().isEmpty());
        EXPECT_EQ(w->Label2->text(), QStringLiteral("0"));
    }
    messages.clear();
    w->Text1->setPlainText(QStringLiteral("あい"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(w->Label2->text(), QStringLiteral("4"));
}

// A tab can never be sent, so Tab and Shift+Tab leave the box as in every other box.
TEST_F(TextInput, TabLeavesTheBoxInsteadOfTypingATab)
{
    TextInputWindow *w = input();
    // focusWidget() names a widget only in the active window. Without this it could be null, and
    // the checks that focus has left the box would pass for no reason.
    QApplication::setActiveWindow(w);
    w->Text1->setFocus();
    QTest::keyClicks(w->Text1, QStringLiteral("ab"));
    QTest::keyClick(w->Text1, Qt::Key_Tab);
    EXPECT_EQ(w->Text1->toPlainText(), QStringLiteral("ab"));
    EXPECT_NE(QApplication::focusWidget(), w->Text1);
    w->Text1->setFocus();
    QTest::keyClick(w->Text1, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w->Text1->toPlainText(), QStringLiteral("ab"));
    EXPECT_NE(QApplication::focusWidget(), w->Text1);
}

TEST_F(TextInput, LineBreaksCountAsTwoBlocks)
{
    TextInputWindow *w = input();
    w->Text1->setPlainText(QStringLiteral("A\nB"));
    // A, CR, LF and B make 4: the box holds a single newline, but text() returns it as CR LF and
    // the count follows that form.
    EXPECT_EQ(w->Label2->text(), QStringLiteral("4"));
    EXPECT_EQ(w->text(), QStringLiteral("A\r\nB"));
}

// What an input method types is written as the character CP932 gives back: a decomposed
// kana is counted and placed as one full-width character, U+301C as U+FF5E.
TEST_F(TextInput, TypedLookAlikesAreWrittenAsTheirCp932Characters)
{
    openDesign(10, 2);
    TextInputWindow *w = input();
    // Chosen before typing, so the text is checked as it is entered.
    w->Option2->click(); // vertical: a decomposed kana must not count as a half-width mark
    w->Text1->setPlainText(QStringLiteral("か\u3099\u301C"));
    // Three typed code points become two full-width characters, 2 + 2 = 4.
    EXPECT_EQ(w->Label2->text(), QStringLiteral("4"));
    EXPECT_TRUE(messages.shown.empty());
    w->Command2->click();
    dropAt(0, 0);
    EXPECT_EQ(session.ws.design.at(0, 0), (Block{BLOCK_FULL, QStringLiteral("が"), kTransmitColour}));
    // Vertical text puts each character on its own row, so the second one fills columns 0 and 1 of
    // row 1, and this is its right half.
    EXPECT_EQ(session.ws.design.at(1, 1), (Block{BLOCK_FULL, QStringLiteral("\uFF5E"), kTransmitColour}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TextInput, TransmissionRefusesWhatItCannotWrite)
{
    TextInputWindow *w = input();
    // Neither text nor design window exists yet, and the empty text is what gets reported, so it
    // is checked first.
    w->Command2->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(LastMessage(messages).title, QStringLiteral("文字列の転送"));
    EXPECT_EQ(LastMessage(messages).text, QStringLiteral("文字を入力してください"));

    w->Text1->setPlainText(QStringLiteral("A"));
    w->Command2->click(); // no design window
    EXPECT_EQ(LastMessage(messages).text, text::NoDesignWindow);

    openDesign(10, 5);
    w->Text1->setPlainText(QStringLiteral("A😀"));
    w->Command2->click();
    EXPECT_EQ(LastMessage(messages).text, cp932::UnencodableMessage({QStringLiteral("😀"), 1}));
    EXPECT_TRUE(label()->isHidden());
    // One message for each of the three refused presses; setting the text in between adds none.
    EXPECT_EQ(messages.shown.size(), 3u);
}

TEST_F(TextInput, TransmissionBeforeADesignExistsSaysSoAndShowsNoLabel)
{
    // The design window opened again after its Design was thrown away, not yet Set.
    design = session.registry.obtain<DesignWindow>(QString::fromLatin1(DesignWindow::kName),
                                                   [this] { return new DesignWindow(session, mode); });
    // The window is there but its size was never set, so the message must be NoDesign and not
    // NoDesignWindow.
    ASSERT_FALSE(session.ws.design.exists());
    TextInputWindow *w = input();
    w->Text1->setPlainText(QStringLiteral("A"));
    w->Command2->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(LastMessage(messages).icon, MessageIcon::Exclamation);
    EXPECT_EQ(LastMessage(messages).text, text::NoDesign);
    EXPECT_TRUE(label()->isHidden());
}

TEST_F(TextInput, ADropRefusesACharacterTypedAfterTransmissionThatCannotBeStored)
{
    openDesign(10, 5);
    TextInputWindow *w = input();
    w->Text1->setPlainText(QStringLiteral("A"));
    w->Command2->click();
    // The drop writes the text as it is now, not as it was at Transmission.
    w->Text1->setPlainText(QStringLiteral("A😀"));
    dropAt(0, 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(LastMessage(messages).icon, MessageIcon::Exclamation);
    EXPECT_EQ(LastMessage(messages).text, cp932::UnencodableMessage({QStringLiteral("😀"), 1}));
    for (const Block &b : session.ws.design.DesignBlocks)
        ASSERT_EQ(b.kind, BLOCK_EMPTY);
    // The label stays pending: with the text put right it can still be dropped.
    EXPECT_FALSE(label()->isHidden());
    // dropAt() measures from the label's present position, so it works wherever the refused drop
    // left the label. Pixel (10, 0) is block (1, 0).
    w->Text1->setPlainText(QStringLiteral("B"));
    dropAt(10, 0);
    EXPECT_EQ(session.ws.design.at(1, 0), (Block{BLOCK_HALF, QStringLiteral("B"), kTransmitColour}));
    EXPECT_TRUE(label()->isHidden());
}

TEST_F(TextInput, ADropAfterTheWindowClosedWritesNothing)
{
    openDesign(10, 5);
    TextInputWindow *w = input();
    w->Text1->setPlainText(QStringLiteral("A"));
    w->Command2->click();
    // With the attribute off, close() leaves the object to the explicit delete below, so the
    // window is certain to be gone before the drop.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->close();
    delete w;
    EXPECT_FALSE(label()->isHidden());
    dropAt(0, 0);
    EXPECT_EQ(session.ws.design.at(0, 0).kind, BLOCK_EMPTY);
    // With no window left to supply the text, the release ends the pending drop. This differs from
    // refused text, which keeps the label so that it can be tried again.
    EXPECT_TRUE(label()->isHidden());
}

TEST_F(TextInput, HorAndVerKeepTheInputModeAndSetTheTransmitMode)
{
    TextInputWindow *w = input();
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(w->savedInputMode(), 0);
    w->Option2->setChecked(true);
    EXPECT_EQ(w->inputMode(), 1);
    // Choosing Ver. changes the mode in use but not the saved one, which stays at the value it had
    // on opening.
    EXPECT_EQ(w->savedInputMode(), 0);
    w->Option1->setChecked(true);
    EXPECT_EQ(w->inputMode(), 0);
}

TEST_F(TextInput, CaptionsFollowTheLanguageAndTheWindowLoadsTopMost)
{
    const struct {
        const char *name;
        QString english, japanese;
    } captions[] = {
        {"Command2", QStringLiteral("&Transmission"), QStringLiteral("ﾃｷｽﾄ転 送(&T)")},
        {"Command3", QStringLiteral("&Clear"), QStringLiteral("クリア")},
        {"Command1", QStringLiteral("Close"), QStringLiteral("閉じる")},
        {"Label1", QStringLiteral("blocks"), QStringLiteral("ﾌﾞﾛｯｸ")},
        {"Option1", QStringLiteral("Hor."), QStringLiteral("横")},
        {"Option2", QStringLiteral("Ver."), QStringLiteral("縦")},
        {"Check1", QStringLiteral("Top"), QStringLiteral("Top")},
        {"Command4", QStringLiteral("?"), QStringLiteral("?")},
    };
    for (const bool ja : {false, true}) {
        // Drops the window from the previous round, so that input() builds a new one with captions
        // in the language set next.
        session.registry.discardAll();
        session.modes.LanguageMode = ja ? kJapanese : kEnglish;
        TextInputWindow *w = input();
        EXPECT_EQ(w->windowTitle(), ja ? QStringLiteral("入力用テキストの編集") : QStringLiteral("Edit Text for Input"));
        for (const auto &c : captions) {
            QWidget *control = w->findChild<QWidget *>(QString::fromLatin1(c.name));
            ASSERT_NE(control, nullptr) << c.name;
            // Read as a Qt property, because labels and buttons both have "text" but share no
            // class that declares it.
            const QString shown = control->property("text").toString();
            EXPECT_EQ(shown, ja ? c.japanese : c.english) << c.name;
        }
        EXPECT_EQ(w->Command2->font().bold(), !ja);
        EXPECT_TRUE(w->Check1->isChecked());
        EXPECT_TRUE(IsTopMost(w));
    }
}

TEST_F(TextInput, ClearEscapeAndHelp)
{
    TextInputWindow *w = input();
    QApplication::setActiveWindow(w);
    w->Text1->setPlainText(QStringLiteral("abc"));
    w->Text1->setFocus();
    // Escape in the text box acts as Clear: the text goes and the window stays usable for the
    // steps below.
    QTest::keyClick(w->Text1, Qt::Key_Escape);
    EXPECT_TRUE(w->Text1->toPlainText().isEmpty());

    w->Command4->click();
    EXPECT_EQ(help.context, help::Transmission);
    EXPECT_EQ(help.owner, w);
    // F1 in the text box asks for the same topic as the ? button, while F1 with the focus on that
    // button asks for the button's own topic. The button click was the first recorded call, so the
    // counts go on to 2 and 3.
    QTest::keyClick(w->Text1, Qt::Key_F1);
    EXPECT_EQ(help.count, 2);
    EXPECT_EQ(help.context, help::Transmission);
    w->Command4->setFocus();
    QTest::keyClick(w->Command4, Qt::Key_F1);
    EXPECT_EQ(help.count, 3);
    EXPECT_EQ(help.context, help::TransmissionHelpButton);
}

TEST_F(TextInput, TabRunsInReadingOrder)
{
    EXPECT_EQ(FocusChain(input(), QStringLiteral("Text1")),
              (QStringList{"Text1", "Command2", "Option1", "Option2", "Check1", "Command3", "Command4", "Command1"}));
}

// Japanese 閉じる and クリア have no access key: Alt+C and Alt+L do nothing at all, while
// ﾃｷｽﾄ転 送(&T) still answers Alt+T.
TEST_F(TextInput, JapaneseAltLettersWithoutAnAccessKeyNeverType)
{
    InstallAltLetterGuard();
    // Set before the window is opened, since the captions and their access keys depend on it.
    session.modes.LanguageMode = kJapanese;
    openDesign(10, 5);
    TextInputWindow *w = input();
    w->show();
    w->activateWindow();
    // Access keys are only answered in the active window, and activation may arrive late, so the
    // test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->Text1->setFocus();
    QTest::keyClicks(w->Text1, QStringLiteral("ab"));
    for (Qt::Key k : {Qt::Key_C, Qt::Key_L, Qt::Key_Q})
        QTest::keyClick(w->Text1, k, Qt::AltModifier);
    // Still "ab": none of the Alt letters was typed or cleared the text. The visibility check then
    // shows that none of them closed the window.
    EXPECT_EQ(w->Text1->toPlainText(), QStringLiteral("ab"));
    EXPECT_TRUE(w->isVisible());
    QTest::keyClick(w->Text1, Qt::Key_T, Qt::AltModifier);
    // Polls because Qt answers a button's access key with an animated click, which fires a moment
    // after the key press.
    QTRY_VERIFY(!label()->isHidden());
    EXPECT_EQ(label()->text(), QStringLiteral("ab"));
}

} // namespace
} // namespace tess
