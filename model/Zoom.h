#pragma once
// The block sizes the canvas can show. A block is always twice as high as it is wide and a
// whole number of pixels, so that colours and lines stay sharp at every size.
namespace tess {

inline constexpr int kActualBlockWidth = 10; // the model's own 10 x 20 blocks
inline constexpr int kZoomWidths[] = {2, 3, 4, 5, 6, 8, 10, 15, 20, 30, 40};
inline constexpr int kGridFromWidth = 4;    // below this the grid would hide the colours
inline constexpr int kGlyphsFromWidth = 8;  // below this no glyph can be read

// The width itself when it is one of the sizes, otherwise actual size (a hand-edited setting).
int ValidZoomWidth(int width);
// The next size up (steps > 0) or down (steps < 0), stopping at the smallest and largest.
int StepZoomWidth(int width, int steps);

} // namespace tess
