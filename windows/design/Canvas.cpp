#include "windows/design/Canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>
#include <cstring>

namespace tess {

namespace {
// A plain fill of an RGB32 picture; far cheaper than a painter per block.
void FillImageRect(QImage &image, const QRect &rect, Colour colour)
{
    const QRect r = rect.intersected(image.rect());
    if (r.isEmpty())
        return;
    const QRgb value = RgbOf(colour);
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(bits + y * stride);
        std::fill(line + r.left(), line + r.right() + 1, value);
    }
}
} // namespace

CanvasWidget::CanvasWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setMouseTracking(true);
    resetImage(QSize(1, 1));
}

void CanvasWidget::resetImage(const QSize &size, bool blank)
{
    image_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    if (blank)
        image_.fill(Qt::white);
    pending_ = QRect();
    gridWhole_ = false;
    resize(image_.size());
    update();
}

void WriteBlockPicture(QImage &image, int xSize, int ySize, const Block *blocks, size_t count, QRgb grey)
{
    const int width = image.width(), height = image.height();
    const QRgb white = 0xFFFFFFFF;
    const bool any = xSize > 0 && ySize > 0;
    const int gridRight = any ? qMin(width - 1, 10 * xSize) : -1;
    const int gridBottom = any ? qMin(height - 1, 20 * ySize) : -1;
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto line = [&](int y) { return reinterpret_cast<QRgb *>(bits + y * stride); };
    for (int y = 0; y < height; ++y) {
        QRgb *out = line(y);
        if (y > gridBottom) {
            std::fill(out, out + width, white);
            continue;
        }
        if (y % 20 == 0) {
            std::fill(out, out + gridRight + 1, grey);
            std::fill(out + gridRight + 1, out + width, white);
            continue;
        }
        if (y % 20 != 1) { // the pixel rows of one block row are all alike
            std::memcpy(out, line(y - 1), size_t(width) * sizeof(QRgb));
            continue;
        }
        const size_t first = size_t(y / 20) * size_t(xSize);
        for (int x = 0; x <= gridRight; x += 10) {
            out[x] = grey;
            const int c = x / 10;
            if (c < xSize) {
                const size_t k = first + size_t(c);
                std::fill(out + x + 1, out + qMin(x + 10, width), k < count ? RgbOf(blocks[k].colour) : white);
            }
        }
        std::fill(out + gridRight + 1, out + width, white);
    }
}

void CanvasWidget::showBlocks(int xSize, int ySize, const std::vector<Block> &blocks)
{
    WriteBlockPicture(image_, xSize, ySize, blocks.data(), blocks.size(), QColorOf(kGridColour).rgb());
    pending_ = QRect();
    gridWhole_ = true;
    update();
}

void CanvasWidget::clearToWhite()
{
    image_.fill(Qt::white);
    gridWhole_ = false;
    update();
}

void CanvasWidget::drawImageAt(const QImage &picture, const QPoint &at)
{
    const QRect target = QRect(at, picture.size()).intersected(image_.rect());
    if (target.isEmpty())
        return;
    if (picture.format() == image_.format()) {
        // Row by row: the picture's pixels are the canvas's, nothing to convert or blend.
        const qsizetype bytes = qsizetype(target.width()) * 4;
        for (int y = target.top(); y <= target.bottom(); ++y)
            std::memcpy(image_.scanLine(y) + qsizetype(target.left()) * 4,
                        picture.constScanLine(y - at.y()) + qsizetype(target.left() - at.x()) * 4, size_t(bytes));
    } else {
        QPainter p(&image_);
        p.drawImage(at, picture);
    }
    // The picture covers grid lines only inside its rectangle (all of it, for undo).
    pending_ = pending_.united(target);
    update(target);
}

void CanvasWidget::paintBlock(int c1, int r1, int c2, int r2, Colour colour)
{
    // Both corner blocks included; the fill reaches the grid line on the far side too,
    // which the next grid redraws.
    const QRect r(QPoint(10 * c1, 20 * r1), QPoint(10 * c2 + 10, 20 * r2 + 20));
    FillImageRect(image_, r, colour);
    pending_ = pending_.united(r);
    update(r);
}

void CanvasWidget::paintBlocks(const Paints &paints)
{
    if (paints.empty())
        return;
    QRect changed;
    for (const Paint &b : paints) {
        const QRect r(QPoint(10 * b.c1, 20 * b.r1), QPoint(10 * b.c2 + 10, 20 * b.r2 + 20));
        FillImageRect(image_, r, b.colour);
        changed = changed.united(r);
    }
    pending_ = pending_.united(changed);
    update(changed);
}

void CanvasWidget::drawGrid(int xSize, int ySize)
{
    if (xSize <= 0 || ySize <= 0)
        return; // no Design: no grid, not even its corner
    // Nothing painted since a whole grid (a click with no character chosen): it still stands.
    if (gridWhole_ && pending_.isNull())
        return;
    // Block paints and copied pictures cover grid lines only where they fell; a new or
    // whitened picture has no grid anywhere.
    const QRect dirty = !gridWhole_ ? image_.rect() : pending_.adjusted(-1, -1, 1, 1);
    const QRect clip = dirty.intersected(image_.rect());
    const int w = xSize * 10, h = ySize * 20;
    const int yTop = clip.top(), yEnd = qMin(clip.bottom(), h);
    const int xLeft = clip.left(), xEnd = qMin(clip.right(), w);
    if (xLeft <= xEnd && yTop <= yEnd) {
        const QRgb grey = QColorOf(kGridColour).rgb();
        uchar *bits = image_.bits();
        const qsizetype stride = image_.bytesPerLine();
        // Row by row, so that each pixel row is visited once and in order.
        const int firstX = (xLeft + 9) / 10 * 10;
        for (int y = yTop; y <= yEnd; ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(bits + y * stride);
            if (y % 20 == 0) {
                std::fill(line + xLeft, line + xEnd + 1, grey);
            } else {
                for (int x = firstX; x <= xEnd; x += 10)
                    line[x] = grey;
            }
        }
    }
    pending_ = QRect();
    gridWhole_ = true;
    update(dirty);
}

void CanvasWidget::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    p.drawImage(r, image_, r);
    if (!image_.rect().contains(r)) {
        for (const QRect &outside : QRegion(r).subtracted(QRegion(image_.rect())))
            p.fillRect(outside, Qt::white);
    }
}

void CanvasWidget::mousePressEvent(QMouseEvent *event)
{
    if (onPress)
        onPress(event);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (onMove)
        onMove(event);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (onRelease)
        onRelease(event);
}

DottedRect::DottedRect(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    hide();
}

void DottedRect::setColour(Colour c)
{
    colour_ = c;
    update();
}

void DottedRect::setArea(const QRectF &r)
{
    area_ = r;
    const QRect px = r.toRect();
    const QSize size(qMax(1, px.width() + 1), qMax(1, px.height() + 1));
    // No mask for the hollow inside: redrawing it from the picture costs less than
    // keeping a region up to date at every move.
    setGeometry(px.x(), px.y(), size.width(), size.height());
}

void DottedRect::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(QColorOf(colour_), 0, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

DottedLine::DottedLine(QWidget *parent, Colour colour) : QWidget(parent), colour_(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setLine(QPoint(0, 0), QPoint(0, 0));
    hide();
}

void DottedLine::setLine(const QPoint &a, const QPoint &b)
{
    p1_ = a;
    p2_ = b;
    setGeometry(QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())), QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y()))));
}

void DottedLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(QColorOf(colour_), 0, Qt::DotLine));
    p.drawLine(p1_ - pos(), p2_ - pos());
}

namespace {
QPixmap HandPicture(bool pointsLeft)
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (!pointsLeft) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    // A hand pointing left: the index finger stretched out, the fist behind it, a cuff.
    QPainterPath hand;
    hand.moveTo(2, 12);
    hand.lineTo(16, 10);
    hand.lineTo(24, 10);
    hand.lineTo(24, 24);
    hand.lineTo(14, 24);
    hand.lineTo(13, 21);
    hand.lineTo(14, 18);
    hand.lineTo(13, 16);
    hand.lineTo(2, 16);
    hand.quadTo(0, 14, 2, 12);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(255, 224, 160));
    p.drawPath(hand);
    p.drawLine(QPointF(14, 18), QPointF(20, 18));
    p.drawLine(QPointF(13, 21), QPointF(20, 21));
    p.setBrush(QColor(0, 0, 160));
    p.drawRect(QRectF(24, 8, 6, 18));
    return QPixmap::fromImage(img);
}
} // namespace

CheckMarker::CheckMarker(QWidget *parent, bool pointsLeft) : QLabel(parent)
{
    setPixmap(HandPicture(pointsLeft));
    resize(32, 32);
    hide();
}

void CheckMarker::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    hide();
}

} // namespace tess
