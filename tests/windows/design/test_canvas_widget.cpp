// The canvas picture: grid lines, block fills and pictures copied in.
#include "windows/design/Canvas.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace tess {
namespace {

Colour At(const CanvasWidget &c, int x, int y) { return ColourOf(c.image().pixelColor(x, y)); }

TEST(CanvasPicture, GridOfThreeByTwoHasItsLinesAndNoMore)
{
    CanvasWidget canvas;
    canvas.resetImage(QSize(35, 45));
    canvas.drawGrid(3, 2);
    struct Px {
        int x, y;
        Colour want;
    };
    const Px cases[] = {
        {0, 0, kGridColour},   {30, 40, kGridColour}, {20, 13, kGridColour}, {7, 20, kGridColour},
        {30, 0, kGridColour},  {0, 40, kGridColour},  {5, 10, kWhite},       {31, 0, kWhite},
        {0, 41, kWhite},       {34, 20, kWhite},      {15, 44, kWhite},
    };
    for (const Px &p : cases)
        EXPECT_EQ(At(canvas, p.x, p.y), p.want) << p.x << "," << p.y;
}

TEST(CanvasPicture, PaintedBlocksGetTheirGridBackAndNeighboursStay)
{
    CanvasWidget canvas;
    canvas.resetImage(QSize(105, 105));
    canvas.drawGrid(10, 5);
    canvas.paintBlocks({Paint{2, 1, 3, 1, 0x00FF0000}});
    EXPECT_EQ(At(canvas, 30, 30), 0x00FF0000u); // the fill covers the line inside the pair
    canvas.drawGrid(10, 5);
    EXPECT_EQ(At(canvas, 25, 30), 0x00FF0000u);
    EXPECT_EQ(At(canvas, 30, 30), kGridColour);
    EXPECT_EQ(At(canvas, 40, 30), kGridColour);
    EXPECT_EQ(At(canvas, 25, 20), kGridColour);
    EXPECT_EQ(At(canvas, 45, 30), kWhite);
}

TEST(CanvasPicture, GridAfterACopiedPictureIsWholeAgain)
{
    CanvasWidget canvas;
    canvas.resetImage(QSize(105, 105));
    canvas.drawGrid(10, 5);
    QImage blank(105, 105, QImage::Format_RGB32);
    blank.fill(Qt::white);
    canvas.drawImageAt(blank, QPoint(0, 0));
    EXPECT_EQ(At(canvas, 90, 80), kWhite);
    canvas.paintBlocks({Paint{0, 0, 0, 0, 0x000000FF}});
    canvas.drawGrid(10, 5);
    EXPECT_EQ(At(canvas, 90, 80), kGridColour);
    EXPECT_EQ(At(canvas, 100, 100), kGridColour);

    // A smaller picture (a part, with its own black lines) covers the grid only where it
    // lies: the next grid puts the grey lines back there and leaves the rest as it is.
    QImage part(20, 20, QImage::Format_RGB32);
    part.fill(QColor(0, 0, 0));
    part.setPixelColor(5, 5, QColor(255, 0, 0));
    canvas.drawImageAt(part, QPoint(30, 20));
    EXPECT_EQ(At(canvas, 35, 25), 0x000000FFu);
    EXPECT_EQ(At(canvas, 40, 30), 0x00000000u);
    canvas.drawGrid(10, 5);
    EXPECT_EQ(At(canvas, 40, 30), kGridColour);
    EXPECT_EQ(At(canvas, 31, 21), 0x00000000u); // inside a block: the picture's pixel stays
    EXPECT_EQ(At(canvas, 35, 25), 0x000000FFu);
    EXPECT_EQ(At(canvas, 90, 80), kGridColour);
    EXPECT_EQ(At(canvas, 95, 85), kWhite);
}

} // namespace
// Opening writes the picture in one pass; it must be exactly what painting every block and
// then the grid gives, also where the picture is larger or smaller than the grid.
TEST(CanvasPicture, BlocksShownInOnePassMatchPaintingEachThenTheGrid)
{
    const struct {
        int x, y;
        QSize picture;
    } cases[] = {{7, 5, QSize(95, 130)}, {1, 1, QSize(11, 21)}, {4, 3, QSize(38, 50)}};
    for (const auto &c : cases) {
        std::vector<Block> blocks;
        Paints paints;
        for (int r = 0; r < c.y; ++r)
            for (int col = 0; col < c.x; ++col) {
                const Colour colour = Colour(0x00102030 + 0x00050301 * Colour(r * c.x + col));
                blocks.push_back(Block{BLOCK_HALF, QStringLiteral("A"), colour});
                paints.push_back(Paint{col, r, col, r, colour});
            }
        CanvasWidget painted;
        painted.resetImage(c.picture);
        painted.paintBlocks(paints);
        painted.drawGrid(c.x, c.y);
        CanvasWidget shown;
        shown.resetImage(c.picture, false);
        shown.showBlocks(c.x, c.y, blocks);
        ASSERT_EQ(shown.image().size(), painted.image().size());
        for (int y = 0; y < c.picture.height(); ++y)
            for (int x = 0; x < c.picture.width(); ++x)
                ASSERT_EQ(At(shown, x, y), At(painted, x, y)) << c.x << "x" << c.y << " at " << x << "," << y;
    }
}

// Below actual size the canvas shows a scaled picture that it keeps between repaints: after
// every kind of change (blocks, grid, copied pictures, a new or whitened image, another zoom)
// the screen must be what scaling the whole image afresh gives, not a cell left from before.
TEST(CanvasPicture, ZoomedOutScreenFollowsEveryChange)
{
    constexpr int kX = 7, kY = 5;
    std::vector<Block> blocks;
    for (int i = 0; i < kX * kY; ++i)
        blocks.push_back(Block{BLOCK_HALF, QStringLiteral("A"), Colour(0x00203040 + 0x00070503 * Colour(i))});
    QImage part(20, 40, QImage::Format_RGB32);
    part.fill(QColor(0, 0, 0));
    const std::pair<const char *, std::function<void(CanvasWidget &)>> changes[] = {
        {"first and last block", [](CanvasWidget &c) { c.paintBlocks({Paint{0, 0, 0, 0, 0x000000FF}, Paint{6, 4, 6, 4, 0x0000FF00}}); }},
        {"their grid", [](CanvasWidget &c) { c.drawGrid(kX, kY); }},
        {"a run of two", [](CanvasWidget &c) { c.paintBlock(2, 1, 3, 1, 0x00FF0000); }},
        {"a copied part", [&part](CanvasWidget &c) { c.drawImageAt(part, QPoint(40, 20)); }},
        {"the grid after it", [](CanvasWidget &c) { c.drawGrid(kX, kY); }},
        {"white", [](CanvasWidget &c) { c.clearToWhite(); }},
        {"the blocks again", [&blocks](CanvasWidget &c) { c.showBlocks(kX, kY, blocks); }},
        {"a new image", [](CanvasWidget &c) { c.resetImage(QSize(10 * kX + 5, 20 * kY + 5)); }},
    };
    for (int width : {2, 3, 4, 6, 8}) {
        CanvasWidget canvas;
        canvas.resetImage(QSize(10 * kX + 5, 20 * kY + 5), false);
        canvas.showBlocks(kX, kY, blocks);
        canvas.setBlockWidth(width);
        const auto check = [&](const char *after, int zoom) {
            canvas.resize(kX * zoom + 5, kY * 2 * zoom + 5);
            const QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QImage want(canvas.size(), QImage::Format_RGB32);
            WriteScaledPicture(want, want.rect(), canvas.image(), zoom);
            ASSERT_EQ(shown.size(), want.size());
            for (int y = 0; y < want.height(); ++y)
                for (int x = 0; x < want.width(); ++x)
                    ASSERT_EQ(shown.pixel(x, y), want.pixel(x, y)) << zoom << " after " << after << " at " << x << "," << y;
        };
        check("showing the blocks", width);
        for (const auto &[name, change] : changes) {
            change(canvas);
            check(name, width);
        }
        // Another size below actual size, a change there, and back.
        const int other = width == 2 ? 3 : 2;
        canvas.setBlockWidth(other);
        canvas.paintBlocks({Paint{1, 1, 1, 1, 0x00808000}});
        check("another zoom", other);
        canvas.setBlockWidth(width);
        canvas.paintBlocks({Paint{4, 2, 4, 2, 0x00008080}});
        check("a zoom back", width);
    }
}

} // namespace tess
