#include "model/Undo.h"

namespace tess {

// QString is implicitly shared and detaches on write, so these vector copies are copies
// by value: a later edit of either array never shows in the other.

void TakeUndoSnapshot(Design &design) { design.UndoBlocks = design.DesignBlocks; }

void UndoBlocksRestore(Design &design)
{
    // A snapshot of another size cannot belong to this Design; it stands for the empty
    // Design that Set leaves, so the block count never changes here.
    if (design.UndoBlocks.size() != design.DesignBlocks.size())
        design.UndoBlocks.assign(design.DesignBlocks.size(), EmptyBlock());
    design.DesignBlocks = design.UndoBlocks;
}

} // namespace tess
