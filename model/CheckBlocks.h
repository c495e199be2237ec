#pragma once
#include "model/Design.h"

namespace tess {

struct CheckResult {
    bool found = false;
    qint16 CheckCol = 0; // the lone BLOCK_FULL block
    qint16 CheckRow = 0;
};

// Finds the first broken full-width pair in reading order. Changes nothing.
CheckResult CheckBlocks(const Design &design);

} // namespace tess
