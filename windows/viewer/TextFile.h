#pragma once
// Plain text files of the text folder: the whole text in CP932 followed by one CR LF,
// nothing else. Reading takes every byte, the final CR LF included.
#include "model/Cp932.h"

#include <QByteArray>
#include <QString>

namespace tess::textfile {

// The bytes of a file for text, or false (with the first character that CP932 cannot
// encode) when it cannot be stored.
bool Encode(const QString &text, QByteArray &out, cp932::Unencodable *bad = nullptr);

// The bytes Encode makes of a document's text in its CR LF form (TextOf), straight from
// the document's raw text; false when a character cannot be stored, which Encode then names.
bool EncodeDocument(const QString &rawText, QByteArray &out);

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
