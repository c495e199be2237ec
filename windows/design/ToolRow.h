#pragma once
// The design window's controls around the canvas: the client area, the tool row above the
// canvas (indicator, size boxes, buttons, character and colour boxes, pointer block) and the
// status line below it with its hint timer. Built and wired in DesignWindow.cpp.
#include "windows/common/Colours.h"
#include "windows/design/DesignTexts.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;

namespace tess {

struct ToolRow {
    QWidget *client = nullptr;
    QFrame *Line3 = nullptr, *Line4 = nullptr;
    QLabel *lblInd = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit *txtX = nullptr, *txtY = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr; // colour and character of the current glyph
    QLabel *Label7 = nullptr, *Label8 = nullptr; // column and row under the pointer
    QLabel *lblInfo = nullptr;
    QTimer *Timer1 = nullptr;
    Colour shownColour = kWhite; // what Label1 shows

    QPushButton *button(ToolButton b) const
    {
        switch (b) {
        case ToolButton::Command1: return Command1;
        case ToolButton::Command2: return Command2;
        case ToolButton::Command3: return Command3;
        case ToolButton::Command4: return Command4;
        case ToolButton::Command5: return Command5;
        case ToolButton::Command6: return Command6;
        case ToolButton::Command7: return Command7;
        }
        return nullptr;
    }
};

} // namespace tess
