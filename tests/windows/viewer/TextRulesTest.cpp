// The rules behind the viewer's windows that need no screen: searching and the text file format.
#include "model/Spaces.h"
#include "windows/viewer/TextFile.h"
#include "windows/viewer/TextSearch.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

TEST(TextSearchRules, FoldsAsciiAndFullWidthLettersOnly)
{
    EXPECT_EQ(search::FoldCase(QStringLiteral("azAZ09ａｚＡＺéあ")), QStringLiteral("AZAZ09ＡＺＡＺéあ"));
}

TEST(TextSearchRules, TrimRemovesHalfWidthSpacesOnly)
{
    EXPECT_EQ(TrimHalfWidthSpaces(QStringLiteral("  abc  ")), QStringLiteral("abc"));
    EXPECT_EQ(TrimHalfWidthSpaces(QStringLiteral("\u3000a\t")), QStringLiteral("\u3000a\t"));
    EXPECT_EQ(TrimHalfWidthSpaces(QStringLiteral("   ")), QString());
}

TEST(TextSearchRules, FindFrom)
{
    struct Case {
        const char *text, *needle;
        int from;
        bool matchCase;
        int expected;
    } cases[] = {
        {"xABCx", "abc", 0, false, 1}, {"xABCx", "abc", 0, true, -1}, {"abab", "ab", 1, true, 2},
        {"abab", "ab", 3, true, -1},   {"abc", "", 0, false, -1},     {"abc", "c", 3, true, -1},
        {"abc", "c", 9, true, -1},     {"ＡＢｃ", "ｃ", 0, true, 2},  {"ＡＢｃ", "ＣＡ", 0, false, -1},
        {"ａｂｃ", "ＡＢＣ", 0, false, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(search::FindFrom(QString::fromUtf8(c.text), QString::fromUtf8(c.needle), c.from, c.matchCase),
                  c.expected)
            << c.text << " / " << c.needle << " from " << c.from;
}

TEST(TextSearchRules, ReplaceAllMatchesDoNotOverlap)
{
    EXPECT_EQ(search::ReplaceAllMatches(QStringLiteral("aaaa"), QStringLiteral("aa")), (std::vector<int>{0, 2}));
    EXPECT_EQ(search::ReplaceAllMatches(QStringLiteral("aaa"), QStringLiteral("aa")), (std::vector<int>{0}));
    EXPECT_TRUE(search::ReplaceAllMatches(QStringLiteral("abc"), QString()).empty());
}

TEST(TextFileFormat, TextIsFollowedByOneCrLf)
{
    QByteArray out;
    ASSERT_TRUE(textfile::Encode(QStringLiteral("abc"), out));
    EXPECT_EQ(out, QByteArray("abc\r\n"));
    ASSERT_TRUE(textfile::Encode(QStringLiteral("あ\r\n"), out));
    EXPECT_EQ(out, QByteArray("\x82\xA0\r\n\r\n"));
    ASSERT_TRUE(textfile::Encode(QString(), out));
    EXPECT_EQ(out, QByteArray("\r\n"));
}

TEST(TextFileFormat, UnencodableCharacterIsNamedWithItsLineAndColumn)
{
    const QString text = QStringLiteral("ab\r\nxあ😀y\r\n");
    QByteArray out;
    cp932::Unencodable bad;
    ASSERT_FALSE(textfile::Encode(text, out, &bad));
    EXPECT_TRUE(out.isEmpty());
    const QString message = textfile::UnencodableMessage(text, bad);
    EXPECT_TRUE(message.startsWith(QStringLiteral("「😀」は保存できない文字です (Shift_JIS にない文字)"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("2 行目 3 文字目"))) << message.toStdString();
}

TEST(TextFileFormat, PositionsCountCharactersAndEveryKindOfLineEnd)
{
    const QString text = QStringLiteral("😀a\rb\nc\r\nd");
    struct Case {
        int index, line, column;
    } cases[] = {{0, 1, 1}, {1, 1, 2}, {3, 2, 1}, {5, 3, 1}, {8, 4, 1}};
    for (const Case &c : cases) {
        const textfile::LineColumn at = textfile::PositionOf(text, c.index);
        EXPECT_EQ(at.line, c.line) << c.index;
        EXPECT_EQ(at.column, c.column) << c.index;
    }
}

} // namespace
} // namespace tess
