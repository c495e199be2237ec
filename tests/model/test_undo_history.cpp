/*
 * Runs the undo history over edits made by strokes, areas, parts and transmitted text. A history
 * is first given its starting Design by reset; mark then closes whatever has changed since the
 * last known state as one step and tells whether there was a change. An edit still open when undo
 * or redo is called is closed there first. Both write blocks back into the Design and return the
 * indices written, an empty list meaning there was no step to take.
 */
#include "ModelFixtures.h"

#include "model/Areas.h"
#include "model/Parts.h"
#include "model/Strokes.h"
#include "model/Transmission.h"
#include "model/UndoHistory.h"

#include <functional>

using namespace mt;

namespace {

const QString A = QStringLiteral("A");
const QString Full = QStringLiteral("あ");

// A Design with something on it already, so that every undo has blocks to give back.
Design Drawn()
{
    // The colours 6 to 9 differ from the colour 1 that the edits below draw with, so an undo that
    // gave back glyphs but not colours would fail the block comparison.
    Design d = Make(8, 3);
    ClickDraw(d, QStringLiteral("x"), 7, 0, 0);
    ClickDraw(d, Full, 8, 2, 0);
    HorizontalStroke(d, QStringLiteral("-"), 9, 0, 1, 7);
    ClickDraw(d, QStringLiteral("y"), 6, 7, 2);
    return d;
}

} // namespace

// Every kind of edit as one step: done, undone, redone, undone again.
TEST(UndoHistoryTest, EveryKindOfEditUndoesAndRedoesExactly)
{
    AreaState copied;
    CopyArea(Drawn(), copied, 0, 0, 2, 1);
    AreaState erased;
    PrepareErase(erased, 1, 0, 3, 1);
    PartState part;
    CopyPartArea(Drawn(), part, 2, 0, 3, 1);

    // Several edits leave halves of pairs or blanks, which undo must restore too. The full-width
    // run over columns 1 to 5 makes pairs at 1-2 and 3-4 and puts a half-width space in the odd
    // column 5. The paste carries columns 0 to 2, so its empty block clears the dash at column 6
    // and the left half of あ arrives alone at column 7.
    const struct {
        const char *name;
        std::function<void(Design &)> edit;
        const char *after;
    } cases[] = {
        {"click, half-width", [](Design &d) { ClickDraw(d, A, 1, 4, 2); }, "x_[あ][あ]____|--------|____A__y"},
        {"click over a pair", [](Design &d) { ClickDraw(d, A, 1, 2, 0); }, "x_A[あ]____|--------|_______y"},
        {"horizontal run, full-width, repaired",
         [](Design &d) { HorizontalStroke(d, Full, 1, 1, 2, 5); }, "x_[あ][あ]____|--------|_[あ][あ][あ][あ] _y"},
        {"vertical run", [](Design &d) { VerticalStroke(d, A, 1, 5, 0, 5, 2); }, "x_[あ][あ]_A__|-----A--|_____A_y"},
        {"paste", [&](Design &d) { WriteArea(d, copied, 5, 1); }, "x_[あ][あ]____|-----x_[あ]|_____---"},
        {"erase", [&](Design &d) { WriteArea(d, erased, 1, 0); }, "x_______|-___----|_______y"},
        {"text, horizontal", [](Design &d) { WriteTextHorizontal(d, QStringLiteral("Aい"), 0, 2); },
         "x_[あ][あ]____|--------|A[い][い]____y"},
        {"text, vertical", [](Design &d) { WriteTextVertical(d, QStringLiteral("いう"), 6, 1); },
         "x_[あ][あ]____|------[い][い]|______[う][う]"},
        {"part placement", [&](Design &d) { PlacePart(d, part, 6, 0); }, "x_[あ][あ]__[あ][あ]|--------|_______y"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Design d = Drawn();
        const std::string before = Picture(d);
        const std::vector<Block> beforeBlocks = d.DesignBlocks;
        UndoHistory h;
        h.reset(d);
        // Nothing has changed since reset, so this adds no step; otherwise the last undo below
        // would still find one.
        h.mark(d); // the press
        c.edit(d);
        const std::vector<Block> afterBlocks = d.DesignBlocks;
        EXPECT_EQ(Picture(d), c.after);
        // No mark follows the edit, so undo has to close it as a step before taking it back.
        EXPECT_FALSE(h.undo(d).empty());
        EXPECT_EQ(d.DesignBlocks, beforeBlocks) << Picture(d) << " instead of " << before;
        EXPECT_FALSE(h.redo(d).empty());
        EXPECT_EQ(d.DesignBlocks, afterBlocks);
        EXPECT_EQ(Picture(d), c.after);
        h.undo(d);
        EXPECT_EQ(d.DesignBlocks, beforeBlocks);
        EXPECT_TRUE(h.undo(d).empty()) << "one step only";
        EXPECT_EQ(d.DesignBlocks, beforeBlocks);
    }
}

TEST(UndoHistoryTest, StepsBackAndForwardThroughManyEdits)
{
    Design d = Make(4, 1);
    UndoHistory h;
    h.reset(d);
    std::vector<std::string> states{Picture(d)};
    for (int k = 0; k < 4; ++k) {
        // Each mark closes the click of the round before, and the first finds nothing to close.
        // The fourth click therefore needs the mark after the loop.
        h.mark(d);
        ClickDraw(d, QString(QChar(u'A' + k)), Colour(k), k, 0);
        states.push_back(Picture(d));
    }
    h.mark(d);
    EXPECT_EQ(h.undoSteps(), 4u);
    for (int k = 3; k >= 0; --k) {
        // With a single row the block index equals the column: the first undo returns 3 and leaves
        // "ABC_", which is states[3].
        const std::vector<int> written = h.undo(d);
        EXPECT_EQ(written, std::vector<int>{k});
        EXPECT_EQ(Picture(d), states[size_t(k)]);
    }
    EXPECT_TRUE(h.undo(d).empty()) << "the history starts at the Design as it was reset";
    EXPECT_EQ(Picture(d), "____");
    for (int k = 1; k <= 4; ++k) {
        h.redo(d);
        EXPECT_EQ(Picture(d), states[size_t(k)]);
    }
    EXPECT_TRUE(h.redo(d).empty());
    EXPECT_EQ(Picture(d), "ABCD");
}

TEST(UndoHistoryTest, ANewEditAfterUndoDropsTheStepsAhead)
{
    Design d = Make(3, 1);
    UndoHistory h;
    h.reset(d);
    for (int k = 0; k < 3; ++k) {
        h.mark(d);
        ClickDraw(d, QString(QChar(u'A' + k)), 1, k, 0);
    }
    // This closes the click of C and undoes it; the next one undoes B. That leaves A in place and
    // two steps ahead.
    h.undo(d);
    h.undo(d);
    EXPECT_EQ(Picture(d), "A__");
    EXPECT_EQ(h.redoSteps(), 2u);

    // A press that changes nothing keeps the way forward.
    EXPECT_FALSE(h.mark(d));
    EXPECT_EQ(h.redoSteps(), 2u);

    // An edit made without a press of its own (Erase from the menu) still drops it: Redo
    // first closes the edit as a step.
    ClickDraw(d, QStringLiteral("Z"), 1, 2, 0);
    EXPECT_TRUE(h.redo(d).empty());
    EXPECT_EQ(Picture(d), "A_Z");
    EXPECT_EQ(h.redoSteps(), 0u);
    h.undo(d);
    EXPECT_EQ(Picture(d), "A__");
    h.undo(d);
    EXPECT_EQ(Picture(d), "___");
}

TEST(UndoHistoryTest, APressThatChangesNothingAddsNoStep)
{
    Design d = Make(3, 1);
    UndoHistory h;
    h.reset(d);
    h.mark(d);
    ClickDraw(d, A, 1, 0, 0);
    EXPECT_TRUE(h.mark(d));
    // No character: the click writes nothing. The same glyph and colour again: no change.
    ClickDraw(d, QString(), 1, 1, 0);
    EXPECT_FALSE(h.mark(d));
    ClickDraw(d, A, 1, 0, 0);
    EXPECT_FALSE(h.mark(d));
    EXPECT_EQ(h.undoSteps(), 1u);
    h.undo(d);
    EXPECT_EQ(Picture(d), "___");
}

TEST(UndoHistoryTest, TheOldestStepGoesAtTheStepCap)
{
    Design d = Make(2, 1);
    UndoHistory h;
    h.reset(d);
    for (int k = 0; k <= int(UndoHistory::kMaxSteps); ++k) { // 1,001 steps
        h.mark(d);
        // The colour has to change every round, since drawing the same glyph in the same colour
        // again would add no step.
        ClickDraw(d, A, Colour(k + 1), 0, 0);
    }
    h.mark(d);
    EXPECT_EQ(h.undoSteps(), UndoHistory::kMaxSteps);
    while (!h.undo(d).empty()) {
    }
    // The first step (colour 1 over the empty block) is gone; the oldest left starts there.
    EXPECT_EQ(d.at(0, 0), (Block{BLOCK_HALF, A, 1}));
}

TEST(UndoHistoryTest, TheOldestStepsGoAtTheByteCap)
{
    Design d = Make(20, 10);
    // Measures what one row's stroke costs, so that the byte cap below can be set in rows without
    // relying on how a step is stored.
    UndoHistory unlimited;
    unlimited.reset(d);
    unlimited.mark(d);
    HorizontalStroke(d, A, 5, 0, 0, 19);
    unlimited.mark(d);
    const size_t oneRow = unlimited.bytes();
    ASSERT_GT(oneRow, 20u);

    d = Make(20, 10);
    // The arguments are the step cap and the byte cap. With room for three rows, the strokes on
    // rows 7, 8 and 9 can be undone, and rows 0 to 6 stay drawn.
    UndoHistory h(1000, oneRow * 3);
    h.reset(d);
    for (int r = 0; r < 10; ++r) {
        h.mark(d);
        HorizontalStroke(d, A, 5, 0, r, 19);
        h.mark(d);
        EXPECT_LE(h.bytes(), oneRow * 3);
    }
    EXPECT_EQ(h.undoSteps(), 3u);
    while (!h.undo(d).empty()) {
    }
    EXPECT_EQ(Row(d, 6), QStringLiteral("AAAAAAAAAAAAAAAAAAAA")) << "steps older than the cap stay done";
    EXPECT_EQ(Row(d, 7), QString(20, u'_'));

    // A single step larger than the cap is still kept: an edit can always be undone once.
    UndoHistory tiny(1000, 1);
    Design e = Make(20, 10);
    tiny.reset(e);
    HorizontalStroke(e, A, 5, 0, 0, 19);
    EXPECT_TRUE(tiny.mark(e));
    EXPECT_EQ(tiny.undoSteps(), 1u);
}

TEST(UndoHistoryTest, ManyDistinctBlocksInOneStep)
{
    // More than 256 distinct values before and after: the step's table needs two bytes.
    Design d = Numbered(30, 20);
    const std::vector<Block> before = d.DesignBlocks;
    UndoHistory h;
    h.reset(d);
    // All 600 blocks change, so undo must return 600 indices. No mark is called: undo closes the
    // edit itself, and redo then has the step to replay.
    for (Block &b : d.DesignBlocks)
        b.colour += 100000;
    const std::vector<Block> after = d.DesignBlocks;
    EXPECT_EQ(h.undo(d).size(), before.size());
    EXPECT_EQ(d.DesignBlocks, before);
    h.redo(d);
    EXPECT_EQ(d.DesignBlocks, after);
}

TEST(UndoHistoryTest, ADesignOfAnotherSizeStartsAFreshHistory)
{
    Design d = Make(3, 1);
    UndoHistory h;
    h.reset(d);
    ClickDraw(d, A, 1, 0, 0);
    h.mark(d);
    d = Make(4, 2); // Set without a reset
    ClickDraw(d, A, 1, 3, 1);
    // The size no longer matches, so undo takes the Design as it now stands for the new start. The
    // A at (3, 1) becomes part of that start and cannot be undone; the later click at (0, 0) can.
    EXPECT_TRUE(h.undo(d).empty());
    EXPECT_EQ(Picture(d), "____|___A");
    h.mark(d);
    ClickDraw(d, A, 1, 0, 0);
    EXPECT_EQ(h.undo(d), std::vector<int>{0});
    EXPECT_EQ(Picture(d), "____|___A");
}

TEST(UndoHistoryTest, StepsHoldValuesNotReferences)
{
    Design d = Make(2, 1);
    UndoHistory h;
    h.reset(d);
    ClickDraw(d, A, 1, 0, 0);
    h.mark(d);
    // If the history shared this block, its stored A would turn into Z as well, the next mark
    // would see no change, and the first undo could not bring A back.
    d.at(0, 0).glyph[0] = u'Z'; // an edit in place must not reach a step
    h.mark(d);
    h.undo(d);
    EXPECT_EQ(d.at(0, 0), (Block{BLOCK_HALF, A, 1}));
    h.undo(d);
    EXPECT_EQ(d.at(0, 0), EmptyBlock());
}
