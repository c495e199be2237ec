// Byte widths of viewer lines and overwriting that keeps them.
#include "model/LineBytes.h"

#include <gtest/gtest.h>

using namespace tess;

namespace {

// The lines after the edit, joined with "\n", the caret marked with "|".
QString Applied(QStringList lines, const OverwriteEdit &e)
{
    for (size_t r = 0; r < e.lines.size(); ++r) {
        const OverwriteLineEdit &l = e.lines[r];
        lines[qsizetype(r)].replace(l.from, l.to - l.from, l.text);
    }
    lines = lines.mid(0, qsizetype(e.lines.size()));
    QString all = lines.join(u'\n') + e.appended;
    QStringList out = all.split(u'\n');
    out[e.caretLine].insert(e.caretPos, u'|');
    return out.join(u'\n');
}

} // namespace

TEST(LineBytesTest, CountsCp932Bytes)
{
    const struct {
        const char *line;
        int bytes;
    } cases[] = {
        {"", 0}, {"abc", 3}, {"あ", 2}, {"ｱｲｳ", 3}, {"│─┼", 6}, {"A│ｱあ", 6},
        {"😀a", 3}, // no CP932 code: two bytes, so the ruler still moves across it
    };
    for (const auto &c : cases)
        EXPECT_EQ(LineBytes(QString::fromUtf8(c.line)), c.bytes) << c.line;
    EXPECT_EQ(BytesBefore(QStringLiteral("A│ｱあ"), 3), 4);
}

TEST(LineBytesTest, OverwriteKeepsEachLineItsBytes)
{
    const struct {
        const char *line;
        int pos;
        const char *typed;
        const char *after; // "|" is the caret
    } cases[] = {
        {"  b", 0, "★", "★|b"},      // full-width over two spaces
        {"A b", 0, "★", "★|b"},      // over a letter and a space
        {"あb", 0, "★", "★|b"},      // over one full-width
        {"あb", 0, "x", "x| b"},     // half-width over full-width leaves a space
        {"Aあb", 0, "★", "★| b"},    // a half and a full are three bytes: one space is left
        {"ｱｲ", 0, "ウ", "ウ|"},      // half-width katakana is one byte each
        {"│x", 0, "a", "a| x"},      // box drawing is two bytes
        {"あい", 0, "abc", "abc| "}, // a paste goes character by character
        {"xあい", 1, "★☆", "x★☆|"},
        {"ab", 2, "★", "ab★|"},       // at the end of the line it inserts
        {"ab", 1, "★", "a★|"},        // what is missing past the end is inserted too
        {"ab", 1, "", "a|b"},
    };
    for (const auto &c : cases) {
        const QString line = QString::fromUtf8(c.line);
        const OverwriteEdit e = Overwrite({line}, c.pos, QString::fromUtf8(c.typed));
        const QString after = Applied({line}, e);
        EXPECT_EQ(after, QString::fromUtf8(c.after)) << c.line << " / " << c.typed;
        // Whatever ends within the line leaves it as long as it was.
        if (BytesBefore(line, c.pos) + LineBytes(QString::fromUtf8(c.typed)) <= LineBytes(line)) {
            EXPECT_EQ(LineBytes(QString(after).remove(u'|')), LineBytes(line)) << c.line << " / " << c.typed;
        }
    }
}

TEST(LineBytesTest, APasteOfSeveralLinesOverwritesFromTheSameByteColumn)
{
    const struct {
        QStringList lines;
        int pos;
        const char *typed;
        const char *after;
    } cases[] = {
        // The column falls between characters of the next lines, or at a shorter line's end.
        {{"0123", "あいう", "ab"}, 2, "XY\nZ\nW", "01XY\nあZ う\nabW|"},
        // It splits a full-width character: its first half becomes a space.
        {{"ab", "aいう"}, 2, "X\nY", "abX\na Y|う"},
        // A shorter line is filled with spaces up to the column.
        {{"abcd", "a"}, 3, "X\nY", "abcX\na  Y|"},
        // Lines past the end of the text are added, indented to the column.
        {{"abcd"}, 2, "X\nY", "abXd\n  Y|"},
    };
    for (const auto &c : cases) {
        const OverwriteEdit e = Overwrite(c.lines, c.pos, QString::fromUtf8(c.typed));
        EXPECT_EQ(Applied(c.lines, e), QString::fromUtf8(c.after)) << c.typed;
    }
}
