#include "model/CheckBlocks.h"
#include "model/Cp932.h"
#include "model/DesignText.h"
#include "model/Numbers.h"
#include "model/Spaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace tess;

namespace {

Block Half(const QString &g) { return Block{BLOCK_HALF, g, 0x00FF0000}; }
Block Full(const QString &g) { return Block{BLOCK_FULL, g, 0x000000FF}; }

Design Make(int x, int y)
{
    Design d;
    EXPECT_TRUE(CreateEmptyDesign(d, x, y));
    return d;
}

} // namespace

TEST(GlyphWidthTest, FirstCharacterDecides)
{
    const struct {
        QString glyph;
        bool full;
    } cases[] = {
        {QStringLiteral("あ"), true}, {QStringLiteral("┼"), true}, {QStringLiteral("A"), false},
        {QStringLiteral("1"), false}, {QStringLiteral("ｱ"), false}, {QStringLiteral("Aあ"), false},
        {QStringLiteral("あA"), true}, {QString(), false},         {QStringLiteral("😀"), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GlyphWidth(c.glyph), c.full) << c.glyph.toStdString();
}

TEST(Cp932Test, EncodesWindowsMappingAndRoundTrips)
{
    QByteArray out;
    ASSERT_TRUE(cp932::Encode(QStringLiteral("あ～┃ｱA"), out));
    EXPECT_EQ(out, QByteArray("\x82\xA0\x81\x60\x84\xAB\xB1" "A"));
    EXPECT_EQ(cp932::Decode(out), QStringLiteral("あ～┃ｱA"));
    // NEC extension (circled digit one) is in CP932.
    ASSERT_TRUE(cp932::Encode(QStringLiteral("①"), out));
    EXPECT_EQ(out, QByteArray("\x87\x40"));
}

TEST(Cp932Test, NamesTheCharacterItCannotEncode)
{
    QByteArray out("junk");
    cp932::Unencodable bad;
    EXPECT_FALSE(cp932::Encode(QStringLiteral("aあ😀b"), out, &bad));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(bad.character, QStringLiteral("😀"));
    EXPECT_EQ(bad.position, 2);
    EXPECT_EQ(cp932::UnencodableMessage(bad), QStringLiteral("「😀」は保存できない文字です (Shift_JIS にない文字)"));
    EXPECT_FALSE(cp932::FindUnencodable(QStringLiteral("普通の文字")).has_value());
}

// Positions count characters: a pair of surrogates before the bad character counts once.
TEST(Cp932Test, FindsTheFirstUnencodableAndDropsOnlyItWhenLossy)
{
    const QString pair = QStringLiteral("😀");
    const QString loneHigh(QChar(0xD800));
    const QString tag = QString::fromUcs4(U"\U000E0060");
    const struct {
        QString text;
        int position;
        QString character;
        QByteArray lossy;
    } cases[] = {
        {QStringLiteral("ab") + pair + QStringLiteral("c"), 2, pair, QByteArray("abc")},
        {pair + pair + QStringLiteral("x"), 0, pair, QByteArray("x")},
        {QStringLiteral("あ") + loneHigh, 1, loneHigh, QByteArray("\x82\xA0")},
        {loneHigh + QStringLiteral("A") + pair, 0, loneHigh, QByteArray("A")},
        {QStringLiteral("A\u00E9B"), 1, QStringLiteral("\u00E9"), QByteArray("AB")},
        // A tag character, which the converter drops without an error of its own.
        {QStringLiteral(" ") + tag + QStringLiteral("b"), 1, tag, QByteArray(" b")},
    };
    for (const auto &c : cases) {
        const auto found = cp932::FindUnencodable(c.text);
        ASSERT_TRUE(found.has_value()) << c.text.toStdString();
        EXPECT_EQ(found->position, c.position) << c.text.toStdString();
        EXPECT_EQ(found->character, c.character) << c.text.toStdString();
        EXPECT_EQ(cp932::EncodeLossy(c.text), c.lossy) << c.text.toStdString();
    }
    // All of ASCII is CP932, byte for byte.
    QString ascii;
    for (int u = 0; u < 0x80; ++u)
        ascii += QChar(u);
    QByteArray out;
    ASSERT_TRUE(cp932::Encode(ascii, out));
    EXPECT_EQ(out, ascii.toLatin1());
}

TEST(Cp932Test, DecodesGarbageWithoutLosingBytesAfterIt)
{
    // A lone lead byte in the middle and at the end.
    const QString s = cp932::Decode(QByteArray("A\x82" "B\x81", 4));
    EXPECT_TRUE(s.startsWith(u'A'));
    EXPECT_TRUE(s.contains(u'B'));
}

// Long inputs are decoded from tables gathered from the converter, short ones by the
// converter itself: for every byte and every pair of bytes the two must agree.
TEST(Cp932Test, LongAndShortInputsDecodeEveryPairAlike)
{
    QByteArray all;
    QString expected;
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; b += (a >= 0x80 ? 1 : 37)) {
            const char piece[2] = {char(a), char(b)};
            all += QByteArray(piece, 2);
            all += '\n';
            expected += cp932::Decode(QByteArray(piece, 2)) + u'\n';
        }
    ASSERT_GT(all.size(), 64 * 1024);
    const QString got = cp932::Decode(all);
    ASSERT_EQ(got.size(), expected.size());
    const qsizetype firstDifference = std::mismatch(got.begin(), got.end(), expected.begin()).first - got.begin();
    EXPECT_EQ(firstDifference, got.size()) << "decoding differs from character " << firstDifference;
}

// The same for encoding: a long text goes through a table filled from the converter's
// answers, a short one through the converter. Every unit of the BMP must come out alike,
// and the first one without a code must be found at the same place.
TEST(Cp932Test, LongAndShortTextsEncodeEveryCharacterAlike)
{
    QString encodable;
    QByteArray expected;
    QChar missing;
    for (int u = 1; u < 0x10000; ++u) {
        const QChar c(u);
        if (c.isSurrogate())
            continue;
        QByteArray one;
        if (cp932::Encode(QString(c), one)) {
            encodable += c;
            expected += one;
        } else if (missing.isNull()) {
            missing = c;
        }
    }
    ASSERT_GT(encodable.size(), 7000);
    QByteArray got;
    ASSERT_TRUE(cp932::Encode(encodable, got));
    EXPECT_EQ(got, expected);

    const QString withBad = encodable.left(5000) + missing + encodable.mid(5000);
    cp932::Unencodable bad;
    EXPECT_FALSE(cp932::Encode(withBad, got, &bad));
    EXPECT_EQ(bad.position, 5000);
    EXPECT_EQ(bad.character, QString(missing));
    const QString withPair = encodable + QStringLiteral("😀");
    ASSERT_TRUE(cp932::FindUnencodable(withPair).has_value());
    EXPECT_EQ(cp932::FindUnencodable(withPair)->character, QStringLiteral("😀"));
}

// A document's raw text straight to the bytes of its CR LF form.
TEST(Cp932Test, EncodesADocumentsLinesWithCrLf)
{
    const auto lines = [](const QString &raw) {
        QByteArray out;
        return cp932::EncodeLines(raw, out) ? out : QByteArray("refused");
    };
    const auto encode = [](const QString &text) {
        QByteArray out;
        EXPECT_TRUE(cp932::Encode(text, out));
        return out;
    };
    const struct {
        QString raw;
        QString crLf;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("a\nb"), QStringLiteral("a\r\nb")},
        {QStringLiteral("a\u2029b\u2028c"), QStringLiteral("a\r\nb\r\nc")},
        {QStringLiteral("a\r\u2029b\r\nc\r\u2028"), QStringLiteral("a\r\nb\r\nc\r\n")},
        {QStringLiteral("a\rb\r"), QStringLiteral("a\rb\r")}, // a CR alone stays one
        {QStringLiteral("\r\r\n\n\u2029"), QStringLiteral("\r\r\n\r\n\r\n")},
        {QStringLiteral("\t\x01ｶﾟ漢①～\u2029"), QStringLiteral("\t\x01ｶﾟ漢①～\r\n")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lines(c.raw), encode(c.crLf)) << c.raw.toStdString();

    // Every unit with a code, one-byte and two-byte alike, takes the bytes Encode gives it.
    QString all;
    QChar missing;
    for (int u = 1; u < 0x10000; ++u) {
        const QChar ch(u);
        if (ch.isSurrogate() || u == '\n' || u == '\r' || u == 0x2028 || u == 0x2029)
            continue;
        QByteArray one;
        if (cp932::Encode(QString(ch), one))
            all += ch;
        else if (missing.isNull())
            missing = ch;
    }
    EXPECT_EQ(lines(all), encode(all));

    for (const QString &bad : {all + missing, QStringLiteral("ab😀\u2029"), QStringLiteral("a") + QChar(0xD800),
                               QStringLiteral("\r") + missing})
        EXPECT_EQ(lines(bad), "refused") << bad.toStdString();
}

// A megabyte that is mostly not CP932: bytes that are never CP932, lead bytes with a trail
// that does not fit, a lead byte cut off at the end, mixed with good characters. Every
// bad byte must come out as exactly one U+FFFD and everything after it decoded as before.
TEST(Cp932Test, DecodesAMegabyteOfBadBytesAccountingForEveryByte)
{
    const struct {
        QByteArray bytes;
        QString text;
    } pieces[] = {
        {QByteArray("\x80"), QStringLiteral("\uFFFD")},
        {QByteArray("\xFF\xFE"), QStringLiteral("\uFFFD\uFFFD")},
        {QByteArray("\xA0"), QStringLiteral("\uFFFD")},
        {QByteArray("\xFD"), QStringLiteral("\uFFFD")},
        {QByteArray("\x82\x20"), QStringLiteral("\uFFFD ")}, // the space is not eaten
        {QByteArray("\x81\x0A"), QStringLiteral("\uFFFD\n")},
        {QByteArray("A"), QStringLiteral("A")},
        {QByteArray("\x82\xA0"), QStringLiteral("あ")},
        {QByteArray("\xB1"), QStringLiteral("ｱ")},
    };
    QByteArray bytes;
    QString expected;
    quint32 seed = 12345;
    while (bytes.size() < 1024 * 1024) {
        seed = seed * 1103515245u + 12345u;
        // Mostly bad pieces: the good ones are one in four.
        const int k = (seed >> 16) % 4 == 0 ? 6 + int((seed >> 8) % 3) : int((seed >> 20) % 6);
        bytes += pieces[k].bytes;
        expected += pieces[k].text;
    }
    bytes += '\x81';
    expected += QChar(0xFFFD);

    const QString got = cp932::Decode(bytes);
    ASSERT_EQ(got.size(), expected.size());
    const qsizetype firstDifference = std::mismatch(got.begin(), got.end(), expected.begin()).first - got.begin();
    EXPECT_EQ(firstDifference, got.size()) << "decoding differs from character " << firstDifference;
}

TEST(Cp932Test, TruncatesWithoutSplittingACharacter)
{
    EXPECT_EQ(cp932::TruncateBytes(QStringLiteral("あいう"), 3), QStringLiteral("あ"));
    EXPECT_EQ(cp932::TruncateBytes(QStringLiteral("Aあ"), 2), QStringLiteral("A"));
    EXPECT_EQ(cp932::TruncateBytes(QStringLiteral("ABC"), 2), QStringLiteral("AB"));
    EXPECT_EQ(cp932::TruncateRawBytes(QByteArray("A\x82\xA0"), 2), QByteArray("A"));
}

TEST(Cp932Test, RawTruncationKnowsEveryLeadByte)
{
    // Lead bytes at both ends of their two ranges, and the bytes beside them that stand alone
    // (half-width katakana A1-DF among them).
    const struct {
        quint8 byte;
        bool lead;
    } cases[] = {{0x7F, false}, {0x80, false}, {0x81, true},  {0x9F, true},  {0xA0, false}, {0xA1, false},
                 {0xDF, false}, {0xE0, true},  {0xEF, true},  {0xFC, true},  {0xFD, false}, {0xFF, false}};
    for (const auto &c : cases) {
        const QByteArray bytes = QByteArray("A") + char(c.byte) + '\x40';
        EXPECT_EQ(cp932::IsLeadByte(c.byte), c.lead) << std::hex << int(c.byte);
        EXPECT_EQ(cp932::TruncateRawBytes(bytes, 2), c.lead ? QByteArray("A") : bytes.left(2)) << std::hex << int(c.byte);
        EXPECT_EQ(cp932::TruncateRawBytes(bytes, 3), bytes) << std::hex << int(c.byte);
    }
}

TEST(NumbersTest, LeadingNumberAndRounding)
{
    const struct {
        const char *text;
        int value;
    } cases[] = {
        {" 5", 5}, {"7a", 7}, {"", 0}, {"-3", -3}, {"2.5", 2}, {"3.5", 4}, {"abc", 0},
        {"+12", 12}, {" 9 ", 9}, {".5", 0}, {"1.5x", 2}, {"-", 0}, {"0", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LeadingInteger(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_DOUBLE_EQ(LeadingNumber(QStringLiteral("9.75pt")), 9.75);
    EXPECT_EQ(NumberText(9.75), QStringLiteral("9.75"));
    EXPECT_EQ(NumberText(3225), QStringLiteral("3225"));
    EXPECT_EQ(NumberText(-120), QStringLiteral("-120"));
}

TEST(SpacesTest, OnlyHalfWidthSpacesAreTrimmedAndOnlyAtTheEnds)
{
    const struct {
        QString text, trimmed;
    } cases[] = {
        {QStringLiteral("  A B  "), QStringLiteral("A B")},
        {QStringLiteral("   "), QString()},
        {QStringLiteral("\u3000あ\u3000"), QStringLiteral("\u3000あ\u3000")}, // a full-width space is a character
        {QStringLiteral("\tA "), QStringLiteral("\tA")},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TrimHalfWidthSpaces(c.text), c.trimmed) << c.text.toStdString();
}

TEST(DesignTest, CreatesOnlyValidSizes)
{
    Design d = Make(99, 99);
    EXPECT_EQ(d.BlockCount(), 9801);
    EXPECT_EQ(d.UndoBlocks.size(), 9801u);
    EXPECT_EQ(d.DesignBlocks.back(), EmptyBlock());
    EXPECT_EQ(d.index(9, 0), 9);
    for (auto [x, y] : {std::pair{0, 5}, {5, 0}, {100, 1}, {-3, 4}})
        EXPECT_FALSE(CreateEmptyDesign(d, x, y)) << x << "x" << y;
    EXPECT_EQ(d.XSize, 99); // refused sizes leave the Design alone
    Design ten = Make(10, 4);
    EXPECT_EQ(ten.index(0, 1), 10);
}

TEST(DesignTextTest, WalksBlocksAsOneList)
{
    EXPECT_EQ(DesignText(Make(3, 2)), QStringLiteral("   \r\n   \r\n"));

    Design row = Make(3, 1);
    row.DesignBlocks = {Full(QStringLiteral("あ")), Full(QStringLiteral("あ")), Half(QStringLiteral("A"))};
    EXPECT_EQ(DesignText(row), QStringLiteral("あA\r\n"));

    Design mixed = Make(3, 1);
    mixed.DesignBlocks = {Half(QStringLiteral("AB")), Half(QStringLiteral(" ")), Block{BLOCK_HALF, QString(), 0}};
    EXPECT_EQ(DesignText(mixed), QStringLiteral("A \r\n")); // an empty glyph gives nothing

    // A lone full-width block in the last column swallows the next row's first block.
    Design merged = Make(2, 2);
    merged.DesignBlocks = {Half(QStringLiteral("a")), Full(QStringLiteral("あ")), Half(QStringLiteral("b")),
                           Half(QStringLiteral("c"))};
    EXPECT_EQ(DesignText(merged), QStringLiteral("aあc\r\n"));

    // As the very last block it leaves the last line without its line end.
    Design last = Make(2, 1);
    last.DesignBlocks = {Half(QStringLiteral("a")), Full(QStringLiteral("あ"))};
    EXPECT_EQ(DesignText(last), QStringLiteral("aあ"));
}

TEST(CheckBlocksTest, FindsTheFirstBrokenPair)
{
    const Block F = Full(QStringLiteral("あ")), H = Half(QStringLiteral("A")), E = EmptyBlock();
    const struct {
        int x, y;
        std::vector<Block> blocks;
        bool found;
        int col, row;
    } cases[] = {
        {3, 2, {E, E, E, E, E, E}, false, 0, 0},
        {3, 2, {F, F, H, E, E, E}, false, 0, 0},
        {3, 2, {F, H, E, E, E, E}, true, 0, 0},
        {2, 2, {H, F, E, E}, true, 1, 0},
        {3, 2, {F, F, F, E, E, E}, true, 2, 0}, // the last block is alone: its text ran into the next line
        {4, 2, {H, F, F, F, E, E, E, E}, true, 3, 0},
        {4, 2, {F, F, F, F, E, E, E, E}, false, 0, 0},
        // One row and one column are scanned too.
        {4, 1, {F, H, F, E}, true, 0, 0},
        {2, 1, {H, F}, true, 1, 0}, // would be written as 41 82 A0 0D 0A
        {4, 1, {F, F, H, F}, true, 3, 0},
        {4, 1, {H, F, F, H}, false, 0, 0},
        {1, 1, {H}, false, 0, 0},
        {1, 1, {F}, true, 0, 0},
        {1, 3, {H, F, F}, true, 0, 1}, // in one column every full-width block is alone
        {1, 3, {H, E, H}, false, 0, 0},
        {3, 2, {E, E, E, H, F, E}, true, 1, 1},
        {4, 2, {E, F, E, F, F, E, E, E}, true, 1, 0}, // first in reading order
        {3, 2, {F, F, E, F, E, E}, true, 0, 1},
    };
    for (const auto &c : cases) {
        Design d = Make(c.x, c.y);
        d.DesignBlocks = c.blocks;
        const CheckResult r = CheckBlocks(d);
        EXPECT_EQ(r.found, c.found) << c.x << "x" << c.y << " at " << c.col << "," << c.row;
        if (c.found) {
            EXPECT_EQ(r.CheckCol, c.col);
            EXPECT_EQ(r.CheckRow, c.row);
        }
    }
}

TEST(Cp932Test, CanonicalCharactersAreWhatTheirBytesDecodeTo)
{
    const struct {
        QString text, canonical;
    } cases[] = {
        {QStringLiteral("a\u301Cb\u2212\u00A5"), QStringLiteral("a\uFF5Eb\uFF0D\\")},
        {QStringLiteral("か\u3099き\u3099"), QStringLiteral("がぎ")},
        // What CP932 has is kept as it is, though NFC would change it: the Angstrom sign
        // and an IBM-row compatibility ideograph have codes of their own.
        {QStringLiteral("\u212B\uFA11\uFA10"), QStringLiteral("\u212B\uFA11\uFA10")},
        {QStringLiteral("\u301C\u212B\uFA10"), QStringLiteral("\uFF5E\u212B\uFA10")},
        // What it lacks is composed where it can be and otherwise kept, to be named.
        {QStringLiteral("e\u0301"), QStringLiteral("\u00E9")},
        {QStringLiteral("\u3099a"), QStringLiteral("\u3099a")},
        {QStringLiteral("😀\u301C"), QStringLiteral("😀\uFF5E")},
        {QString(QChar(0xD800)) + QStringLiteral("\u2014"), QString(QChar(0xD800)) + QStringLiteral("\u2015")},
        {QStringLiteral("plain あ"), QStringLiteral("plain あ")},
        // A piece that NFC changes as a whole is normalised whole: U+0F81 has no combining
        // class but decomposes into marks, Hangul jamo compose by rule, a mark outside the
        // BMP lets the accent after it reach the letter, and a replaced character composes
        // with the mark after it.
        {QStringLiteral("\u0F81\u0F81"), QStringLiteral("\u0F71\u0F71\u0F80\u0F80")},
        {QStringLiteral("\u1100\u1161\u11A8"), QStringLiteral("\uAC01")},
        {QStringLiteral("e\U0001D165\u0301"), QStringLiteral("\u00E9\U0001D165")},
        {QStringLiteral("\u2016\u0338"), QStringLiteral("\u2226")},
        // A run of marks longer than any character is left as it is (NFC would compose the
        // first U+0301 with the letter): the time NFC takes grows with its square.
        {u'a' + QString(16, QChar(0x0316)) + QString(16, QChar(0x0301)),
         u'a' + QString(16, QChar(0x0316)) + QString(16, QChar(0x0301))},
        {u'a' + QString(15, QChar(0x0316)) + QString(16, QChar(0x0301)),
         QStringLiteral("\u00E1") + QString(15, QChar(0x0316)) + QString(15, QChar(0x0301))},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(cp932::Canonical(c.text), c.canonical) << c.text.toStdString();
        EXPECT_EQ(cp932::Canonical(c.canonical), c.canonical) << c.text.toStdString();
    }
    QByteArray a, b;
    ASSERT_TRUE(cp932::Encode(QStringLiteral("\uFA10"), a));
    ASSERT_TRUE(cp932::Encode(QStringLiteral("\u585A"), b));
    EXPECT_NE(a, b); // why \uFA10 must not become its NFC form
}

TEST(Cp932Test, CharactersThatDoNotShowAreNamed)
{
    const struct {
        QString character, label;
    } cases[] = {
        {QStringLiteral("😀"), QStringLiteral("😀")},
        {QStringLiteral("é"), QStringLiteral("é")},
        {QStringLiteral("\u00A0"), QStringLiteral("U+00A0 NO-BREAK SPACE")},
        {QStringLiteral("\u200B"), QStringLiteral("U+200B ZERO WIDTH SPACE")},
        {QStringLiteral("\u3099"), QStringLiteral("U+3099 COMBINING KATAKANA-HIRAGANA VOICED SOUND MARK")},
        {QStringLiteral("\uFE0F"), QStringLiteral("U+FE0F VARIATION SELECTOR-16")},
        {QString::fromUcs4(U"\U000E0031"), QStringLiteral("U+E0031 TAG DIGIT ONE")},
        {QString::fromUcs4(U"\U000E0041"), QStringLiteral("U+E0041 TAG LATIN CAPITAL LETTER A")},
        {QStringLiteral("\u0345"), QStringLiteral("U+0345")}, // a mark without a name here
        {QString(QChar(0xDC00)), QStringLiteral("U+DC00")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cp932::CharacterLabel(c.character), c.label);
    EXPECT_EQ(cp932::UnencodableMessage({QStringLiteral("\u200D"), 0}),
              QStringLiteral("「U+200D ZERO WIDTH JOINER」は保存できない文字です (Shift_JIS にない文字)"));
}
