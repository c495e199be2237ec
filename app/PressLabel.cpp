#include "app/PressLabel.h"

#include <QMouseEvent>

namespace tess {

void PressLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // A second button pressed while one is held must not sink it twice.
    if (sunk_)
        return;
    sunk_ = true;
    move(pos() + offset_);
}

void PressLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (!sunk_ || event->buttons() != Qt::NoButton)
        return;
    sunk_ = false;
    move(pos() - offset_);
    emit released();
}

} // namespace tess
