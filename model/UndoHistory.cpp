/*
 * Records edits as steps and moves a Design back and forth through them. mark compares the Design
 * with base_, stores the blocks that differ and brings base_ up to date; undo and redo mark first,
 * then apply writes a step's before or after values into the Design and base_ alike. cursor_
 * divides steps_ into those to undo and those to redo, and bytes_ is the sum of the steps' own
 * counts.
 */
#include "model/UndoHistory.h"

#include <QHash>

#include <unordered_map>

namespace tess {

namespace {

static_assert(kMaxSize * kMaxSize <= 0xFFFF, "block indices and run lengths are kept in 16 bits");

struct BlockHash {
    size_t operator()(const Block &b) const
    {
        return size_t(qHash(b.glyph)) ^ (size_t(b.colour) * 0x9E3779B1u) ^ (size_t(quint16(b.kind)) << 7);
    }
};

// The heap a block of a step's table may hold: its glyph's characters, counted as if no other
// block shared them.
size_t GlyphBytes(const QString &glyph) { return glyph.isEmpty() ? 0 : 16 + size_t(glyph.capacity()) * sizeof(QChar); }

} // namespace

UndoHistory::UndoHistory(size_t maxSteps, size_t maxBytes) : maxSteps_(maxSteps), maxBytes_(maxBytes) {}

void UndoHistory::reset(const Design &design)
{
    x_ = design.XSize;
    y_ = design.YSize;
    base_ = design.DesignBlocks;
    steps_.clear();
    cursor_ = 0;
    bytes_ = 0;
}

bool UndoHistory::sameShape(const Design &design) const
{
    return design.XSize == x_ && design.YSize == y_ && design.DesignBlocks.size() == base_.size();
}

bool UndoHistory::mark(const Design &design)
{
    // A Design of another size is another Design: its history starts here.
    if (!sameShape(design)) {
        reset(design);
        return false;
    }
    const std::vector<Block> &now = design.DesignBlocks;
    Step step;
    std::vector<std::uint16_t> ids;
    std::unordered_map<Block, std::uint16_t, BlockHash> known;
    // Neighbours are often alike (a run, a filled area): ask the table only for a new value.
    const Block *lastBlock = nullptr;
    std::uint16_t lastId = 0;
    const auto idOf = [&](const Block &b) {
        if (lastBlock && *lastBlock == b)
            return lastId;
        const auto [at, added] = known.emplace(b, std::uint16_t(step.table.size()));
        if (added)
            step.table.push_back(b);
        lastBlock = &b;
        lastId = at->second;
        return lastId;
    };
    for (size_t k = 0; k < now.size(); ++k) {
        if (now[k] == base_[k])
            continue;
        // Changes at 3, 4, 5 and 9 become the runs {3, 3} and {9, 1}.
        if (!step.runs.empty() && size_t(step.runs.back().start) + step.runs.back().count == k)
            ++step.runs.back().count;
        else
            step.runs.push_back({std::uint16_t(k), 1});
        // Must come before base_[k] is overwritten. The two blocks of a pair differ, so the second
        // call always leaves lastBlock pointing into now, never at the base_ element changed
        // below.
        ids.push_back(idOf(base_[k]));
        ids.push_back(idOf(now[k]));
        base_[k] = now[k];
    }
    if (step.runs.empty())
        return false;

    // A table of 256 entries has ids 0 to 255, which fit one byte. A wide id is stored low byte
    // first: 300 is kept as 44, 1.
    step.wide = step.table.size() > 0x100;
    step.ids.resize(ids.size() * (step.wide ? 2 : 1));
    for (size_t k = 0; k < ids.size(); ++k) {
        if (step.wide) {
            step.ids[2 * k] = std::uint8_t(ids[k] & 0xFF);
            step.ids[2 * k + 1] = std::uint8_t(ids[k] >> 8);
        } else {
            step.ids[k] = std::uint8_t(ids[k]);
        }
    }
    step.runs.shrink_to_fit();
    step.table.shrink_to_fit();
    step.bytes = sizeof(Step) + step.runs.size() * sizeof(Run) + step.ids.size() + step.table.size() * sizeof(Block);
    for (const Block &b : step.table)
        step.bytes += GlyphBytes(b.glyph);

    // A new edit after undoing: the undone steps cannot be reached again.
    while (steps_.size() > cursor_) {
        bytes_ -= steps_.back().bytes;
        steps_.pop_back();
    }
    bytes_ += step.bytes;
    steps_.push_back(std::move(step));
    cursor_ = steps_.size();
    trim();
    return true;
}

void UndoHistory::trim()
{
    // The newest step stays even should it alone pass the byte cap.
    while (steps_.size() > maxSteps_ || (bytes_ > maxBytes_ && steps_.size() > 1)) {
        bytes_ -= steps_.front().bytes;
        // Removing the front moves every index down by one, so cursor_ must follow.
        steps_.pop_front();
        if (cursor_ > 0)
            --cursor_;
    }
}

std::vector<int> UndoHistory::apply(Design &design, const Step &step, bool after)
{
    std::vector<int> written;
    written.reserve(step.ids.size() / (step.wide ? 4 : 2));
    size_t slot = after ? 1 : 0;
    for (const Run &run : step.runs) {
        for (size_t k = run.start; k < size_t(run.start) + run.count; ++k, slot += 2) {
            const Block &value = step.table[step.id(slot)];
            design.DesignBlocks[k] = value;
            // Without this the next mark would take the undo or redo itself for a new edit.
            base_[k] = value;
            written.push_back(int(k));
        }
    }
    return written;
}

std::vector<int> UndoHistory::undo(Design &design)
{
    // Edits since the last mark become a step of their own and are the first to be undone.
    mark(design);
    if (cursor_ == 0)
        return {};
    --cursor_;
    return apply(design, steps_[cursor_], false);
}

std::vector<int> UndoHistory::redo(Design &design)
{
    // An edit since the last mark drops the undone steps here, so the redo then finds nothing to
    // do.
    mark(design);
    if (cursor_ == steps_.size())
        return {};
    return apply(design, steps_[cursor_++], true);
}

} // namespace tess
