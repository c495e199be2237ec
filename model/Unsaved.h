#pragma once
// Whether the open Design holds work that is nowhere else: it differs from the Design as it
// was last set, opened, imported or saved, or it came back from a recovery copy and has not
// been saved since.
#include "model/Design.h"

#include <vector>

namespace tess {

struct SavedState {
    qint16 XSize = 0, YSize = 0;
    std::vector<Block> blocks;
    bool nowhere = false; // recovered: no file holds it
};

// The Design as it stands is safe in a file (or is a new, empty one).
void MarkSaved(SavedState &saved, const Design &design);
// The Design as it stands is in no file (a recovered Design).
void MarkUnsaved(SavedState &saved);
bool HasUnsavedChanges(const SavedState &saved, const Design &design);

} // namespace tess
