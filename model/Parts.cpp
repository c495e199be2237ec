#include "model/Parts.h"

#include "model/Areas.h"

#include <algorithm>
#include <cstdlib>

namespace tess {

// The far edges are held one block past the Design's last column and row: that is as far
// as the canvas's margin reaches, so a release there still gives its empty column or row,
// and a release far outside gives the same part. At most 100 x 100 blocks, so
// PartLastIndex always fits. A press in that margin starts a part of empty blocks there;
// a start beyond it (left over from a larger Design) is refused.
bool CopyPartArea(const Design &design, PartState &part, int startCol, int startRow, int endCol, int endRow)
{
    if (!HasGrid(design) || startCol < 0 || startRow < 0 || startCol > design.XSize || startRow > design.YSize)
        return false;
    const long long w = std::min<long long>(std::llabs((long long)startCol - endCol) + 1, design.XSize - startCol + 1);
    const long long h = std::min<long long>(std::llabs((long long)startRow - endRow) + 1, design.YSize - startRow + 1);
    part.PartWidth = qint16(w);
    part.PartHeight = qint16(h);
    part.PartLastIndex = qint16(w * h - 1);
    part.PartBuffer.assign(size_t(w * h), EmptyBlock());
    for (long long r = 0; r < h; ++r)
        for (long long c = 0; c < w; ++c)
            if (design.contains(startCol + c, startRow + r))
                part.PartBuffer[size_t(r * w + c)] = design.at(int(startCol + c), int(startRow + r));
    return true;
}

Paints PlacePart(Design &design, const PartState &part, int col, int row)
{
    return WriteBlockRect(design, part.PartBuffer, part.PartWidth, part.PartHeight, col, row);
}

} // namespace tess
