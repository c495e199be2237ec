#include "ModelFixtures.h"

#include "model/DesignText.h"

using namespace mt;

// The text is written in place; these are the cases where its length is not one QChar
// per block: surrogate pairs, line ends of a one-column Design, and pairs across rows.
TEST(DesignTextTest, LengthsThatAreNotOnePerBlock)
{
    const struct {
        const char *name;
        int x, y;
        std::vector<Block> blocks;
        QString text;
    } cases[] = {
        {"surrogate pair kept whole",
         2,
         1,
         {Block{BLOCK_HALF, QStringLiteral("😀x"), 0}, Block{BLOCK_HALF, QStringLiteral("b"), 0}},
         QStringLiteral("😀b\r\n")},
        {"lone high surrogate",
         1,
         1,
         {Block{BLOCK_HALF, QString(QChar(0xD83D)), 0}},
         QString(QChar(0xD83D)) + QStringLiteral("\r\n")},
        {"one column",
         1,
         3,
         {Block{BLOCK_FULL, QStringLiteral("あ"), 0}, Block{BLOCK_HALF, QStringLiteral("b"), 0},
          Block{BLOCK_HALF, QStringLiteral("c"), 0}},
         QStringLiteral("あ\r\nc\r\n")},
        {"pairs and empties over three rows",
         3,
         3,
         {Block{BLOCK_FULL, QStringLiteral("あ"), 0}, Block{BLOCK_FULL, QStringLiteral("あ"), 0}, EmptyBlock(),
          EmptyBlock(), Block{BLOCK_FULL, QStringLiteral("い"), 0}, Block{BLOCK_FULL, QStringLiteral("い"), 0},
          Block{BLOCK_HALF, QString(), 0}, EmptyBlock(), Block{BLOCK_HALF, QStringLiteral("z"), 0}},
         QStringLiteral("あ \r\n い\r\n z\r\n")},
    };
    for (const auto &c : cases) {
        Design d = Make(c.x, c.y);
        d.DesignBlocks = c.blocks;
        EXPECT_EQ(DesignText(d), c.text) << c.name;
    }
}

TEST(DesignTextTest, FullDesignOfPairs)
{
    Design d = Make(99, 99);
    for (int r = 0; r < 99; ++r)
        for (int c = 0; c < 99; ++c)
            d.at(c, r) = Block{BLOCK_FULL, QStringLiteral("あ"), 0};
    // Every row's last block pairs with the next row's first, so rows run together in
    // pairs of blocks until the end; the text is one character per two blocks.
    const QString text = DesignText(d);
    EXPECT_EQ(text.count(QStringLiteral("あ")), (99 * 99 + 1) / 2);
    // A line end follows a pair whose second block is in the last column: blocks
    // 98 + 99k with k odd, 49 of them.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 49);
    EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n")));
}

// The bytes of the two text exports: a full-width pair, half-width glyphs, an empty block and
// the line ends each format gives.
TEST(DesignTextTest, TheTextExportsBytes)
{
    Design d = Make(3, 2);
    d.DesignBlocks = {Block{BLOCK_FULL, QStringLiteral("あ"), 0}, Block{BLOCK_FULL, QStringLiteral("あ"), 0},
                      Block{BLOCK_HALF, QStringLiteral("b"), 0}, EmptyBlock(),
                      Block{BLOCK_HALF, QStringLiteral("ｶ"), 0}, Block{BLOCK_HALF, QStringLiteral("c"), 0}};
    EXPECT_EQ(DesignTextLf(d), QStringLiteral("あb\n ｶc\n"));
    EXPECT_EQ(DesignTextUtf8(d), QByteArray("\xE3\x81\x82" "b\n \xEF\xBD\xB6" "c\n"));
    QByteArray sjis;
    ASSERT_TRUE(DesignTextShiftJis(d, sjis));
    EXPECT_EQ(sjis, QByteArray("\x82\xA0" "b\r\n \xB6" "c\r\n"));

    d.at(2, 1) = Block{BLOCK_HALF, QStringLiteral("😀"), 0};
    cp932::Unencodable bad;
    EXPECT_FALSE(DesignTextShiftJis(d, sjis, &bad));
    EXPECT_EQ(bad.character, QStringLiteral("😀"));
    EXPECT_EQ(DesignTextUtf8(d), QByteArray("\xE3\x81\x82" "b\n \xEF\xBD\xB6\xF0\x9F\x98\x80\n"));
}
