#include "windows/palettes/ClickLabel.h"

#include <QMouseEvent>

namespace tess {

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent)
{
    // Slot characters are shown as typed; "<b>" must not turn into rich text.
    setTextFormat(Qt::PlainText);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = pressed_;
    pressed_ = false;
    // The release that ends a double-click is not a further click.
    if (afterDouble_) {
        afterDouble_ = false;
        return;
    }
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    afterDouble_ = true;
    pressed_ = false;
    emit doubleClicked();
}

} // namespace tess
