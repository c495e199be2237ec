/*
 * Turns a picture into a Design by choosing, for each row of blocks, the sequence of glyph colours
 * nearest to the picture. Pixels are first cropped, shrunk and composited over white in linear
 * light, then averaged to one colour per block. Each candidate colour gets a column of colour
 * differences against those means, and every row is tiled at the least total difference by dynamic
 * programming over half-width and full-width pieces. With dithering, part of a row's error is
 * added to the targets of the row below, so rows must be solved from top to bottom. The converter
 * keeps means and differences between calls while the grid size stays the same.
 */
#include "model/PictureDesign.h"

#include "model/Cp932.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tess {

using colour::Lab;
using colour::Linear;

namespace {

// An area filter from in samples to out: output j takes the input samples first[j] ..,
// weights[begin[j]] .. weights[begin[j + 1] - 1], each the share of j's span that the input
// sample covers (they sum to 1). One array for all weights: no allocation per sample.
struct Taps {
    std::vector<int> first;
    std::vector<int> begin;
    std::vector<float> weights;
    size_t size() const { return first.size(); }
};

// Works for shrinking and enlarging alike. With 5 samples to 2, step is 2.5: output 0 spans 0 to
// 2.5 and gets samples 0, 1, 2 at 0.4, 0.4, 0.2; output 1 gets samples 2, 3, 4 at 0.2, 0.4, 0.4.
// Sample 2 is shared by both.
Taps AreaTaps(int in, int out)
{
    Taps taps;
    if (in <= 0 || out <= 0)
        return taps;
    const double step = double(in) / double(out);
    // begin holds one entry more than first, so that the last output's weights have an end as
    // well.
    taps.begin.push_back(0);
    for (int j = 0; j < out; ++j) {
        // Exact for whole ratios: j * in / out in integers where it divides.
        const double a = double(j) * in / out;
        const double b = double(j + 1) * in / out;
        // The min and max keep rounding in a and b from giving an index past the input or an
        // output without any sample.
        const int i0 = std::min(in - 1, int(std::floor(a)));
        const int i1 = std::min(in, std::max(i0 + 1, int(std::ceil(b))));
        taps.first.push_back(i0);
        for (int i = i0; i < i1; ++i) {
            const double overlap = std::min(b, double(i + 1)) - std::max(a, double(i));
            taps.weights.push_back(float(std::max(0.0, overlap) / step));
        }
        taps.begin.push_back(int(taps.weights.size()));
    }
    return taps;
}

inline void AddScaled(Linear &acc, const Linear &p, float w)
{
    acc.r += p.r * w;
    acc.g += p.g * w;
    acc.b += p.b * w;
}

// One row filtered across: out gets taps.size() samples; pixel(i) gives input sample i.
template <class Pixel> void FilterRow(const Pixel &pixel, const Taps &taps, Linear *out)
{
    const float *w = taps.weights.data();
    for (size_t j = 0; j < taps.size(); ++j) {
        Linear acc{0, 0, 0};
        int i = taps.first[j];
        for (int k = taps.begin[j]; k < taps.begin[j + 1]; ++k, ++i)
            AddScaled(acc, pixel(i), w[k]);
        out[j] = acc;
    }
}

// The rows of an in-row picture, each already filtered across, folded down to the rows of
// the output: each input row is handed to addRow once, in order.
class VerticalFold {
public:
    // Turns the taps round: they list input rows per output row, but the rows arrive one at a
    // time, so each input row needs the output rows it feeds. That way only one filtered row has
    // to be held at once.
    VerticalFold(int inRows, int outRows, int width)
        : width_(width), out_(size_t(outRows) * size_t(width), Linear{0, 0, 0})
    {
        // For each input row, the output rows it adds to and by how much.
        contributions_.resize(size_t(inRows));
        const Taps taps = AreaTaps(inRows, outRows);
        for (size_t j = 0; j < taps.size(); ++j) {
            for (int k = taps.begin[j]; k < taps.begin[j + 1]; ++k)
                contributions_[size_t(taps.first[j] + k - taps.begin[j])].push_back({int(j), taps.weights[size_t(k)]});
        }
    }
    void addRow(int y, const Linear *row)
    {
        for (const auto &[outRow, w] : contributions_[size_t(y)]) {
            Linear *dst = out_.data() + size_t(outRow) * size_t(width_);
            for (int x = 0; x < width_; ++x)
                AddScaled(dst[x], row[x], w);
        }
    }
    // Moves the sums out, so it is called once, after the last addRow; before that the output rows
    // are only partly summed.
    std::vector<Linear> take() { return std::move(out_); }

private:
    struct Share {
        int row;
        float weight;
    };
    int width_;
    std::vector<Linear> out_;
    std::vector<std::vector<Share>> contributions_;
};

// One pixel composited over white, in linear light; lut is the sRGB decoding table.
inline Linear Composite(const float *lut, quint8 r, quint8 g, quint8 b, quint8 a)
{
    // An opaque pixel needs no blending. Otherwise white is 1.0 in linear light, so its part is
    // simply 1 - alpha added to each channel.
    if (a == 255)
        return {lut[r], lut[g], lut[b]};
    const float alpha = a / 255.0f;
    const float white = 1.0f - alpha;
    return {lut[r] * alpha + white, lut[g] * alpha + white, lut[b] * alpha + white};
}

// Clamped while still long long, so that a huge value cannot wrap when it is narrowed to int.
int Clamp99(long long v) { return int(std::clamp<long long>(v, kMinSize, kMaxSize)); }

bool SameGlyph(const Design &d, int c, int r, const QString &g) { return d.at(c, r).glyph == g; }

} // namespace

// Crops to the part of crop inside the view and fits it into maxWidth x maxHeight with its
// proportions kept. An empty area, no pixels or a limit of zero or less returns a result with
// nothing filled in.
LinearPicture ScaleDownPicture(const PixelView &view, const QRect &crop, int maxWidth, int maxHeight)
{
    LinearPicture result;
    const QRect area = crop.intersected(QRect(0, 0, view.width, view.height));
    if (area.isEmpty() || !view.pixels || maxWidth <= 0 || maxHeight <= 0)
        return result;
    // The 1.0 means a picture is never enlarged. An area of 400 x 300 held to 200 x 200 has scale
    // 0.5 and gives 200 x 150.
    const double scale = std::min({1.0, double(maxWidth) / area.width(), double(maxHeight) / area.height()});
    result.width = std::clamp(int(std::lround(area.width() * scale)), 1, maxWidth);
    // The lower limit keeps very flat pictures alive: 1000 x 1 at scale 0.1 would round to a
    // height of 0.
    result.height = std::clamp(int(std::lround(area.height() * scale)), 1, maxHeight);

    const Taps across = AreaTaps(area.width(), result.width);
    VerticalFold fold(area.height(), result.height, result.width);
    std::vector<Linear> filtered(static_cast<size_t>(result.width));
    // Decoded as the filter reads them: no row of decoded pixels in between.
    const float *lut = colour::SrgbDecodeTable();
    for (int y = 0; y < area.height(); ++y) {
        const uchar *line = view.pixels + qsizetype(area.top() + y) * view.stride;
        // Argb32 pixels are read as whole 32-bit words with alpha in the top byte, so the shifts
        // hold on either byte order; the other order is read byte by byte as red, green, blue,
        // alpha.
        if (view.order == PixelView::Order::Argb32) {
            const auto *words = reinterpret_cast<const quint32 *>(line) + area.left();
            FilterRow(
                [words, lut](int i) {
                    const quint32 w = words[i];
                    return Composite(lut, quint8(w >> 16), quint8(w >> 8), quint8(w), quint8(w >> 24));
                },
                across, filtered.data());
        } else {
            const uchar *bytes = line + qsizetype(area.left()) * 4;
            FilterRow(
                [bytes, lut](int i) {
                    const uchar *p = bytes + qsizetype(i) * 4;
                    return Composite(lut, p[0], p[1], p[2], p[3]);
                },
                across, filtered.data());
        }
        fold.addRow(y, filtered.data());
    }
    result.pixels = fold.take();
    return result;
}

// One mean colour per block, row by row. An empty picture still gives columns * rows entries, so
// that callers can index the result by block.
std::vector<Linear> BlockMeans(const LinearPicture &picture, int columns, int rows)
{
    if (picture.width <= 0 || picture.height <= 0 || columns <= 0 || rows <= 0)
        return std::vector<Linear>(size_t(std::max(columns, 0)) * size_t(std::max(rows, 0)));
    const Taps across = AreaTaps(picture.width, columns);
    VerticalFold fold(picture.height, rows, columns);
    std::vector<Linear> filtered(static_cast<size_t>(columns));
    for (int y = 0; y < picture.height; ++y) {
        const Linear *row = &picture.pixels[size_t(y) * size_t(picture.width)];
        FilterRow([row](int i) { return row[i]; }, across, filtered.data());
        fold.addRow(y, filtered.data());
    }
    return fold.take();
}

// A block is twice as high as it is wide, hence the division by 2: 400 x 300 pixels at 40 columns
// give 40 * 300 / 400 / 2 = 15 rows. Without a picture size the column count itself is used,
// clamped.
int AspectRows(int width, int height, int columns)
{
    if (width <= 0 || height <= 0)
        return Clamp99(columns);
    return Clamp99(std::llround(double(columns) * height / width / 2.0));
}

// The inverse of AspectRows: 15 rows of a 400 x 300 picture give 15 * 400 / 300 * 2 = 40 columns.
int AspectColumns(int width, int height, int rows)
{
    if (width <= 0 || height <= 0)
        return Clamp99(rows);
    return Clamp99(std::llround(double(rows) * width / height * 2.0));
}

// The order matters: SolveRow keeps the first of equally cheap choices, so among half-width
// entries of one colour the earliest wins, and the empty block, put last, loses such ties.
std::vector<PictureCandidate> OfferedCandidates(const ImportColours &palettes, bool lines)
{
    std::vector<PictureCandidate> out;
    auto add = [&out](const PaletteChar &p) {
        if (p.glyph.isEmpty() || cp932::CharByteLength(p.glyph, 0) == 0 || p.glyph[0].category() == QChar::Other_Control)
            return;
        // An erase entry (a space on white) is the empty block, which is always offered.
        if (p.glyph.startsWith(u' ') && p.colour == kWhite)
            return;
        out.push_back({p.glyph, p.colour, GlyphWidth(p.glyph), false, true});
    };
    for (const PaletteChar &p : palettes.table)
        add(p);
    if (lines) {
        for (const PaletteChar &p : palettes.lines)
            add(p);
    }
    out.push_back({QString(), kWhite, false, true, true});
    return out;
}

// best[x] is the least cost of covering the columns before x exactly, and how[x] the last piece of
// that cover. With half-width costs 1, 5, 5 and a full-width cost of 2 per column, best becomes 0,
// 1, 4, 5: a half-width piece at column 0, then a full-width one at column 1. If no cover reaches
// the width, as with only full-width pieces on an odd width, solved is not set.
RowSolution SolveRow(const RowProblem &p)
{
    RowSolution s;
    const int n = p.candidates();
    const int w = p.width;
    if (w <= 0 || n <= 0 || p.cost.size() < size_t(w) * size_t(n) || p.use.size() < size_t(n))
        return s;
    constexpr double kNone = std::numeric_limits<double>::infinity();
    std::vector<double> best(size_t(w) + 1, kNone);
    struct Step {
        int from = -1;
        int candidate = -1;
    };
    std::vector<Step> how(size_t(w) + 1);
    best[0] = 0;
    auto cost = [&](int col, int k) { return p.cost[size_t(col) * size_t(n) + size_t(k)]; };
    for (int col = 0; col < w; ++col) {
        // No sequence of pieces ends here, for example column 1 when only full-width candidates
        // are usable.
        if (best[size_t(col)] == kNone)
            continue;
        const double here = best[size_t(col)];
        for (int k = 0; k < n; ++k) {
            const CandidateUse use = p.use[size_t(k)];
            if (use == CandidateUse::Never)
                continue;
            if (!p.full[size_t(k)]) {
                if (use == CandidateUse::LastColumnOnly && col != w - 1)
                    continue;
                const double c = here + cost(col, k);
                // Strictly less, so an equal cost leaves the earlier choice in place and the
                // result does not depend on anything but the candidates' order.
                if (c < best[size_t(col) + 1]) {
                    best[size_t(col) + 1] = c;
                    how[size_t(col) + 1] = {col, k};
                }
            } else if (use == CandidateUse::Anywhere && col + 1 < w) {
                const double c = here + cost(col, k) + cost(col + 1, k);
                if (c < best[size_t(col) + 2]) {
                    best[size_t(col) + 2] = c;
                    how[size_t(col) + 2] = {col, k};
                }
            }
        }
    }
    if (best[size_t(w)] == kNone)
        return s;
    s.solved = true;
    s.cost = best[size_t(w)];
    // Follows the pieces back from the right edge, which yields them last to first; hence the
    // reverse below.
    for (int at = w; at > 0; at = how[size_t(at)].from)
        s.pieces.push_back({how[size_t(at)].from, how[size_t(at)].candidate});
    std::reverse(s.pieces.begin(), s.pieces.end());
    return s;
}

// Share of blocks whose glyph matches none of the neighbours left, right, above and below; colours
// are not compared. A single row "aba" gives 1.0. A 1 x 1 Design has no neighbours and gives 0.
double LoneBlockShare(const Design &d)
{
    if (!HasGrid(d))
        return 0;
    int lone = 0;
    for (int r = 0; r < d.YSize; ++r) {
        for (int c = 0; c < d.XSize; ++c) {
            const QString &g = d.at(c, r).glyph;
            int neighbours = 0;
            bool alike = false;
            const int around[4][2] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
            for (const auto &at : around) {
                if (!d.contains(at[0], at[1]))
                    continue;
                ++neighbours;
                alike = alike || SameGlyph(d, at[0], at[1], g);
            }
            if (neighbours > 0 && !alike)
                ++lone;
        }
    }
    return double(lone) / d.BlockCount();
}

PictureConverter::PictureConverter(LinearPicture picture) : picture_(std::move(picture)) {}

// Must run before costColumn, which measures against labs_. A new grid size makes every stored
// cost column stale, so colours and costs are cleared together; with the same size they are reused
// by the next conversion.
void PictureConverter::prepareGrid(int columns, int rows)
{
    if (columns == columns_ && rows == rows_)
        return;
    columns_ = columns;
    rows_ = rows;
    means_ = BlockMeans(picture_, columns, rows);
    labs_.resize(means_.size());
    lab_.convert(means_.data(), labs_.data(), means_.size());
    costColours_.clear();
    costs_.clear();
}

// Index of the column in costs_ that holds the difference of each block's mean from c, made on
// first use. costColours_ and costs_ run in parallel. The index stays good until prepareGrid
// clears them, whereas a reference into costs_ could dangle once another colour is added.
int PictureConverter::costColumn(Colour c)
{
    for (size_t k = 0; k < costColours_.size(); ++k) {
        if (costColours_[k] == c)
            return int(k);
    }
    const Lab target = lab_(colour::LinearOf(c));
    std::vector<double> column(labs_.size());
    for (size_t b = 0; b < labs_.size(); ++b)
        column[b] = colour::DeltaE2000(labs_[b], target);
    costColours_.push_back(c);
    costs_.push_back(std::move(column));
    return int(costColours_.size()) - 1;
}

PictureResult PictureConverter::convert(const PictureRequest &request)
{
    PictureResult result;
    const int cols = std::clamp(request.columns, kMinSize, kMaxSize);
    const int rows = std::clamp(request.rows, kMinSize, kMaxSize);
    CreateEmptyDesign(result.design, cols, rows);
    prepareGrid(cols, rows);

    // The candidates the rows are tiled with, and where each may stand.
    std::vector<PictureCandidate> cands = request.candidates;
    bool anyTicked = false, halfTicked = false;
    for (const PictureCandidate &c : cands) {
        anyTicked = anyTicked || c.ticked;
        halfTicked = halfTicked || (c.ticked && !c.full);
    }
    // Full-width pieces alone cannot fill an odd number of columns, and nothing ticked fills none
    // at all. With 5 columns and only full-width candidates ticked, two pairs cover columns 0 to 3
    // and a half-width piece must take column 4.
    const bool needFallback = !halfTicked && (!anyTicked || cols % 2 == 1);
    bool halfOffered = false;
    for (const PictureCandidate &c : cands)
        halfOffered = halfOffered || !c.full;
    // Without a half-width candidate to fall back on, the empty block is added, so that every row
    // has a solution.
    if (needFallback && !halfOffered)
        cands.push_back({QString(), kWhite, false, true, false});
    const int n = int(cands.size());

    RowProblem problem;
    problem.width = cols;
    problem.full.resize(size_t(n));
    problem.use.resize(size_t(n));
    problem.cost.resize(size_t(cols) * size_t(n));
    std::vector<int> column(static_cast<size_t>(n));
    std::vector<Linear> linearOf(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        const PictureCandidate &c = cands[size_t(k)];
        problem.full[size_t(k)] = c.full;
        if (c.ticked)
            problem.use[size_t(k)] = CandidateUse::Anywhere;
        else if (needFallback && !c.full)
            problem.use[size_t(k)] = anyTicked ? CandidateUse::LastColumnOnly : CandidateUse::Anywhere;
        else
            problem.use[size_t(k)] = CandidateUse::Never;
        // -1 marks a candidate that is never placed. Its costs are not filled in, and SolveRow
        // skips it before reading them.
        column[size_t(k)] = problem.use[size_t(k)] == CandidateUse::Never ? -1 : costColumn(c.colour);
        linearOf[size_t(k)] = colour::LinearOf(c.colour);
    }
    result.fallback = needFallback && anyTicked;

    // The cost columns in use, for the rows that dithering makes anew.
    std::vector<int> used;
    std::vector<int> usedSlot(size_t(n), -1);
    for (int k = 0; k < n; ++k) {
        if (column[size_t(k)] < 0)
            continue;
        auto at = std::find(used.begin(), used.end(), column[size_t(k)]);
        // Taken before the push_back, which may invalidate the iterator. For a colour not yet in
        // the list it equals used.size(), the very slot the push_back then fills.
        usedSlot[size_t(k)] = int(at - used.begin());
        if (at == used.end())
            used.push_back(column[size_t(k)]);
    }
    std::vector<Lab> usedLabs;
    for (int u : used)
        usedLabs.push_back(lab_(colour::LinearOf(costColours_[size_t(u)])));
    std::vector<std::vector<double>> rowCosts(used.size(), std::vector<double>(size_t(cols)));

    // Dithering: what each block of the next row takes over from the row above.
    std::vector<Linear> carry(size_t(cols), Linear{0, 0, 0});
    std::vector<Linear> targets(static_cast<size_t>(cols));
    std::vector<Lab> targetLabs(static_cast<size_t>(cols));
    bool carrying = false;
    double total = 0;
    for (int r = 0; r < rows; ++r) {
        const size_t base = size_t(r) * size_t(cols);
        // The first row has nothing carried into it, so even with dithering it takes its costs
        // from the stored columns, as every row does without dithering.
        if (carrying) {
            for (int c = 0; c < cols; ++c) {
                const Linear &m = means_[base + size_t(c)];
                const Linear &e = carry[size_t(c)];
                // Mean plus error may leave the range of a real colour, so it is clamped; what is
                // cut off here is not passed further down, since the next error is measured from
                // the clamped target.
                targets[size_t(c)] = {std::clamp(m.r + e.r, 0.0f, 1.0f), std::clamp(m.g + e.g, 0.0f, 1.0f),
                                      std::clamp(m.b + e.b, 0.0f, 1.0f)};
            }
            lab_.convert(targets.data(), targetLabs.data(), targets.size());
            // One difference per colour and block, however many candidates share the colour.
            for (size_t u = 0; u < used.size(); ++u) {
                std::vector<double> &row = rowCosts[u];
                for (int c = 0; c < cols; ++c)
                    row[size_t(c)] = colour::DeltaE2000(targetLabs[size_t(c)], usedLabs[u]);
            }
            for (int k = 0; k < n; ++k) {
                if (column[size_t(k)] < 0)
                    continue;
                const std::vector<double> &row = rowCosts[size_t(usedSlot[size_t(k)])];
                for (int c = 0; c < cols; ++c)
                    problem.cost[size_t(c) * size_t(n) + size_t(k)] = row[size_t(c)];
            }
        } else {
            for (int k = 0; k < n; ++k) {
                if (column[size_t(k)] < 0)
                    continue;
                const std::vector<double> &costs = costs_[size_t(column[size_t(k)])];
                for (int c = 0; c < cols; ++c)
                    problem.cost[size_t(c) * size_t(n) + size_t(k)] = costs[base + size_t(c)];
            }
            // The row's error is measured from targets, so they are set here too, although the
            // costs did not need them.
            for (int c = 0; c < cols; ++c)
                targets[size_t(c)] = means_[base + size_t(c)];
        }
        const RowSolution row = SolveRow(problem);
        // Cleared only now, after the targets above have used it; from here it gathers the error
        // for the row below.
        std::fill(carry.begin(), carry.end(), Linear{0, 0, 0});
        for (const RowPiece &piece : row.pieces) {
            const PictureCandidate &cand = cands[size_t(piece.candidate)];
            const Block b = cand.block();
            const int span = cand.full ? 2 : 1;
            for (int i = 0; i < span; ++i) {
                const int c = piece.column + i;
                result.design.DesignBlocks[base + size_t(c)] = b;
                // Counted against the picture's own means, not the dithered targets, so meanDeltaE
                // is comparable with and without dithering.
                total += costs_[size_t(column[size_t(piece.candidate)])][base + size_t(c)];
                if (!request.dither || r + 1 == rows)
                    continue;
                const Linear &t = targets[size_t(c)];
                const Linear &got = linearOf[size_t(piece.candidate)];
                // With a target of 0.5 and a block colour of 0.2 the error is 0.3: the row below
                // gets 0.05625 to the left, 0.09375 straight below and 0.01875 to the right.
                // Shares that fall outside the grid are dropped.
                const Linear e{t.r - got.r, t.g - got.g, t.b - got.b};
                // Floyd-Steinberg's shares for the row below; the share for the next block of
                // the same row has no place, since the row is solved as a whole.
                if (c > 0)
                    AddScaled(carry[size_t(c) - 1], e, 3.0f / 16);
                AddScaled(carry[size_t(c)], e, 5.0f / 16);
                if (c + 1 < cols)
                    AddScaled(carry[size_t(c) + 1], e, 1.0f / 16);
            }
        }
        carrying = request.dither;
    }
    result.meanDeltaE = total / result.design.BlockCount();
    result.loneShare = LoneBlockShare(result.design);
    return result;
}

} // namespace tess
