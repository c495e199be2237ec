#pragma once
// Sizing the design window and its canvas to a Design. All lengths are twips.
namespace tess {

struct CanvasLayoutInput {
    int xSize = 0, ySize = 0;
    double perPixelX = 15, perPixelY = 15;
    double screenW = 0, screenH = 0; // the screen, in twips
    // The part of the screen that windows may take (less the desktop's panels), in twips;
    // none given: the whole screen.
    double availableLeft = 0, availableTop = 0, availableW = 0, availableH = 0;
    double bw = 0, bh = 0;           // outer minus inner size of the window
    int blockWidth = 10;             // canvas pixels per block across; a block is twice as high
};

struct CanvasLayoutResult {
    double contenaW = 0, contenaH = 0;
    double pictureW = 0, pictureH = 0;
    bool hScrollEnabled = false, vScrollEnabled = false;
    int hScrollMax = 0, vScrollMax = 0;
    double vScrollLeft = 0, vScrollHeight = 0;
    double hScrollTop = 0, hScrollWidth = 0;
    double infoTop = 0, infoWidth = 0;
    double windowW = 0, windowH = 0; // outer size
    double lineWidth = 0;
    double windowLeft = 0, windowTop = 0;
};

// Designed places of the controls that the layout keeps.
namespace designed {
constexpr double ContenaLeft = 60, ContenaTop = 480, ContenaW = 8115, ContenaH = 4215;
constexpr double PictureW = 8055, PictureH = 3975;
constexpr double ScrollThick = 255; // VScroll1 width and HScroll1 height
constexpr double InfoLeft = 60, InfoTop = 5040, InfoW = 8355, InfoH = 300;
constexpr double ClientW = 8490, ClientH = 5400;
} // namespace designed

// At actual size the frame may take 85 % of the screen's width and 75 % of its height and the
// window is centred on the screen. At another zoom the window may take all of the screen's
// available part, less its frame and its rows above and below the canvas, and is centred there.
CanvasLayoutResult LayoutCanvas(const CanvasLayoutInput &in);
// The largest block width at which the layout needs no scroll bar: the whole Design shows.
int FitBlockWidth(CanvasLayoutInput in);
// A window's left (or top) edge moved as little as it takes for the window to lie inside the
// area along that axis; at the area's start when the window is longer than the area.
double KeptInside(double start, double length, double areaStart, double areaLength);

} // namespace tess
