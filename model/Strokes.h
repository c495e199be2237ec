#pragma once
// Drawing with the mouse: a click, a horizontal run (Shift) and a vertical run (Ctrl).
// Each takes the current glyph and colour and block positions, changes the Design and
// says what to paint and how the stroke ended.
#include "model/Design.h"
#include "model/Edit.h"

namespace tess {

enum class StrokeEnd {
    Done,        // drawn (or nothing to draw, silently)
    NoCharacter, // a run with no character chosen: the caller shows its message
    Repaired,    // an odd full-width run: its last block became a white half-width space
};

struct StrokeResult {
    Paints paints;
    StrokeEnd end = StrokeEnd::Done;
};

// The blocks a press will fill; changes nothing.
StrokeResult ClickPreview(const Design &design, const QString &glyph, Colour colour, int col, int row);
// Writes the character at the release block.
StrokeResult ClickDraw(Design &design, const QString &glyph, Colour colour, int col, int row);
// Writes the run along pressRow, from the press column through |pressCol - releaseCol| blocks.
StrokeResult HorizontalStroke(Design &design, const QString &glyph, Colour colour, int pressCol, int pressRow,
                              int releaseCol);
// Writes the run down pressCol, through |pressRow - releaseRow| rows; releaseCol matters for
// full-width characters.
StrokeResult VerticalStroke(Design &design, const QString &glyph, Colour colour, int pressCol, int pressRow,
                            int releaseCol, int releaseRow);

} // namespace tess
