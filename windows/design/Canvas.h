#pragma once
// The canvas Picture1: an image of block colours under the grey grid, and the few
// shapes drawn over it (selection rectangle, guide line, cross lines, check markers).
// The image always has the model's 10 x 20 pixels per block; at another zoom the widget
// paints only its exposed part from it, scaled block by block, and maps the pointer back.
// Below actual size, where a block is a few pixels, the scaled picture is kept whole (it is
// smaller than the image) and brought up to date only where blocks changed.
#include "model/Block.h"
#include "model/Design.h"
#include "model/Edit.h"
#include "model/Zoom.h"
#include "windows/common/Colours.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <functional>
#include <vector>

class QMouseEvent;
class QWheelEvent;
class QPainter;
class QRegion;

namespace tess {

constexpr Colour kGridColour = 0x00808080;

// Writes every pixel of an RGB32 image once, row by row: blocks of 10 x 20 pixels in their
// colours with grid lines of one pixel between and around them (the grid ends at x = 10 *
// xSize and y = 20 * ySize), white outside. A block the array does not hold is white.
// The same picture as filling each block and then drawing the grid, without the overdraw.
void WriteBlockPicture(QImage &image, int xSize, int ySize, const Block *blocks, size_t count, QRgb grid);

// Writes the part `view` of a picture of 10 x 20 pixel blocks (as WriteBlockPicture makes it)
// shown at blockWidth pixels per block into out, from its top-left corner: every block in the
// colour of its inside, the grid line on a block's left and top edge where the picture has one
// (from kGridFromWidth up; below it blocks fill their whole cell). Outside the picture is white.
void WriteScaledPicture(QImage &out, const QRect &view, const QImage &picture, int blockWidth);

// The glyphs of the blocks over a picture already painted at blockWidth (from
// kGlyphsFromWidth up), each in black or white, whichever contrasts more with the colour the
// picture shows for its block; a full-width pair centred over its two blocks. Only blocks
// meeting `view` are drawn.
void PaintGlyphs(QPainter &p, const QRect &view, const QImage &picture, const Block *blocks, int xSize, int ySize,
                 int blockWidth);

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

    // Pixels per block across on the screen (a block is twice as high); the image keeps 10.
    // The widget's own size is the layout's.
    void setBlockWidth(int width);
    int blockWidth() const { return blockWidth_; }
    // The Design whose glyphs Show Characters draws, and whether it does.
    void setGlyphs(const Design *design, bool show);
    bool showsGlyphs() const { return showGlyphs_; }
    // The language of the names a screen reader gives the canvas (with the Design's size)
    // and its check markers.
    void setJapanese(bool japanese);
    // Bytes of the pictures the canvas holds (its image, the kept picture below actual size
    // and the scratch of a zoomed repaint).
    qsizetype pictureBytes() const { return image_.sizeInBytes() + scaled_.sizeInBytes() + scratch_.sizeInBytes(); }

    // Between screen pixels of the widget and the image's model pixels; the one place where
    // the zoom enters pointer positions.
    QPointF toModel(const QPointF &view) const;
    QPoint toView(const QPointF &model) const;
    QRect toView(const QRect &model) const;
    QSizeF modelSize() const { return QSizeF(toModel(QPointF(width(), height())).x(), toModel(QPointF(width(), height())).y()); }

    // Press, move and release, with positions in model pixels at every zoom.
    std::function<void(QMouseEvent *)> onPress, onMove, onRelease;
signals:
    // The block width or Show Characters changed: items on the canvas place themselves anew.
    void zoomChanged();

public:
    // Ctrl + wheel; position in the widget's own pixels. Returns whether it was taken.
    std::function<bool(QWheelEvent *)> onWheel;
    // A picture drawn over the blocks and under the grid (the grid is drawn again over it).
    std::function<void(QPainter &, const QRect &view)> underGrid;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void forward(const std::function<void(QMouseEvent *)> &handler, QMouseEvent *event);
    // The zoomed blocks written straight into the painter's picture; false when it is not one.
    bool writeScaledInPlace(QPainter &p, const QRegion &region);
    // Repaints the screen over a rectangle of model pixels that changed in the image.
    void updateModel(const QRect &model);
    // The kept picture at this zoom, written again wherever the image changed since.
    const QImage &scaledPicture();
    void nameForScreenReader();

    QImage image_;
    QImage scratch_; // the exposed part at another zoom; never more than one repaint's area
    QImage scaled_;  // below actual size: the whole canvas at blockWidth_
    QRect stale_;    // model pixels changed since scaled_ was written
    bool scaledWhole_ = true; // scaled_ is written anew, all of it, before it is shown
    int blockWidth_ = kActualBlockWidth;
    const Design *design_ = nullptr;
    bool showGlyphs_ = false;
    bool japanese_ = true;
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
