// The canvas layout at 15 twips per pixel on a 1024 x 768 screen.
#include "windows/design/CanvasLayout.h"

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

// Fit: the largest block width at which the frame needs no scroll bar, that is the grid plus
// 70 twips below 85 % of the screen's width and 75 % of its height.
TEST(CanvasLayout, FitPicksTheLargestSizeThatShowsTheWholeDesign)
{
    const struct {
        int screenW, screenH; // pixels, at 15 twips per pixel
        int x, y;
        int width;
    } cases[] = {
        // 1024 x 768: 870 x 576 pixels for the frame.
        {1024, 768, 99, 99, 2}, // 3 x 6 would be 594 high
        {1024, 768, 99, 10, 8}, // 10 x 20 would be 990 wide
        {1024, 768, 10, 5, 40},
        // 1600 x 1200: 1360 x 900.
        {1600, 1200, 99, 99, 4},
        {1600, 1200, 99, 10, 10},
        {1600, 1200, 10, 5, 40},
        // 3840 x 2160: 3264 x 1620.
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
    }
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
