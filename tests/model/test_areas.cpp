/*
 * Tests copying, erasing and pasting rectangles of blocks. Most tests fill an AreaState with
 * CopyArea or PrepareErase, pass it to WriteArea, and compare the design's blocks, and often the
 * returned paints, with what is expected. Numbered designs give each block its own index as
 * colour, so Source() can tell where a buffer element came from. Replaying the paints on a
 * separate canvas shows whether they describe the same change as the blocks.
 */
#include "ModelFixtures.h"

#include "model/Areas.h"
#include "model/CheckBlocks.h"
#include "model/Strokes.h"

#include <climits>

using namespace mt;

namespace {

const QString Aa = QStringLiteral("あ");

// The block of a Numbered design that a buffer element came from, or -1 for an empty one.
int Source(const Block &b) { return b.kind == BLOCK_EMPTY ? -1 : int(b.colour); }

} // namespace

TEST(AreaSizeTest, AbsoluteDifferencesHeldToAReachableRange)
{
    // A size is the distance between the two ends plus 1, so 2 to 5 gives 4. The far cases fit
    // ends held to -198 to 297: from 0 to 100000 gives 297 + 1 = 298, from 99 to -100000 gives 99
    // + 198 + 1 = 298, and the two integer extremes give 297 + 198 + 1 = 496.
    const struct {
        int sc, sr, ec, er;
        int width, height;
    } cases[] = {
        {2, 1, 5, 3, 4, 3},
        {5, 3, 2, 1, 4, 3},
        {7, 7, 7, 7, 1, 1},
        {0, 0, 100000, 100000, 298, 298},
        {99, 99, 100000, 0, 199, 100},
        {99, 0, -100000, 0, 298, 1},
        {0, 0, INT_MIN, INT_MAX, 199, 298},
        {INT_MAX, INT_MIN, INT_MIN, INT_MAX, 496, 496},
    };
    for (const auto &c : cases) {
        const AreaSize s = AreaSizeOf(c.sc, c.sr, c.ec, c.er);
        EXPECT_EQ(s.width, c.width) << c.sc << "," << c.sr << " -> " << c.ec << "," << c.er;
        EXPECT_EQ(s.height, c.height) << c.sc << "," << c.sr << " -> " << c.ec << "," << c.er;
    }
}

TEST(CopyAreaTest, BufferIsTheRectangleRightAndDownFromTheStart)
{
    const Design d = Numbered(10, 8);
    // Block indexes are row * 10 + column. In "forward" the start (2, 1) is block 12, and element
    // 11 of the 4 wide buffer is row 2, column 3 of the area, so block (5, 3) = 35. The mirrored
    // drag takes only its size from the end point: it still runs right and down from (5, 3), which
    // puts element 11 at (8, 5) = 58.
    const struct {
        const char *name;
        int sc, sr, ec, er;
        int width, height;
        std::vector<std::pair<int, int>> elementFromBlock; // buffer element, source block index
    } cases[] = {
        {"forward", 2, 1, 5, 3, 4, 3, {{0, 12}, {4, 22}, {11, 35}}},
        {"mirrored drag", 5, 3, 2, 1, 4, 3, {{0, 35}, {3, 38}, {11, 58}}},
        {"past the last column", 8, 0, 11, 1, 4, 2, {{0, 8}, {1, 9}, {2, -1}, {3, -1}, {4, 18}, {6, -1}}},
        {"past the last row", 0, 7, 0, 8, 1, 2, {{0, 70}, {1, -1}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AreaState area;
        CopyArea(d, area, c.sc, c.sr, c.ec, c.er);
        EXPECT_EQ(area.AreaWidth, c.width);
        EXPECT_EQ(area.AreaHeight, c.height);
        // An assertion that stops the test, because the loop below indexes the buffer.
        ASSERT_EQ(area.AreaBuffer.size(), size_t(c.width * c.height));
        for (const auto &[element, source] : c.elementFromBlock)
            EXPECT_EQ(Source(area.AreaBuffer[size_t(element)]), source) << "element " << element;
    }
}

// A release far outside the canvas, in every direction: the buffer stays small and still
// holds every Design block that the unheld rectangle covers, in its place.
TEST(CopyAreaTest, FarReleaseStillCopiesEveryCoveredBlock)
{
    const Design d = Numbered(99, 99);
    const int far[] = {100000, -100000, INT_MAX, INT_MIN};
    // Start 99 is one past the last column: the sizes are still checked, but the block loop has no
    // columns to visit.
    for (int sc : {0, 5, 98, 99}) {
        for (int ec : far) {
            for (int er : far) {
                const int sr = 3;
                AreaState area;
                CopyArea(d, area, sc, sr, ec, er);
                SCOPED_TRACE(::testing::Message() << sc << "," << sr << " -> " << ec << "," << er);
                // From starts within 0 to 99 the longest side is 298, as from 0 to 297 or from 99
                // to -198.
                ASSERT_LE(area.AreaBuffer.size(), size_t(298 * 298));
                ASSERT_EQ(area.AreaBuffer.size(), size_t(area.AreaWidth) * size_t(area.AreaHeight));
                // Unheld, the rectangle reaches every column from sc and every row from sr.
                ASSERT_GE(sc + area.AreaWidth, 99);
                ASSERT_GE(sr + area.AreaHeight, 99);
                // The buffer's rows are AreaWidth long, not 99. With sc 5 and sr 3, element 0 has
                // to be block 3 * 99 + 5 = 302.
                for (int r = sr; r < 99; ++r)
                    for (int c = sc; c < 99; ++c)
                        ASSERT_EQ(Source(area.AreaBuffer[size_t((r - sr) * area.AreaWidth + (c - sc))]), r * 99 + c);
            }
        }
    }
}

TEST(PrepareEraseTest, ReplacesACopyByEmptyBlocksOfTheSelection)
{
    const Design d = Numbered(10, 4);
    AreaState area;
    CopyArea(d, area, 0, 0, 4, 3);
    // The corners are given in reverse, from (3, 2) to (1, 1), and still make 3 x 2. Nothing of
    // the 5 x 4 copy may remain.
    PrepareErase(area, 3, 2, 1, 1);
    EXPECT_EQ(area.AreaWidth, 3);
    EXPECT_EQ(area.AreaHeight, 2);
    ASSERT_EQ(area.AreaBuffer.size(), 6u);
    for (const Block &b : area.AreaBuffer)
        EXPECT_EQ(b, EmptyBlock());
}

TEST(WriteAreaTest, DropsWhatFallsOutsideAndPaintsWhatItWrites)
{
    // The area: a 3 x 2 copy of the top-left of a numbered design (blocks 0 1 2 / 5 6 7 of a 5 wide one).
    AreaState area;
    CopyArea(Numbered(5, 2), area, 0, 0, 2, 1);
    // The expected indexes follow from blocks 10 pixels wide and 20 high: (37, 45) is column 3,
    // row 2, so index 23 in a design 10 wide. Division is cut towards zero, which makes -5 column
    // 0 but -15 column -1; there the area's first column is lost and element 1 lands on index 20.
    const struct {
        const char *name;
        double px, py;
        std::vector<std::pair<int, int>> written; // Design index, area element
    } cases[] = {
        {"corner pixel (37, 45)", 37, 45, {{23, 0}, {24, 1}, {25, 2}, {33, 3}, {34, 4}, {35, 5}}},
        {"left of the canvas", -15, 45, {{20, 1}, {21, 2}, {30, 4}, {31, 5}}},
        {"-5 pixels is still column 0", -5, -5, {{0, 0}, {1, 1}, {2, 2}, {10, 3}, {11, 4}, {12, 5}}},
        {"cut at the right edge", 85, 0, {{8, 0}, {9, 1}, {18, 3}, {19, 4}}},
        {"cut at the bottom", 0, 60, {{30, 0}, {31, 1}, {32, 2}}},
        {"wholly outside", 200, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Design d = Make(10, 4);
        std::vector<Colour> canvas = WhiteCanvas(d);
        const Paints paints = WriteArea(d, area, PixelToCol(c.px), PixelToRow(c.py));
        Apply(canvas, d, paints);
        EXPECT_EQ(canvas, Colours(d));
        ASSERT_EQ(paints.size(), c.written.size());
        std::vector<bool> touched(40, false);
        for (size_t k = 0; k < c.written.size(); ++k) {
            const auto [index, element] = c.written[k];
            touched[size_t(index)] = true;
            EXPECT_EQ(d.DesignBlocks[size_t(index)], area.AreaBuffer[size_t(element)]) << "design block " << index;
            // WriteArea is expected to return one paint for each block written, row by row; the
            // size check above keeps paints[k] in range.
            EXPECT_EQ(d.index(paints[k].c1, paints[k].r1), index) << "paint " << k << " out of writing order";
        }
        for (int k = 0; k < 40; ++k) {
            if (!touched[size_t(k)]) {
                EXPECT_EQ(d.DesignBlocks[size_t(k)], EmptyBlock()) << "design block " << k << " should be untouched";
            }
        }
    }
}

TEST(WriteAreaTest, ThreeByTwoAtColumn98WritesOnlyColumn98)
{
    Design d = Numbered(99, 5);
    const Design before = d;
    AreaState area;
    // The area is 3 x 2 empty white blocks. Columns 99 and 100 fall outside, which leaves one
    // block in each of two rows.
    CopyArea(Make(3, 2), area, 0, 0, 2, 1);
    const Paints paints = WriteArea(d, area, 98, 1);
    EXPECT_EQ(paints, (Paints{{98, 1, 98, 1, kWhite}, {98, 2, 98, 2, kWhite}}));
    for (int k = 0; k < d.BlockCount(); ++k) {
        const bool written = k == d.index(98, 1) || k == d.index(98, 2);
        // No block of a Numbered design equals an empty one, so a block still equal to its old
        // value was not written.
        EXPECT_EQ(d.DesignBlocks[size_t(k)] == before.DesignBlocks[size_t(k)], !written) << "block " << k;
    }
}

TEST(WriteAreaTest, EmptyBlocksOfACopyPastTheEdgeOverwrite)
{
    Design d = Numbered(10, 2);
    AreaState area;
    CopyArea(d, area, 8, 0, 11, 0); // 8, 9, outside, outside
    // Row 1 held 10 to 13 in the four target columns. The two empty elements must replace 12 and
    // 13, while 14 just beyond stays.
    WriteArea(d, area, 0, 1);
    EXPECT_EQ(Source(d.at(0, 1)), 8);
    EXPECT_EQ(Source(d.at(1, 1)), 9);
    EXPECT_EQ(d.at(2, 1), EmptyBlock());
    EXPECT_EQ(d.at(3, 1), EmptyBlock());
    EXPECT_EQ(Source(d.at(4, 1)), 14);
}

TEST(WriteAreaTest, HalvesOfPairsAreNotRepaired)
{
    // Row 0: a pair at columns 1 and 2.
    Design d = Make(8, 2);
    ClickDraw(d, Aa, 0x00000077, 1, 0);

    // A copy that begins in the middle of the pair leaves a lone right half at the target.
    AreaState area;
    CopyArea(d, area, 2, 0, 3, 0);
    Design target = Make(8, 2);
    WriteArea(target, area, 4, 1);
    // Row() shows either block of a pair as its glyph in brackets, so a single "[あ]" stands for
    // one lone half, here in column 4.
    EXPECT_EQ(Row(target, 1), "____[あ]___");
    CheckResult check = CheckBlocks(target);
    EXPECT_TRUE(check.found);
    EXPECT_EQ(check.CheckCol, 4);
    EXPECT_EQ(check.CheckRow, 1);

    // Pasting over the pair's right block leaves its left block alone.
    PrepareErase(area, 0, 0, 0, 0);
    WriteArea(d, area, 2, 0);
    EXPECT_EQ(Row(d, 0), "_[あ]______");
    check = CheckBlocks(d);
    EXPECT_TRUE(check.found);
    EXPECT_EQ(check.CheckCol, 1);

    // A pair of the area cut at the right edge leaves its left block in the last column.
    Design pairs = Make(8, 1);
    AreaState pair;
    ClickDraw(pairs, Aa, 0x00000077, 0, 0);
    CopyArea(pairs, pair, 0, 0, 1, 0);
    Design edge = Make(8, 2);
    // The pair's right block would land in column 8 of a design 8 wide, so it is dropped.
    WriteArea(edge, pair, 7, 1);
    EXPECT_EQ(Row(edge, 1), "_______[あ]");
    EXPECT_TRUE(CheckBlocks(edge).found);
}

TEST(EraseTest, SelectEraseThenEraseEmptiesTheRectangle)
{
    Design d = Numbered(5, 3);
    // The canvas starts from the design's own colours, since a Numbered design is not white.
    std::vector<Colour> canvas = Colours(d);
    AreaState area;
    PrepareErase(area, 0, 0, 2, 1);
    Apply(canvas, d, WriteArea(d, area, 0, 0));
    EXPECT_EQ(canvas, Colours(d));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(d.at(c, r) == EmptyBlock(), c <= 2 && r <= 1) << c << "," << r;
}

TEST(EraseTest, EraseAfterACopyWritesTheCopyBack)
{
    Design d = Numbered(6, 4);
    const Design before = d;
    AreaState area;
    // Without PrepareErase the buffer still holds the 4 x 2 copy, so writing it at its own start
    // gives 8 paints and changes nothing.
    CopyArea(d, area, 1, 1, 4, 2);
    const Paints paints = WriteArea(d, area, 1, 1);
    EXPECT_EQ(paints.size(), 8u);
    EXPECT_EQ(Picture(d), Picture(before));
    EXPECT_EQ(Colours(d), Colours(before));
}

TEST(EraseTest, NeverFilledBufferWritesNothing)
{
    Design d = Numbered(6, 4);
    const Design before = d;
    const AreaState area;
    EXPECT_TRUE(WriteArea(d, area, 0, 0).empty());
    EXPECT_EQ(Picture(d), Picture(before));
}

TEST(AreaTest, NoDesignCopiesEmptyBlocksAndWritesNothing)
{
    Design none;
    AreaState area;
    // A design without blocks has nothing under the 2 x 2 rectangle, so all of it lies outside and
    // the buffer gets 4 empty blocks.
    CopyArea(none, area, 0, 0, 1, 1);
    ASSERT_EQ(area.AreaBuffer.size(), 4u);
    EXPECT_EQ(area.AreaBuffer[3], EmptyBlock());
    EXPECT_TRUE(WriteArea(none, area, 0, 0).empty());
}
