#include "model/CheckBlocks.h"

namespace tess {

CheckResult CheckBlocks(const Design &design)
{
    const int xs = design.XSize;
    const int ys = design.YSize;
    // One-row and one-column Designs are checked like any other: their text lines up no
    // better, and in one column every full-width block is a lone one.
    if (!HasGrid(design))
        return {};
    for (int r = 0; r < ys; ++r) {
        const Block *row = &design.DesignBlocks[size_t(r * xs)];
        for (int j = 0; j < xs; ++j) {
            if (row[j].kind != BLOCK_FULL)
                continue;
            // A full-width block in the last column that was not taken as the second block of
            // a pair is alone, whatever its left neighbour: that neighbour, when full-width,
            // already ended the pair before it, and the text would run into the next line.
            if (j == xs - 1 || row[j + 1].kind != BLOCK_FULL)
                return {true, qint16(j), qint16(r)};
            ++j; // a whole pair: skip its second block
        }
    }
    return {};
}

} // namespace tess
