#include "windows/common/Window.h"

#include <QApplication>
#include <QWindow>

namespace tess {

void TopCheck(QWidget *window, bool ticked)
{
    if (!window)
        return;
    // setWindowFlag() on a visible widget would hide it and show it again (and activate it);
    // changing the flag on the native window keeps place, size and focus as they are.
    if (QWindow *handle = window->windowHandle()) {
        handle->setFlag(Qt::WindowStaysOnTopHint, ticked);
        // Keep the widget's own flags in step, so a later show() does not undo it.
        window->overrideWindowFlags(handle->flags());
    } else {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, ticked);
    }
}

bool IsTopMost(const QWidget *window) { return window && (window->windowFlags() & Qt::WindowStaysOnTopHint); }

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

void BringForward(QWidget *window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace tess
