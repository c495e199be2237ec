// An opened Design fed on to the block check and the text of the Design (the input is cut
// into the two files as for fuzz_design). The check reports the first lone full-width block
// in reading order, the text follows the block walk character for character, and a Design
// that passes the check, with glyphs as wide as their blocks and pairs that end inside their
// rows, gives YSize lines of exactly XSize bytes each.
#include "FuzzDesign.h"
#include "model/CheckBlocks.h"
#include "model/Cp932.h"
#include "model/DesignText.h"
#include "storage/DesignFile.h"

#include <cstddef>
#include <cstdint>

using namespace tess;

namespace {

bool Full(const Design &d, int c, int r) { return d.at(c, r).kind == BLOCK_FULL; }

// The first broken pair, found row by row from runs of full-width blocks: a run of odd
// length breaks at its last block, in the last column too.
CheckResult FirstBrokenPair(const Design &d)
{
    for (int r = 0; r < d.YSize; ++r) {
        for (int c = 0; c < d.XSize;) {
            if (!Full(d, c, r)) {
                ++c;
                continue;
            }
            int end = c;
            while (end < d.XSize && Full(d, end, r))
                ++end;
            const int run = end - c;
            if (run % 2 == 1)
                return {true, qint16(end - 1), qint16(r)};
            c = end;
        }
    }
    return {};
}

// The text block by block, written plainly: a QString appended to.
QString WalkText(const Design &d)
{
    QString t;
    const int n = d.BlockCount();
    for (int i = 0; i < n; ++i) {
        const Block &b = d.DesignBlocks[size_t(i)];
        if (b.kind == BLOCK_EMPTY) {
            t += u' ';
        } else {
            const QString g = b.glyph;
            if (!g.isEmpty())
                t += g.left(g.at(0).isHighSurrogate() && g.size() > 1 ? 2 : 1);
            if (b.kind == BLOCK_FULL)
                ++i;
        }
        if (i % d.XSize == d.XSize - 1)
            t += QStringLiteral("\r\n");
    }
    return t;
}

// Every glyph one character as wide as its block, and full-width runs of even length.
bool LinesUp(const Design &d)
{
    for (int r = 0; r < d.YSize; ++r) {
        int run = 0;
        for (int c = 0; c < d.XSize; ++c) {
            const Block &b = d.at(c, r);
            run = b.kind == BLOCK_FULL ? run + 1 : 0;
            if (b.kind == BLOCK_EMPTY || (run % 2 == 0 && run > 0))
                continue; // a pair's second block shows nothing
            QByteArray bytes;
            if (!cp932::Encode(b.glyph, bytes) || b.glyph.size() != 1)
                return false;
            if (bytes.size() != (b.kind == BLOCK_FULL ? 2 : 1) || bytes == "\r" || bytes == "\n")
                return false;
        }
        if (run % 2 == 1)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Design d;
    DesignOpenResult opened;
    if (!fuzz::OpenCutDesign(data, size, d, opened) || !opened.ok())
        return 0;

    const std::vector<Block> before = d.DesignBlocks;
    const CheckResult check = CheckBlocks(d);
    const CheckResult expected = FirstBrokenPair(d);
    TESS_REQUIRE(check.found == expected.found);
    if (check.found) {
        TESS_REQUIRE(check.CheckCol == expected.CheckCol && check.CheckRow == expected.CheckRow);
        TESS_REQUIRE(d.contains(check.CheckCol, check.CheckRow) && Full(d, check.CheckCol, check.CheckRow));
    }

    const QString text = DesignText(d);
    TESS_REQUIRE(text == WalkText(d));
    TESS_REQUIRE(d.DesignBlocks == before); // neither the check nor the text changes a block

    if (!check.found && LinesUp(d)) {
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        TESS_REQUIRE(lines.size() == d.YSize + 1 && lines.last().isEmpty());
        for (int r = 0; r < d.YSize; ++r) {
            QByteArray bytes;
            TESS_REQUIRE(cp932::Encode(lines[r], bytes) && bytes.size() == d.XSize);
        }
    }
    return 0;
}
