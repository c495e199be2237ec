#pragma once
// One cell of a Design and the kinds it can hold.
#include <QString>
#include <QtGlobal>

namespace tess {

// Block colours are 0x00BBGGRR, as stored in every file.
using Colour = quint32;

constexpr Colour kWhite = 0x00FFFFFF;

enum BlockKind : qint16 {
    BLOCK_FULL = -1,   // one of the two blocks of a two-byte character
    BLOCK_HALF = 0,    // a one-byte character (or a half-width space)
    BLOCK_EMPTY = 100, // never drawn, or cleared by an area erase
};

inline bool IsKnownKind(qint16 k) { return k == BLOCK_FULL || k == BLOCK_HALF || k == BLOCK_EMPTY; }

struct Block {
    qint16 kind = BLOCK_EMPTY;
    QString glyph = QStringLiteral(" ");
    Colour colour = kWhite;

    bool operator==(const Block &o) const { return kind == o.kind && glyph == o.glyph && colour == o.colour; }
    bool operator!=(const Block &o) const { return !(*this == o); }
};

inline Block EmptyBlock() { return Block{}; }

// True when the first character of the glyph takes two CP932 bytes.
// An empty glyph, and anything CP932 cannot encode, counts as half-width.
bool GlyphWidth(const QString &glyph);

} // namespace tess
