#pragma once
// A text picture read back into a Design: the way in that matches the way out (View).
// Every text this accepts gives, through DesignText, exactly its own lines again, padded
// with half-width spaces to the widest line.
#include "model/Design.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace tess {

// A character a palette offers, with the colour a click on it makes current.
struct PaletteChar {
    QString glyph; // only its first character counts, as in drawing
    Colour colour;
};

// Where imported characters take their colours from: the open Character Table's slots
// (1 to 18, in slot order) come first, then the Line Table; anything else is black.
struct ImportColours {
    std::vector<PaletteChar> table;
    std::vector<PaletteChar> lines;
};

constexpr Colour kImportDefaultColour = 0x00000000;

enum class ImportRefusal { None, Empty, TooWide, TooManyLines, ControlCharacter, Unencodable };

struct TextImport {
    ImportRefusal refusal = ImportRefusal::None;
    int line = 0;      // from 1, where the refusal was found
    int column = 0;    // from 1, in blocks: where the character would start
    QString character; // the control or unencodable character
    Design design;     // the new Design when accepted (UndoBlocks empty blocks, as after Set)

    bool accepted() const { return refusal == ImportRefusal::None; }
    // The message that names what was refused and where (Japanese, as every message).
    QString message() const;
};

// Valid UTF-8 (a BOM is dropped) is UTF-8; anything else is read as CP932.
QString DecodeImportBytes(const QByteArray &bytes);

// Lines end at CR LF, LF or CR; a final empty line is no row. A leading BOM is dropped.
TextImport ImportText(const QString &text, const ImportColours &colours);
inline TextImport ImportTextBytes(const QByteArray &bytes, const ImportColours &colours)
{
    return ImportText(DecodeImportBytes(bytes), colours);
}

// The lines of a text as the import splits them (the final empty line dropped).
std::vector<QString> ImportLines(const QString &text);

} // namespace tess
