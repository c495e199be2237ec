#pragma once
// Text from outside (a file, a drop) arrives as bytes in whatever encoding its writer used.
// A BOM decides; without one, bytes that are valid UTF-8 are UTF-8, bytes valid in exactly
// one of CP932 and EUC-JP are that one, and bytes valid in both are what the charset
// detector says when it says Shift_JIS or EUC-JP. Otherwise the user is asked.
#include <QByteArray>
#include <QString>

namespace tess {

enum class TextEncoding { Auto, Utf8, ShiftJis, EucJp, Utf16 };

struct DecodedText {
    QString text;                                 // bytes that could not be read are U+FFFD
    TextEncoding encoding = TextEncoding::Utf8;   // what was read (never Auto)
    bool bigEndian = false;                       // UTF-16 only
    bool bom = false;                             // a BOM decided (and is not in text)
    // Auto only: false when the bytes read as well in another encoding and nothing told
    // which; the import then lets the user choose, with a preview.
    bool sure = true;
    // Auto only: the bytes are valid in none of UTF-8, CP932 and EUC-JP (read as CP932).
    bool noneFits = false;
    qsizetype firstBad = -1; // offset of the first byte the encoding could not read

    bool readable() const { return firstBad < 0; }
    // "UTF-8", "Shift_JIS", "EUC-JP", "UTF-16LE" or "UTF-16BE".
    QString encodingName() const;
};

DecodedText DecodeText(const QByteArray &bytes, TextEncoding encoding = TextEncoding::Auto);

// "UTF-8", "Shift_JIS", "EUC-JP" or "UTF-16"; empty for Auto.
QString EncodingName(TextEncoding encoding);

// The name the charset detector gives the bytes ("SHIFT_JIS", "EUC-JP", "UTF-8", ...), or
// empty when it gives none. Its other answers mean nothing for Japanese text: it calls some
// CP932 with NEC and IBM rows ISO-8859-1, and short texts unknown.
QByteArray DetectedCharset(const QByteArray &bytes);

// Line (from 1) and byte in that line (from 1) of a byte offset of decoded bytes; lines end
// at CR LF, LF or CR, in units of two bytes for UTF-16.
struct BytePosition {
    int line = 1;
    int byte = 1;
};
BytePosition PositionOfByte(const QByteArray &bytes, const DecodedText &decoded, qsizetype offset);

} // namespace tess
