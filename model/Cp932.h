#pragma once
// CP932 (Shift_JIS with the Windows extensions), the code page of every file we write.
#include <QByteArray>
#include <QString>

#include <optional>

namespace tess::cp932 {

// A character that CP932 cannot encode: the character itself (one code point, which may
// be two QChars) and its position, counted in characters (code points) from 0.
struct Unencodable {
    QString character;
    int position = 0;
};

// Whether a byte starts a two-byte character: 81-9F and E0-FC. Any other byte is a
// character alone (or none).
constexpr bool IsLeadByte(quint8 b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// The first character of text that CP932 cannot encode, if any.
std::optional<Unencodable> FindUnencodable(const QString &text);

// Encodes text. Returns false (and says which character) when a character has no CP932
// code; out is then left empty. Nothing is ever replaced by '?'.
bool Encode(const QString &text, QByteArray &out, Unencodable *bad = nullptr);

// Encodes the text of a document, in which a line ends at LF, U+2028 or U+2029 (a CR just
// before one belongs to it), with every line end written as CR LF; a CR alone stays a CR.
// One pass, no copy of the text in its CR LF form. Returns false when a character has no
// CP932 code (out is then undefined): the caller says which through Encode.
bool EncodeLines(QStringView text, QByteArray &out);

// Encodes text that is known to be encodable; unencodable characters are dropped.
QByteArray EncodeLossy(const QString &text);

// Decodes every byte; a byte sequence that is not CP932 becomes U+FFFD, one per byte.
// firstBad, when given, is set to the offset of the first such byte, or -1.
QString Decode(const QByteArray &bytes, qsizetype *firstBad = nullptr);

// One character per CP932 code: text in NFC (a letter and its combining marks become one
// character where CP932 has it), then every character CP932 can encode replaced by the one
// its bytes decode to (U+301C WAVE DASH becomes U+FF5E, U+00A5 becomes a backslash). What
// CP932 has no code for is kept, so that a refusal can name it. A character CP932 has is
// never recomposed: NFC would turn some of them (U+212B, CJK compatibility ideographs of the
// IBM rows) into characters CP932 lacks or stores under other bytes.
QString Canonical(const QString &text);

// A character as a message names it: itself, or, when it would not show (a combining mark,
// a format, control, private-use or unassigned character, a blank other than the two
// spaces, U+FFFD), "U+XXXX" followed by its Unicode name where the program knows it.
QString CharacterLabel(const QString &character);

// Bytes that the character starting at QChar index pos of text takes in CP932:
// 1 or 2, or 0 when it cannot be encoded (or pos is out of range).
int CharByteLength(const QString &text, int pos);

// Bytes that one UTF-16 unit takes in CP932: 1 or 2, or 0 when it has no code (surrogates
// included). One table look-up once the unit has been met.
int UnitByteLength(char16_t unit);

// Length of the code point at pos in QChars (2 for a surrogate pair, else 1).
int CharQCharLength(const QString &text, int pos);

// The longest prefix of text whose CP932 encoding is at most maxBytes bytes,
// never splitting a two-byte character.
QString TruncateBytes(const QString &text, int maxBytes);

// Cuts raw CP932 bytes to at most maxBytes without leaving a lone lead byte at the end.
QByteArray TruncateRawBytes(const QByteArray &bytes, int maxBytes);

// The message text for a character that cannot be stored (named by CharacterLabel).
QString UnencodableMessage(const Unencodable &bad);

} // namespace tess::cp932
