#pragma once
// One level of undo for the blocks; the canvas keeps the matching picture.
#include "model/Design.h"

namespace tess {

// UndoBlocks := a copy of DesignBlocks.
void TakeUndoSnapshot(Design &design);
// DesignBlocks := a copy of UndoBlocks. Repeating it changes nothing more.
void UndoBlocksRestore(Design &design);

} // namespace tess
