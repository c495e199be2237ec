#pragma once
// The program keeps colours as 0x00BBGGRR; the screen wants QColor or QRgb.
#include "model/Block.h"

#include <QColor>

namespace tess {

inline QColor QColorOf(Colour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
inline Colour ColourOf(const QColor &q) { return Colour(q.red()) | (Colour(q.green()) << 8) | (Colour(q.blue()) << 16); }
// Opaque, for writing straight into an RGB32 image.
inline QRgb RgbOf(Colour c) { return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

} // namespace tess
