#pragma once
// Window geometry is designed in twips (1/1440 inch); widgets work in pixels.
#include <QRect>

class QWidget;

namespace tess {

struct Twips {
    double perPixelX = 15.0; // TwipsPerPixelX
    double perPixelY = 15.0; // TwipsPerPixelY

    // 1440 / the logical DPI of the primary screen (15 at 96 DPI).
    static Twips FromScreen();

    int toPxX(double twips) const;
    int toPxY(double twips) const;
    double fromPxX(int px) const { return px * perPixelX; }
    double fromPxY(int px) const { return px * perPixelY; }
    QRect toPx(double x, double y, double w, double h) const;
};

// Places widget at a rectangle given in twips (relative to its parent).
void PlaceTwips(QWidget *widget, const Twips &t, double x, double y, double w, double h);
// Moves widget to a position given in twips, keeping its size.
void MoveTwips(QWidget *widget, const Twips &t, double x, double y);

// Left = (screen width - outer width) / 2, Top = (screen height - outer height) / divisor,
// with no clamping to the screen.
void CentreOnScreen(QWidget *window, int divisor);
// The same for the outer size the window has with a client area of clientSize, for a window
// placed at its designed size that has since been resized.
void CentreOnScreen(QWidget *window, int divisor, const QSize &clientSize);
// The same rule as a plain computation, in pixels.
QPoint CentredPosition(const QSize &screen, const QSize &outer, int divisor);

// Frame sizes: outer minus inner, for windows placed before they are shown.
QSize FrameExtra(QWidget *window);

} // namespace tess
