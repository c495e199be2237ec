#include "model/Design.h"

#include "model/Cp932.h"

namespace tess {

bool GlyphWidth(const QString &glyph)
{
    if (glyph.isEmpty())
        return false;
    return cp932::CharByteLength(glyph, 0) == 2;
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
