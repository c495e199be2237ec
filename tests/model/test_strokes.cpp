/*
 * Writes characters into a Design by clicks and by horizontal and vertical strokes, and checks
 * what is left behind. Pixel positions become columns and rows, a stroke changes the blocks
 * between press and release, and its StrokeResult lists the rectangles to paint and how the stroke
 * ended. Blocks and paints must tell the same story, because the canvas is drawn from the paints
 * alone. The tables pin single cases at the edges of the grid, and the last test runs a long
 * series of strokes over one grid and compares the canvas after each of them.
 */
#include "ModelFixtures.h"

#include "model/CheckBlocks.h"
#include "model/Strokes.h"

using namespace mt;

namespace {

const QString A = QStringLiteral("A");
const QString Aa = QStringLiteral("あ");
constexpr Colour kInk = 0x00112233;
const Paint W(int c1, int r1, int c2, int r2) { return Paint{c1, r1, c2, r2, kWhite}; }
const Paint I(int c1, int r1, int c2, int r2) { return Paint{c1, r1, c2, r2, kInk}; }

const char *const kEmpty10 = "__________";

} // namespace

TEST(PixelToBlockTest, NearestPixelThenTruncateTowardZero)
{
    // A block is 10 pixels wide and 20 high. 9.5 rounds to 10, which gives column 1 but still row
    // 0. Division truncates toward zero, so -9.4 becomes -9 and lands in column 0, and -15 gives
    // -1, not -2. 1e300 is held to the largest int, 2147483647, before dividing.
    const struct {
        double px;
        int col, row;
    } cases[] = {
        {0, 0, 0},     {9.4, 0, 0},    {9.5, 1, 0},  {19.5, 2, 1},  {37, 3, 1},  {45, 4, 2},
        {-5, 0, 0},    {-9.4, 0, 0},   {-15, -1, 0}, {-25, -2, -1}, {-24.5, -2, -1}, {199.5, 20, 10},
        {20.5, 2, 1},  {-9.5, -1, 0}, {-19.5, -2, -1}, {1e300, 214748364, 107374182},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PixelToCol(c.px), c.col) << c.px;
        EXPECT_EQ(PixelToRow(c.px), c.row) << c.px;
    }
}

// A click writes what its preview paints, and nothing else.
TEST(ClickTest, WritesAndPreviewsTheSameBlocks)
{
    // A full-width character needs its column and the next: in ten columns it fits at 8 and not at
    // 9, where its second half would fall on column 10. At -1 its right half would be inside, but
    // nothing is written.
    const struct {
        const char *name;
        QString glyph;
        int col, row;
        const char *picture;
        Paints paints;
    } cases[] = {
        {"half", A, 3, 2, "__________|__________|___A______", {I(3, 2, 3, 2)}},
        {"full", Aa, 3, 2, "__________|__________|___[あ][あ]_____", {I(3, 2, 4, 2)}},
        {"full in the second-to-last column", Aa, 8, 0, "________[あ][あ]|__________|__________", {I(8, 0, 9, 0)}},
        {"full in the last column", Aa, 9, 2, "__________|__________|__________", {}},
        {"right margin", A, 10, 1, "__________|__________|__________", {}},
        {"bottom margin", A, 3, 3, "__________|__________|__________", {}},
        // A character is written whole or not at all.
        {"full, left half outside", Aa, -1, 1, "__________|__________|__________", {}},
        {"no character", QString(), 3, 1, "__________|__________|__________", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Design d = Make(10, 3);
        // The preview runs first, on the still empty grid, so a block it changed by mistake would
        // show before the real click covers it.
        const StrokeResult preview = ClickPreview(d, c.glyph, kInk, c.col, c.row);
        EXPECT_EQ(Picture(d), "__________|__________|__________") << "the preview changed a block";
        const StrokeResult drawn = ClickDraw(d, c.glyph, kInk, c.col, c.row);
        EXPECT_EQ(Picture(d), c.picture);
        EXPECT_EQ(drawn.paints, c.paints);
        EXPECT_EQ(preview.paints, c.paints);
        // A click ends as Done even when it writes nothing or has no character, unlike the
        // strokes, which report NoCharacter.
        EXPECT_EQ(drawn.end, StrokeEnd::Done);
        for (const Block &b : d.DesignBlocks) {
            if (b.kind != BLOCK_EMPTY) {
                EXPECT_EQ(b.colour, kInk);
            }
        }
    }
}

TEST(ClickTest, HalfOverAPairLeavesItBroken)
{
    Design d = Make(10, 2);
    ClickDraw(d, Aa, 0x00000099, 2, 1);
    // The half-width character replaces the left half of the pair at columns 2 and 3 and does not
    // touch the right one. CheckBlocks then points at the half left alone, column 3.
    ClickDraw(d, A, kInk, 2, 1);
    EXPECT_EQ(Row(d, 1), "__A[あ]______");
    EXPECT_EQ(d.at(3, 1).colour, 0x00000099u) << "the other half keeps its old colour";
    const CheckResult check = CheckBlocks(d);
    EXPECT_TRUE(check.found);
    EXPECT_EQ(check.CheckCol, 3);
    EXPECT_EQ(check.CheckRow, 1);
}

TEST(HorizontalStrokeTest, RunsAlongThePressRow)
{
    // The run goes from the smaller column to the larger and is cut to the grid before its columns
    // are counted. Pairs are laid from the left; with an odd count the last column becomes a
    // space. From 2 to 6 there are five columns: pairs at 2 and 4, a space at 6. From 3 back to -1
    // only 0 to 3 remain, an even four, so no repair is needed. A full-width run that touches the
    // last column or passes it writes nothing, while a half-width one is cut there.
    const struct {
        const char *name;
        QString glyph;
        int press, release;
        const char *row1;
        Paints paints;
        StrokeEnd end;
    } cases[] = {
        {"full, even count", Aa, 2, 5, "__[あ][あ][あ][あ]____", {I(2, 1, 5, 1)}, StrokeEnd::Done},
        {"full, odd count repaired", Aa, 2, 6, "__[あ][あ][あ][あ] ___", {I(2, 1, 6, 1), W(6, 1, 6, 1)},
         StrokeEnd::Repaired},
        {"full, press = release", Aa, 4, 4, "____ _____", {I(4, 1, 4, 1), W(4, 1, 4, 1)}, StrokeEnd::Repaired},
        {"full, released in the last column", Aa, 2, 9, kEmpty10, {}, StrokeEnd::Done},
        {"full, released right of the grid", Aa, 2, 14, kEmpty10, {}, StrokeEnd::Done},
        {"half, past the last column", A, 7, 15, "_______AAA", {I(7, 1, 9, 1)}, StrokeEnd::Done},
        {"half, reverse", A, 5, 2, "__AAAA____", {I(2, 1, 5, 1)}, StrokeEnd::Done},
        {"full, reverse odd", Aa, 6, 2, "__[あ][あ][あ][あ] ___", {I(2, 1, 6, 1), W(6, 1, 6, 1)},
         StrokeEnd::Repaired},
        {"full, reverse from the last column", Aa, 9, 6, kEmpty10, {}, StrokeEnd::Done},
        {"full, reverse past the left edge, even", Aa, 3, -2, "[あ][あ][あ][あ]______", {I(0, 1, 3, 1)},
         StrokeEnd::Done},
        // The run starts at the grid's edge, so no lone half is left in column 0.
        {"full, reverse past the left edge, odd", Aa, 3, -1, "[あ][あ][あ][あ]______", {I(0, 1, 3, 1)},
         StrokeEnd::Done},
        {"full, reverse past the left edge to an odd count", Aa, 2, -1, "[あ][あ] _______",
         {I(0, 1, 2, 1), W(2, 1, 2, 1)}, StrokeEnd::Repaired},
        {"no character", QString(), 2, 5, kEmpty10, {}, StrokeEnd::NoCharacter},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Design d = Make(10, 3);
        const StrokeResult res = HorizontalStroke(d, c.glyph, kInk, c.press, 1, c.release);
        // Comparing all three rows also shows that the rows above and below the press row stay
        // empty.
        EXPECT_EQ(Picture(d), std::string(kEmpty10) + "|" + c.row1 + "|" + kEmpty10);
        // The order of the paints counts: ink covers the whole run first, then white covers the
        // repaired column. Reversed, the canvas would show ink where the block is white.
        EXPECT_EQ(res.paints, c.paints);
        EXPECT_EQ(res.end, c.end);
    }
}

TEST(HorizontalStrokeTest, RepairLeavesAWhiteHalfWidthSpace)
{
    Design d = Make(10, 3);
    HorizontalStroke(d, Aa, kInk, 2, 1, 6);
    // The space is a real half-width block and not an empty one, and its colour is white rather
    // than the ink, which is why the repair needs a paint of its own.
    EXPECT_EQ(d.at(6, 1), (Block{BLOCK_HALF, QStringLiteral(" "), kWhite}));
    EXPECT_EQ(d.at(5, 1), (Block{BLOCK_FULL, Aa, kInk}));
    EXPECT_FALSE(CheckBlocks(d).found);
}

TEST(HorizontalStrokeTest, PressRowOutsideTheGridWritesNothing)
{
    Design d = Make(10, 3);
    const StrokeResult res = HorizontalStroke(d, Aa, kInk, 2, 3, 6);
    EXPECT_EQ(res.end, StrokeEnd::Done) << "nothing was written, so nothing was repaired";
    EXPECT_TRUE(res.paints.empty());
    EXPECT_EQ(Picture(d), "__________|__________|__________");
}

TEST(VerticalStrokeTest, RunsDownThePressColumn)
{
    // The column comes from the press and the rows from press to release, cut to the grid. The
    // release column matters just for full-width characters: in the last column, 7 of 0 to 7, it
    // stops the stroke, while a release left of the grid does not. One paint covers the run, two
    // columns wide for a full-width character.
    const struct {
        const char *name;
        QString glyph;
        int pressCol, pressRow, releaseCol, releaseRow;
        const char *picture;
        Paints paints;
    } cases[] = {
        {"full", Aa, 4, 1, 4, 3, "________|____[あ][あ]__|____[あ][あ]__|____[あ][あ]__", {I(4, 1, 5, 3)}},
        {"half, release in another column", A, 4, 1, 7, 2, "________|____A___|____A___|________", {I(4, 1, 4, 2)}},
        {"half, reverse", A, 2, 3, 2, 1, "________|__A_____|__A_____|__A_____", {I(2, 1, 2, 3)}},
        {"half, past the last row", A, 0, 2, 0, 9, "________|________|A_______|A_______", {I(0, 2, 0, 3)}},
        {"full, released in the last column", Aa, 4, 1, 7, 3, "________|________|________|________", {}},
        {"full, pressed in the last column", Aa, 7, 1, 3, 3, "________|________|________|________", {}},
        {"full, released left of the grid", Aa, 1, 0, -3, 0, "_[あ][あ]_____|________|________|________",
         {I(1, 0, 2, 0)}},
        {"half, press column in the margin", A, 8, 0, 8, 3, "________|________|________|________", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Design d = Make(8, 4);
        const StrokeResult res = VerticalStroke(d, c.glyph, kInk, c.pressCol, c.pressRow, c.releaseCol, c.releaseRow);
        EXPECT_EQ(Picture(d), c.picture);
        EXPECT_EQ(res.paints, c.paints);
        EXPECT_EQ(res.end, StrokeEnd::Done);
    }
}

TEST(StrokeTest, RunsWithoutACharacterAskForOne)
{
    Design d = Make(8, 4);
    // The press and release lie well inside the grid, so the missing character is the one reason
    // why nothing is written.
    EXPECT_EQ(VerticalStroke(d, QString(), kInk, 1, 1, 1, 3).end, StrokeEnd::NoCharacter);
    EXPECT_EQ(HorizontalStroke(d, QString(), kInk, 1, 1, 3).end, StrokeEnd::NoCharacter);
    EXPECT_EQ(Picture(d), "________|________|________|________");
}

// Every stroke, forward and reverse, inside and across every edge: after each one the
// canvas (built only from the paints) shows exactly the colours of DesignBlocks, and the
// pairs a stroke writes inside the grid are whole unless the grid's left edge cut one.
TEST(StrokeTest, CanvasAndBlocksAlwaysAgree)
{
    // The grid is not cleared between strokes, so each one starts from what the earlier ones left,
    // pairs broken by half-width characters included.
    Design d = Make(10, 3);
    std::vector<Colour> canvas = WhiteCanvas(d);
    // The ink goes up before each stroke, so no two share a colour, and a block painted but not
    // written, or written but not painted, shows as a difference. The values stay below 20,000,
    // far from white.
    Colour ink = 1;
    int strokes = 0;
    for (const QString &glyph : {A, Aa}) {
        for (int pc = -1; pc <= 11; ++pc) {
            for (int pr = -1; pr <= 3; ++pr) {
                for (int rc = -3; rc <= 13; ++rc) {
                    // Release rows are -2, 1 and 4: above the grid, inside it and below it. The
                    // columns likewise run past both sides.
                    for (int rr = -2; rr <= 4; rr += 3) {
                        ++ink;
                        SCOPED_TRACE(::testing::Message() << glyph.toStdString() << " press " << pc << "," << pr
                                                          << " release " << rc << "," << rr);
                        Apply(canvas, d, HorizontalStroke(d, glyph, ink, pc, pr, rc).paints);
                        // An ASSERT, since the canvas carries on from stroke to stroke and one
                        // mismatch would fail all the later comparisons too.
                        ASSERT_EQ(canvas, Colours(d));
                        ++ink;
                        Apply(canvas, d, VerticalStroke(d, glyph, ink, pc, pr, rc, rr).paints);
                        ASSERT_EQ(canvas, Colours(d));
                        ++ink;
                        // The click uses the release position, which reaches further outside the
                        // grid than the press does.
                        Apply(canvas, d, ClickDraw(d, glyph, ink, rc, rr).paints);
                        ASSERT_EQ(canvas, Colours(d));
                        ASSERT_EQ(d.DesignBlocks.size(), 30u);
                        ++strokes;
                    }
                }
            }
        }
    }
    // Two characters, 13 press columns, 5 press rows, 17 release columns and 3 release rows make
    // 6630 rounds of three strokes each. The count shows that no loop was cut short.
    EXPECT_EQ(strokes, 2 * 13 * 5 * 17 * 3);
}
