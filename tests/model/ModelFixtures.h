#pragma once
// Small helpers shared by the model tests: designs drawn as strings, and a canvas that
// receives the paints so tests can check that the canvas and the blocks agree.
#include "model/Design.h"
#include "model/Edit.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace tess {

inline void PrintTo(const Paint &p, std::ostream *os)
{
    *os << "{" << p.c1 << "," << p.r1 << " - " << p.c2 << "," << p.r2 << " #" << std::hex << p.colour << std::dec
        << "}";
}

} // namespace tess

namespace mt {

using namespace tess;

inline Design Make(int x, int y)
{
    Design d;
    EXPECT_TRUE(CreateEmptyDesign(d, x, y));
    return d;
}

// A Design whose every block is distinct: half-width, glyph "k" and colour k for index k.
inline Design Numbered(int x, int y)
{
    Design d = Make(x, y);
    for (int k = 0; k < d.BlockCount(); ++k)
        d.DesignBlocks[size_t(k)] = Block{BLOCK_HALF, QString::number(k), Colour(k)};
    return d;
}

// One row as text: "_" an empty block, "[g]" a full-width block, a half-width block its
// glyph (CR and LF shown as the control pictures).
inline QString Row(const Design &d, int r)
{
    QString s;
    for (int c = 0; c < d.XSize; ++c) {
        const Block &b = d.at(c, r);
        if (b.kind == BLOCK_EMPTY)
            s += u'_';
        else if (b.kind == BLOCK_FULL)
            s += u'[' + b.glyph + u']';
        else
            s += QString(b.glyph).replace(u'\r', u'␍').replace(u'\n', u'␊');
    }
    return s;
}

// All rows, joined by "|".
inline std::string Picture(const Design &d)
{
    QStringList rows;
    for (int r = 0; r < d.YSize; ++r)
        rows << Row(d, r);
    return rows.join(u'|').toStdString();
}

// The canvas of a freshly made Design: every block white.
inline std::vector<Colour> WhiteCanvas(const Design &d) { return std::vector<Colour>(size_t(d.BlockCount()), kWhite); }

// Fills the paints into the canvas in order; a paint that leaves the grid fails the test.
inline void Apply(std::vector<Colour> &canvas, const Design &d, const Paints &paints)
{
    for (const Paint &p : paints) {
        ASSERT_TRUE(p.c1 >= 0 && p.r1 >= 0 && p.c1 <= p.c2 && p.r1 <= p.r2 && p.c2 < d.XSize && p.r2 < d.YSize)
            << ::testing::PrintToString(p);
        for (int r = p.r1; r <= p.r2; ++r)
            for (int c = p.c1; c <= p.c2; ++c)
                canvas[size_t(d.index(c, r))] = p.colour;
    }
}

inline std::vector<Colour> Colours(const Design &d)
{
    std::vector<Colour> v;
    for (const Block &b : d.DesignBlocks)
        v.push_back(b.colour);
    return v;
}

} // namespace mt
