#include "windows/transmission/TextTransmission.h"

#include "model/Cp932.h"
#include "model/Design.h"
#include "windows/common/Colours.h"
#include "model/Numbers.h"
#include "model/Transmission.h"
#include "windows/common/Session.h"
#include "model/CanvasMode.h"
#include "windows/design/Canvas.h"
#include "windows/design/DesignWindow.h"
#include "windows/transmission/TextInputWindow.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace tess {

namespace {
constexpr Colour kLabelColour = 0x0080FFFF; // the label's light yellow

// One character per line, as the label of a vertical text shows it.
QString VerticalCaption(const QString &text)
{
    QStringList chars;
    for (int i = 0; i < text.size();) {
        const int n = cp932::CharQCharLength(text, i);
        chars << text.mid(i, n);
        i += n;
    }
    return chars.join(u'\n');
}
// The label's text as the blocks it will become: one row across, or one pair per row down.
Design LabelBlocks(const QString &caption, bool vertical)
{
    QStringList chars;
    for (int i = 0; i < caption.size();) {
        const int n = cp932::CharQCharLength(caption, i);
        if (caption.mid(i, n) != QStringLiteral("\n"))
            chars << caption.mid(i, n);
        i += n;
    }
    std::vector<Block> blocks;
    for (const QString &ch : chars) {
        const bool full = GlyphWidth(ch);
        for (int k = 0; k < (full ? 2 : 1); ++k)
            blocks.push_back(Block{full ? BLOCK_FULL : BLOCK_HALF, ch, kLabelColour});
    }
    Design d;
    d.XSize = qint16(vertical ? 2 : blocks.size());
    d.YSize = qint16(vertical ? chars.size() : 1);
    d.DesignBlocks = std::move(blocks);
    return d;
}

// With Show Characters, the label being dragged shows each character over the block(s) it
// will fill, as the canvas will show it.
void PaintLabelGlyphs(QLabel &label, const CanvasWidget &canvas, bool vertical)
{
    const Design d = LabelBlocks(label.text(), vertical);
    if (d.XSize < 1 || d.YSize < 1 || size_t(d.XSize) * size_t(d.YSize) != d.DesignBlocks.size())
        return;
    QImage picture(d.XSize * 10, d.YSize * 20, QImage::Format_RGB32);
    picture.fill(QColorOf(kLabelColour));
    QPainter p(&label);
    p.fillRect(label.rect(), QColorOf(kLabelColour));
    p.setPen(Qt::black);
    p.drawRect(label.rect().adjusted(0, 0, -1, -1));
    PaintGlyphs(p, label.rect(), picture, d.DesignBlocks.data(), d.XSize, d.YSize, canvas.blockWidth());
}
} // namespace

TextTransmission::TextTransmission(Session &session, CanvasMode &mode, QObject *parent)
    : QObject(parent), s_(session), canvas_(mode)
{
}

void TextTransmission::start(DesignWindow &window, const QString &text, bool vertical, int blockCount)
{
    QLabel *label = window.textLabel();
    if (!label)
        return;
    if (label_.data() != label) {
        label_ = label;
        label->installEventFilter(this);
    }
    dragging_ = false;
    // The label's size follows the zoom: the blocks it covers when dropped.
    auto *canvas = qobject_cast<CanvasWidget *>(window.canvasWidget());
    const auto view = [canvas](int modelX, int modelY) {
        return canvas ? canvas->toView(QPointF(modelX, modelY)) : QPoint(modelX, modelY);
    };
    if (vertical) {
        mode_ = TransmitMode::Vertical;
        const QPoint size = view(20, 10 * blockCount);
        label->setGeometry(1, 1, size.x() - 1, size.y() - 1);
        label->setText(VerticalCaption(text));
    } else {
        mode_ = TransmitMode::Horizontal;
        const int left = window.horizontalScroll() ? RoundHalfEven(window.horizontalScroll()->value() / s_.twips.perPixelX) : 0;
        const int top = window.verticalScroll() ? RoundHalfEven(window.verticalScroll()->value() / s_.twips.perPixelY) : 0;
        const QPoint size = view(10 * blockCount, 20);
        label->setGeometry(left, top, size.x() - 1, size.y() - 1);
        label->setText(text);
    }
    label->show();
    label->raise();
    window.takeUndoSnapshot();
    canvas_.ButtonHeld = false;
}

void TextTransmission::drop()
{
    dragging_ = false;
    auto *label = qobject_cast<QLabel *>(label_.data());
    auto *window = label ? qobject_cast<DesignWindow *>(label->window()) : nullptr;
    if (!window)
        return;
    auto *canvas = qobject_cast<CanvasWidget *>(window->canvasWidget());
    const QPointF at = canvas ? canvas->toModel(QPointF(label->pos())) : QPointF(label->pos());
    const int col = PixelToCol(at.x());
    const int row = PixelToRow(at.y());
    // The window's text now, not the caption: a window closed meanwhile gives nothing.
    auto *input = s_.registry.find<TextInputWindow>(QString::fromLatin1(TextInputWindow::kName));
    const QString text = input ? input->text() : QString();
    // Transmission checked the text of its moment; what was typed since enters here. A
    // refused drop leaves the label where it is, so the text can be mended and dropped again.
    if (input && mode_ != TransmitMode::None && input->refuses(text, mode_ == TransmitMode::Vertical))
        return;
    Paints paints;
    if (mode_ == TransmitMode::Horizontal)
        paints = WriteTextHorizontal(s_.ws.design, text, col, row);
    else if (mode_ == TransmitMode::Vertical)
        paints = WriteTextVertical(s_.ws.design, text, col, row);
    window->paintBlocks(paints);
    window->drawGrid();
    mode_ = TransmitMode::None;
    label->hide();
    window->viewIfRealtime();
}

bool TextTransmission::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != label_.data())
        return false;
    switch (event->type()) {
    case QEvent::Paint: {
        auto *label = qobject_cast<QLabel *>(watched);
        auto *canvas = label ? qobject_cast<CanvasWidget *>(label->parentWidget()) : nullptr;
        if (!canvas || !canvas->showsGlyphs() || canvas->blockWidth() < kGlyphsFromWidth || mode_ == TransmitMode::None)
            return false;
        PaintLabelGlyphs(*label, *canvas, mode_ == TransmitMode::Vertical);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        grab_ = static_cast<QMouseEvent *>(event)->position().toPoint();
        dragging_ = true;
        return true;
    case QEvent::MouseMove: {
        if (!dragging_)
            return false; // hover moves go on to the canvas (position numbers, cross line)
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        auto *label = static_cast<QWidget *>(watched);
        label->move(label->x() + at.x() - grab_.x(), label->y() + at.y() - grab_.y());
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (dragging_)
            drop();
        return true;
    default:
        return false;
    }
}

} // namespace tess
