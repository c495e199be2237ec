#include "model/Edit.h"

#include "model/Numbers.h"

namespace tess {

// Integer division in C++ truncates toward zero, which is the rule wanted here.
int PixelToCol(double x) { return RoundHalfEven(x) / 10; }

int PixelToRow(double y) { return RoundHalfEven(y) / 20; }

Paints EveryBlockPaints(const Design &d)
{
    Paints every;
    every.reserve(d.DesignBlocks.size());
    for (int r = 0; r < d.YSize; ++r) {
        for (int c = 0; c < d.XSize; ++c)
            every.push_back(Paint{c, r, c, r, d.at(c, r).colour});
    }
    return every;
}

} // namespace tess
