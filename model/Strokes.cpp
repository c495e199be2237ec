#include "model/Strokes.h"

#include <algorithm>

namespace tess {
namespace {

// Every stroke computes its blocks first and then drops those outside the grid, so a
// stroke that reaches past an edge is cut there and never wraps into another row.
// A full-width character is only ever written whole: one whose left block would lie
// left of the grid is skipped like one that would start in the last column.

bool ClipRect(const Design &d, long long c1, long long r1, long long c2, long long r2, Paint &out, Colour colour)
{
    c1 = std::max<long long>(c1, 0);
    r1 = std::max<long long>(r1, 0);
    c2 = std::min<long long>(c2, d.XSize - 1);
    r2 = std::min<long long>(r2, d.YSize - 1);
    if (c1 > c2 || r1 > r2)
        return false;
    out = Paint{int(c1), int(r1), int(c2), int(r2), colour};
    return true;
}

// Fills the rectangle (clipped) with one block value and records its paint.
void Fill(Design &d, long long c1, long long r1, long long c2, long long r2, const Block &b, Paints &paints)
{
    Paint p{};
    if (!ClipRect(d, c1, r1, c2, r2, p, b.colour))
        return;
    for (int r = p.r1; r <= p.r2; ++r)
        for (int c = p.c1; c <= p.c2; ++c)
            d.at(c, r) = b;
    paints.push_back(p);
}

// Whether a click at col fills anything, and whether it fills a full-width pair.
bool ClickFills(const Design &design, const QString &glyph, int col, bool *full)
{
    if (glyph.isEmpty() || !HasGrid(design))
        return false;
    *full = GlyphWidth(glyph);
    return !(*full && (col < 0 || col >= design.XSize - 1));
}

} // namespace

StrokeResult ClickPreview(const Design &design, const QString &glyph, Colour colour, int col, int row)
{
    StrokeResult res;
    bool full = false;
    Paint p{};
    if (ClickFills(design, glyph, col, &full) && ClipRect(design, col, row, col + (full ? 1LL : 0LL), row, p, colour))
        res.paints.push_back(p);
    return res;
}

StrokeResult ClickDraw(Design &design, const QString &glyph, Colour colour, int col, int row)
{
    StrokeResult res;
    bool full = false;
    if (ClickFills(design, glyph, col, &full))
        Fill(design, col, row, col + (full ? 1LL : 0LL), row, Block{full ? BLOCK_FULL : BLOCK_HALF, glyph, colour},
             res.paints);
    return res;
}

// A run released left of its press covers the blocks between the two columns, like a
// forward run from the release column: pairs count from its left end, the "does it fit"
// test and the repair apply to its right end. Canvas and blocks thus always agree.
StrokeResult HorizontalStroke(Design &design, const QString &glyph, Colour colour, int pressCol, int pressRow,
                              int releaseCol)
{
    StrokeResult res;
    if (glyph.isEmpty()) {
        res.end = StrokeEnd::NoCharacter;
        return res;
    }
    if (!HasGrid(design))
        return res;
    // A reverse run released left of the grid starts at its edge, so its pairs stay whole.
    const long long left = std::max(std::min(pressCol, releaseCol), 0);
    const long long right = std::max(pressCol, releaseCol);
    const bool full = GlyphWidth(glyph);
    if (full && right >= design.XSize - 1)
        return res;
    Fill(design, left, pressRow, right, pressRow, Block{full ? BLOCK_FULL : BLOCK_HALF, glyph, colour}, res.paints);
    const bool odd = (right - left + 1) % 2 == 1;
    if (full && odd && design.contains(right, pressRow)) {
        // StrokeRepair: the half character left at the end becomes a white half-width space.
        Fill(design, right, pressRow, right, pressRow, Block{BLOCK_HALF, QStringLiteral(" "), kWhite}, res.paints);
        res.end = StrokeEnd::Repaired;
    }
    return res;
}

// A reverse vertical run covers the rows between the press and the release.
StrokeResult VerticalStroke(Design &design, const QString &glyph, Colour colour, int pressCol, int pressRow,
                            int releaseCol, int releaseRow)
{
    StrokeResult res;
    if (glyph.isEmpty()) {
        res.end = StrokeEnd::NoCharacter;
        return res;
    }
    if (!HasGrid(design))
        return res;
    const long long top = std::min(pressRow, releaseRow);
    const long long bottom = std::max(pressRow, releaseRow);
    const bool full = GlyphWidth(glyph);
    if (full && (releaseCol >= design.XSize - 1 || pressCol >= design.XSize - 1 || pressCol < 0))
        return res;
    const long long c = pressCol;
    Fill(design, c, top, c + (full ? 1 : 0), bottom, Block{full ? BLOCK_FULL : BLOCK_HALF, glyph, colour}, res.paints);
    return res;
}

} // namespace tess
