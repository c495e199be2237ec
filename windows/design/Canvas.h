#pragma once
// The canvas Picture1: an image of block colours under the grey grid, and the few
// shapes drawn over it (selection rectangle, guide line, cross lines, check markers).
#include "model/Block.h"
#include "model/Edit.h"
#include "windows/common/Colours.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <functional>
#include <vector>

class QMouseEvent;

namespace tess {

constexpr Colour kGridColour = 0x00808080;

// Writes every pixel of an RGB32 image once, row by row: blocks of 10 x 20 pixels in their
// colours with grid lines of one pixel between and around them (the grid ends at x = 10 *
// xSize and y = 20 * ySize), white outside. A block the array does not hold is white.
// The same picture as filling each block and then drawing the grid, without the overdraw.
void WriteBlockPicture(QImage &image, int xSize, int ySize, const Block *blocks, size_t count, QRgb grid);

class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    explicit CanvasWidget(QWidget *parent = nullptr);

    // A new white image of the given size (the widget takes the same size). With blank
    // false its pixels are left as they come: the caller paints every one of them next.
    void resetImage(const QSize &size, bool blank = true);
    // Every pixel of the image from the blocks of a Design, row by row, grid included:
    // what painting each block and then the grid gives, written once.
    void showBlocks(int xSize, int ySize, const std::vector<Block> &blocks);
    // The whole image white, as copying a white picture over it does (no grid).
    void clearToWhite();
    const QImage &image() const { return image_; }
    // Copies a picture onto the canvas at a pixel position (undo, part placement).
    void drawImageAt(const QImage &picture, const QPoint &at);

    void paintBlock(int c1, int r1, int c2, int r2, Colour colour);
    // The same for many rectangles, in order, with one painter.
    void paintBlocks(const Paints &paints);
    // Draws the grid over what was painted or copied in since the last grid, or over
    // everything after a new or whitened picture; only that part of the screen is refreshed.
    void drawGrid(int xSize, int ySize);

    std::function<void(QMouseEvent *)> onPress, onMove, onRelease;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage image_;
    QRect pending_;        // painted since the last grid
    bool gridWhole_ = false; // true while the grid stands everywhere outside pending_
};

// A dotted outline of a rectangle: the selection rectangle Area.
class DottedRect : public QWidget {
    Q_OBJECT
public:
    explicit DottedRect(QWidget *parent);
    void setColour(Colour c);
    Colour colour() const { return colour_; }
    // Left, top, width and height in canvas pixels (the width and height may be 0).
    void setArea(const QRectF &r);
    const QRectF &area() const { return area_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Colour colour_ = 0x00FF00FF;
    QRectF area_;
};

// A dotted horizontal or vertical line one pixel thick (Line1, CrossX, CrossY).
class DottedLine : public QWidget {
    Q_OBJECT
public:
    DottedLine(QWidget *parent, Colour colour);
    // From p1 to p2; the two share x or y.
    void setLine(const QPoint &p1, const QPoint &p2);
    QPoint p1() const { return p1_; }
    QPoint p2() const { return p2_; }
    Colour colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Colour colour_;
    QPoint p1_, p2_;
};

// A 32 x 32 hand that hides itself when clicked: the check markers imgL and imgR.
class CheckMarker : public QLabel {
    Q_OBJECT
public:
    CheckMarker(QWidget *parent, bool pointsLeft);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace tess
