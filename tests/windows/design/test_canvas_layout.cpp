// The canvas layout at 15 twips per pixel on a 1024 x 768 screen.
#include "windows/design/CanvasLayout.h"

#include "model/Numbers.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

CanvasLayoutResult At1024(int x, int y, double bw = 90, double bh = 690)
{
    CanvasLayoutInput in;
    in.xSize = x;
    in.ySize = y;
    in.screenW = 15360;
    in.screenH = 11520;
    in.bw = bw;
    in.bh = bh;
    return LayoutCanvas(in);
}

TEST(CanvasLayout, DesignThatFitsNeedsNoScrollBarsAndKeepsTheMinimumWidth)
{
    const CanvasLayoutResult r = At1024(40, 20);
    EXPECT_DOUBLE_EQ(r.contenaW, 6070);
    EXPECT_DOUBLE_EQ(r.contenaH, 6070);
    EXPECT_DOUBLE_EQ(r.pictureW, 6070);
    EXPECT_DOUBLE_EQ(r.pictureH, 6070);
    EXPECT_FALSE(r.hScrollEnabled);
    EXPECT_FALSE(r.vScrollEnabled);
    EXPECT_DOUBLE_EQ(r.windowW, 8600 + 255);
    EXPECT_DOUBLE_EQ(r.infoWidth, 8855 - 90 - 120);
    // m = 6070 + 480 + 690 + 60 = 7300, above 2999.
    EXPECT_DOUBLE_EQ(r.windowH, 7300 + 255 + 300 + 120);
    EXPECT_DOUBLE_EQ(r.vScrollLeft, 60 + 6070);
    EXPECT_DOUBLE_EQ(r.hScrollTop, 480 + 6070);
    EXPECT_DOUBLE_EQ(r.infoTop, 480 + 6070 + 255 + 120);
    EXPECT_DOUBLE_EQ(r.lineWidth, r.windowW);
    EXPECT_DOUBLE_EQ(r.windowLeft, (15360 - 8855) / 2.0);
    EXPECT_DOUBLE_EQ(r.windowTop, (11520 - r.windowH) / 2.0);
}

TEST(CanvasLayout, LargestDesignScrollsBothWays)
{
    const CanvasLayoutResult r = At1024(99, 99);
    EXPECT_DOUBLE_EQ(r.contenaW, 13056);
    EXPECT_TRUE(r.hScrollEnabled);
    EXPECT_EQ(r.hScrollMax, 14850);
    EXPECT_DOUBLE_EQ(r.contenaH, 8640);
    EXPECT_TRUE(r.vScrollEnabled);
    EXPECT_EQ(r.vScrollMax, 29700);
    // The canvas itself keeps the whole grid plus its margin.
    EXPECT_DOUBLE_EQ(r.pictureW, 14920);
    EXPECT_DOUBLE_EQ(r.pictureH, 29770);
    // Wider than 8599: the window follows the frame and the status line the scroll bar.
    EXPECT_DOUBLE_EQ(r.windowW, 13056 + 120 + 90 + 255);
    EXPECT_DOUBLE_EQ(r.infoWidth, 60 + 13056 + 255 - 60);
}

TEST(CanvasLayout, SmallestDesignTakesTheMinimumWindow)
{
    const CanvasLayoutResult r = At1024(1, 1, 0, 0);
    EXPECT_DOUBLE_EQ(r.windowW, 8600 + 255);
    EXPECT_DOUBLE_EQ(r.windowH, 3000 + 255 + 300 + 120);
    EXPECT_FALSE(r.hScrollEnabled);
    EXPECT_FALSE(r.vScrollEnabled);
}

TEST(CanvasLayout, FrameAtExactlyTheLimitScrolls)
{
    // gridW + 70 must be below maxW: 13056 - 70 = 12986 twips is not, at any twips ratio.
    CanvasLayoutInput in;
    in.xSize = 1;
    in.ySize = 1;
    in.perPixelX = 12986.0 / 10;
    in.screenW = 15360;
    in.screenH = 11520;
    const CanvasLayoutResult r = LayoutCanvas(in);
    EXPECT_TRUE(r.hScrollEnabled);
    EXPECT_DOUBLE_EQ(r.contenaW, 13056);
    EXPECT_EQ(r.hScrollMax, 12986);
}

} // namespace
} // namespace tess

namespace tess {
namespace {

// Fit: the largest block width at which the frame needs no scroll bar. At actual size that is
// the grid plus 70 twips below 85 % of the screen's width and 75 % of its height; at another
// zoom the window may fill the screen: the frame may take all of it but the window's frame
// (bw 90 and bh 690 twips here), the margins and the vertical scroll bar across (375 twips) and
// the rows above and below the canvas down (1215 twips).
TEST(CanvasLayout, FitPicksTheLargestSizeThatShowsTheWholeDesign)
{
    const struct {
        int screenW, screenH; // pixels, at 15 twips per pixel
        int x, y;
        int width;
    } cases[] = {
        // 1024 x 768: zoomed 993 x 641 pixels for the frame (at actual size 870 x 576).
        {1024, 768, 99, 99, 3}, // 4 x 8 would be 797 high
        {1024, 768, 99, 10, 8}, // 10 x 20 would be 995 wide
        {1024, 768, 10, 5, 40},
        // 1366 x 768: 1335 x 641.
        {1366, 768, 99, 99, 3},
        {1366, 768, 99, 10, 10}, // 15 x 30 would be 1490 wide
        // 1600 x 1200: 1569 x 1073.
        {1600, 1200, 99, 99, 5},
        {1600, 1200, 99, 10, 15},
        {1600, 1200, 10, 5, 40},
        // 3840 x 2160: 3809 x 2033; actual size (1620 high at most) does not fit, 8 x 16 does.
        {3840, 2160, 99, 99, 8},
        {3840, 2160, 99, 10, 30},
        {3840, 2160, 10, 5, 40},
    };
    for (const auto &c : cases) {
        CanvasLayoutInput in;
        in.xSize = c.x;
        in.ySize = c.y;
        in.screenW = c.screenW * 15.0;
        in.screenH = c.screenH * 15.0;
        in.bw = 90;
        in.bh = 690;
        in.blockWidth = 40; // the zoom in force does not matter
        const int width = FitBlockWidth(in);
        EXPECT_EQ(width, c.width) << c.screenW << "x" << c.screenH << " " << c.x << "x" << c.y;
        in.blockWidth = width;
        const CanvasLayoutResult r = LayoutCanvas(in);
        EXPECT_FALSE(r.hScrollEnabled || r.vScrollEnabled);
        // The window it makes fits on the screen.
        EXPECT_LE(r.windowW, in.screenW);
        EXPECT_LE(r.windowH, in.screenH);
    }
}

// The desktop's panels: the window takes the screen's available part, not the whole screen,
// and is centred in it; at actual size the layout stays the screen's.
TEST(CanvasLayout, ZoomedWindowKeepsToTheAvailablePartOfTheScreen)
{
    CanvasLayoutInput in;
    in.xSize = 99;
    in.ySize = 99;
    in.screenW = 1366 * 15.0;
    in.screenH = 768 * 15.0;
    in.bw = 90;
    in.bh = 690;
    // A panel of 60 pixels at the top leaves 708: 3 x 6 (599 high) needs 726 for the window.
    in.availableTop = 60 * 15.0;
    in.availableW = in.screenW;
    in.availableH = 708 * 15.0;
    EXPECT_EQ(FitBlockWidth(in), 2);
    in.availableTop = 30 * 15.0;
    in.availableH = 738 * 15.0;
    EXPECT_EQ(FitBlockWidth(in), 3);
    in.blockWidth = 3;
    const CanvasLayoutResult fitted = LayoutCanvas(in);
    EXPECT_LE(fitted.windowTop + fitted.windowH, in.availableTop + in.availableH);
    EXPECT_DOUBLE_EQ(fitted.windowTop, in.availableTop + (in.availableH - fitted.windowH) / 2);
    // Zoomed in, the frame scrolls and the window fills the available part exactly.
    in.blockWidth = 20;
    const CanvasLayoutResult big = LayoutCanvas(in);
    EXPECT_TRUE(big.hScrollEnabled && big.vScrollEnabled);
    EXPECT_DOUBLE_EQ(big.windowW, in.availableW);
    EXPECT_DOUBLE_EQ(big.windowH, in.availableH);
    EXPECT_DOUBLE_EQ(big.windowTop, in.availableTop);
    // At actual size: 75 % of the whole screen's height, centred on it, as ever.
    in.blockWidth = 10;
    const CanvasLayoutResult actual = LayoutCanvas(in);
    EXPECT_FALSE(actual.hScrollEnabled);
    EXPECT_TRUE(actual.vScrollEnabled);
    EXPECT_DOUBLE_EQ(actual.contenaH, RoundHalfEven(in.screenH * 0.75));
    EXPECT_DOUBLE_EQ(actual.windowTop, (in.screenH - actual.windowH) / 2);
}

// A grown window is moved back onto the available part as little as it takes.
TEST(CanvasLayout, WindowIsKeptInsideTheArea)
{
    const struct {
        double start, length, areaStart, areaLength, kept;
    } cases[] = {
        {100, 500, 0, 1000, 100}, // inside: stays
        {700, 500, 0, 1000, 500}, // past the far end: back by the overlap
        {-50, 500, 0, 1000, 0},   // before the start
        {30, 500, 60, 1000, 60},  // a panel at the start
        {300, 1200, 0, 1000, 0},  // longer than the area: at its start
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(KeptInside(c.start, c.length, c.areaStart, c.areaLength), c.kept) << c.start << " " << c.length;
}

TEST(CanvasLayout, ZoomScalesTheGridButNotTheMargin)
{
    CanvasLayoutInput in;
    in.xSize = 40;
    in.ySize = 20;
    in.screenW = 15360;
    in.screenH = 11520;
    in.blockWidth = 5;
    const CanvasLayoutResult r = LayoutCanvas(in);
    EXPECT_DOUBLE_EQ(r.pictureW, 40 * 5 * 15 + 70);
    EXPECT_DOUBLE_EQ(r.pictureH, 20 * 10 * 15 + 70);
    in.blockWidth = 20;
    const CanvasLayoutResult big = LayoutCanvas(in);
    EXPECT_TRUE(big.vScrollEnabled);
    EXPECT_EQ(big.vScrollMax, 20 * 40 * 15);
}

} // namespace
} // namespace tess
