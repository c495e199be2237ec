// Mouse work on the canvas: strokes, area commands, the peek, the pop-up menu, undo.
#include "DesignWindowFixture.h"

#include "windows/design/DesignTexts.h"

#include <QMenu>
#include <QPaintEvent>
#include <QTimer>

namespace tess::testing {
namespace {

// Red sits in the low byte and blue in the third, so kBlue matches QColor(0, 0, 255) when read
// back from a label.
constexpr Colour kRed = 0x000000FF;
constexpr Colour kBlue = 0x00FF0000;

// Every test here starts with the window shown, because isVisible on a child is false until its
// window is.
class CanvasTest : public DesignWindowTest {
protected:
    void SetUp() override
    {
        DesignWindowTest::SetUp();
        // If activation fails, the ASSERT inside returns from openShown alone; the fatal failure
        // still keeps Google Test from running the test body.
        openShown();
    }
    QWidget *area() const { return child<QWidget>("Area"); }
    QWidget *line1() const { return child<QWidget>("Line1"); }
    DottedRect *areaRect() const { return child<DottedRect>("Area"); }
    void click(QPoint p, Qt::KeyboardModifiers k = Qt::NoModifier)
    {
        press(p, Qt::LeftButton, k);
        release(p, Qt::LeftButton, k);
    }
};

TEST_F(CanvasTest, ClickDrawsOnReleaseAndNumbersFollowThePointer)
{
    setDesign(QStringLiteral("10"), QStringLiteral("5"));
    choose(QStringLiteral("A"), kBlue);
    // With blocks of 10 x 20 pixels, x 35 / 10 is column 3 and y 47 / 20 is row 2. The press shows
    // the colour on the canvas at once, but the design is written at the release.
    press({35, 47});
    EXPECT_EQ(mode.PressCol, 3);
    EXPECT_EQ(mode.PressRow, 2);
    EXPECT_TRUE(mode.ButtonHeld);
    EXPECT_EQ(blockPixel(3, 2), kBlue);      // the preview
    EXPECT_EQ(block(3, 2), EmptyBlock());    // nothing written yet
    release({35, 47});
    EXPECT_FALSE(mode.ButtonHeld);
    EXPECT_EQ(block(3, 2), (Block{BLOCK_HALF, QStringLiteral("A"), kBlue}));
    EXPECT_EQ(block(4, 2), EmptyBlock());
    // The grid is drawn again over the painted block.
    EXPECT_EQ(ColourOf(canvas()->image().pixelColor(30, 50)), kGridColour);

    moveTo({35, 47}, Qt::NoButton);
    // The labels count from one: column 3 shows as 4 and row 2 as 3.
    EXPECT_EQ(label("Label7")->text(), QStringLiteral("4"));
    EXPECT_EQ(foreground(label("Label7")), QColor(0, 0, 255));
    EXPECT_EQ(label("Label8")->text(), QStringLiteral("3"));
    EXPECT_EQ(foreground(label("Label8")), QColor(255, 0, 0));
}

// The press previews the block(s) under it; a release elsewhere draws there instead, and
// every previewed block, both of a full-width pair, shows again what the Design holds.
TEST_F(CanvasTest, ClickMovedToAnotherBlockLeavesCanvasAndBlocksAgreeing)
{
    // The release is given in blocks; the press is at {35, 47}, block (3, 2), in each case, so a
    // full-width glyph previews columns 3 and 4.
    const struct {
        QString glyph;
        int releaseCol, releaseRow;
    } cases[] = {
        {QStringLiteral("A"), 7, 2},
        {QStringLiteral("あ"), 7, 2},
        {QStringLiteral("あ"), 6, 4},
        {QStringLiteral("あ"), 4, 2}, // the pair drawn overlaps the previewed one
        {QStringLiteral("あ"), 9, 2}, // released in the last column: nothing is drawn
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.glyph.toStdString() + " " + std::to_string(c.releaseCol) + "," + std::to_string(c.releaseRow));
        setDesign(QStringLiteral("10"), QStringLiteral("5"));
        // Something other than the Design's colour beside the press block, to show it back.
        choose(QStringLiteral("B"), kRed);
        click({45, 47});
        ASSERT_EQ(blockPixel(4, 2), kRed);
        choose(c.glyph, kBlue);
        press({35, 47});
        const bool full = c.glyph != QStringLiteral("A");
        EXPECT_EQ(blockPixel(3, 2), kBlue);
        EXPECT_EQ(blockPixel(4, 2), full ? kBlue : kRed);
        release({10 * c.releaseCol + 5, 20 * c.releaseRow + 7});
        // Checks the entire 10 x 5 grid, picture against design, so a previewed colour left behind
        // anywhere is found, as is a red block (4, 2) that was not shown again after a pair had
        // covered it.
        for (int col = 0; col < 10; ++col) {
            for (int row = 0; row < 5; ++row)
                ASSERT_EQ(blockPixel(col, row), block(col, row).colour) << col << "," << row;
        }
        EXPECT_EQ(block(3, 2), EmptyBlock());
        // A pair started in column 9 would need column 10, and the last one is 9.
        if (full && c.releaseCol == 9)
            EXPECT_EQ(block(9, 2), EmptyBlock());
        else
            EXPECT_EQ(block(c.releaseCol, c.releaseRow).glyph, c.glyph);
    }
}

TEST_F(CanvasTest, UndoPutsBlocksAndPictureBackTogether)
{
    setDesign(QStringLiteral("10"), QStringLiteral("5"));
    // Undo right after Set: the blank snapshot has no grid.
    action("menuUndo")->trigger();
    // Pixel (10, 7) is on the vertical line at the left of column 1, which would show kGridColour
    // if the grid were drawn.
    EXPECT_EQ(ColourOf(canvas()->image().pixelColor(10, 7)), kWhite);

    choose(QStringLiteral("A"), kRed);
    click({15, 25});
    choose(QStringLiteral("B"), kBlue);
    click({55, 25});
    action("menuUndo")->trigger();
    EXPECT_EQ(block(1, 1).glyph, QStringLiteral("A"));
    EXPECT_EQ(block(5, 1), EmptyBlock());
    EXPECT_EQ(blockPixel(1, 1), kRed);
    EXPECT_EQ(blockPixel(5, 1), kWhite);
    // The snapshot put back was taken after A's stroke had drawn the grid, so the line left of
    // column 5 is there, unlike after the first undo.
    EXPECT_EQ(ColourOf(canvas()->image().pixelColor(50, 30)), kGridColour);
    // Set by hand: the blocks do not change a second time, so the flag shows that the command
    // still ends a held stroke.
    mode.ButtonHeld = true;
    action("menuUndo")->trigger(); // again: nothing more changes
    EXPECT_EQ(block(1, 1).glyph, QStringLiteral("A"));
    EXPECT_FALSE(mode.ButtonHeld);
}

TEST_F(CanvasTest, ShiftRunOfFullWidthIsRepairedAndIndicatorCountsBlocks)
{
    setDesign(QStringLiteral("10"), QStringLiteral("4"));
    // Show Realtime is turned on so that the empty viewerTexts at the end means the release
    // stopped before the refresh, not that no refresh was wanted.
    action("menuRealTime")->trigger();
    choose(QStringLiteral("あ"), kBlue);
    auto *ind = label("lblInd");
    press({25, 30}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(canvas()->cursor().shape(), Qt::SizeHorCursor);
    struct Step {
        int x;
        QColor colour;
    };
    // The run starts in column 2 and counts both ends. x 45 makes columns 2 to 4, three blocks, an
    // odd number that splits a pair: red. x 35 makes two: cyan. x 25 makes one and x 65 five: red.
    for (const Step &s : {Step{45, QColor(255, 0, 0)}, Step{35, QColor(0, 255, 255)}, Step{25, QColor(255, 0, 0)},
                          Step{65, QColor(255, 0, 0)}}) {
        moveTo({s.x, 30}, Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(background(ind), s.colour) << s.x;
    }
    EXPECT_TRUE(line1()->isVisible());
    release({65, 30}, Qt::LeftButton, Qt::ShiftModifier);

    // Five blocks hold two pairs, columns 2-3 and 4-5; the odd one, column 6, becomes a half-width
    // space in white.
    for (int c = 2; c <= 5; ++c) {
        EXPECT_EQ(block(c, 1), (Block{BLOCK_FULL, QStringLiteral("あ"), kBlue})) << c;
        EXPECT_EQ(blockPixel(c, 1), kBlue) << c;
    }
    EXPECT_EQ(block(6, 1), (Block{BLOCK_HALF, QStringLiteral(" "), kWhite}));
    EXPECT_EQ(blockPixel(6, 1), kWhite);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("横連続Draw"));
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("ブロックに矛盾がありましたので，調整しました"));
    EXPECT_EQ(background(ind), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_FALSE(line1()->isVisible());
    EXPECT_FALSE(mode.ButtonHeld);
    EXPECT_TRUE(viewerTexts.isEmpty()); // the repair cut the release short
}

TEST_F(CanvasTest, RunsWithoutACharacterAreRefused)
{
    setDesign(QStringLiteral("10"), QStringLiteral("4"));
    for (auto [keys, title] : {std::pair{Qt::ShiftModifier, "横連続Draw"}, {Qt::ControlModifier, "縦連続Draw"}}) {
        messages.clear();
        // Columns 2 to 6 and rows 1 to 3, so the drag is longer than one block in either
        // direction.
        drag({25, 30}, {65, 70}, keys);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(messages.shown[0].title, QString::fromUtf8(title));
        EXPECT_EQ(messages.shown[0].text, QStringLiteral("文字が選択されていません．「Character」で文字を指定してください"));
        EXPECT_FALSE(mode.ButtonHeld);
        EXPECT_FALSE(line1()->isVisible());
    }
    for (const Block &b : session.ws.design.DesignBlocks)
        EXPECT_EQ(b, EmptyBlock());
}

TEST_F(CanvasTest, CtrlRunWritesWholePairsDownTheColumn)
{
    setDesign(QStringLiteral("10"), QStringLiteral("5"));
    action("menuRealTime")->trigger();
    choose(QStringLiteral("あ"), kRed);
    // Column 4, row 1; the move to y 70 reaches row 3. Each of the three rows gets a pair in
    // columns 4 and 5, so the length of the run cannot split a pair and no repair message comes.
    press({45, 30}, Qt::LeftButton, Qt::ControlModifier);
    moveTo({45, 70}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(line1()->isVisible());
    EXPECT_EQ(line1()->width(), 1);
    release({45, 70}, Qt::LeftButton, Qt::ControlModifier);
    for (int r = 1; r <= 3; ++r) {
        for (int c = 4; c <= 5; ++c) {
            EXPECT_EQ(block(c, r), (Block{BLOCK_FULL, QStringLiteral("あ"), kRed})) << c << "," << r;
            EXPECT_EQ(blockPixel(c, r), kRed);
        }
    }
    EXPECT_EQ(block(4, 0), EmptyBlock());
    EXPECT_EQ(block(4, 4), EmptyBlock());
    EXPECT_TRUE(messages.shown.empty());
    // Show Realtime refreshed the viewer after the release.
    ASSERT_EQ(viewerTexts.size(), 1);
    // Section 1 is the second line, row 1. The pair takes one character: four spaces, the glyph
    // for columns 4 and 5, and four spaces make ten columns.
    EXPECT_EQ(viewerTexts[0].section(QStringLiteral("\r\n"), 1, 1), QStringLiteral("    あ    "));
}

TEST_F(CanvasTest, CopyThenPasteDraggedElsewhere)
{
    setDesign(QStringLiteral("20"), QStringLiteral("10"));
    choose(QStringLiteral("A"), kRed);
    click({15, 25});
    click({45, 65});

    action("menuCopy")->trigger();
    EXPECT_EQ(canvas()->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(label("lblInfo")->text(), status::Copy);
    EXPECT_FALSE(child<QTimer>("Timer1")->isActive());
    // Pixels (12, 25) to (48, 70) are blocks (1, 1) to (4, 3), so 4 x 3 blocks with an A in two
    // opposite corners. The rectangle keeps the raw pixels and is not snapped to the grid.
    drag({12, 25}, {48, 70});
    EXPECT_EQ(mode.AreaStartCol, 1);
    EXPECT_EQ(mode.AreaStartRow, 1);
    EXPECT_EQ(mode.AreaEndCol, 4);
    EXPECT_EQ(mode.AreaEndRow, 3);
    EXPECT_TRUE(mode.SelectingArea);
    EXPECT_TRUE(area()->isVisible());
    EXPECT_EQ(areaRect()->colour(), 0x00FF00FFu);
    EXPECT_EQ(areaRect()->area(), QRectF(12, 25, 36, 45));
    {
        // The dotted frame is really drawn over the canvas.
        const QImage shown = canvas()->grab(QRect(12, 25, 37, 46)).toImage();
        // The grab is one pixel larger than the 36 x 45 rectangle, to include the far edges. Its
        // top row must hold several frame pixels; a dotted line leaves gaps, so the count is not
        // exact. The pixel at (18, 20) inside shows that the rectangle is not filled.
        int magenta = 0;
        for (int x = 0; x < 37; ++x)
            magenta += ColourOf(shown.pixelColor(x, 0)) == 0x00FF00FFu;
        EXPECT_GT(magenta, 5);
        EXPECT_NE(ColourOf(shown.pixelColor(18, 20)), 0x00FF00FFu);
    }
    EXPECT_EQ(session.ws.area.AreaWidth, 4);
    EXPECT_EQ(session.ws.area.AreaHeight, 3);

    action("menuPaste")->trigger();
    EXPECT_EQ(mode.AreaAction, area::Paste);
    EXPECT_EQ(canvas()->cursor().shape(), Qt::SizeAllCursor);
    // The rectangle moves by the pointer's distance, not to the pointer: (20, 30) to (120, 90)
    // adds (100, 60), and (12, 25) becomes (112, 85).
    press({20, 30});
    moveTo({120, 90});
    EXPECT_EQ(areaRect()->area().topLeft(), QPointF(112, 85));
    release({120, 90});
    EXPECT_FALSE(area()->isVisible());
    EXPECT_FALSE(mode.SelectingArea);
    EXPECT_EQ(mode.AreaAction, area::Copy);
    // Top-left at pixel (112, 85): block (11, 4).
    EXPECT_EQ(block(11, 4), (Block{BLOCK_HALF, QStringLiteral("A"), kRed}));
    EXPECT_EQ(block(14, 6), (Block{BLOCK_HALF, QStringLiteral("A"), kRed}));
    EXPECT_EQ(block(12, 4), EmptyBlock());
    EXPECT_EQ(blockPixel(11, 4), kRed);
    EXPECT_EQ(blockPixel(14, 6), kRed);
    EXPECT_EQ(block(1, 1).glyph, QStringLiteral("A")); // the source stays
}

TEST_F(CanvasTest, SelectionDraggedUpwardsDoesNotGrow)
{
    setDesign(QStringLiteral("20"), QStringLiteral("10"));
    action("menuCopy")->trigger();
    press({55, 65});
    // Gives the rectangle a size of 15 x 15 first; the move up and left past the press point then
    // leaves it as it was.
    moveTo({70, 80});
    moveTo({20, 30});
    EXPECT_EQ(areaRect()->area(), QRectF(55, 65, 15, 15));
    release({20, 30});
    // The area comes from the press and release blocks, not from the rectangle drawn: (5, 3) and
    // (2, 1) span 5 - 2 + 1 = 4 columns and 3 - 1 + 1 = 3 rows.
    EXPECT_EQ(session.ws.area.AreaWidth, 4);
    EXPECT_EQ(session.ws.area.AreaHeight, 3);
}

TEST_F(CanvasTest, SequentialPasteDropsRepeatAndUndoRemovesOnlyTheLast)
{
    setDesign(QStringLiteral("20"), QStringLiteral("10"));
    choose(QStringLiteral("A"), kBlue);
    click({5, 5});
    action("menuCopy")->trigger();
    drag({2, 2}, {15, 15}); // 2 x 1 blocks: A and an empty block
    action("menuSeqPaste")->trigger();
    EXPECT_EQ(label("lblInfo")->text(), status::SeqPaste);
    const QPoint drops[] = {{40, 0}, {0, 40}, {40, 40}};
    for (QPoint by : drops) {
        // Read anew for each drop, because the rectangle stays where the last one left it; one
        // pixel in from its corner makes sure the press is on it.
        const QPointF at = areaRect()->area().topLeft();
        const QPoint grab(int(at.x()) + 1, int(at.y()) + 1);
        press(grab);
        moveTo(grab + by);
        release(grab + by);
        // An ordinary Paste hides the rectangle and falls back to Copy; here both stay for the
        // next drop.
        EXPECT_TRUE(area()->isVisible());
        EXPECT_EQ(mode.AreaAction, area::SeqPaste);
        EXPECT_EQ(canvas()->cursor().shape(), Qt::SizeAllCursor);
    }
    // Each drop moves the rectangle on from the last: pixel (42, 2), (42, 42), (82, 82).
    for (auto [c, r] : {std::pair{4, 0}, {4, 2}, {8, 4}})
        EXPECT_EQ(block(c, r).glyph, QStringLiteral("A")) << c << "," << r;
    // The snapshot in force is the one before the third drop, so the first two stay.
    action("menuUndo")->trigger();
    EXPECT_EQ(block(4, 0).glyph, QStringLiteral("A"));
    EXPECT_EQ(block(4, 2).glyph, QStringLiteral("A"));
    EXPECT_EQ(block(8, 4), EmptyBlock());
    EXPECT_EQ(blockPixel(8, 4), kWhite);
    EXPECT_EQ(blockPixel(4, 2), kBlue);
}

TEST_F(CanvasTest, SelectEraseAreaThenErase)
{
    setDesign(QStringLiteral("10"), QStringLiteral("5"));
    choose(QStringLiteral("A"), kRed);
    // Blocks (0, 0), (2, 1) and (3, 1): two inside the area selected below, one just to its right.
    for (QPoint p : {QPoint(5, 5), QPoint(25, 25), QPoint(35, 25)})
        click(p);
    QTest::keyClick(window, Qt::Key_F3);
    EXPECT_EQ(mode.AreaAction, area::Erase);
    EXPECT_EQ(label("lblInfo")->text(), status::EraseArea);
    // Both corner blocks count, so this takes columns 0 to 2 and rows 0 to 1.
    drag({2, 2}, {25, 25});
    EXPECT_EQ(areaRect()->colour(), 0x000000FFu);
    EXPECT_EQ(block(0, 0).glyph, QStringLiteral("A")); // nothing erased before Erase
    QTest::keyClick(window, Qt::Key_F4);
    for (int r = 0; r <= 1; ++r) {
        for (int c = 0; c <= 2; ++c) {
            EXPECT_EQ(block(c, r), EmptyBlock()) << c << "," << r;
            EXPECT_EQ(blockPixel(c, r), kWhite);
        }
    }
    EXPECT_EQ(block(3, 1).glyph, QStringLiteral("A"));
    EXPECT_EQ(blockPixel(3, 1), kRed);
    EXPECT_FALSE(area()->isVisible());
    EXPECT_FALSE(mode.SelectingArea);
    EXPECT_EQ(mode.AreaAction, area::Erase);
    EXPECT_TRUE(child<QTimer>("Timer1")->isActive());
}

TEST_F(CanvasTest, PeekShowsTheBlockWhileTheButtonIsHeld)
{
    setDesign(QStringLiteral("10"), QStringLiteral("5"));
    choose(QStringLiteral("あ"), kBlue);
    click({35, 45});
    choose(QStringLiteral("A"), kRed);
    // A copy, not a reference: it must still hold the old blocks when compared after the press.
    const std::vector<Block> undoBefore = session.ws.design.UndoBlocks;

    press({35, 45}, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(label("Label2")->text(), QStringLiteral("あ"));
    EXPECT_EQ(background(label("Label1")), QColor(0, 0, 255));
    EXPECT_TRUE(child<QTimer>("Timer1")->isActive());
    release({35, 45}, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(label("Label2")->text(), QStringLiteral("A"));
    EXPECT_EQ(background(label("Label1")), QColor(255, 0, 0));
    EXPECT_EQ(session.ws.design.UndoBlocks, undoBefore); // a right press takes no snapshot

    // With no character chosen, the boxes do not change.
    window->clearCharacterBox();
    press({35, 45}, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(label("Label2")->text(), QString());
    EXPECT_EQ(background(label("Label1")), QColor(Qt::white));
    release({35, 45}, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(label("Label2")->text(), QString());
}

TEST_F(CanvasTest, PeekInTheMarginBesideTheGridShowsNoGlyph)
{
    setDesign(QStringLiteral("3"), QStringLiteral("2"));
    choose(QStringLiteral("A"), kRed);
    click({5, 5}); // block (0, 0); the margin right of row 0 must not read it as (3, 0)
    choose(QStringLiteral("B"), kBlue);
    // The grid is 30 x 40 pixels. x 32 gives column 3, past the last column 2, and y 42 gives row
    // 2, past the last row 1.
    for (QPoint margin : {QPoint(32, 5), QPoint(32, 25), QPoint(5, 42)}) {
        press(margin, Qt::RightButton, Qt::ShiftModifier);
        EXPECT_EQ(label("Label2")->text(), QString()) << margin.x() << "," << margin.y();
        release(margin, Qt::RightButton, Qt::ShiftModifier);
        EXPECT_EQ(label("Label2")->text(), QStringLiteral("B"));
    }
}

TEST_F(CanvasTest, ShiftRightPressCancelsASelection)
{
    setDesign(QStringLiteral("10"), QStringLiteral("5"));
    action("menuCopy")->trigger();
    drag({2, 2}, {25, 25});
    // The same button and key that peek; with an area selected they drop it and keep the Copy
    // action.
    press({40, 40}, Qt::RightButton, Qt::ShiftModifier);
    release({40, 40}, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_FALSE(mode.SelectingArea);
    EXPECT_EQ(mode.AreaAction, area::Copy);
    EXPECT_FALSE(area()->isVisible());
}

TEST_F(CanvasTest, RightPressOpensThePopupWithoutASnapshot)
{
    setDesign(QStringLiteral("10"), QStringLiteral("5"));
    choose(QStringLiteral("A"), kRed);
    click({5, 5});
    action("menuEnglish")->trigger();
    const std::vector<Block> undoBefore = session.ws.design.UndoBlocks;
    const QImage canvasBefore = canvas()->image();

    int shown = 0;
    QStringList captions;
    // A menu run with QMenu::exec would block the test until it closes; the runner gets the menu
    // in its place. It captures locals by reference, so it must not be called after they are gone.
    window->setPopupRunner([&](QMenu &menu, const QPoint &) {
        ++shown;
        for (QAction *a : menu.actions())
            if (!a->isSeparator() && a->isVisible())
                captions << a->text();
    });
    press({55, 25}, Qt::RightButton);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(captions.join(u'|'), QStringLiteral("Undo|Copy|Paste|Sequential Paste|Select Erase Area|Erase|"
                                                  "Select Parts Area|Save to file|Release"));
    EXPECT_EQ(session.ws.design.UndoBlocks, undoBefore);
    EXPECT_EQ(canvas()->image(), canvasBefore);
    EXPECT_FALSE(mode.SelectingArea);
    EXPECT_TRUE(mode.ButtonHeld); // the release went to the menu

    // The pop-up Paste clears the held flag; moving afterwards drags nothing.
    window->setPopupRunner([&](QMenu &menu, const QPoint &) {
        menu.findChild<QAction *>(QStringLiteral("menuPopPaste"))->trigger();
    });
    press({55, 25}, Qt::RightButton);
    EXPECT_FALSE(mode.ButtonHeld);
    EXPECT_EQ(mode.AreaAction, area::Paste);
    EXPECT_EQ(label("lblInfo")->text(), status::Paste);

    // Japanese captions next time, set just before showing.
    action("menuJapan")->trigger();
    captions.clear();
    window->setPopupRunner([&](QMenu &menu, const QPoint &) {
        captions << menu.findChild<QAction *>(QStringLiteral("menuPopCopy"))->text();
    });
    press({55, 25}, Qt::RightButton);
    EXPECT_EQ(captions, QStringList{QStringLiteral("コピー")});
}

TEST_F(CanvasTest, PartsAreaSavedFromThePopupEvenBeforeTheMenuItemIsEnabled)
{
    setDesign(QStringLiteral("10"), QStringLiteral("5"));
    choose(QStringLiteral("A"), kRed);
    click({25, 65});
    EXPECT_FALSE(action("menuPSave")->isEnabled());

    QTest::keyClick(window, Qt::Key_F6);
    EXPECT_TRUE(action("menuPSave")->isEnabled());
    EXPECT_EQ(label("lblInfo")->text(), status::PartsArea);
    // Columns 2 to 4 of row 3: 3 x 1 blocks, with the A drawn at {25, 65} first in the part's
    // buffer.
    drag({20, 62}, {45, 65});
    EXPECT_EQ(areaRect()->colour(), 0x00FF0000u);
    EXPECT_EQ(label("lblInfo")->text(), status::PartsChosen);
    EXPECT_FALSE(child<QTimer>("Timer1")->isActive());
    // Choosing the area opens nothing yet; the parts list waits for the save command.
    EXPECT_TRUE(hookCalls.filter(QStringLiteral("openPartsListForSave")).isEmpty());

    window->setPopupRunner([&](QMenu &menu, const QPoint &) {
        menu.findChild<QAction *>(QStringLiteral("menuPopSaveFile"))->trigger();
    });
    press({80, 10}, Qt::RightButton);
    EXPECT_EQ(hookCalls.filter(QStringLiteral("openPartsListForSave")).size(), 1);
    EXPECT_EQ(session.ws.part.PartWidth, 3);
    EXPECT_EQ(session.ws.part.PartHeight, 1);
    EXPECT_EQ(session.ws.part.PartBuffer.at(0).glyph, QStringLiteral("A"));
    EXPECT_FALSE(mode.SelectingArea);
    EXPECT_EQ(mode.AreaAction, area::Parts);
    EXPECT_FALSE(area()->isVisible());
    EXPECT_EQ(session.ws.area.AreaWidth, 0); // the copy buffer is not touched
}

TEST_F(CanvasTest, CrossLinesFollowThePointer)
{
    setDesign(QStringLiteral("10"), QStringLiteral("5"));
    QTest::keyClick(window, Qt::Key_F12);
    EXPECT_TRUE(action("menuCross")->isChecked());
    auto *crossX = child<DottedLine>("CrossX");
    auto *crossY = child<DottedLine>("CrossY");
    moveTo({33, 44}, Qt::NoButton);
    EXPECT_TRUE(crossX->isVisible());
    // CrossX starts at the left edge at the pointer's height, CrossY at the top at its x.
    EXPECT_EQ(crossX->p1(), QPoint(0, 44));
    EXPECT_EQ(crossY->p1(), QPoint(33, 0));
    EXPECT_EQ(crossX->colour(), 0x0000FF00u);
    QTest::keyClick(window, Qt::Key_F12);
    EXPECT_FALSE(crossX->isVisible());
    EXPECT_FALSE(crossY->isVisible());
}

// Collects what the canvas is asked to repaint.
class PaintSpy : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(e)->region();
        // False lets the event go on to the canvas, which still paints.
        return false;
    }
};

TEST_F(CanvasTest, StrokesAndMovesRepaintOnlyWhatChanged)
{
    setDesign(QStringLiteral("40"), QStringLiteral("20"));
    choose(QStringLiteral("A"), kRed);
    click({5, 5}); // the first grid after Set is drawn whole
    // Delivers the paints still waiting before the spy is installed, so they are not counted.
    QApplication::processEvents();
    PaintSpy spy;
    canvas()->installEventFilter(&spy);

    click({35, 45});
    QApplication::processEvents();
    ASSERT_FALSE(spy.painted.isEmpty());
    // Block (3, 2) covers x 30 to 39 and y 40 to 59; the allowed rectangle, x 28 to 42 and y 38 to
    // 62, leaves a few pixels round it for its grid lines.
    EXPECT_TRUE(QRect(28, 38, 15, 25).contains(spy.painted.boundingRect())) << spy.painted.boundingRect().width();

    spy.painted = QRegion();
    press({105, 105}, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::processEvents();
    // Drops what the press itself repainted, so that what follows belongs to the move.
    spy.painted = QRegion();
    moveTo({185, 105}, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::processEvents();
    ASSERT_FALSE(spy.painted.isEmpty());
    // A repaint of the blocks would be about 20 pixels high, and one of the whole canvas far more.
    EXPECT_LT(spy.painted.boundingRect().height(), 5); // the guide line's strip
    release({185, 105}, Qt::LeftButton, Qt::ShiftModifier);
    canvas()->removeEventFilter(&spy);
}

TEST_F(CanvasTest, HintTimerReadsThePointerInClientPixels)
{
    setDesign(QStringLiteral("10"), QStringLiteral("5"));
    QWidget *client = window->centralWidget();
    QCursor::setPos(client->mapToGlobal(QPoint(10, 15)));
    // Some platforms ignore setPos, so the position is read back; without it the hint cannot be
    // expected.
    if (client->mapFromGlobal(QCursor::pos()) != QPoint(10, 15))
        GTEST_SKIP() << "this platform cannot place the pointer";
    const QString want = QStringLiteral("横連続Drawモードで，ﾌﾞﾛｯｸに矛盾がないときは水色，問題がある場合は赤を示します．");
    // Waits with the event loop running, so a timer can fire; 5000 ms is the upper limit, and the
    // wait ends once the text matches.
    EXPECT_TRUE(QTest::qWaitFor([&] { return label("lblInfo")->text() == want; }, 5000))
        << label("lblInfo")->text().toStdString();
}

} // namespace
} // namespace tess::testing
