/*
 * Converts twips to whole pixels by a scale taken from the primary screen and places widgets with
 * the result; centring needs no scale, as it works in pixels throughout.
 */
#include "windows/common/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace tess {

Twips Twips::FromScreen()
{
    Twips t;
    // With no screen, or a DPI of zero, the default of 15 stays, so the divisions below never meet
    // a zero.
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const double dx = s->logicalDotsPerInchX();
        const double dy = s->logicalDotsPerInchY();
        if (dx > 0)
            t.perPixelX = 1440.0 / dx;
        if (dy > 0)
            t.perPixelY = 1440.0 / dy;
    }
    return t;
}

int Twips::toPxX(double twips) const { return int(std::lround(twips / perPixelX)); }
int Twips::toPxY(double twips) const { return int(std::lround(twips / perPixelY)); }

// Position and size round separately: at 15 twips per pixel, x = 20 and w = 20 give 1 + 1 = 2,
// though 40 twips alone give 3.
QRect Twips::toPx(double x, double y, double w, double h) const { return QRect(toPxX(x), toPxY(y), toPxX(w), toPxY(h)); }

void PlaceTwips(QWidget *widget, const Twips &t, double x, double y, double w, double h)
{
    widget->setGeometry(t.toPx(x, y, w, h));
}

void MoveTwips(QWidget *widget, const Twips &t, double x, double y) { widget->move(t.toPxX(x), t.toPxY(y)); }

QPoint CentredPosition(const QSize &screen, const QSize &outer, int divisor)
{
    // A divisor of 3 leaves a third of the spare height above: (1080 - 480) / 3 = 200.
    return QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / divisor);
}

QSize FrameExtra(QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QSize(outer.width() - inner.width(), outer.height() - inner.height());
}

void CentreOnScreen(QWidget *window, int divisor) { CentreOnScreen(window, divisor, window->size()); }

void CentreOnScreen(QWidget *window, int divisor, const QSize &clientSize)
{
    QScreen *s = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QSize outer = clientSize + FrameExtra(window);
    // move() places the frame's corner, hence the outer size.
    window->move(CentredPosition(s->geometry().size(), outer, divisor));
}

} // namespace tess
