#pragma once
// Plain text files of the text folder: the whole text in CP932 followed by one CR LF,
// nothing else. Reading takes every byte, the final CR LF included.
#include "model/Cp932.h"
#include "storage/AtomicFile.h"

#include <QByteArray>
#include <QString>

namespace tess::textfile {

// The bytes of a file for text, or false (with the first character that CP932 cannot
// encode) when it cannot be stored.
bool Encode(const QString &text, QByteArray &out, cp932::Unencodable *bad = nullptr);

// The bytes Encode makes of a text box's document in its CR LF form, made straight from the
// document's raw text (line ends LF, U+2028 or U+2029) and written into file (created here)
// while the rest is encoded: in pieces of kDocumentPiece units, longer where one would end on
// a CR, so that a CR and the line end after it are encoded together. Unencodable (Encode then names the
// character) is found whatever happens to the file, which is then gone; WriteFailed: the
// text can be stored, the file could not be made or written, and is gone.
enum class DocumentWrite { Written, Unencodable, WriteFailed };
DocumentWrite WriteDocument(QStringView rawText, TemporaryFile &file);
inline constexpr qsizetype kDocumentPiece = qsizetype(1) << 20;

inline QString Decode(const QByteArray &bytes) { return cp932::Decode(bytes); }

// Line and column, both from 1, of the character at a code point index of text.
// CR LF, a lone CR and a lone LF each end one line; columns count characters.
struct LineColumn {
    int line = 1;
    int column = 1;
};
LineColumn PositionOf(const QString &text, int codePointIndex);

// The message for a text that cannot be stored: which character, and where.
QString UnencodableMessage(const QString &text, const cp932::Unencodable &bad);

} // namespace tess::textfile
