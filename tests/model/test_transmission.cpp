/*
 * Checks how typed text is turned into blocks of a Design: how many blocks it takes, when it is
 * refused, and what the horizontal and vertical writes leave behind. Both write tests begin with
 * an empty Design and compare the resulting picture and the returned Paints with a table. They
 * then replay those Paints on a white canvas, which must end up with the Design's own colours, so
 * blocks and repainting cannot drift apart.
 */
#include "ModelFixtures.h"

#include "model/Transmission.h"

using namespace mt;

namespace {

// Both corners of a Paint are inclusive: T(5, 2, 6) covers the two blocks of a pair at columns 5
// and 6, and T(4, 2, 4) a single block.
Paint T(int c1, int r, int c2) { return Paint{c1, r, c2, r, kTransmitColour}; }
Paint Tv(int c, int r1, int r2) { return Paint{c, r1, c + 1, r2, kTransmitColour}; }

// Every written block carries the transmission colour; the untouched ones are still empty.
void ExpectOnlyTransmitColour(const Design &d)
{
    for (const Block &b : d.DesignBlocks)
        EXPECT_EQ(b.colour, b.kind == BLOCK_EMPTY ? kWhite : kTransmitColour);
}

} // namespace

TEST(TextBlockCountTest, TwoPerFullWidthOnePerOther)
{
    // CR and LF count one block each, so "A\r\nB" gives 1 + 1 + 1 + 1 = 4. The emoji counts by
    // character, not by QChar, or it would give 2.
    const struct {
        QString text;
        int blocks;
    } cases[] = {
        {QString(), 0},
        {QStringLiteral("Aあ"), 3},
        {QStringLiteral("あいA"), 5},
        {QStringLiteral("ｱｲ"), 2},
        {QStringLiteral("A\r\nB"), 4},
        {QStringLiteral("\t"), 1},
        {QStringLiteral("😀"), 1}, // one character (two QChars), not in CP932
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextBlockCount(c.text), c.blocks) << c.text.toStdString();
}

TEST(CheckTransmitTextTest, RefusesWhatWouldBreakTheRow)
{
    using R = TransmitRefusal;
    // The half-width space is refused in vertical text like any other half-width character, though
    // horizontal text may hold it.
    const struct {
        QString text;
        bool vertical;
        R refusal;
    } cases[] = {
        {QStringLiteral("Aあｱ"), false, R::None},
        {QStringLiteral("あい"), true, R::None},
        {QStringLiteral("A\r\nB"), false, R::ControlCharacter},
        {QStringLiteral("\n"), false, R::ControlCharacter},
        {QStringLiteral("あ\tい"), false, R::ControlCharacter},
        {QStringLiteral("あ\x7f"), false, R::ControlCharacter},
        {QStringLiteral("あ\r\nい"), true, R::ControlCharacter}, // the line break is named, not the width
        {QStringLiteral("あA"), true, R::HalfWidthVertical},
        {QStringLiteral("ｱい"), true, R::HalfWidthVertical},
        {QStringLiteral("A "), false, R::None},
        {QStringLiteral("あ "), true, R::HalfWidthVertical},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckTransmitText(c.text, c.vertical), c.refusal) << c.text.toStdString() << " " << c.vertical;
}

TEST(WriteTextTest, HorizontalNeverCarriesToTheNextRow)
{
    // The two edges differ. On the right, a pair that does not fit is left out whole and takes up
    // no column: in "あいA" at column 7, あ fills 7 and 8, い would need 9 and 10, so A lands on 9. On
    // the left, hidden characters still advance the column, and a pair starting at -1 leaves its
    // right half at column 0.
    const struct {
        const char *name;
        QString text;
        int col, row;
        const char *picture;
        Paints paints;
    } cases[] = {
        {"Aあ at (4, 2)", QStringLiteral("Aあ"), 4, 2, "__________|__________|____A[あ][あ]___|__________",
         {T(4, 2, 4), T(5, 2, 6)}},
        {"ABC at XSize - 2", QStringLiteral("ABC"), 8, 1, "__________|________AB|__________|__________",
         {T(8, 1, 8), T(9, 1, 9)}},
        {"あい at XSize - 3", QStringLiteral("あい"), 7, 1, "__________|_______[あ][あ]_|__________|__________",
         {T(7, 1, 8)}},
        {"あいA at XSize - 3", QStringLiteral("あいA"), 7, 1, "__________|_______[あ][あ]A|__________|__________",
         {T(7, 1, 8), T(9, 1, 9)}},
        {"a line break is two half-width blocks", QStringLiteral("A\r\nB"), 0, 0,
         "A␍␊B______|__________|__________|__________", {T(0, 0, 0), T(1, 0, 1), T(2, 0, 2), T(3, 0, 3)}},
        {"left of the Design", QStringLiteral("ABあ"), -1, 3, "__________|__________|__________|B[あ][あ]_______",
         {T(0, 3, 0), T(1, 3, 2)}},
        {"a pair cut by the left edge", QStringLiteral("あB"), -1, 0, "[あ]B________|__________|__________|__________",
         {T(0, 0, 0), T(1, 0, 1)}},
        {"below the Design", QStringLiteral("AB"), 0, 4, "__________|__________|__________|__________", {}},
        {"empty text", QString(), 0, 0, "__________|__________|__________|__________", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Design d = Make(10, 4);
        std::vector<Colour> canvas = WhiteCanvas(d);
        const Paints paints = WriteTextHorizontal(d, c.text, c.col, c.row);
        EXPECT_EQ(Picture(d), c.picture);
        EXPECT_EQ(paints, c.paints);
        // Comparing the whole canvas shows up a block written without a Paint as well as a Paint
        // over a block that was not written.
        Apply(canvas, d, paints);
        EXPECT_EQ(canvas, Colours(d));
        ExpectOnlyTransmitColour(d);
    }
}

TEST(WriteTextTest, VerticalWritesOnePairPerRow)
{
    // A pair needs its column and the next, so with 6 columns column 4 is the last that takes text
    // and column 5 gives nothing. Rows outside the Design are skipped but still counted: from row
    // -2, う is the third character and lands on row 0.
    const struct {
        const char *name;
        QString text;
        int col, row;
        const char *picture;
        Paints paints;
    } cases[] = {
        {"あい at (0, 0)", QStringLiteral("あい"), 0, 0, "[あ][あ]____|[い][い]____|______|______",
         {Tv(0, 0, 0), Tv(0, 1, 1)}},
        {"at the second-to-last column", QStringLiteral("あ"), 4, 1, "______|____[あ][あ]|______|______", {Tv(4, 1, 1)}},
        {"at the last column", QStringLiteral("あい"), 5, 0, "______|______|______|______", {}},
        {"right of the Design", QStringLiteral("あい"), 9, 0, "______|______|______|______", {}},
        {"three characters on the second-to-last row", QStringLiteral("あいう"), 2, 2,
         "______|______|__[あ][あ]__|__[い][い]__", {Tv(2, 2, 2), Tv(2, 3, 3)}},
        {"above the Design", QStringLiteral("あいう"), 0, -2, "[う][う]____|______|______|______", {Tv(0, 0, 0)}},
        {"half-width characters become pairs", QStringLiteral("AB"), 1, 0, "_[A][A]___|_[B][B]___|______|______",
         {Tv(1, 0, 0), Tv(1, 1, 1)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Design d = Make(6, 4);
        std::vector<Colour> canvas = WhiteCanvas(d);
        const Paints paints = WriteTextVertical(d, c.text, c.col, c.row);
        EXPECT_EQ(Picture(d), c.picture);
        EXPECT_EQ(paints, c.paints);
        Apply(canvas, d, paints);
        EXPECT_EQ(canvas, Colours(d));
        ExpectOnlyTransmitColour(d);
    }
}
