#pragma once
// Program-wide editing state that outlives the design window: the open Design, the area
// and part buffers, and the character and colour drawn with.
#include "model/Design.h"
#include "model/UndoHistory.h"
#include "model/Unsaved.h"

#include <vector>

namespace tess {

// The copy / erase buffer. Counts are wide so that no selection can overflow them.
struct AreaState {
    std::vector<Block> AreaBuffer; // AreaWidth x AreaHeight blocks, row by row
    int AreaWidth = 0;
    int AreaHeight = 0;
};

// The part being saved or placed.
struct PartState {
    std::vector<Block> PartBuffer; // PartLastIndex + 1 blocks, row by row
    qint16 PartWidth = 0;
    qint16 PartHeight = 0;
    qint16 PartLastIndex = -1;
};

struct Workspace {
    Design design;
    UndoHistory history; // the steps of design, when the history is on
    SavedState saved;    // what design is measured against for unsaved changes
    AreaState area;
    PartState part;
    QString CurrentGlyph;            // empty when no character is chosen
    Colour CurrentColour = kWhite;
};

} // namespace tess
