#pragma once
// Every character CP932 can store, grouped by JIS row, for the character map window.
#include <QString>

#include <optional>
#include <vector>

namespace tess {

struct CharMapEntry {
    quint16 code; // one byte (0x20 to 0xDF) or lead << 8 | trail
    QString glyph;
};

struct CharMapRow {
    int ku;       // JIS row 1 to 120; 0 for the one-byte characters
    QString name; // e.g. "4区 ひらがな"
    std::vector<CharMapEntry> entries;
};

// Decodes every valid code once. A code whose character encodes back to another code
// (the duplicated extension characters) is left out, so each character appears once.
std::vector<CharMapRow> BuildCharMap();
// The map, built on first use and kept for the life of the program: it never changes.
const std::vector<CharMapRow> &CharMap();

// The row and entry of a code, or of a character.
struct CharMapPlace {
    int row;
    int entry;
};
std::optional<CharMapPlace> FindCode(const std::vector<CharMapRow> &rows, quint16 code);
std::optional<CharMapPlace> FindGlyph(const std::vector<CharMapRow> &rows, const QString &glyph);

// A search text: "82A0", "0x82a0" or "41" as a hex code; one character (or anything that
// is not 2 to 4 hex digits) as that character.
std::optional<CharMapPlace> Search(const std::vector<CharMapRow> &rows, const QString &text);

QString CodeText(quint16 code); // "82A0", "41"

} // namespace tess
