// The viewer's overwrite mode, its byte ruler and the margin marks of lines whose length in
// bytes is not the picture's width.
#include "ViewerFixture.h"

#include "windows/viewer/ViewerTextBox.h"

#include <QClipboard>
#include <QLabel>
#include <QTextBlock>

namespace tess::testing {
namespace {

class OverwriteRulerTest : public ViewerTest {
protected:
    // Types each character as a key with that text, as a keyboard or input method gives it.
    static void type(QWidget *w, const QString &text)
    {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &release);
        }
    }
    static ViewerTextBox *textBox(TextViewerWindow *v) { return v->findChild<ViewerTextBox *>("Text1"); }
    static QString ruler(TextViewerWindow *v) { return v->findChild<QLabel *>("lblRuler")->text(); }
    static QString mode(TextViewerWindow *v) { return v->findChild<QLabel *>("lblMode")->text(); }
    static QString line(TextViewerWindow *v, int n) { return box(v)->document()->findBlockByNumber(n).text(); }
    static bool marked(TextViewerWindow *v, int n)
    {
        return textBox(v)->marked(box(v)->document()->findBlockByNumber(n));
    }
    // Whether the margin shows a mark beside line n, read from its pixels.
    static bool painted(TextViewerWindow *v, int n)
    {
        QPlainTextEdit *b = box(v);
        QTextCursor c(b->document()->findBlockByNumber(n));
        const QRect r = b->cursorRect(c);
        QWidget *margin = v->findChild<QWidget *>("picMarks");
        const QImage img = margin->grab().toImage();
        return img.pixelColor(margin->width() / 2, r.center().y()) != margin->palette().color(QPalette::Window);
    }
};

TEST_F(OverwriteRulerTest, InsertTogglesOverwriteAndTypingKeepsTheLineItsBytes)
{
    const struct {
        const char *line;
        int caret;
        const char *typed;
        const char *after;
    } cases[] = {
        {"  |", 0, "★", "★|"},       // over two spaces
        {"A |", 0, "★", "★|"},       // over a letter and a space
        {"あ|", 0, "★", "★|"},       // over a full-width character
        {"あ|", 0, "x", "x |"},      // a half-width one over a full-width one leaves a space
        {"ab", 2, "★", "ab★"},       // at the line's end it inserts
        {"│─|", 0, "ｱｲｳ", "ｱｲｳ |"},  // box drawing is two bytes, half-width katakana one
    };
    TextViewerWindow *v = openViewer();
    ASSERT_TRUE(activate(v));
    QPlainTextEdit *b = box(v);
    b->setFocus();
    EXPECT_EQ(mode(v), QStringLiteral("Insert"));
    QTest::keyClick(b, Qt::Key_Insert);
    EXPECT_TRUE(textBox(v)->overwriting());
    EXPECT_EQ(mode(v), QStringLiteral("Overwrite"));
    for (const auto &c : cases) {
        v->setText(QString::fromUtf8(c.line) + QStringLiteral("\r\nnext"));
        select(b, c.caret, 0);
        type(b, QString::fromUtf8(c.typed));
        EXPECT_EQ(line(v, 0), QString::fromUtf8(c.after)) << c.line << " / " << c.typed;
        EXPECT_EQ(line(v, 1), QStringLiteral("next"));
    }

    // Back to inserting.
    QTest::keyClick(b, Qt::Key_Insert);
    EXPECT_EQ(mode(v), QStringLiteral("Insert"));
    v->setText(QStringLiteral("あ"));
    select(b, 0, 0);
    type(b, QStringLiteral("x"));
    EXPECT_EQ(line(v, 0), QStringLiteral("xあ"));
}

TEST_F(OverwriteRulerTest, PasteInOverwriteModeGoesCharacterByCharacterAndUndoesInOneStep)
{
    TextViewerWindow *v = openViewer(QStringLiteral("[あい]\r\n[│  ]\r\n"));
    ViewerTextBox *b = textBox(v);
    b->setOverwriting(true);
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    select(b, 1, 0);
    v->paste();
    EXPECT_EQ(line(v, 0), QStringLiteral("[abc ]"));
    EXPECT_EQ(b->textCursor().position(), 4);

    // Each line of a paste goes on at the same byte column of the next line.
    QGuiApplication::clipboard()->setText(QStringLiteral("12\r\n★"));
    select(b, 1, 0);
    v->paste();
    EXPECT_EQ(line(v, 0), QStringLiteral("[12c ]"));
    EXPECT_EQ(line(v, 1), QStringLiteral("[★  ]"));
    v->undo();
    EXPECT_EQ(v->text(), QStringLiteral("[abc ]\r\n[│  ]\r\n"));

    // A selection is replaced as in insert mode.
    select(b, 1, 3);
    v->paste();
    EXPECT_EQ(line(v, 0), QStringLiteral("[12"));
}

TEST_F(OverwriteRulerTest, RulerShowsLineByteColumnAndLineBytes)
{
    TextViewerWindow *v = openViewer(QStringLiteral("あｱ│A\r\nxyz"));
    QPlainTextEdit *b = box(v);
    const struct {
        int caret;
        const char *english;
    } cases[] = {
        {0, "Line 1  Col 1  6 bytes"}, {1, "Line 1  Col 3  6 bytes"}, {3, "Line 1  Col 6  6 bytes"},
        {4, "Line 1  Col 7  6 bytes"}, {6, "Line 2  Col 2  3 bytes"},
    };
    for (const auto &c : cases) {
        select(b, c.caret, 0);
        EXPECT_EQ(ruler(v), QString::fromUtf8(c.english)) << c.caret;
    }
    // Typing changes the line's figure without moving anything else.
    select(b, 4, 0);
    type(b, QStringLiteral("あ"));
    EXPECT_EQ(ruler(v), QStringLiteral("Line 1  Col 9  8 bytes"));
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClick(b, Qt::Key_Home);
    QTest::keyClick(b, Qt::Key_Delete);
    EXPECT_EQ(ruler(v), QStringLiteral("Line 1  Col 1  4 bytes"));

    session.registry.discardAll();
    session.modes.LanguageMode = kJapanese;
    v = openViewer(QStringLiteral("あｱ│A"));
    select(box(v), 2, 0);
    EXPECT_EQ(ruler(v), QStringLiteral("行 1　桁 4　6 バイト"));
    EXPECT_EQ(mode(v), QStringLiteral("挿入"));
    textBox(v)->setOverwriting(true);
    EXPECT_EQ(mode(v), QStringLiteral("上書き"));
}

TEST_F(OverwriteRulerTest, MarginMarksLinesOfAnotherLength)
{
    // From View: every line should be XSize bytes.
    ASSERT_TRUE(CreateEmptyDesign(session.ws.design, 4, 3));
    TextViewerWindow *v = openViewer(QStringLiteral("abcd\r\nあい\r\nabc\r\n│x\r\n"));
    v->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(marked(v, 0));
    EXPECT_FALSE(marked(v, 1));
    EXPECT_TRUE(marked(v, 2));
    EXPECT_TRUE(marked(v, 3));
    EXPECT_FALSE(marked(v, 4)); // the empty line after the last line end
    EXPECT_FALSE(painted(v, 0));
    EXPECT_TRUE(painted(v, 2));

    // Mending the line takes its mark away at once.
    select(box(v), 8 + 3, 0);
    type(box(v), QStringLiteral("d"));
    EXPECT_FALSE(marked(v, 2));
    EXPECT_FALSE(painted(v, 2));
    EXPECT_TRUE(painted(v, 3));

    // A text of its own (a file) is measured against its first line.
    v->setText(QStringLiteral("abc\r\nabcd\r\nxyz"));
    EXPECT_FALSE(marked(v, 0));
    EXPECT_TRUE(marked(v, 1));
    EXPECT_FALSE(marked(v, 2)); // the last line, not empty, is a line of the picture
    select(box(v), 3, 0);
    type(box(v), QStringLiteral("d"));
    EXPECT_FALSE(marked(v, 1));
    EXPECT_TRUE(marked(v, 2));
    QCoreApplication::processEvents();
    EXPECT_TRUE(painted(v, 2));
    EXPECT_FALSE(painted(v, 1));
}

} // namespace
} // namespace tess::testing
