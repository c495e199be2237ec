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

// Replaces the Design by an empty one of x by y blocks (both arrays empty blocks).
// Refuses, leaving the Design untouched, when a size is outside 1 to 99.
bool CreateEmptyDesign(Design &design, int x, int y);

} // namespace tess
