#include "model/Edit.h"

#include "model/Numbers.h"

namespace tess {

// Integer division in C++ truncates toward zero, which is the rule wanted here.
int PixelToCol(double x) { return RoundHalfEven(x) / 10; }

int PixelToRow(double y) { return RoundHalfEven(y) / 20; }

} // namespace tess
