#pragma once
#include "model/Cp932.h"
#include "model/Design.h"

#include <QByteArray>

namespace tess {

// The text of the Design: YSize lines, each ended by CR LF. A lone BLOCK_FULL in the last
// column takes the next row's first block as its partner, so those two rows run together.
QString DesignText(const Design &design);

// The text with "\n" line ends, as plain text on the desktop's clipboard has them.
QString DesignTextLf(const Design &design);

// The two text exports. UTF-8 with "\n" line ends.
QByteArray DesignTextUtf8(const Design &design);
// Shift_JIS (CP932) with CR LF line ends, as the program's own text files have them. False,
// with bad naming the character, when a glyph cannot be written in CP932.
bool DesignTextShiftJis(const Design &design, QByteArray &bytes, cp932::Unencodable *bad = nullptr);

} // namespace tess
