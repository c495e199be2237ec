/*
 * Tests the one-level undo of a Design, the copying of a rectangle of blocks into a PartState, and
 * the writing of such a part back into a Design. The undo tests draw with ClickDraw, take or
 * tamper with UndoBlocks and compare the text that Picture gives. The part tests mostly copy from
 * a Numbered design, where a block's colour is its row times the width plus its column, so the
 * colour tells where a copied block came from. Parts go from CopyPartArea through PartState to
 * PlacePart, whose paints must bring a canvas to the Design's colours.
 */
#include "ModelFixtures.h"

#include "model/Areas.h"
#include "model/CheckBlocks.h"
#include "model/Parts.h"
#include "model/Strokes.h"
#include "model/Undo.h"

using namespace mt;

namespace {

// Block 0 of a numbered design has colour 0, so an empty block needs a value of its own, -1, to be
// told from it.
int Source(const Block &b) { return b.kind == BLOCK_EMPTY ? -1 : int(b.colour); }

} // namespace

TEST(UndoTest, OneLevelAndRepeatable)
{
    Design d = Make(4, 1);
    TakeUndoSnapshot(d);
    ClickDraw(d, QStringLiteral("A"), 1, 0, 0);
    TakeUndoSnapshot(d);
    ClickDraw(d, QStringLiteral("B"), 2, 1, 0);
    // The second snapshot, A___, has replaced the first one of the empty row, so no number of
    // undos leads back to the empty row.
    UndoBlocksRestore(d);
    EXPECT_EQ(Picture(d), "A___");
    UndoBlocksRestore(d);
    EXPECT_EQ(Picture(d), "A___") << "a second undo changes nothing more";
}

TEST(UndoTest, RightAfterCreationRestoresTheEmptyDesign)
{
    Design d = Make(3, 2);
    ClickDraw(d, QStringLiteral("A"), 1, 0, 0);
    UndoBlocksRestore(d);
    EXPECT_EQ(Picture(d), "___|___");
}

TEST(UndoTest, SnapshotIsACopyByValue)
{
    Design d = Make(2, 1);
    ClickDraw(d, QStringLiteral("A"), 1, 0, 0);
    TakeUndoSnapshot(d);
    d.at(0, 0).glyph[0] = u'Z'; // an edit in place must not reach the snapshot
    d.at(0, 0).colour = 9;
    EXPECT_EQ(d.UndoBlocks[0], (Block{BLOCK_HALF, QStringLiteral("A"), 1}));
    UndoBlocksRestore(d);
    // The other direction: the restore must copy as well, or this edit of the snapshot would show
    // in the Design.
    d.UndoBlocks[0].glyph[0] = u'Y';
    EXPECT_EQ(d.at(0, 0).glyph, QStringLiteral("A"));
}

TEST(UndoTest, ASnapshotOfAnotherSizeNeverResizesTheDesign)
{
    Design d = Make(3, 1);
    ClickDraw(d, QStringLiteral("A"), 1, 0, 0);
    // Seven blocks cannot describe a 3 x 1 Design. The restore then gives three empty blocks
    // instead of the saved ones and brings UndoBlocks back to three; the A is lost, but the block
    // count still fits the width and height.
    d.UndoBlocks.resize(7);
    UndoBlocksRestore(d);
    EXPECT_EQ(d.DesignBlocks.size(), 3u);
    EXPECT_EQ(d.UndoBlocks.size(), 3u);
    EXPECT_EQ(Picture(d), "___");
}

// Each drop of a sequential paste begins with a press, which takes the snapshot.
TEST(UndoTest, SequentialPasteUndoRemovesOnlyTheLastDrop)
{
    Design d = Make(9, 2);
    ClickDraw(d, QStringLiteral("A"), 1, 0, 0);
    ClickDraw(d, QStringLiteral("B"), 2, 1, 0);
    AreaState area;
    TakeUndoSnapshot(d);
    CopyArea(d, area, 0, 0, 1, 0);
    // The snapshot taken before the drop at column 6 already holds the drops at 0 and 3, so the
    // undo leaves those two.
    for (int drop : {0, 3, 6}) {
        TakeUndoSnapshot(d);
        WriteArea(d, area, drop, 1);
    }
    EXPECT_EQ(Picture(d), "AB_______|AB_AB_AB_");
    UndoBlocksRestore(d);
    EXPECT_EQ(Picture(d), "AB_______|AB_AB____");
}

TEST(PartCopyTest, RectangleFromTheStartBlock)
{
    // The size comes from the distance between start and end plus one, but the rectangle always
    // runs right and down from the start: a drag from 4,3 to 2,2 gives 3 x 2 blocks beginning with
    // 34, not 22. Its far edge is held one block past the Design, so from 8,3 in a 10 x 5 Design
    // the limit is 10 - 8 + 1 = 3 columns and 5 - 3 + 1 = 3 rows, whichever way the drag went.
    const Design d = Numbered(10, 5);
    const struct {
        const char *name;
        int sc, sr, ec, er;
        int width, height;
        std::vector<int> sources; // every element, -1 for an empty block
    } cases[] = {
        {"one row", 2, 3, 4, 3, 3, 1, {32, 33, 34}},
        {"a click", 6, 1, 6, 1, 1, 1, {16}},
        {"towards the upper left", 4, 3, 2, 2, 3, 2, {34, 35, 36, 44, 45, 46}},
        {"into the margin", 8, 3, 10, 5, 3, 3, {38, 39, -1, 48, 49, -1, -1, -1, -1}},
        {"released far right and down", 8, 3, 100000, 100000, 3, 3, {38, 39, -1, 48, 49, -1, -1, -1, -1}},
        {"released far left and up", 8, 3, -100000, -100000, 3, 3, {38, 39, -1, 48, 49, -1, -1, -1, -1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PartState part;
        ASSERT_TRUE(CopyPartArea(d, part, c.sc, c.sr, c.ec, c.er));
        EXPECT_EQ(part.PartWidth, c.width);
        EXPECT_EQ(part.PartHeight, c.height);
        EXPECT_EQ(part.PartLastIndex, c.width * c.height - 1);
        std::vector<int> sources;
        for (const Block &b : part.PartBuffer)
            sources.push_back(Source(b));
        EXPECT_EQ(sources, c.sources);
    }
}

TEST(PartCopyTest, LargestPartStillFitsItsIndex)
{
    const Design d = Numbered(99, 99);
    PartState part;
    ASSERT_TRUE(CopyPartArea(d, part, 0, 0, 5000, 5000));
    EXPECT_EQ(part.PartWidth, 100);
    EXPECT_EQ(part.PartHeight, 100);
    EXPECT_EQ(part.PartLastIndex, 9999);
    // A row of the part is 100 blocks long and a row of the Design 99, so the Design's last block,
    // 9800, sits at 9898 in the part.
    EXPECT_EQ(Source(part.PartBuffer[size_t(98 * 100 + 98)]), 98 * 99 + 98);
}

TEST(PartCopyTest, AStartInTheCanvasMarginGivesEmptyBlocks)
{
    const Design d = Numbered(10, 5);
    PartState part;
    ASSERT_TRUE(CopyPartArea(d, part, 10, 4, 12, 3));
    EXPECT_EQ(part.PartWidth, 1); // held one block past the Design
    EXPECT_EQ(part.PartHeight, 2);
    EXPECT_EQ(part.PartBuffer, std::vector<Block>(2, EmptyBlock()));
}

TEST(PartCopyTest, RefusesAStartBeyondTheCanvasMargin)
{
    const Design d = Numbered(10, 5);
    PartState part;
    CopyPartArea(d, part, 1, 1, 2, 2);
    const PartState before = part;
    // Column 10 and row 5 are still accepted as starts; these are the first values beyond them on
    // each side. A refusal must keep the part copied earlier.
    for (const auto &[c, r] : std::vector<std::pair<int, int>>{{11, 0}, {0, 6}, {-1, 0}, {0, -1}}) {
        EXPECT_FALSE(CopyPartArea(d, part, c, r, 3, 3)) << c << "," << r;
        EXPECT_EQ(part.PartBuffer, before.PartBuffer);
        EXPECT_EQ(part.PartLastIndex, before.PartLastIndex);
    }
    EXPECT_FALSE(CopyPartArea(Design{}, part, 0, 0, 0, 0)) << "no Design";
}

TEST(PlacePartTest, WritesTheWholeRectangleInsideTheDesign)
{
    // A 2 x 2 part: blocks 0 1 / 10 11 of a numbered design 10 wide.
    PartState part;
    ASSERT_TRUE(CopyPartArea(Numbered(10, 2), part, 0, 0, 1, 1));
    // 985 px gives column 98, the last of 99, so the part's right column is cut off. -15 px gives
    // column -1, so the left column is cut off and sources 1 and 11 land in column 0.
    const struct {
        const char *name;
        double px, py;
        std::vector<std::pair<std::pair<int, int>, int>> written; // block, source
    } cases[] = {
        {"at column 98", 985, 105, {{{98, 5}, 0}, {{98, 6}, 10}}},
        {"left edge at -15 px", -15, 0, {{{0, 0}, 1}, {{0, 1}, 11}}},
        {"left edge at 37 px", 37, 0, {{{3, 0}, 0}, {{4, 0}, 1}, {{3, 1}, 10}, {{4, 1}, 11}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Design d = Make(99, 8);
        std::vector<Colour> canvas = WhiteCanvas(d);
        const Paints paints = PlacePart(d, part, PixelToCol(c.px), PixelToRow(c.py));
        Apply(canvas, d, paints);
        EXPECT_EQ(canvas, Colours(d));
        int nonEmpty = 0;
        for (const Block &b : d.DesignBlocks)
            nonEmpty += b.kind != BLOCK_EMPTY;
        EXPECT_EQ(nonEmpty, int(c.written.size()));
        EXPECT_EQ(paints.size(), c.written.size());
        for (const auto &[block, source] : c.written)
            EXPECT_EQ(Source(d.at(block.first, block.second)), source) << block.first << "," << block.second;
    }
}

TEST(PlacePartTest, IsAFullRectangleAndRepairsNothing)
{
    Design d = Make(6, 2);
    ClickDraw(d, QStringLiteral("あ"), 1, 0, 0);
    ClickDraw(d, QStringLiteral("B"), 2, 3, 0);
    PartState part;
    ASSERT_TRUE(CopyPartArea(Make(6, 2), part, 0, 0, 2, 0)); // three empty blocks
    // Columns 1 to 3 are emptied, which leaves the left half of the pair alone at column 0.
    // CheckBlocks then reports that column.
    PlacePart(d, part, 1, 0);
    EXPECT_EQ(Picture(d), "[あ]_____|______") << "the part's empty blocks overwrite the pair's right half and B";
    const CheckResult check = CheckBlocks(d);
    EXPECT_TRUE(check.found);
    EXPECT_EQ(check.CheckCol, 0);
}
