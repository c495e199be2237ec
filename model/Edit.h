#pragma once
// What an edit painted: rectangles of blocks (both corners included) in a colour, in the
// order they were painted. The canvas fills them and then redraws the grid.
#include "model/Design.h"

#include <vector>

namespace tess {

struct Paint {
    int c1, r1, c2, r2; // block (c1, r1) to block (c2, r2), inside the grid
    Colour colour;
    bool operator==(const Paint &o) const
    {
        return c1 == o.c1 && r1 == o.r1 && c2 == o.c2 && r2 == o.r2 && colour == o.colour;
    }
};

using Paints = std::vector<Paint>;

// Block of a pixel position: nearest whole pixel (ties to even), then x / 10 and y / 20
// truncated toward zero (so -5 gives 0 and -15 gives -1).
int PixelToCol(double x);
int PixelToRow(double y);

} // namespace tess
