// The CP932 codec on arbitrary bytes and on arbitrary UTF-16 text.
#include "FuzzFiles.h"
#include "model/Cp932.h"

#include <cstddef>
#include <cstdint>

using namespace tess;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // Bytes as CP932: decoding always ends, and what decodes cleanly encodes back to text
    // that decodes the same (duplicate codes of the Windows mapping may change bytes).
    qsizetype firstBad = -1;
    const QString text = cp932::Decode(bytes, &firstBad);
    TESS_REQUIRE((firstBad < 0) == !text.contains(QChar(0xFFFD)));
    if (firstBad >= 0)
        TESS_REQUIRE(cp932::Decode(bytes.left(firstBad), &firstBad) == text.left(text.indexOf(QChar(0xFFFD))) &&
                     firstBad < 0);
    QByteArray again;
    if (!text.contains(QChar(0xFFFD)) && cp932::Encode(text, again))
        TESS_REQUIRE(cp932::Decode(again) == text);

    for (int n : {0, 1, 2, 3, int(size / 2), int(size)}) {
        const QByteArray cut = cp932::TruncateRawBytes(bytes, n);
        TESS_REQUIRE(cut.size() <= qMax(0, n) && bytes.startsWith(cut));
        const QString t = cp932::TruncateBytes(text, n);
        TESS_REQUIRE(text.startsWith(t));
        QByteArray enc;
        if (cp932::Encode(t, enc))
            TESS_REQUIRE(enc.size() <= n);
    }

    // Bytes as UTF-16 text: Encode fails exactly when FindUnencodable names a character.
    const QString utf16(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));
    QByteArray out;
    cp932::Unencodable bad;
    const bool encoded = cp932::Encode(utf16, out, &bad);
    const auto found = cp932::FindUnencodable(utf16);
    TESS_REQUIRE(encoded == !found.has_value());
    if (!encoded)
        TESS_REQUIRE(bad.character == found->character && !bad.character.isEmpty());
    for (int i = 0; i < utf16.size(); ++i) {
        const int b = cp932::CharByteLength(utf16, i);
        TESS_REQUIRE(b >= 0 && b <= 2);
    }
    (void)cp932::EncodeLossy(utf16);

    // Canonical characters are what CP932's bytes decode to: the same bytes, and decoded
    // they are the canonical text itself; it changes nothing twice.
    const QString canonical = cp932::Canonical(utf16);
    TESS_REQUIRE(cp932::Canonical(canonical) == canonical);
    QByteArray canonicalBytes;
    if (encoded) {
        TESS_REQUIRE(cp932::Encode(canonical, canonicalBytes) && canonicalBytes == out);
        TESS_REQUIRE(cp932::Decode(out) == canonical);
    }
    return 0;
}
