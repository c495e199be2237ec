/*
 * Judges a glyph's width, clips block rectangles to the grid and resets a Design to empty blocks,
 * refusing bad sizes before any field changes.
 */
#include "model/Design.h"

#include "model/Cp932.h"

#include <algorithm>

namespace tess {

bool GlyphWidth(const QString &glyph)
{
    if (glyph.isEmpty())
        return false;
    return cp932::CharByteLength(glyph, 0) == 2;
}

RectClip ClipToDesign(const Design &design, long long w, long long h, long long col, long long row)
{
    // With XSize 10 and w 5, col 8 gives j0 0 and j1 2; col -2 gives 2 and 5.
    return {std::max<long long>(0, -col), std::min<long long>(w, design.XSize - col), std::max<long long>(0, -row),
            std::min<long long>(h, design.YSize - row)};
}

bool CreateEmptyDesign(Design &design, int x, int y)
{
    if (!IsValidDesignSize(x, y))
        return false;
    design.XSize = qint16(x);
    design.YSize = qint16(y);
    design.DesignBlocks.assign(size_t(x * y), EmptyBlock());
    design.UndoBlocks.assign(size_t(x * y), EmptyBlock());
    return true;
}

} // namespace tess
