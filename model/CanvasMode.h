#pragma once
// What the left button on the canvas does now, and the last press and selection.
// One instance for the program, made by the application.
#include "model/Block.h"

#include <QString>

namespace tess {

namespace area {
constexpr qint16 Copy = 0;
constexpr qint16 Erase = 1000;
constexpr qint16 Parts = 10000;
constexpr qint16 Paste = -1;
constexpr qint16 SeqPaste = 100;
} // namespace area

struct CanvasMode {
    bool SelectingArea = false;
    qint16 AreaAction = area::Copy;
    bool ButtonHeld = false;
    double PressX = 0, PressY = 0;
    int PressCol = 0, PressRow = 0;
    int AreaStartCol = 0, AreaStartRow = 0;
    int AreaEndCol = 0, AreaEndRow = 0;
    double GrabOffsetX = 0, GrabOffsetY = 0;
    QString PeekSavedGlyph;
    Colour PeekSavedColour = 0;
};

} // namespace tess
