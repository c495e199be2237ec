#include "ModelFixtures.h"

#include "model/CheckBlocks.h"
#include "model/Cp932.h"
#include "model/DesignText.h"
#include "model/TextImport.h"

#include <QRegularExpression>
#include <QStringEncoder>

#include <iconv.h>

using namespace mt;

namespace {

QByteArray Sjis(const QString &text)
{
    QByteArray out;
    EXPECT_TRUE(cp932::Encode(text, out)) << text.toStdString();
    return out;
}

// What View must give for an accepted text: its lines in CP932, each padded with
// half-width spaces to the widest, CR LF after each. The lines are split here, not by the
// import: each ends at CR LF, a lone CR or a lone LF, and an empty rest after the last line
// end is no row.
QByteArray PaddedLines(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    if (lines.last().isEmpty())
        lines.removeLast();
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

// EUC-JP as a converter with the Microsoft rows writes it; empty when it has no code.
QByteArray Euc(const QString &text)
{
    iconv_t cd = iconv_open("EUC-JP-MS", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    QByteArray in = text.toUtf8(), out(in.size() * 2 + 4, '\0');
    char *src = in.data(), *dst = out.data();
    size_t left = size_t(in.size()), room = size_t(out.size());
    const bool ok = iconv(cd, &src, &left, &dst, &room) != size_t(-1);
    iconv_close(cd);
    return ok ? out.left(dst - out.data()) : QByteArray();
}

QByteArray Utf16(const QString &text, QStringConverter::Encoding e)
{
    return QByteArray(e == QStringConverter::Utf16LE ? "\xFF\xFE" : "\xFE\xFF") + QStringEncoder(e)(text);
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
// byte in CP932, whichever encoding the text arrived in. Reading bytes without being told
// their encoding either reads that text or says it is unsure, so that the user chooses.
TEST(TextImportTest, ViewGivesTheImportedTextBack)
{
    const struct {
        const char *name;
        QString text;
        QByteArray view; // when not simply the text's lines padded
    } cases[] = {
        {"half-width, backslash and tilde", QStringLiteral("ABC xyz 012 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"), {}},
        {"full-width", QStringLiteral("あいうえお漢字／＼"), {}},
        {"half-width katakana", QStringLiteral("ｱｲｳｴｵ ﾊﾟｰﾂ ｶﾞ｡｢｣､･"), {}},
        {"NEC special row", QStringLiteral("①②⑳ⅠⅩ㍉㌔㈱№℡㍻∮∑"), {}},
        {"IBM extensions", QStringLiteral("ⅰⅹ￤＇＂纊褜鍈髙"), {}},
        {"wave dash of 81 60", QStringLiteral("～～"), {}},
        {"full-width space", QStringLiteral("　a　"), {}},
        {"spaces kept at both ends", QStringLiteral("  a  \n   \n"), {}},
        {"ragged lines and an empty one", QStringLiteral("A\nあいう\n\n ｱ\n"), {}},
        {"every line end", QStringLiteral("a\r\nbb\rccc\nd"), {}},
        {"line table", QStringLiteral("┏━┓\n┃→┃\n┗━┛"), {}},
        {"99 x 99", FullDesignText(), {}},
        {"empty lines at the end, as the text file format and editors leave them",
         QStringLiteral("ab\r\ncd\r\n\r\n\r\n"), "ab\r\ncd\r\n"},
        {"a DOS end-of-file byte", QStringLiteral("ab\r\n\n \r\n\x1A"), "ab\r\n  \r\n  \r\n"},
        {"half-width katakana that is also valid UTF-8", QStringLiteral(" * ﾎｼ * ﾐｽ"), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray expected = c.view.isEmpty() ? PaddedLines(c.text) : c.view;
        const QByteArray utf8 = c.text.toUtf8();
        const struct {
            const char *encoding;
            QByteArray bytes;
            TextEncoding told;
        } inputs[] = {
            {"UTF-8", utf8, TextEncoding::Utf8},
            {"UTF-8 with BOM", QByteArray("\xEF\xBB\xBF") + utf8, TextEncoding::Utf8},
            {"Shift_JIS", Sjis(c.text), TextEncoding::ShiftJis},
            {"EUC-JP", Euc(c.text), TextEncoding::EucJp},
            {"UTF-16LE with BOM", Utf16(c.text, QStringConverter::Utf16LE), TextEncoding::Utf16},
            {"UTF-16BE with BOM", Utf16(c.text, QStringConverter::Utf16BE), TextEncoding::Utf16},
        };
        for (const auto &in : inputs) {
            SCOPED_TRACE(in.encoding);
            if (in.bytes.isEmpty())
                continue; // not in EUC-JP
            const DecodedText auto_ = DecodeText(in.bytes);
            EXPECT_TRUE(auto_.text == c.text || !auto_.sure) << auto_.encodingName().toStdString();
            for (const TextEncoding e : {TextEncoding::Auto, in.told}) {
                if (e == TextEncoding::Auto && !auto_.sure)
                    continue;
                const TextImport r = ImportTextBytes(in.bytes, {}, e);
                ASSERT_TRUE(r.accepted()) << r.message().toStdString();
                EXPECT_FALSE(CheckBlocks(r.design).found);
                EXPECT_EQ(cp932::EncodeLossy(DesignText(r.design)), expected);
                EXPECT_EQ(r.design.UndoBlocks, std::vector<Block>(r.design.DesignBlocks.size(), EmptyBlock()));
            }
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
        // The last lead bytes of both ranges: 9F 40 and FC 4B are pairs too.
        {"a pair of lead 9F across the limit", QByteArray(98, 'a') + "\x9F\x40", ImportRefusal::TooWide, 1, 99,
         QStringLiteral("檗")},
        {"a pair of lead FC across the limit", QByteArray(98, 'a') + "\xFC\x4B", ImportRefusal::TooWide, 1, 99,
         QStringLiteral("黑")},
        {"100 lines", hundredLines.join(u'\n').toUtf8(), ImportRefusal::TooManyLines, 100, 1, {}},
        {"tab", "x\nab\tc", ImportRefusal::ControlCharacter, 2, 3, QStringLiteral("\t")},
        {"DEL after a pair", "\xE3\x81\x82\x7F", ImportRefusal::ControlCharacter, 1, 3, QStringLiteral("\x7F")},
        {"NUL", QByteArray("a\0b", 3), ImportRefusal::ControlCharacter, 1, 2, QString(QChar(0))},
        {"NUL at a line's start", QByteArray("ab\n\0c", 5), ImportRefusal::ControlCharacter, 2, 1, QString(QChar(0))},
        {"emoji", "a\xF0\x9F\x98\x80", ImportRefusal::Unencodable, 1, 2, QStringLiteral("😀")},
        {"tag character", " \xF3\xA0\x81\xA0", ImportRefusal::Unencodable, 1, 2, QString::fromUcs4(U"\U000E0060")},
        {"check mark after a pair", "\xE3\x81\x82\xE2\x9C\x93", ImportRefusal::Unencodable, 1, 3, QStringLiteral("✓")},
        {"the first fault in the line wins", "a\xF0\x9F\x98\x80\t", ImportRefusal::Unencodable, 1, 2,
         QStringLiteral("😀")},
        {"no-break space", "a\xC2\xA0", ImportRefusal::Unencodable, 1, 2, QStringLiteral("\u00A0")},
        {"zero width space", "\xE3\x81\x82\xE2\x80\x8B", ImportRefusal::Unencodable, 1, 3, QStringLiteral("\u200B")},
        {"a lone combining mark", "x\n\xCC\x81", ImportRefusal::Unencodable, 2, 1, QStringLiteral("\u0301")},
        {"a replacement character in UTF-8", "\xEF\xBF\xBD", ImportRefusal::Unencodable, 1, 1, QStringLiteral("\uFFFD")},
        // Bytes read in no encoding: the line and the byte within it.
        {"bytes that are no CP932", "x\n\x85\x40", ImportRefusal::BadBytes, 2, 1, {}},
        {"a lone lead byte", "ab\x82", ImportRefusal::BadBytes, 1, 3, {}},
        {"after CR LF and CR", "ab\r\n\x82\xA0\rcd\xFF", ImportRefusal::BadBytes, 3, 3, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TextImport r = ImportTextBytes(c.bytes, {});
        EXPECT_EQ(r.refusal, c.why);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.column, c.column);
        EXPECT_EQ(r.character, c.character);
        EXPECT_EQ(r.design.BlockCount(), 0);
        // Nothing is named by a character that does not show.
        const QString m = r.message();
        for (const char16_t hidden : {u'\uFFFD', u'\u00A0', u'\u200B', u'\u0301'})
            EXPECT_FALSE(m.contains(QChar(hidden))) << m.toStdString();
    }
    // Each message names the byte or the character, as U+XXXX and its name where it would not show.
    const struct {
        QByteArray bytes;
        TextEncoding encoding;
        QString message;
    } messages[] = {
        {"x\n\x85\x40", TextEncoding::Auto,
         QStringLiteral("2 行目 1 バイト目: バイト 85 は Shift_JIS として読めません．UTF-8, Shift_JIS, EUC-JP "
                        "のどれでもないテキストです．デザインを作成できませんでした")},
        {"ab\x82\xA0", TextEncoding::Utf8,
         QStringLiteral("1 行目 3 バイト目: バイト 82 は UTF-8 として読めません．デザインを作成できませんでした")},
        {"\xA4\xA2\x82\xA0", TextEncoding::EucJp,
         QStringLiteral("1 行目 3 バイト目: バイト 82 は EUC-JP として読めません．デザインを作成できませんでした")},
        {QByteArray("\xFF\xFE" "a\0b", 5), TextEncoding::Auto,
         QStringLiteral("1 行目 3 バイト目: バイト 62 は UTF-16LE として読めません．デザインを作成できませんでした")},
        {"a\xC2\xA0", TextEncoding::Auto,
         QStringLiteral("1 行目 2 桁: 「U+00A0 NO-BREAK SPACE」は保存できない文字です (Shift_JIS にない文字)")},
        {"\xCC\x81", TextEncoding::Auto,
         QStringLiteral("1 行目 1 桁: 「U+0301 COMBINING ACUTE ACCENT」は保存できない文字です (Shift_JIS にない文字)")},
        {" \xF3\xA0\x81\xA1", TextEncoding::Auto,
         QStringLiteral("1 行目 2 桁: 「U+E0061 TAG LATIN SMALL LETTER A」は保存できない文字です (Shift_JIS にない文字)")},
        {"\xF0\x9F\x98\x80", TextEncoding::Auto,
         QStringLiteral("1 行目 1 桁: 「😀」は保存できない文字です (Shift_JIS にない文字)")},
    };
    for (const auto &c : messages)
        EXPECT_EQ(ImportTextBytes(c.bytes, {}, c.encoding).message(), c.message);
    EXPECT_EQ(ImportText(QStringLiteral("ab\tc"), {}).message(),
              QStringLiteral("1 行目 3 桁: 制御文字 (U+0009) は使用できません．デザインを作成できませんでした"));
    EXPECT_EQ(ImportText(QStringLiteral("あ😀"), {}).message(),
              QStringLiteral("1 行目 3 桁: 「😀」は保存できない文字です (Shift_JIS にない文字)"));
    EXPECT_EQ(ImportText(QString(), {}).message(), QStringLiteral("テキストが空です．デザインを作成できませんでした"));
}

// Text from the clipboard comes as characters: a BOM at its start is dropped there too; one
// further on is a character that cannot be stored.
TEST(TextImportTest, ABomAtTheStartOfGivenCharactersIsDropped)
{
    const TextImport r = ImportText(QStringLiteral("\uFEFFab\ncd"), {});
    ASSERT_TRUE(r.accepted()) << r.message().toStdString();
    EXPECT_EQ(DesignText(r.design), QStringLiteral("ab\r\ncd\r\n"));
    const TextImport later = ImportText(QStringLiteral("\uFEFFab\n\uFEFFc"), {});
    EXPECT_EQ(later.refusal, ImportRefusal::Unencodable);
    EXPECT_EQ(later.line, 2);
    EXPECT_EQ(later.column, 1);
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

TEST(TextImportTest, WhichEncodingBytesAreReadIn)
{
    const QString kana = QStringLiteral("こんにちは、世界。これは猫の絵です。");
    const QString box = QStringLiteral("┏━━━┓\n┃ｱ A ┃\n┗━━━┛\n");
    const struct {
        const char *name;
        QByteArray bytes;
        TextEncoding encoding;
        bool sure;
        QString text;
    } cases[] = {
        {"ASCII", "cat =^.^=", TextEncoding::Utf8, true, QStringLiteral("cat =^.^=")},
        {"UTF-8", kana.toUtf8(), TextEncoding::Utf8, true, kana},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + box.toUtf8(), TextEncoding::Utf8, true, box},
        {"UTF-16LE with BOM", Utf16(box, QStringConverter::Utf16LE), TextEncoding::Utf16, true, box},
        {"UTF-16BE with BOM", Utf16(box, QStringConverter::Utf16BE), TextEncoding::Utf16, true, box},
        {"Shift_JIS", Sjis(kana), TextEncoding::ShiftJis, true, kana},
        {"Shift_JIS box art", Sjis(box), TextEncoding::ShiftJis, true, box},
        {"EUC-JP", Euc(kana), TextEncoding::EucJp, true, kana},
        // Hiragana in EUC-JP is valid Shift_JIS too (half-width katakana and kanji): the
        // detector tells.
        {"EUC-JP hiragana", Euc(QStringLiteral("ねこがすきです。いぬもすきです。")), TextEncoding::EucJp, true,
         QStringLiteral("ねこがすきです。いぬもすきです。")},
        // EUC-JP box art is valid Shift_JIS too (half-width katakana) and the detector
        // names neither: the user chooses.
        {"EUC-JP box art", Euc(box), TextEncoding::ShiftJis, false, cp932::Decode(Euc(box))},
        // Half-width katakana in Shift_JIS that is valid UTF-8 is read as UTF-8, but not
        // silently: the user sees the choice.
        {"Shift_JIS that is valid UTF-8", "\x20\x2A\x20\xCE\xBC\x20\x2A\x20\xD0\xBD", TextEncoding::Utf8, false,
         QStringLiteral(" * μ * н")},
        // Valid UTF-8 of two-byte sequences that is no Shift_JIS or EUC-JP is UTF-8.
        {"Cyrillic", QStringLiteral("привет").toUtf8(), TextEncoding::Utf8, true, QStringLiteral("привет")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedText d = DecodeText(c.bytes);
        EXPECT_EQ(d.encoding, c.encoding);
        EXPECT_EQ(d.sure, c.sure);
        EXPECT_EQ(d.text, c.text);
        EXPECT_TRUE(d.readable());
    }
    EXPECT_TRUE(DecodeText(Utf16(box, QStringConverter::Utf16BE)).bigEndian);
    EXPECT_EQ(DecodeText(QStringEncoder(QStringConverter::Utf16BE)(box), TextEncoding::Utf16).text, box);
    EXPECT_EQ(DecodeText(QStringEncoder(QStringConverter::Utf16LE)(box), TextEncoding::Utf16).text, box);
    // Told the encoding, the bytes are read in it, whatever they look like.
    EXPECT_EQ(DecodeText("\x20\xCE\xBC", TextEncoding::ShiftJis).text, QStringLiteral(" ﾎｼ"));
    EXPECT_EQ(DecodeText(Euc(box), TextEncoding::EucJp).text, box);
}

// A look-alike is stored by CP932 under the same bytes as the character those bytes decode
// to: imported, it is that character, and takes that character's colour from the table.
TEST(TextImportTest, LookAlikesBecomeTheCharacterTheirBytesDecodeTo)
{
    const struct {
        QString lookAlike, stored;
    } pairs[] = {
        {QStringLiteral("\u301C"), QStringLiteral("\uFF5E")}, // WAVE DASH, as input methods type it
        {QStringLiteral("\u2212"), QStringLiteral("\uFF0D")},
        {QStringLiteral("\u2014"), QStringLiteral("\u2015")},
        {QStringLiteral("\u2016"), QStringLiteral("\u2225")},
        {QStringLiteral("\u00A5"), QStringLiteral("\\")},
        {QStringLiteral("\u00AC"), QStringLiteral("\uFFE2")},
        {QStringLiteral("か\u3099"), QStringLiteral("が")}, // decomposed, as some file systems give it
        {QStringLiteral("ハ\u309A"), QStringLiteral("パ")},
    };
    for (const auto &p : pairs) {
        SCOPED_TRACE(p.stored.toStdString());
        ImportColours colours;
        colours.table = {{QStringLiteral("x"), 0x00112233}, {p.stored, 0x00FF8000}};
        const TextImport r = ImportText(p.lookAlike + QStringLiteral("x"), colours);
        ASSERT_TRUE(r.accepted()) << r.message().toStdString();
        const Block &b = r.design.at(0, 0);
        EXPECT_EQ(b.glyph, p.stored);
        EXPECT_EQ(b.colour, Colour(0x00FF8000));
        EXPECT_EQ(DesignText(r.design), p.stored + QStringLiteral("x\r\n"));
        // A table that holds the look-alike itself colours the stored character too.
        colours.table = {{p.lookAlike, 0x0000FF00}};
        EXPECT_EQ(ImportText(p.stored, colours).design.at(0, 0).colour, Colour(0x0000FF00));
    }
}

TEST(TextImportTest, AFullWidthSpaceIsWhiteUnlessTheTableColoursIt)
{
    TextImport r = ImportText(QStringLiteral("■　 ■"), {});
    ASSERT_TRUE(r.accepted());
    EXPECT_EQ(r.design.at(2, 0), (Block{BLOCK_FULL, QStringLiteral("　"), kWhite}));
    EXPECT_EQ(r.design.at(3, 0), (Block{BLOCK_FULL, QStringLiteral("　"), kWhite}));
    EXPECT_EQ(r.design.at(0, 0).colour, kImportDefaultColour);
    EXPECT_EQ(DesignText(r.design), QStringLiteral("■　 ■\r\n"));
    ImportColours colours;
    colours.table = {{QStringLiteral("　"), 0x00808000}};
    EXPECT_EQ(ImportText(QStringLiteral("　"), colours).design.at(0, 0).colour, Colour(0x00808000));
}
