// The rules behind the viewer's windows that need no screen: searching.
#include "model/Spaces.h"
#include "windows/viewer/TextSearch.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace tess {
namespace {

// Checks the text functions behind find and replace without opening a window: case folding,
// trimming, the search in a QTextDocument and the list of matches for replacing. Folding changes
// letters one for one, so positions in the folded text also hold in the original.
TEST(TextSearchRules, FoldsAsciiAndFullWidthLettersOnly)
{
    EXPECT_EQ(search::FoldCase(QStringLiteral("azAZ09ａｚＡＺéあ")), QStringLiteral("AZAZ09ＡＺＡＺéあ"));
}

// Only U+0020 counts as a space here. The full-width space U+3000 and the tab stay, even at the
// ends.
TEST(TextSearchRules, TrimRemovesHalfWidthSpacesOnly)
{
    EXPECT_EQ(TrimHalfWidthSpaces(QStringLiteral("  abc  ")), QStringLiteral("abc"));
    EXPECT_EQ(TrimHalfWidthSpaces(QStringLiteral("\u3000a\t")), QStringLiteral("\u3000a\t"));
    EXPECT_EQ(TrimHalfWidthSpaces(QStringLiteral("   ")), QString());
}

// Results are document positions, with -1 for no match, also for an empty needle or a start past
// the end. In "a\nb\nab\nc" the "b" at 2 is followed by a line with "a", so "b\nc" is found at 5.
// U+2028 inside a line matches a line end.
TEST(TextSearchRules, FindInDocument)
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
        // The lines after the caret's are read one by one; a needle may span lines.
        {"ab\ncd\nef", "b\nc", 0, true, 1},    {"ab\ncd\nef", "D\nE", 0, false, 4},
        {"ab\ncd\nef", "b\ncd\ne", 0, true, 1}, {"ab\ncd\nef", "\nc", 0, true, 2},
        {"ab\ncd\nef", "b\nc", 2, true, -1},   {"x\nab", "ab\n", 0, true, -1},
        {"ab\nxx\nc", "c", 1, true, 6},         {"a\nb\nab\nc", "b\nc", 0, true, 5},
        {"ab\ncd\nef", "f", 8, true, -1},       {"a\u2028b", "a\nb", 0, true, 0},
    };
    for (const Case &c : cases) {
        QTextDocument doc;
        doc.setPlainText(QString::fromUtf8(c.text));
        EXPECT_EQ(search::FindInDocument(doc, QString::fromUtf8(c.needle), c.from, c.matchCase), c.expected)
            << c.text << " / " << c.needle << " from " << c.from;
    }
}

// The search goes on behind each match: "aaaa" gives 0 and 2 but not 1, and "aaa" leaves its last
// letter over.
TEST(TextSearchRules, ReplaceAllMatchesDoNotOverlap)
{
    EXPECT_EQ(search::ReplaceAllMatches(QStringLiteral("aaaa"), QStringLiteral("aa")), (std::vector<int>{0, 2}));
    EXPECT_EQ(search::ReplaceAllMatches(QStringLiteral("aaa"), QStringLiteral("aa")), (std::vector<int>{0}));
    EXPECT_TRUE(search::ReplaceAllMatches(QStringLiteral("abc"), QString()).empty());
}

} // namespace
} // namespace tess
