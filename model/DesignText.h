#pragma once
#include "model/Design.h"

namespace tess {

// The text of the Design: YSize lines, each ended by CR LF. A lone BLOCK_FULL in the last
// column takes the next row's first block as its partner, so those two rows run together.
QString DesignText(const Design &design);

} // namespace tess
