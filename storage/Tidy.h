#pragma once
// Removing what saves that were cut short left behind.
#include "storage/Paths.h"

namespace tess {

// Temporary files that no save holds, in the data folders (the parts group folders too) and
// beside the settings file, are removed; a design save cut short after its information file
// was written is finished instead. Safe at any time: a save under way holds its files.
void TidyDataFolders(const Paths &paths);

} // namespace tess
