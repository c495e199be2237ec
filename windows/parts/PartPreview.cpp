#include "windows/parts/PartPreview.h"

#include "model/Parts.h"
#include "storage/PartFile.h"
#include "windows/common/Colours.h"
#include "windows/common/Session.h"
#include "windows/design/Canvas.h"
#include "windows/design/DesignWindow.h"

#include <QMouseEvent>
#include <QPainter>

namespace tess {

namespace {
constexpr int kBlockW = 10;
constexpr int kBlockH = 20;
constexpr QRgb kGridBlack = 0xFF000000;

} // namespace

PartPreview::PartPreview(Session &session, DesignWindow &window, QWidget *canvas)
    : QWidget(canvas), s_(session), window_(window)
{
    setObjectName(QString::fromLatin1(kName));
    setAutoFillBackground(false);
    nameForScreenReader();
    hide();
    move(0, 0);
    if (auto *c = qobject_cast<CanvasWidget *>(canvas)) {
        // Keep the part over the same blocks at the new size.
        QObject::connect(c, &CanvasWidget::zoomChanged, this, [this, c] {
            resize(viewSize());
            move(c->toView(QPointF(modelPos_)));
            update();
        });
    }
}

CanvasWidget *PartPreview::canvas() const { return qobject_cast<CanvasWidget *>(parentWidget()); }

QSize PartPreview::viewSize() const
{
    // The blocks at the canvas's size and the grid's last line beyond them.
    const CanvasWidget *c = canvas();
    const int bw = c ? c->blockWidth() : kBlockW;
    return QSize(part_.PartWidth * bw + 1, part_.PartHeight * 2 * bw + 1);
}

QPoint PartPreview::modelPos() const
{
    const CanvasWidget *c = canvas();
    if (!c)
        return pos();
    const QPointF m = c->toModel(QPointF(pos()));
    return QPoint(int(m.x()), int(m.y())); // toward zero, as the division below wants
}

PartPreview *PartPreview::of(Session &session, DesignWindow &window)
{
    QWidget *canvas = window.canvasWidget();
    if (!canvas)
        return nullptr;
    if (auto *p = canvas->findChild<PartPreview *>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly))
        return p;
    return new PartPreview(session, window, canvas);
}

void PartPreview::nameForScreenReader()
{
    const bool ja = s_.modes.japanese();
    setAccessibleName(ja ? QStringLiteral("配置するパーツ") : QStringLiteral("Part to place"));
    setAccessibleDescription(ja ? QStringLiteral("ドラッグで動かし、ダブルクリックで置きます。右ボタンで取り消します")
                                : QStringLiteral("Drag to move, double-click to place, right button to cancel"));
}

void PartPreview::showPart(const PartState &part)
{
    nameForScreenReader(); // the language may have changed since the last part
    part_ = part;
    const int w = part.PartWidth, h = part.PartHeight;
    picture_ = QImage(w * kBlockW + 1, h * kBlockH + 1, QImage::Format_RGB32);
    WriteBlockPicture(picture_, w, h, part.PartBuffer.data(), part.PartBuffer.size(), kGridBlack);
    resize(viewSize());
    // Let go wholly outside the canvas, it could never be seen, placed or cancelled again.
    if (parentWidget() && !geometry().intersects(parentWidget()->rect()))
        move(0, 0);
    modelPos_ = modelPos();
    show();
    raise();
    update();
}

void PartPreview::place()
{
    window_.clearCharacterBox();
    const QPoint at = modelPos();
    const int col = at.x() / kBlockW; // C++ division truncates toward zero
    const int row = at.y() / kBlockH;
    PlacePart(s_.ws.design, part_, col, row);
    // The picture without its last grid line, shared rather than copied.
    const QImage blocks(picture_.constBits(), part_.PartWidth * kBlockW, part_.PartHeight * kBlockH,
                        picture_.bytesPerLine(), picture_.format());
    window_.drawImageAt(blocks, QPoint(col * kBlockW, row * kBlockH));
    hide();
    move(0, 0);
    modelPos_ = QPoint(0, 0);
    window_.drawGrid();
}

void PartPreview::cancel()
{
    dragging_ = false;
    ignoreRelease_ = true;
    hide();
}

void PartPreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const CanvasWidget *c = canvas();
    const int width = c ? c->blockWidth() : kActualBlockWidth;
    if (width == kActualBlockWidth) {
        if (!picture_.rect().contains(rect()))
            p.fillRect(rect(), Qt::white);
        p.drawImage(0, 0, picture_);
    } else {
        QImage shown(size(), QImage::Format_RGB32);
        WriteScaledPicture(shown, rect(), picture_, width);
        p.drawImage(0, 0, shown);
    }
    if (c && c->showsGlyphs())
        PaintGlyphs(p, rect(), picture_, part_.PartBuffer.data(), part_.PartWidth, part_.PartHeight, width);
}

void PartPreview::mousePressEvent(QMouseEvent *e)
{
    ignoreRelease_ = false;
    grab_ = e->position().toPoint();
    dragging_ = true;
    if (e->button() == Qt::RightButton)
        cancel();
}

void PartPreview::mouseMoveEvent(QMouseEvent *e)
{
    if (!dragging_)
        return;
    const QPoint at = e->position().toPoint();
    move(x() + at.x() - grab_.x(), y() + at.y() - grab_.y());
    modelPos_ = modelPos();
}

void PartPreview::mouseReleaseEvent(QMouseEvent *)
{
    dragging_ = false;
    // The release that ends a placing double-click, or a cancelling right click, must not
    // replace the snapshot that Undo goes back to.
    if (ignoreRelease_) {
        ignoreRelease_ = false;
        return;
    }
    window_.takeUndoSnapshot();
}

void PartPreview::mouseDoubleClickEvent(QMouseEvent *e)
{
    // Only the left button places; the second press of any other button acts as a press.
    if (e->button() != Qt::LeftButton) {
        mousePressEvent(e);
        return;
    }
    dragging_ = false;
    ignoreRelease_ = true;
    place();
}

bool LoadPart(Session &session, DesignWindow &window, const QString &path)
{
    PartState part;
    if (ReadPartFile(path, part) != PartFileError::None)
        return false;
    if (part.PartWidth < 1 || part.PartHeight < 1)
        return false;
    session.ws.part = std::move(part);
    if (PartPreview *preview = PartPreview::of(session, window))
        preview->showPart(session.ws.part);
    return true;
}

} // namespace tess
