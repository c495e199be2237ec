#pragma once
// Writing a typed text into the Design in one go.
#include "model/Edit.h"
#include "model/Design.h"

namespace tess {

constexpr Colour kTransmitColour = 0x0080FFFF; // light yellow

// Blocks a text takes: 2 per full-width character, 1 for every other (line breaks too).
int TextBlockCount(const QString &text);

// Why a text cannot be written, if it cannot. A control character (a line break, a tab)
// would land as a block of its own and break the line it is in; vertical writing makes
// every character a full-width pair, so a half-width one would leave its row a byte short.
enum class TransmitRefusal { None, ControlCharacter, HalfWidthVertical };
TransmitRefusal CheckTransmitText(const QString &text, bool vertical);

// Horizontal: from (col, row) to the right; a full-width character that would start in the
// last column is skipped; nothing is carried to the next row.
Paints WriteTextHorizontal(Design &design, const QString &text, int col, int row);
// Vertical: one character per row as a full-width pair at (col, row + i), (col + 1, row + i);
// nothing when col is the last column (or beyond).
Paints WriteTextVertical(Design &design, const QString &text, int col, int row);

} // namespace tess
