/*
 * Weighs the linear channels into a luminance and compares the two contrast ratios without
 * dividing; black wins above about 0.179, so pure red (0.2126) gives true.
 */
#include "model/Contrast.h"

#include <cmath>

namespace tess {

namespace {
double Linear(unsigned channel)
{
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
} // namespace

bool BlackContrastsMore(Colour colour)
{
    const double l = 0.2126 * Linear(colour & 0xFF) + 0.7152 * Linear((colour >> 8) & 0xFF) +
                     0.0722 * Linear((colour >> 16) & 0xFF);
    // (l + 0.05) / 0.05 against black, 1.05 / (l + 0.05) against white.
    return (l + 0.05) * (l + 0.05) > 1.05 * 0.05;
}

} // namespace tess
