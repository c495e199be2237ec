/*
 * Keeps zoom widths to the sizes listed in kZoomWidths.
 */
#include "model/Zoom.h"

#include <algorithm>
#include <iterator>

namespace tess {

int ValidZoomWidth(int width)
{
    return std::find(std::begin(kZoomWidths), std::end(kZoomWidths), width) != std::end(kZoomWidths)
               ? width
               : kActualBlockWidth;
}

int StepZoomWidth(int width, int steps)
{
    // ValidZoomWidth makes sure the width is found: 7 counts as 10, so one step up gives 15.
    const int *at = std::find(std::begin(kZoomWidths), std::end(kZoomWidths), ValidZoomWidth(width));
    const int n = int(std::size(kZoomWidths));
    const int i = std::clamp(int(at - std::begin(kZoomWidths)) + steps, 0, n - 1);
    return kZoomWidths[i];
}

} // namespace tess
