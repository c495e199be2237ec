#pragma once
// Finishing or removing what saves that were cut short left behind.
#include "storage/Paths.h"

namespace tess {

// A start-up step of its own, after CreateDataFolders: temporary files that no save holds,
// in the data folders (the parts group folders too) and beside the settings file, are
// removed; a design save cut short after its information file was written is finished
// instead. Safe at any time and never waits: a save under way holds its files, and anything
// that is not a regular file, or cannot be judged, is left alone.
void FinishCutSaves(const Paths &paths);

} // namespace tess
