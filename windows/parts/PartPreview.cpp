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
    hide();
    move(0, 0);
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

void PartPreview::showPart(const PartState &part)
{
    part_ = part;
    const int w = part.PartWidth, h = part.PartHeight;
    picture_ = QImage(w * kBlockW + 1, h * kBlockH + 1, QImage::Format_RGB32);
    WriteBlockPicture(picture_, w, h, part.PartBuffer.data(), part.PartBuffer.size(), kGridBlack);
    resize(picture_.size());
    // Let go wholly outside the canvas, it could never be seen, placed or cancelled again.
    if (parentWidget() && !geometry().intersects(parentWidget()->rect()))
        move(0, 0);
    show();
    raise();
    update();
}

void PartPreview::place()
{
    window_.clearCharacterBox();
    const int col = x() / kBlockW; // C++ division truncates toward zero
    const int row = y() / kBlockH;
    PlacePart(s_.ws.design, part_, col, row);
    // The picture without its last grid line, shared rather than copied.
    const QImage blocks(picture_.constBits(), part_.PartWidth * kBlockW, part_.PartHeight * kBlockH,
                        picture_.bytesPerLine(), picture_.format());
    window_.drawImageAt(blocks, QPoint(col * kBlockW, row * kBlockH));
    hide();
    move(0, 0);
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
    if (!picture_.rect().contains(rect()))
        p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, picture_);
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
