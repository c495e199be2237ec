/*
 * Keeps the size and blocks of the Design at the last MarkSaved and compares by value, so an edit
 * taken back counts as no change unless nowhere is set.
 */
#include "model/Unsaved.h"

namespace tess {

void MarkSaved(SavedState &saved, const Design &design)
{
    saved.XSize = design.XSize;
    saved.YSize = design.YSize;
    saved.blocks = design.DesignBlocks;
    saved.nowhere = false;
}

void MarkUnsaved(SavedState &saved)
{
    saved = SavedState{};
    saved.nowhere = true;
}

bool HasUnsavedChanges(const SavedState &saved, const Design &design)
{
    if (!design.exists())
        return false;
    return saved.nowhere || saved.XSize != design.XSize || saved.YSize != design.YSize ||
           saved.blocks != design.DesignBlocks;
}

} // namespace tess
