#include "model/DesignText.h"

#include "model/LineEnds.h"

namespace tess {

QString DesignText(const Design &design)
{
    QString text;
    const int count = int(design.DesignBlocks.size());
    const int x = design.XSize;
    if (x <= 0)
        return text;
    // Written through a pointer into room for the longest text (two QChars per block and
    // a line end per block), then cut: an append per block costs more than the walk.
    text.resize(qsizetype(count) * 4);
    QChar *out = text.data();
    const QChar *const start = out;
    // col follows i % x without a division per block.
    const auto next = [x](int col) { return col + 1 == x ? 0 : col + 1; };
    for (int i = 0, col = 0; i < count; ++i, col = next(col)) {
        const Block &b = design.DesignBlocks[size_t(i)];
        if (b.kind == BLOCK_EMPTY) {
            *out++ = u' ';
        } else {
            if (!b.glyph.isEmpty()) {
                const QChar *g = b.glyph.constData();
                *out++ = g[0];
                if (g[0].isHighSurrogate() && b.glyph.size() > 1)
                    *out++ = g[1];
            }
            if (b.kind == BLOCK_FULL) {
                ++i; // the pair's second block contributes nothing
                col = next(col);
            }
        }
        if (col == x - 1) {
            *out++ = u'\r';
            *out++ = u'\n';
        }
    }
    text.truncate(out - start);
    return text;
}

QString DesignTextLf(const Design &design) { return LfLineEnds(DesignText(design)); }

QByteArray DesignTextUtf8(const Design &design) { return DesignTextLf(design).toUtf8(); }

bool DesignTextShiftJis(const Design &design, QByteArray &bytes, cp932::Unencodable *bad)
{
    return cp932::Encode(DesignText(design), bytes, bad);
}

} // namespace tess
