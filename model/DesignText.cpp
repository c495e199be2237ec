#include "model/DesignText.h"

namespace tess {

QString DesignText(const Design &design)
{
    QString text;
    const int count = int(design.DesignBlocks.size());
    const int x = design.XSize;
    if (x <= 0)
        return text;
    text.reserve(count + 2 * design.YSize);
    for (int i = 0; i < count; ++i) {
        const Block &b = design.DesignBlocks[size_t(i)];
        if (b.kind == BLOCK_EMPTY) {
            text += u' ';
        } else {
            if (!b.glyph.isEmpty())
                text += b.glyph.left(b.glyph.front().isHighSurrogate() ? 2 : 1);
            if (b.kind == BLOCK_FULL)
                ++i; // the pair's second block contributes nothing
        }
        if (i % x == x - 1)
            text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace tess
