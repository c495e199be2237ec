#pragma once
// The open Design: a grid of XSize x YSize blocks, row by row, plus its undo copy.
#include "model/Block.h"

#include <vector>

namespace tess {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 99;

inline bool IsValidDesignSize(int x, int y) { return x >= kMinSize && x <= kMaxSize && y >= kMinSize && y <= kMaxSize; }

struct Design {
    qint16 XSize = 0;
    qint16 YSize = 0;
    std::vector<Block> DesignBlocks; // block (c, r) is element r * XSize + c
    std::vector<Block> UndoBlocks;   // always as many elements as DesignBlocks

    int BlockCount() const { return int(XSize) * int(YSize); }
    bool exists() const { return BlockCount() > 0; }
    bool contains(long long c, long long r) const { return c >= 0 && r >= 0 && c < XSize && r < YSize; }
    int index(int c, int r) const { return r * XSize + c; }
    Block &at(int c, int r) { return DesignBlocks[size_t(index(c, r))]; }
    const Block &at(int c, int r) const { return DesignBlocks[size_t(index(c, r))]; }
};

// Whether the Design has a grid to work on: a size, and all of its blocks. Every edit and
// the check do nothing without one.
inline bool HasGrid(const Design &d) { return d.exists() && d.DesignBlocks.size() >= size_t(d.BlockCount()); }

// The part of a w x h rectangle of blocks with its top-left block at (col, row) that lies
// inside the Design: rectangle columns j0 .. j1 - 1 and rows i0 .. i1 - 1. Wide counts, so
// no rectangle or place can overflow them.
struct RectClip {
    long long j0, j1, i0, i1;
    bool empty() const { return j0 >= j1 || i0 >= i1; }
};
RectClip ClipToDesign(const Design &design, long long w, long long h, long long col, long long row);

// Replaces the Design by an empty one of x by y blocks (both arrays empty blocks).
// Refuses, leaving the Design untouched, when a size is outside 1 to 99.
bool CreateEmptyDesign(Design &design, int x, int y);

} // namespace tess
