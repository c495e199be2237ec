#pragma once
// The canvas of the design window and what lies on it: the scrolled picture, the shapes drawn
// over it, the undo picture and the view toggles. Used by the commands (DesignWindow.cpp) and
// the pointer (CanvasInput.cpp).
#include <QImage>
#include <QPoint>

class QLabel;
class QScrollBar;
class QWidget;

namespace tess {

class CanvasWidget;
class CheckMarker;
class DottedRect;
class DottedLine;

struct CanvasParts {
    QWidget *Contena = nullptr; // clips Picture1, which the scroll bars move inside it
    CanvasWidget *Picture1 = nullptr;
    QScrollBar *HScroll1 = nullptr, *VScroll1 = nullptr;
    CheckMarker *imgL = nullptr, *imgR = nullptr;
    DottedRect *Area = nullptr;
    DottedLine *Line1 = nullptr, *CrossX = nullptr, *CrossY = nullptr;
    QLabel *lblText = nullptr;

    QImage picUndo;
    bool undoBlank = true; // the undo picture is a white canvas; kept as a flag, not as pixels
    bool realtime = false; // Show Realtime
    bool cross = false;    // the cross lines follow the pointer
    bool laidOut = false;  // placed once for a Design; the first show must not centre it again
    bool peekSaved = false; // Shift + right button is showing a block's glyph in the boxes
    QPoint markerAt;        // model pixel of the block the check markers point at
    int wheelTurn = 0;      // Ctrl + wheel turned short of a whole notch
};

} // namespace tess
