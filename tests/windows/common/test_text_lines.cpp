// The CR LF boundary between the program's text and a Qt text box.
#include "windows/common/TextLines.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace tess {
namespace {

TEST(TextBoxBoundary, LineEndsConvertBothWays)
{
    EXPECT_EQ(ToBoxText(QStringLiteral("a\r\nb\r\n")), QStringLiteral("a\nb\n"));
    // Lone CR and LF from foreign files are line ends too; they come back as CR LF.
    EXPECT_EQ(ToBoxText(QStringLiteral("a\rb\nc")), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(FromBoxText(QStringLiteral("a\n\nb")), QStringLiteral("a\r\n\r\nb"));
    // A CR LF that reaches the box side already is not doubled into CR CR LF.
    EXPECT_EQ(FromBoxText(QStringLiteral("a\r\nb")), QStringLiteral("a\r\nb"));
}

TEST(TextBoxBoundary, BoxKeepsEveryCharacterAndOneCharacterPerFullWidthGlyph)
{
    QPlainTextEdit box;
    const QString text = QStringLiteral("あ\u00A0A\r\n\r\nｶ\r\n");
    SetTextOf(&box, text);
    EXPECT_EQ(TextOf(&box), text); // the no-break space is not turned into a space
    EXPECT_EQ(box.document()->blockCount(), 4);
    EXPECT_EQ(box.document()->characterCount() - 1, 7); // あ nbsp A \n \n ｶ \n: one each
    QTextCursor c(box.document());
    c.setPosition(0);
    c.setPosition(6, QTextCursor::KeepAnchor);
    EXPECT_EQ(SelectedBoxText(c), QStringLiteral("あ\u00A0A\n\nｶ"));
}

} // namespace
} // namespace tess
