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
    const RectClip k = ClipToDesign(design, size.width, size.height, sc, sr);
    for (long long i = k.i0; i < k.i1; ++i)
        for (long long j = k.j0; j < k.j1; ++j)
            area.AreaBuffer[size_t(i * size.width + j)] = design.at(int(sc + j), int(sr + i));
}

void PrepareErase(AreaState &area, int startCol, int startRow, int endCol, int endRow)
{
    const AreaSize size = AreaSizeOf(startCol, startRow, endCol, endRow);
    area.AreaWidth = size.width;
    area.AreaHeight = size.height;
    area.AreaBuffer.assign(size_t(size.width) * size_t(size.height), EmptyBlock());
}

Paints WriteBlockRect(Design &design, const std::vector<Block> &blocks, long long w, long long h, int col, int row)
{
    Paints paints;
    if (!HasGrid(design) || w <= 0 || h <= 0 || blocks.size() < size_t(w * h))
        return paints;
    const long long a = col, b = row;
    const RectClip k = ClipToDesign(design, w, h, a, b);
    if (k.empty())
        return paints;
    paints.resize(size_t((k.j1 - k.j0) * (k.i1 - k.i0)));
    Paint *out = paints.data();
    for (long long i = k.i0; i < k.i1; ++i) {
        const int r = int(b + i);
        const Block *src = &blocks[size_t(i * w + k.j0)];
        Block *dst = &design.at(int(a + k.j0), r);
        for (long long j = k.j0; j < k.j1; ++j, ++src, ++dst, ++out) {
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

Paints WriteArea(Design &design, const AreaState &area, int col, int row)
{
    return WriteBlockRect(design, area.AreaBuffer, area.AreaWidth, area.AreaHeight, col, row);
}

} // namespace tess
