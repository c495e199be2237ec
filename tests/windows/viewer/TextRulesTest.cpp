// The rules behind the viewer's windows that need no screen: searching and the text file format.
#include "model/Spaces.h"
#include "windows/viewer/TextFile.h"
#include "windows/viewer/TextSearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

// A document goes to its file in pieces: wherever a piece ends, the bytes are those of the
// whole text, a CR and its line end included.
TEST(TextFileFormat, ADocumentWrittenInPiecesGivesTheBytesOfTheWholeText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("t"));
    const qsizetype p = textfile::kDocumentPiece;
    const struct {
        qsizetype before; // ASCII letters before the tail
        QString tail;
        QByteArray tailBytes; // the file's bytes for the tail, its final CR LF included
    } cases[] = {
        {p - 1, QStringLiteral("\r\nb"), "\r\nb\r\n"},        // a CR ends the first piece
        {p - 1, QStringLiteral("\r\u2029b"), "\r\nb\r\n"},
        {p - 1, QStringLiteral("\r\r\nb"), "\r\r\nb\r\n"},
        {p - 2, QStringLiteral("\r\r\r\n"), "\r\r\r\n\r\n"},
        {p - 1, QStringLiteral("\rb"), "\rb\r\n"},            // a CR alone stays a CR
        {p, QStringLiteral("\nあ"), "\r\n\x82\xA0\r\n"},    // a line end starts the second
        {2 * p + 7, QStringLiteral("\u2028"), "\r\n\r\n"},  // three pieces
        {0, QString(), "\r\n"},
    };
    for (const auto &c : cases) {
        TemporaryFile file(target);
        ASSERT_EQ(textfile::WriteDocument(QString(c.before, u'a') + c.tail, file), textfile::DocumentWrite::Written)
            << c.before;
        ASSERT_TRUE(file.flush() && file.commit());
        QFile saved(target);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        EXPECT_EQ(bytes.size(), c.before + c.tailBytes.size()) << c.before;
        EXPECT_TRUE(bytes == QByteArray(c.before, 'a') + c.tailBytes) << c.before;
    }
}

// A character that cannot be stored, in any piece, leaves no file; a file that cannot be
// made does not hide such a character.
TEST(TextFileFormat, ADocumentThatCannotBeStoredLeavesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString late = QString(textfile::kDocumentPiece + 10, u'a') + QStringLiteral("😀");
    {
        TemporaryFile file(dir.filePath(QStringLiteral("t")));
        EXPECT_EQ(textfile::WriteDocument(late, file), textfile::DocumentWrite::Unencodable);
        EXPECT_FALSE(file.flush());
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    const QString nowhere = dir.filePath(QStringLiteral("missing/t"));
    TemporaryFile a(nowhere), b(nowhere);
    EXPECT_EQ(textfile::WriteDocument(late, a), textfile::DocumentWrite::Unencodable);
    EXPECT_EQ(textfile::WriteDocument(QStringLiteral("ok"), b), textfile::DocumentWrite::WriteFailed);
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
