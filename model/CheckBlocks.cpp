#include "model/CheckBlocks.h"

namespace tess {

CheckResult CheckBlocks(const Design &design)
{
    const int xs = design.XSize;
    const int ys = design.YSize;
    if (xs <= 1 || ys <= 1 || design.DesignBlocks.size() < size_t(xs * ys))
        return {};
    for (int r = 0; r < ys; ++r) {
        const Block *row = &design.DesignBlocks[size_t(r * xs)];
        for (int j = 0; j < xs; ++j) {
            if (row[j].kind != BLOCK_FULL)
                continue;
            if (j < xs - 1) {
                if (row[j + 1].kind != BLOCK_FULL)
                    return {true, qint16(j), qint16(r)};
                ++j; // a whole pair: skip its second block
            } else if (row[j - 1].kind != BLOCK_FULL) {
                return {true, qint16(j), qint16(r)};
            }
        }
    }
    return {};
}

} // namespace tess
