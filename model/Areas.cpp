#include "model/Areas.h"

#include <algorithm>
#include <cstdlib>

namespace tess {
namespace {

// A selection's corners are held to -2*99 .. 3*99. A press lies on the canvas (0 .. 99),
// so when a corner is held the rectangle still reaches at least 199 blocks from its start:
// it covers every Design block the unheld one covers, and a paste writes the same blocks
// as with the unheld buffer unless its corner is dragged more than 100 blocks beyond the
// canvas's left or top edge (where the unheld buffer would write only empty blocks).
// For a press on the canvas the buffer thus stays at most 298 x 298 blocks.
constexpr int kLow = -2 * kMaxSize;
constexpr int kHigh = 3 * kMaxSize;

int Hold(int v) { return std::clamp(v, kLow, kHigh); }

bool HasGrid(const Design &d) { return d.exists() && d.DesignBlocks.size() >= size_t(d.BlockCount()); }

} // namespace

AreaSize AreaSizeOf(int startCol, int startRow, int endCol, int endRow)
{
    return {std::abs(Hold(startCol) - Hold(endCol)) + 1, std::abs(Hold(startRow) - Hold(endRow)) + 1};
}

void CopyArea(const Design &design, AreaState &area, int startCol, int startRow, int endCol, int endRow)
{
    const AreaSize size = AreaSizeOf(startCol, startRow, endCol, endRow);
    area.AreaWidth = size.width;
    area.AreaHeight = size.height;
    area.AreaBuffer.assign(size_t(size.width) * size_t(size.height), EmptyBlock());
    if (!HasGrid(design))
        return;
    // Only the part of the rectangle inside the Design has anything to copy.
    const long long sc = startCol, sr = startRow;
    const long long j0 = std::max<long long>(0, -sc), j1 = std::min<long long>(size.width, design.XSize - sc);
    const long long i0 = std::max<long long>(0, -sr), i1 = std::min<long long>(size.height, design.YSize - sr);
    for (long long i = i0; i < i1; ++i)
        for (long long j = j0; j < j1; ++j)
            area.AreaBuffer[size_t(i * size.width + j)] = design.at(int(sc + j), int(sr + i));
}

void PrepareErase(AreaState &area, int startCol, int startRow, int endCol, int endRow)
{
    const AreaSize size = AreaSizeOf(startCol, startRow, endCol, endRow);
    area.AreaWidth = size.width;
    area.AreaHeight = size.height;
    area.AreaBuffer.assign(size_t(size.width) * size_t(size.height), EmptyBlock());
}

Paints WriteArea(Design &design, const AreaState &area, int col, int row)
{
    Paints paints;
    const long long w = area.AreaWidth, h = area.AreaHeight;
    if (!HasGrid(design) || w <= 0 || h <= 0 || area.AreaBuffer.size() < size_t(w * h))
        return paints;
    const long long a = col, b = row;
    const long long j0 = std::max<long long>(0, -a), j1 = std::min<long long>(w, design.XSize - a);
    const long long i0 = std::max<long long>(0, -b), i1 = std::min<long long>(h, design.YSize - b);
    if (j0 >= j1 || i0 >= i1)
        return paints;
    paints.resize(size_t((j1 - j0) * (i1 - i0)));
    Paint *out = paints.data();
    for (long long i = i0; i < i1; ++i) {
        const int r = int(b + i);
        const Block *src = &area.AreaBuffer[size_t(i * w + j0)];
        Block *dst = &design.at(int(a + j0), r);
        for (long long j = j0; j < j1; ++j, ++src, ++dst, ++out) {
            *dst = *src;
            // Field by field: a Paint built aside and copied in stalls on store forwarding.
            const int c = int(a + j);
            out->c1 = out->c2 = c;
            out->r1 = out->r2 = r;
            out->colour = src->colour;
        }
    }
    return paints;
}

} // namespace tess
