#pragma once
// Rectangles of blocks: copy into the area buffer, prepare an erase, write the buffer back.
#include "model/Edit.h"
#include "model/Workspace.h"

namespace tess {

// The rectangle that starts at the start block and extends right and down by the absolute
// differences. The end block is first held to a range that a pointer can reach, so counts
// never overflow and every block of the Design that the rectangle covers is still covered.
struct AreaSize {
    int width;
    int height;
};
AreaSize AreaSizeOf(int startCol, int startRow, int endCol, int endRow);

// Fills the buffer from the Design; blocks outside the Design are empty blocks.
void CopyArea(const Design &design, AreaState &area, int startCol, int startRow, int endCol, int endRow);
// Fills the buffer with empty blocks of the selection's size.
void PrepareErase(AreaState &area, int startCol, int startRow, int endCol, int endRow);
// Writes a w x h rectangle of blocks (row by row) with its top-left block at (col, row);
// blocks outside the Design are dropped. One paint per block written, in writing order.
// Nothing when the rectangle is empty or blocks holds fewer than w x h.
Paints WriteBlockRect(Design &design, const std::vector<Block> &blocks, long long w, long long h, int col, int row);
// Writes the whole buffer with its top-left block at (col, row); blocks outside the Design
// are dropped. Returns one paint per block written, in writing order.
Paints WriteArea(Design &design, const AreaState &area, int col, int row);

} // namespace tess
