#pragma once
// A text picture read back into a Design: the way in that matches the way out (View).
// Every text this accepts gives, through DesignText, exactly its own lines again, padded
// with half-width spaces to the widest line.
#include "model/Design.h"
#include "model/TextDecoding.h"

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
// (1 to 18, in slot order) come first, then the Line Table; anything else is black, but a
// full-width space is white, as a half-width one (an empty block) is.
struct ImportColours {
    std::vector<PaletteChar> table;
    std::vector<PaletteChar> lines;
};

constexpr Colour kImportDefaultColour = 0x00000000;

enum class ImportRefusal { None, Empty, TooWide, TooManyLines, ControlCharacter, Unencodable, BadBytes };

struct TextImport {
    ImportRefusal refusal = ImportRefusal::None;
    int line = 0;      // from 1, where the refusal was found
    int column = 0;    // from 1, in blocks: where the character would start; for BadBytes in bytes
    QString character; // the control or unencodable character
    // BadBytes: the byte that the encoding could not read, which encoding that was, and
    // whether the bytes were valid in none of those tried without being asked.
    quint8 byte = 0;
    QString encoding;
    bool noneFits = false;
    Design design;     // the new Design when accepted (UndoBlocks empty blocks, as after Set)

    bool accepted() const { return refusal == ImportRefusal::None; }
    // The message that names what was refused and where (Japanese, as every message).
    QString message() const;
};

// Every character is first made the one its CP932 code decodes to (cp932::Canonical).
// Lines end at CR LF, LF or CR; empty lines at the end are no rows, nor is a DOS end-of-file
// character (1A) at the very end. A leading BOM is dropped.
TextImport ImportText(const QString &text, const ImportColours &colours);
// Bytes read as DecodeText says (or in the encoding given); a byte that encoding cannot
// read is refused by name and place, never imported as U+FFFD.
TextImport ImportDecoded(const QByteArray &bytes, const DecodedText &decoded, const ImportColours &colours);
inline TextImport ImportTextBytes(const QByteArray &bytes, const ImportColours &colours,
                                  TextEncoding encoding = TextEncoding::Auto)
{
    return ImportDecoded(bytes, DecodeText(bytes, encoding), colours);
}

// The lines of a text as the import reads them: canonical characters, without the BOM,
// the final 1A and the empty lines at the end.
std::vector<QString> ImportLines(const QString &text);

} // namespace tess
