#include "windows/design/Canvas.h"

#include "model/Contrast.h"
#include "model/Cp932.h"
#include "windows/common/Fonts.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QHash>
#include <QRegion>

#include <algorithm>
#include <cmath>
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

// Below this width a block is so few pixels that writing the exposed part block by block costs
// several blits of it, so the scaled picture is kept (at most 0.64 of the image's size).
constexpr int kKeptBelowWidth = kActualBlockWidth;

// The part `r` of an RGB32 image as an image of its own over the same pixels.
QImage Window(QImage &image, const QRect &r)
{
    return QImage(image.bits() + qsizetype(r.y()) * image.bytesPerLine() + qsizetype(r.x()) * 4, r.width(),
                  r.height(), image.bytesPerLine(), image.format());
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
    scaledWhole_ = true;
    resize(image_.size());
    update();
    nameForScreenReader(); // a new image is a new Design or a new size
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
    scaledWhole_ = true;
    update();
}

void CanvasWidget::clearToWhite()
{
    image_.fill(Qt::white);
    gridWhole_ = false;
    scaledWhole_ = true;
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
    updateModel(target);
}

void CanvasWidget::paintBlock(int c1, int r1, int c2, int r2, Colour colour)
{
    // Both corner blocks included; the fill reaches the grid line on the far side too,
    // which the next grid redraws.
    const QRect r(QPoint(10 * c1, 20 * r1), QPoint(10 * c2 + 10, 20 * r2 + 20));
    FillImageRect(image_, r, colour);
    pending_ = pending_.united(r);
    updateModel(r);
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
    updateModel(changed);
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
    updateModel(dirty);
}

void CanvasWidget::setBlockWidth(int width)
{
    width = ValidZoomWidth(width);
    if (width != blockWidth_) {
        scaledWhole_ = true;
        if (width >= kKeptBelowWidth)
            scaled_ = QImage(); // not needed at this size: its memory goes back
    }
    blockWidth_ = width;
    update();
}

void CanvasWidget::updateModel(const QRect &model)
{
    if (blockWidth_ < kKeptBelowWidth && !scaledWhole_)
        stale_ = stale_.united(model);
    update(toView(model));
}

const QImage &CanvasWidget::scaledPicture()
{
    if (scaledWhole_ || scaled_.size() != size()) {
        if (scaled_.size() != size())
            scaled_ = QImage(size(), QImage::Format_RGB32);
        WriteScaledPicture(scaled_, scaled_.rect(), image_, blockWidth_);
        scaledWhole_ = false;
    } else if (!stale_.isNull()) {
        // A block's screen cell is sampled from its own model pixels only (its centre, and its
        // left and top edge for the grid), so whole cells of the changed blocks are enough.
        const int bw = blockWidth_, bh = 2 * bw;
        const int c1 = qMax(0, stale_.left()) / 10, c2 = stale_.right() / 10;
        const int r1 = qMax(0, stale_.top()) / 20, r2 = stale_.bottom() / 20;
        const QRect view = QRect(c1 * bw, r1 * bh, (c2 - c1 + 1) * bw, (r2 - r1 + 1) * bh).intersected(scaled_.rect());
        if (!view.isEmpty()) {
            QImage part = Window(scaled_, view);
            WriteScaledPicture(part, view, image_, bw);
        }
    }
    stale_ = QRect();
    return scaled_;
}

void CanvasWidget::setGlyphs(const Design *design, bool show)
{
    design_ = design;
    showGlyphs_ = show;
    update();
    nameForScreenReader();
}

void CanvasWidget::setJapanese(bool japanese)
{
    japanese_ = japanese;
    nameForScreenReader();
}

void CanvasWidget::nameForScreenReader()
{
    const bool ja = japanese_;
    QString name = ja ? QStringLiteral("キャンバス") : QStringLiteral("Canvas");
    if (design_ && design_->exists())
        name += QStringLiteral(": %1 × %2 ").arg(design_->XSize).arg(design_->YSize) +
                (ja ? QStringLiteral("ブロック") : QStringLiteral("blocks"));
    setAccessibleName(name);
    setAccessibleDescription(ja ? QStringLiteral("クリックで、選んでいる文字を描きます")
                                : QStringLiteral("Click to draw with the chosen character"));
    for (CheckMarker *m : findChildren<CheckMarker *>(Qt::FindDirectChildrenOnly)) {
        m->setAccessibleName(ja ? QStringLiteral("離れた全角文字の印") : QStringLiteral("Marker of a broken full-width pair"));
        m->setAccessibleDescription(ja ? QStringLiteral("クリックで消えます") : QStringLiteral("Click to hide"));
    }
}

QPointF CanvasWidget::toModel(const QPointF &view) const
{
    // Whole model pixels, rounded down: every screen pixel of a block gives one of that block's
    // own model pixels, which the conversion to blocks (rounding to the nearest) keeps in it.
    // Multiplied first, so that a block's first screen pixel gives its first model pixel exactly.
    if (blockWidth_ == kActualBlockWidth)
        return view;
    const auto px = [this](double v) { return std::floor(v * kActualBlockWidth / blockWidth_); };
    return QPointF(px(view.x()), px(view.y()));
}

QPoint CanvasWidget::toView(const QPointF &model) const
{
    // A hair above the product: a position mapped to the model and back lands where it was.
    const auto px = [this](double v) { return int(std::floor(v * blockWidth_ / kActualBlockWidth + 1e-6)); };
    return QPoint(px(model.x()), px(model.y()));
}

QRect CanvasWidget::toView(const QRect &model) const
{
    if (blockWidth_ == kActualBlockWidth || model.isNull())
        return model;
    const QPoint topLeft = toView(QPointF(model.topLeft()));
    const QPoint end = toView(QPointF(model.right() + 1, model.bottom() + 1));
    return QRect(topLeft, end - QPoint(1, 1)).adjusted(0, 0, 1, 1);
}

void CanvasWidget::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    if (blockWidth_ == kActualBlockWidth) {
        p.drawImage(r, image_, r);
        if (!image_.rect().contains(r)) {
            for (const QRect &outside : QRegion(r).subtracted(QRegion(image_.rect())))
                p.fillRect(outside, Qt::white);
        }
    } else if (blockWidth_ < kKeptBelowWidth) {
        p.drawImage(r, scaledPicture(), r);
    } else if (!writeScaledInPlace(p, event->region())) {
        if (scratch_.width() < r.width() || scratch_.height() < r.height())
            scratch_ = QImage(r.size().expandedTo(scratch_.size()), QImage::Format_RGB32);
        WriteScaledPicture(scratch_, r, image_, blockWidth_);
        p.drawImage(r.topLeft(), scratch_, QRect(QPoint(0, 0), r.size()));
    }
    if (underGrid) {
        underGrid(p, r);
        // The grid again over that layer, wherever the image has it.
        const int width = blockWidth_ >= kGridFromWidth ? blockWidth_ : 0;
        if (width > 0 && design_) {
            const QColor grey = QColorOf(kGridColour);
            const int right = design_->XSize * width, bottom = design_->YSize * 2 * width;
            for (int c = r.left() / width; c * width <= qMin(r.right(), right); ++c)
                p.fillRect(QRect(c * width, 0, 1, bottom + 1).intersected(r), grey);
            for (int row = r.top() / (2 * width); row * 2 * width <= qMin(r.bottom(), bottom); ++row)
                p.fillRect(QRect(0, row * 2 * width, right + 1, 1).intersected(r), grey);
        }
    }
    if (showGlyphs_ && design_ && blockWidth_ >= kGlyphsFromWidth)
        PaintGlyphs(p, r, image_, design_->DesignBlocks.data(), design_->XSize, design_->YSize, blockWidth_);
}

bool CanvasWidget::writeScaledInPlace(QPainter &p, const QRegion &region)
{
    // The screen's own picture when it is a plain 32-bit image one to one with the widget:
    // the scaled blocks are written there directly, with no picture in between.
    QPaintEngine *engine = p.paintEngine();
    QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return false;
    auto *target = static_cast<QImage *>(device);
    const QTransform &t = p.deviceTransform();
    if ((target->format() != QImage::Format_RGB32 && target->format() != QImage::Format_ARGB32_Premultiplied) ||
        t.type() > QTransform::TxTranslate || target->devicePixelRatio() != 1.0)
        return false;
    const QPoint offset(int(t.dx()), int(t.dy()));
    for (const QRect &part : region) {
        const QRect dst = part.translated(offset).intersected(target->rect());
        if (dst.isEmpty())
            continue;
        QImage window = Window(*target, dst);
        WriteScaledPicture(window, dst.translated(-offset), image_, blockWidth_);
    }
    return true;
}

void WriteScaledPicture(QImage &out, const QRect &view, const QImage &picture, int blockWidth)
{
    const int bw = qMax(1, blockWidth), bh = 2 * bw;
    const bool grid = bw >= kGridFromWidth;
    const int pw = picture.width(), ph = picture.height();
    const QRgb white = 0xFFFFFFFFu;
    const int w = view.width();
    for (int y = 0; y < view.height(); ++y) {
        const int vy = view.top() + y;
        const int row = vy / bh, within = vy % bh;
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        const bool gridRow = grid && within == 0;
        // The rows inside one block row are alike: only the first of them is worked out.
        if (y > 0 && !gridRow && within > (grid ? 1 : 0)) {
            std::memcpy(line, out.constScanLine(y - 1), size_t(w) * sizeof(QRgb));
            continue;
        }
        const int my = gridRow ? 20 * row : 20 * row + 10;
        const QRgb *src = vy >= 0 && my < ph ? reinterpret_cast<const QRgb *>(picture.constScanLine(my)) : nullptr;
        const auto at = [&](int mx) { return src && mx >= 0 && mx < pw ? src[mx] : white; };
        int c = view.left() / bw, wx = view.left() % bw;
        for (int x = 0; x < w; ++c, wx = 0) {
            if (grid && wx == 0) {
                line[x++] = at(10 * c);
                wx = 1;
            }
            const int run = qMin(bw - wx, w - x);
            const QRgb colour = at(10 * c + 5);
            for (QRgb *p = line + x, *end = line + x + run; p < end; ++p)
                *p = colour;
            x += run;
        }
    }
}

namespace {
struct GlyphKey {
    QString text;
    int cells, width;
    bool black;
    bool operator==(const GlyphKey &o) const
    {
        return cells == o.cells && width == o.width && black == o.black && text == o.text;
    }
};
size_t qHash(const GlyphKey &k, size_t seed = 0) { return qHashMulti(seed, k.text, k.cells, k.width, k.black); }

// A glyph drawn once over its cell(s) on a transparent picture, and kept: a Design repeats
// few characters, and copying a small picture costs far less than laying out text again.
const QImage &GlyphPicture(const QString &text, int cells, int width, bool black, const QFont &font)
{
    static QHash<GlyphKey, QImage> cache;
    const GlyphKey key{text, cells, width, black};
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() > 4096)
        cache.clear();
    QImage picture(cells * width, 2 * width, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setFont(font);
    p.setPen(black ? Qt::black : Qt::white);
    p.drawText(picture.rect(), Qt::AlignCenter, text);
    p.end();
    return *cache.insert(key, picture);
}
} // namespace

void PaintGlyphs(QPainter &p, const QRect &view, const QImage &picture, const Block *blocks, int xSize, int ySize,
                 int blockWidth)
{
    if (blockWidth < kGlyphsFromWidth || !blocks)
        return;
    const int bw = blockWidth, bh = 2 * bw;
    QFont font = DesignFont(kMsGothic, 12);
    font.setPixelSize(bh * 3 / 4);
    const int firstRow = qMax(0, view.top() / bh), lastRow = qMin(ySize - 1, view.bottom() / bh);
    const int firstCol = view.left() / bw, lastCol = view.right() / bw;
    for (int r = firstRow; r <= lastRow; ++r) {
        // Pairs are found from the row's start, so that a pair cut by the view stays whole.
        for (int c = 0; c < xSize && c <= lastCol;) {
            const Block &b = blocks[size_t(r) * size_t(xSize) + size_t(c)];
            const bool pair = b.kind == BLOCK_FULL && c + 1 < xSize &&
                              blocks[size_t(r) * size_t(xSize) + size_t(c) + 1].kind == BLOCK_FULL &&
                              blocks[size_t(r) * size_t(xSize) + size_t(c) + 1].glyph == b.glyph;
            const int cells = pair ? 2 : 1;
            if (b.kind != BLOCK_EMPTY && !b.glyph.isEmpty() && c + cells - 1 >= firstCol) {
                const int mx = 10 * c + 5, my = 20 * r + 10;
                const Colour shown = mx < picture.width() && my < picture.height()
                                         ? ColourOf(QColor(picture.pixel(mx, my)))
                                         : b.colour;
                p.drawImage(QPoint(c * bw, r * bh),
                            GlyphPicture(b.glyph.left(cp932::CharQCharLength(b.glyph, 0)), cells, bw,
                                         BlackContrastsMore(shown), font));
            }
            c += cells;
        }
    }
}

void CanvasWidget::forward(const std::function<void(QMouseEvent *)> &handler, QMouseEvent *event)
{
    if (!handler)
        return;
    if (blockWidth_ == kActualBlockWidth) {
        handler(event);
        return;
    }
    QMouseEvent mapped(event->type(), toModel(event->position()), event->scenePosition(), event->globalPosition(),
                       event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    handler(&mapped);
    event->setAccepted(mapped.isAccepted());
}

void CanvasWidget::mousePressEvent(QMouseEvent *event) { forward(onPress, event); }
void CanvasWidget::mouseMoveEvent(QMouseEvent *event) { forward(onMove, event); }
void CanvasWidget::mouseReleaseEvent(QMouseEvent *event) { forward(onRelease, event); }

void CanvasWidget::wheelEvent(QWheelEvent *event)
{
    if (onWheel && onWheel(event))
        event->accept();
    else
        event->ignore();
}

namespace {
// The canvas that an item lies on, for its zoom; none (a test's bare item) is actual size.
const CanvasWidget *CanvasOf(const QWidget *item) { return qobject_cast<const CanvasWidget *>(item->parentWidget()); }
} // namespace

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
    const CanvasWidget *canvas = CanvasOf(this);
    const double f = canvas ? canvas->blockWidth() / double(kActualBlockWidth) : 1.0;
    const QRect px = f == 1.0 ? r.toRect() : QRectF(r.x() * f, r.y() * f, r.width() * f, r.height() * f).toRect();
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
    const CanvasWidget *canvas = CanvasOf(this);
    const QPoint v1 = canvas ? canvas->toView(QPointF(a)) : a, v2 = canvas ? canvas->toView(QPointF(b)) : b;
    setGeometry(QRect(QPoint(qMin(v1.x(), v2.x()), qMin(v1.y(), v2.y())), QPoint(qMax(v1.x(), v2.x()), qMax(v1.y(), v2.y()))));
}

void DottedLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(QColorOf(colour_), 0, Qt::DotLine));
    const CanvasWidget *canvas = CanvasOf(this);
    const QPoint v1 = canvas ? canvas->toView(QPointF(p1_)) : p1_, v2 = canvas ? canvas->toView(QPointF(p2_)) : p2_;
    p.drawLine(v1 - pos(), v2 - pos());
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
