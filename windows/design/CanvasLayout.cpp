#include "windows/design/CanvasLayout.h"

#include "model/Numbers.h"
#include "model/Zoom.h"

#include <iterator>

namespace tess {

CanvasLayoutResult LayoutCanvas(const CanvasLayoutInput &in)
{
    using namespace designed;
    CanvasLayoutResult r;
    const double maxW = RoundHalfEven(in.screenW * 0.85);
    const double maxH = RoundHalfEven(in.screenH * 0.75);
    const double gridW = in.xSize * in.blockWidth * in.perPixelX;
    const double gridH = in.ySize * 2 * in.blockWidth * in.perPixelY;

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
        r.windowW = 8600 + ScrollThick;
        r.infoWidth = r.windowW - bw - 2 * InfoLeft;
    }
    r.windowH = (m > 2999 ? m : 3000) + ScrollThick + InfoH + 120;
    r.lineWidth = r.windowW;
    r.windowTop = (in.screenH - r.windowH) / 2;
    r.windowLeft = (in.screenW - r.windowW) / 2;
    return r;
}

int FitBlockWidth(CanvasLayoutInput in)
{
    for (auto it = std::rbegin(kZoomWidths); it != std::rend(kZoomWidths); ++it) {
        in.blockWidth = *it;
        const CanvasLayoutResult r = LayoutCanvas(in);
        if (!r.hScrollEnabled && !r.vScrollEnabled)
            return *it;
    }
    return kZoomWidths[0];
}

} // namespace tess
