// Plain text files of the text folder: their bytes, the document written in pieces, and
// where a character that cannot be stored stands.
#include "storage/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tess {
namespace {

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
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kLockFileName});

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
