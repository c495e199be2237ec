#pragma once
// Small things every window does: stay on top, show the busy pointer, bring itself forward.
#include <QWidget>

namespace tess {

// Makes window top-most or returns it to the normal order, without moving, resizing or
// activating it.
void TopCheck(QWidget *window, bool ticked);
bool IsTopMost(const QWidget *window);

// Shows the hourglass for the whole program while it lives.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// Shows a window that may be hidden or minimised and brings it to the front.
void BringForward(QWidget *window);

} // namespace tess
