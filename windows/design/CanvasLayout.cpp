/*
 * Computes, in twips, where the parts of the design window go for a given grid, zoom and screen.
 * LayoutCanvas is plain arithmetic from input to result and keeps no state; FitBlockWidth runs it
 * for one zoom width after another and looks only at the two scroll flags. KeptInside stands apart
 * and clamps a window along one axis.
 */
#include "windows/design/CanvasLayout.h"

#include "model/Numbers.h"
#include "model/Zoom.h"

#include <iterator>

namespace tess {

CanvasLayoutResult LayoutCanvas(const CanvasLayoutInput &in)
{
    using namespace designed;
    CanvasLayoutResult r;
    const bool zoomed = in.blockWidth != kActualBlockWidth;
    const bool given = in.availableW > 0 && in.availableH > 0;
    const double areaLeft = given ? in.availableLeft : 0, areaTop = given ? in.availableTop : 0;
    const double areaW = given ? in.availableW : in.screenW, areaH = given ? in.availableH : in.screenH;
    // Around the frame: its margins, the vertical scroll bar and the window's frame across;
    // the tool row, the horizontal scroll bar, the status line and the window's frame and
    // menu bar down (the window sizes below, with a frame as large as this).
    const double besideFrame = 2 * ContenaLeft + ScrollThick + RoundHalfEven(in.bw);
    const double aroundFrame = ContenaTop + 60 + ScrollThick + InfoH + 120 + RoundHalfEven(in.bh);
    const double maxW = zoomed ? areaW - besideFrame : RoundHalfEven(in.screenW * 0.85);
    const double maxH = zoomed ? areaH - aroundFrame : RoundHalfEven(in.screenH * 0.75);
    const double gridW = in.xSize * in.blockWidth * in.perPixelX;
    const double gridH = in.ySize * 2 * in.blockWidth * in.perPixelY;

    // Each axis is decided alone, and a grid that just meets the limit already scrolls. With a
    // limit of 13056 and 15 twips per pixel, 86 blocks of 10 pixels need 12970 and fit, 87 need
    // 13120 and scroll.
    if (RoundHalfEven(gridW + 70) < maxW) {
        r.contenaW = gridW + 70;
    } else {
        r.contenaW = maxW;
        r.hScrollEnabled = true;
        r.hScrollMax = RoundHalfEven(gridW);
    }
    if (RoundHalfEven(gridH + 70) < maxH) {
        r.contenaH = gridH + 70;
    } else {
        r.contenaH = maxH;
        r.vScrollEnabled = true;
        r.vScrollMax = RoundHalfEven(gridH);
    }
    r.pictureW = gridW + 70;
    r.pictureH = gridH + 70;

    const double bw = RoundHalfEven(in.bw);
    const double bh = RoundHalfEven(in.bh);
    const double l = r.contenaW + 2 * ContenaLeft + bw;
    const double m = RoundHalfEven(r.contenaH + ContenaTop + bh + 60);

    r.vScrollLeft = ContenaLeft + r.contenaW;
    r.vScrollHeight = r.contenaH;
    r.hScrollTop = ContenaTop + r.contenaH;
    r.hScrollWidth = r.contenaW;
    r.infoTop = r.hScrollTop + ScrollThick + 120;

    if (l > 8599) {
        r.windowW = l + ScrollThick;
        r.infoWidth = r.vScrollLeft + ScrollThick - InfoLeft;
    } else {
        // The least width is 8600 + 255 = 8855; at l = 8600 both branches give it.
        r.windowW = 8600 + ScrollThick;
        r.infoWidth = r.windowW - bw - 2 * InfoLeft;
    }
    r.windowH = (m > 2999 ? m : 3000) + ScrollThick + InfoH + 120;
    r.lineWidth = r.windowW;
    if (zoomed) {
        r.windowTop = areaTop + (areaH - r.windowH) / 2;
        r.windowLeft = areaLeft + (areaW - r.windowW) / 2;
    } else {
        r.windowTop = (in.screenH - r.windowH) / 2;
        r.windowLeft = (in.screenW - r.windowW) / 2;
    }
    return r;
}

int FitBlockWidth(CanvasLayoutInput in)
{
    // The table must run from narrow to wide, so that the first fit met from its end is the
    // largest.
    for (auto it = std::rbegin(kZoomWidths); it != std::rend(kZoomWidths); ++it) {
        in.blockWidth = *it;
        const CanvasLayoutResult r = LayoutCanvas(in);
        if (!r.hScrollEnabled && !r.vScrollEnabled)
            return *it;
    }
    return kZoomWidths[0];
}

double KeptInside(double start, double length, double areaStart, double areaLength)
{
    // The far edge is pulled in first and the start checked last, so the start wins when both
    // cannot fit: in an area from 0 to 1000, a start of 900 becomes 700 for length 300 and 0 for
    // length 1200.
    if (start + length > areaStart + areaLength)
        start = areaStart + areaLength - length;
    return start < areaStart ? areaStart : start;
}

} // namespace tess
