#pragma once
// Text through the C library's converters, for the encodings that Qt has no codec for.
#include <QByteArray>
#include <QString>

#include <iconv.h>

namespace tess::iconvtext {

// The converters' name of QString's own units, so that no UTF-8 copy is needed in between.
const char *NativeUtf16();

// Decodes bytes with cd (opened from some encoding to NativeUtf16()) in which one to three
// bytes make one unit: a byte that cd cannot read becomes U+FFFD and decoding goes on with
// the next byte, never from the start of the rest again. firstBad, when given, gets the
// offset of the first such byte, or -1.
QString DecodeByteWise(iconv_t cd, const QByteArray &bytes, qsizetype *firstBad);

} // namespace tess::iconvtext
