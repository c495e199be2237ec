#pragma once
// A part: a rectangle of blocks saved for placing into Designs later.
#include "model/Edit.h"
#include "model/Workspace.h"

namespace tess {

// Copies the rectangle from the start block (right and down by the absolute differences)
// into the part; blocks outside the Design are empty blocks. The rectangle is first held
// to the Design's edges, so PartLastIndex always fits. Refuses (false, part untouched)
// only when the start block itself lies outside the Design.
bool CopyPartArea(const Design &design, PartState &part, int startCol, int startRow, int endCol, int endRow);

// Writes every block of the part with its top-left block at (col, row); blocks outside
// the Design are dropped. Returns the blocks written as paints.
Paints PlacePart(Design &design, const PartState &part, int col, int row);

} // namespace tess
