#pragma once
// Many steps of undo and redo over the blocks of one Design. A step is what changed between
// two marks (the places where the one-level snapshot is taken): only the blocks it changed,
// each with its value before and after, never a copy of the whole Design.
#include "model/Design.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace tess {

class UndoHistory {
public:
    static constexpr size_t kMaxSteps = 1000;
    static constexpr size_t kMaxBytes = size_t(32) << 20;

    explicit UndoHistory(size_t maxSteps = kMaxSteps, size_t maxBytes = kMaxBytes);

    // The history starts at this Design: no steps either way.
    void reset(const Design &design);
    // Ends the step that began at the last mark: the blocks that differ from then become one
    // step, and the steps ahead (undone ones) are dropped. A mark after no change adds
    // nothing and keeps the steps ahead. Returns whether a step was added.
    bool mark(const Design &design);
    // Marks, then puts the blocks of the last step back as they were before it (undo) or
    // writes them again (redo). Returns the indices of the blocks written, ascending; empty
    // when there is no step to go to.
    std::vector<int> undo(Design &design);
    std::vector<int> redo(Design &design);

    size_t undoSteps() const { return cursor_; }
    size_t redoSteps() const { return steps_.size() - cursor_; }
    // What the steps take in memory, by the same count that the cap is held to.
    size_t bytes() const { return bytes_; }

private:
    struct Run {
        std::uint16_t start, count;
    };
    // The changed blocks in runs of indices; each block's value before and after as an index
    // into the step's own table of distinct blocks (one byte when the table is small).
    struct Step {
        std::vector<Run> runs;
        std::vector<Block> table;
        std::vector<std::uint8_t> ids; // before, after, before, after ... one or two bytes each
        bool wide = false;
        size_t bytes = 0;
        size_t id(size_t k) const { return wide ? size_t(ids[2 * k]) | size_t(ids[2 * k + 1]) << 8 : ids[k]; }
    };

    bool sameShape(const Design &design) const;
    std::vector<int> apply(Design &design, const Step &step, bool after);
    void trim();

    size_t maxSteps_, maxBytes_;
    qint16 x_ = 0, y_ = 0;
    std::vector<Block> base_; // the Design at the last mark, undo or redo
    std::deque<Step> steps_;
    size_t cursor_ = 0; // steps before it can be undone, from it on redone
    size_t bytes_ = 0;
};

} // namespace tess
