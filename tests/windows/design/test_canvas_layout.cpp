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
