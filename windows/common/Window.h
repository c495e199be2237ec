#pragma once
// Small things every window does: stay on top, show the busy pointer, bring itself forward,
// place itself once it is first shown, draw its plain lines.
#include <QList>
#include <QRect>
#include <QWidget>

#include <functional>

class QColor;
class QFrame;
class QPushButton;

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
// Shows a window and raises it without taking the focus from the window the user works in;
// a minimised one is restored and activated, since the user asked to have it back.
void ShowRaised(QWidget *window);

// Where a window of outer rectangle window goes so that it covers none of obstacles: where
// it is when it covers none, else the nearest place beside one of them that lies on screen
// and clear of all; where it is when the screen has no such room.
QPoint PositionClearOf(const QRect &screen, const QRect &window, const QList<QRect> &obstacles);

// A modal window (a message box, a file chooser, a modal dialog), and a window given to
// KeepAbovePalettes, shown while top-most windows are on screen becomes top-most too, and
// moves clear of them when the screen has room: the palettes would otherwise cover its
// buttons. A kept window that grows while shown moves clear again. Installed once for the
// program.
void InstallModalsAbovePalettes();
// Window, though not modal (a centred dialog that works beside the others), is treated so
// whenever it is shown.
void KeepAbovePalettes(QWidget *window);

// Calls place once, when window is first shown: its frame, and so its outer size, is
// known only then.
void PlaceWhenFirstShown(QWidget *window, std::function<void()> place);

// CentreOnScreen at load for a client area of clientSize, and again at the first show, when
// the frame that belongs to the outer size is known.
void CentreAtLoad(QWidget *window, int divisor, const QSize &clientSize);

// Tab runs through the window's controls in reading order: row by row from the top, each
// row from the left, a control joining a row when its middle lies within the first one's
// height. Composite controls (a combo box and its line edit) count once.
void TabInReadingOrder(QWidget *window);

// Esc closes the window, for windows whose Esc has no other meaning.
void CloseOnEscape(QWidget *window);

// The window shows the same colours active or not, and its lists and tables are not
// repainted when it becomes active or inactive (they would look the same). An X server
// activates a new window after its first paint: a window with many cells to paint (the
// character map, the help keyword list) would otherwise be painted twice as it opens. Call
// it once the window's controls are made.
void PaintOnceWhenActivated(QWidget *window);

// A control with its caption and its objectName, by which the code and the tests find it.
template <class W> W *MakeNamed(QWidget *parent, const char *name, const QString &caption)
{
    auto *w = new W(caption, parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
// The same for a push button that Enter presses only while it has the focus.
QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption);

// A line (or any block) filled with one colour, as the windows draw rules and sunken frames.
QFrame *MakeLine(QWidget *parent, const char *name, const QColor &colour);

} // namespace tess
