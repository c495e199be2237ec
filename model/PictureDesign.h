#pragma once
// A picture turned into a Design. Each block's colour is the mean of its part of the
// picture in linear light; each row is then tiled with the chosen characters by a shortest
// path over its columns, so full-width characters always stand on whole pairs and no
// better tiling of that row (by CIEDE2000) exists.
#include "model/ColourScience.h"
#include "model/Design.h"
#include "model/TextImport.h"

#include <QRect>

#include <vector>

namespace tess {

// Decoded pixels as they come from an image reader. Not premultiplied.
struct PixelView {
    enum class Order {
        Argb32,   // one 32-bit word a pixel, 0xAARRGGBB in the machine's byte order
        Rgba8888, // four bytes a pixel: R, G, B, A
    };
    const uchar *pixels = nullptr;
    int width = 0;
    int height = 0;
    qsizetype stride = 0; // bytes from one row to the next
    Order order = Order::Argb32;
};

// A picture in linear light, composited over white, row by row.
struct LinearPicture {
    int width = 0;
    int height = 0;
    std::vector<colour::Linear> pixels;
    const colour::Linear &at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// The scaled picture is at most this large: at 99 blocks either way every block still
// covers at least 8 x 16 of its pixels.
constexpr int kPictureWorkWidth = kMaxSize * 8;
constexpr int kPictureWorkHeight = kMaxSize * 16;

// Decodes the crop of a picture (clipped to the picture), composites it over white and
// scales it down by an area filter, in linear light, to fit maxWidth x maxHeight with its
// aspect kept. A crop that fits already is only decoded. An empty crop gives an empty picture.
LinearPicture ScaleDownPicture(const PixelView &view, const QRect &crop, int maxWidth = kPictureWorkWidth,
                               int maxHeight = kPictureWorkHeight);

// The mean of each block's part of the picture (columns x rows blocks over the whole
// picture; a pixel cut by a block edge counts by its share), row by row.
std::vector<colour::Linear> BlockMeans(const LinearPicture &picture, int columns, int rows);

// The number of rows that keeps a width x height picture's aspect at the given number of
// columns (a block is twice as high as wide), 1 to 99.
int AspectRows(int width, int height, int columns);
// The number of columns for the given number of rows, the same way.
int AspectColumns(int width, int height, int rows);

// A character the picture may be drawn with.
struct PictureCandidate {
    QString glyph;         // as the palette holds it; empty for the empty block
    Colour colour = kWhite;
    bool full = false;     // covers two blocks
    bool empty = false;    // the empty block (white), as Set leaves every block
    bool ticked = true;    // chosen for this picture

    Block block() const
    {
        return empty ? EmptyBlock() : Block{full ? qint16(BLOCK_FULL) : qint16(BLOCK_HALF), glyph, colour};
    }
};

// What the dialog offers: the open table's slots that hold a character CP932 can encode
// (slot order), then, with lines, the Line Table's entries, then the empty block last.
std::vector<PictureCandidate> OfferedCandidates(const ImportColours &palettes, bool lines);

// One row to tile. cost[col * candidates + k] is the cost of candidate k on block col; a
// full-width candidate placed at col costs cost(col, k) + cost(col + 1, k).
enum class CandidateUse : quint8 { Anywhere, LastColumnOnly, Never };
struct RowProblem {
    int width = 0;
    std::vector<bool> full;           // per candidate
    std::vector<CandidateUse> use;    // per candidate
    std::vector<double> cost;         // width x candidates
    int candidates() const { return int(full.size()); }
};
struct RowPiece {
    int column = 0;    // where the piece starts
    int candidate = 0; // which candidate covers it (two blocks when full)
    bool operator==(const RowPiece &o) const { return column == o.column && candidate == o.candidate; }
};
struct RowSolution {
    bool solved = false; // false when no tiling exists
    double cost = 0;
    std::vector<RowPiece> pieces; // left to right, covering every column once
};
// The cheapest tiling of the row: a shortest path from column 0 to the end, a half-width
// piece one step, a full-width piece two; the last column never starts a pair. Ties go to
// the earlier candidate.
RowSolution SolveRow(const RowProblem &problem);

struct PictureRequest {
    int columns = 40;
    int rows = 20;
    bool dither = false; // Floyd-Steinberg: each block's error goes to the row below
    std::vector<PictureCandidate> candidates; // only ticked ones are drawn with
};

struct PictureResult {
    Design design;          // UndoBlocks empty, as after Set
    double meanDeltaE = 0;  // against the picture's own block colours, dithered or not
    double loneShare = 0;   // blocks whose character differs from every neighbour's, 0 to 1
    bool fallback = false;  // no ticked half-width candidate fitted an odd width (see convert)
};

// The share of blocks whose glyph differs from that of each of their (up to four)
// neighbours. A block without neighbours is not counted as lone.
double LoneBlockShare(const Design &design);

// Converts one picture again and again as its settings change, keeping what a change
// leaves valid: the block colours while the grid stays, and each colour's differences to
// them while the grid stays (so ticking candidates only solves the rows again).
class PictureConverter {
public:
    explicit PictureConverter(LinearPicture picture);
    const LinearPicture &picture() const { return picture_; }

    // When no ticked candidate is half-width and the width is odd, the last column of each
    // row takes the best half-width candidate offered (ticked or not), or the empty block
    // when none is offered; the result then says fallback. With nothing ticked at all, every
    // block takes the best half-width candidate offered.
    PictureResult convert(const PictureRequest &request);

private:
    void prepareGrid(int columns, int rows);
    int costColumn(Colour colour); // the cost table's column for a colour, made on first use

    LinearPicture picture_;
    colour::LabConverter lab_;
    int columns_ = 0, rows_ = 0;
    std::vector<colour::Linear> means_;
    std::vector<colour::Lab> labs_;
    std::vector<Colour> costColours_;
    std::vector<std::vector<double>> costs_; // per colour, per block
};

} // namespace tess
