#include "ModelFixtures.h"

#include "model/CheckBlocks.h"
#include "model/Cp932.h"
#include "model/DesignText.h"
#include "model/TextImport.h"

using namespace mt;

namespace {

QByteArray Sjis(const QString &text)
{
    QByteArray out;
    EXPECT_TRUE(cp932::Encode(text, out)) << text.toStdString();
    return out;
}

// What View must give for an accepted text: its lines in CP932, each padded with
// half-width spaces to the widest, CR LF after each.
QByteArray PaddedLines(const QString &text)
{
    const std::vector<QString> lines = ImportLines(text);
    int widest = 0;
    for (const QString &l : lines)
        widest = std::max(widest, int(Sjis(l).size()));
    QByteArray out;
    for (const QString &l : lines) {
        const QByteArray b = Sjis(l);
        out += b + QByteArray(widest - b.size(), ' ') + "\r\n";
    }
    return out;
}

QString Repeat(const QString &s, int n) { return s.repeated(n); }

QString FullDesignText()
{
    QStringList lines;
    for (int r = 0; r < 99; ++r)
        lines << (r % 2 ? Repeat(QStringLiteral("x"), 99) : Repeat(QStringLiteral("あ"), 49) + u'ｱ');
    return lines.join(u'\n') + u'\n';
}

} // namespace

// The promise: View of an imported Design gives back the text it came from, byte for
// byte in CP932, whichever encoding the text arrived in.
TEST(TextImportTest, ViewGivesTheImportedTextBack)
{
    const struct {
        const char *name;
        QString text;
    } cases[] = {
        {"half-width, backslash and tilde", QStringLiteral("ABC xyz 012 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~")},
        {"full-width", QStringLiteral("あいうえお漢字／＼")},
        {"half-width katakana", QStringLiteral("ｱｲｳｴｵ ﾊﾟｰﾂ ｶﾞ｡｢｣､･")},
        {"NEC special row", QStringLiteral("①②⑳ⅠⅩ㍉㌔㈱№℡㍻∮∑")},
        {"IBM extensions", QStringLiteral("ⅰⅹ￤＇＂纊褜鍈髙")},
        {"wave dash of 81 60", QStringLiteral("～～")},
        {"full-width space", QStringLiteral("　a　")},
        {"spaces kept at both ends", QStringLiteral("  a  \n   \n")},
        {"ragged lines and an empty one", QStringLiteral("A\nあいう\n\n ｱ\n")},
        {"every line end", QStringLiteral("a\r\nbb\rccc\nd")},
        {"line table", QStringLiteral("┏━┓\n┃→┃\n┗━┛")},
        {"99 x 99", FullDesignText()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray expected = PaddedLines(c.text);
        const QByteArray utf8 = c.text.toUtf8();
        for (const QByteArray &input : {utf8, QByteArray("\xEF\xBB\xBF") + utf8, Sjis(c.text)}) {
            const TextImport r = ImportTextBytes(input, {});
            ASSERT_TRUE(r.accepted()) << r.message().toStdString();
            EXPECT_FALSE(CheckBlocks(r.design).found);
            EXPECT_EQ(cp932::EncodeLossy(DesignText(r.design)), expected);
            EXPECT_EQ(r.design.UndoBlocks, std::vector<Block>(r.design.DesignBlocks.size(), EmptyBlock()));
        }
    }
    EXPECT_EQ(Sjis(QStringLiteral("～")), QByteArray("\x81\x60"));
}

TEST(TextImportTest, BlocksOfEachKindOfCharacter)
{
    const TextImport r = ImportText(QStringLiteral("aあ \nｱ"), {});
    ASSERT_TRUE(r.accepted());
    EXPECT_EQ(r.design.XSize, 4);
    EXPECT_EQ(r.design.YSize, 2);
    EXPECT_EQ(Row(r.design, 0), QStringLiteral("a[あ][あ]_"));
    EXPECT_EQ(Row(r.design, 1), QStringLiteral("ｱ___"));
    EXPECT_EQ(r.design.at(1, 0).kind, BLOCK_FULL);
    EXPECT_EQ(r.design.at(0, 1).kind, BLOCK_HALF);
    EXPECT_EQ(r.design.at(1, 1), EmptyBlock());
}

TEST(TextImportTest, RefusalsNameWhatAndWhere)
{
    QStringList hundredLines;
    for (int i = 0; i < 100; ++i)
        hundredLines << QStringLiteral("a");
    const struct {
        const char *name;
        QByteArray bytes;
        ImportRefusal why;
        int line, column;
        QString character;
    } cases[] = {
        {"nothing", "", ImportRefusal::Empty, 1, 1, {}},
        {"only line ends", "\r\n\n", ImportRefusal::Empty, 1, 1, {}},
        {"only a BOM", "\xEF\xBB\xBF", ImportRefusal::Empty, 1, 1, {}},
        {"100 half-width", QByteArray(100, 'a'), ImportRefusal::TooWide, 1, 100, QStringLiteral("a")},
        {"a pair across the limit", "ab" + Repeat(QStringLiteral("あ"), 49).toUtf8(), ImportRefusal::TooWide, 1, 99,
         QStringLiteral("あ")},
        {"100 lines", hundredLines.join(u'\n').toUtf8(), ImportRefusal::TooManyLines, 100, 1, {}},
        {"tab", "x\nab\tc", ImportRefusal::ControlCharacter, 2, 3, QStringLiteral("\t")},
        {"DEL after a pair", "\xE3\x81\x82\x7F", ImportRefusal::ControlCharacter, 1, 3, QStringLiteral("\x7F")},
        {"NUL", QByteArray("a\0b", 3), ImportRefusal::ControlCharacter, 1, 2, QString(QChar(0))},
        {"emoji", "a\xF0\x9F\x98\x80", ImportRefusal::Unencodable, 1, 2, QStringLiteral("😀")},
        {"tag character", " \xF3\xA0\x81\xA0", ImportRefusal::Unencodable, 1, 2, QString::fromUcs4(U"\U000E0060")},
        {"check mark after a pair", "\xE3\x81\x82\xE2\x9C\x93", ImportRefusal::Unencodable, 1, 3, QStringLiteral("✓")},
        {"the first fault in the line wins", "a\xF0\x9F\x98\x80\t", ImportRefusal::Unencodable, 1, 2,
         QStringLiteral("😀")},
        {"bytes that are no CP932", "x\n\x85\x40", ImportRefusal::Unencodable, 2, 1, QString(QChar(0xFFFD))},
        {"a lone lead byte", "ab\x82", ImportRefusal::Unencodable, 1, 3, QString(QChar(0xFFFD))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TextImport r = ImportTextBytes(c.bytes, {});
        EXPECT_EQ(r.refusal, c.why);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.column, c.column);
        EXPECT_EQ(r.character, c.character);
        EXPECT_EQ(r.design.BlockCount(), 0);
    }
    EXPECT_EQ(ImportText(QStringLiteral("ab\tc"), {}).message(),
              QStringLiteral("1 行目 3 桁: 制御文字 (U+0009) は使用できません．デザインを作成できませんでした"));
    EXPECT_EQ(ImportText(QStringLiteral("あ😀"), {}).message(),
              QStringLiteral("1 行目 3 桁: 「😀」は保存できない文字です (Shift_JIS にない文字)"));
    EXPECT_EQ(ImportText(QString(), {}).message(), QStringLiteral("テキストが空です．デザインを作成できませんでした"));
}

TEST(TextImportTest, ColoursComeFromTheTableThenTheLineTable)
{
    ImportColours colours;
    colours.table = {{QStringLiteral("AB"), 0x00FF0000}, {QString(), 0x00800000}, {QStringLiteral("A"), 0x000000FF},
                     {QStringLiteral("→"), 0x0000FF00}, {QStringLiteral("あ"), 0x00C0C0C0}};
    colours.lines = {{QStringLiteral("┼"), 0x00000000}, {QStringLiteral("→"), 0x00400000}, {QStringLiteral("─"), 0x00404040}};
    const TextImport r = ImportText(QStringLiteral("A→┼─あz B"), colours);
    ASSERT_TRUE(r.accepted());
    const Design &d = r.design;
    // A: the first slot whose character starts with it; →: the table before the Line Table.
    const std::vector<Colour> expected = {0x00FF0000, 0x0000FF00, 0x0000FF00, 0x00000000, 0x00000000, 0x00404040,
                                          0x00404040, 0x00C0C0C0, 0x00C0C0C0, 0x00000000, kWhite,     0x00000000};
    ASSERT_EQ(d.XSize, int(expected.size()));
    for (int c = 0; c < d.XSize; ++c)
        EXPECT_EQ(d.at(c, 0).colour, expected[size_t(c)]) << "column " << c;
    EXPECT_EQ(d.at(0, 0).glyph, QStringLiteral("A")); // the imported character, not the slot's text
}

// CP932 has a few characters under two codes (NEC-selected IBM rows, ≒ and ￢ in two rows):
// such a text is the same text, and View gives it in the codes Windows itself writes.
TEST(TextImportTest, DuplicateCodesComeBackInTheirUsualCodes)
{
    const TextImport r = ImportTextBytes("\xED\x40\x87\x90\xEE\xF9", {});
    ASSERT_TRUE(r.accepted()) << r.message().toStdString();
    EXPECT_EQ(DesignText(r.design), QStringLiteral("纊≒￢\r\n"));
    EXPECT_EQ(cp932::EncodeLossy(DesignText(r.design)), QByteArray("\xFA\x5C\x81\xE0\x81\xCA\r\n"));
}

TEST(TextImportTest, Utf8OrCp932)
{
    // Valid UTF-8 is UTF-8; a byte sequence that is not is CP932, even when it starts
    // like UTF-8 or is cut off inside a UTF-8 character.
    EXPECT_EQ(DecodeImportBytes("\xE3\x81\x82"), QStringLiteral("あ"));
    EXPECT_EQ(DecodeImportBytes("\xEF\xBB\xBF\xE3\x81\x82"), QStringLiteral("あ"));
    EXPECT_EQ(DecodeImportBytes("\x82\xA0\xB1"), QStringLiteral("あｱ"));
    EXPECT_EQ(DecodeImportBytes("\x83\x7E\xE3\x81"), cp932::Decode("\x83\x7E\xE3\x81"));
    EXPECT_EQ(DecodeImportBytes("a\xE3\x81"), cp932::Decode("a\xE3\x81"));
}
