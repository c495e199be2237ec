#include "model/TextDecoding.h"

#include "model/Cp932.h"
#include "model/IconvText.h"

#include <uchardet.h>

#include <algorithm>
#include <cstring>
#include <iconv.h>
#include <memory>

namespace tess {

namespace {

struct Utf8Scan {
    qsizetype firstBad = -1;
    int longest = 1; // the longest sequence met, in bytes
};

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no sequence cut
// off at the end. firstBad is where the sequence that breaks a rule starts.
Utf8Scan ScanUtf8(const QByteArray &bytes, qsizetype from)
{
    Utf8Scan r;
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = from; i < n;) {
        const uchar c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len = 0;
        uint cp = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            r.firstBad = i;
            return r;
        }
        if (i + len > n) {
            r.firstBad = i;
            return r;
        }
        for (int k = 1; k < len; ++k) {
            const uchar t = p[i + k];
            if ((t & 0xC0) != 0x80) {
                r.firstBad = i;
                return r;
            }
            cp = (cp << 6) | (t & 0x3F);
        }
        if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) {
            r.firstBad = i;
            return r;
        }
        r.longest = std::max(r.longest, len);
        i += len;
    }
    return r;
}

// Where bytes break the shape of EUC-JP text: ASCII, 8E and a half-width katakana byte, 8F
// and two bytes, or two bytes of A1 to FE. The converter itself takes the C1 control
// bytes (80 to 9F) as characters, which no text picture holds.
qsizetype FirstEucJpShapeFault(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    const auto high = [&](qsizetype k) { return k < n && p[k] >= 0xA1 && p[k] <= 0xFE; };
    for (qsizetype i = 0; i < n;) {
        const uchar c = p[i];
        if (c < 0x80) {
            ++i;
        } else if (c == 0x8E && i + 1 < n && p[i + 1] >= 0xA1 && p[i + 1] <= 0xDF) {
            i += 2;
        } else if (c == 0x8F && high(i + 1) && high(i + 2)) {
            i += 3;
        } else if (high(i) && high(i + 1)) {
            i += 2;
        } else {
            return i;
        }
    }
    return -1;
}

// EUC-JP through iconv, in the form with the Microsoft mappings where the C library has it
// (NEC row 13 and the IBM rows, as CP932 holds them). A byte that is not EUC-JP becomes
// U+FFFD and reading goes on after it.
QString DecodeEucJp(const QByteArray &bytes, qsizetype *firstBad)
{
    *firstBad = -1;
    if (bytes.isEmpty())
        return QString();
    iconv_t cd = iconv_open(iconvtext::NativeUtf16(), "EUC-JP-MS");
    if (cd == reinterpret_cast<iconv_t>(-1))
        cd = iconv_open(iconvtext::NativeUtf16(), "EUC-JP");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        *firstBad = 0;
        return QString(bytes.size(), QChar(0xFFFD));
    }
    const std::unique_ptr<void, int (*)(iconv_t)> closer(cd, iconv_close);
    const QString result = iconvtext::DecodeByteWise(cd, bytes, firstBad);
    const qsizetype shape = FirstEucJpShapeFault(bytes);
    if (shape >= 0 && (*firstBad < 0 || shape < *firstBad))
        *firstBad = shape;
    return result;
}

// UTF-16 from offset from; a unit cut off at the end and a lone surrogate are bad.
QString DecodeUtf16(const QByteArray &bytes, qsizetype from, bool bigEndian, qsizetype *firstBad)
{
    *firstBad = -1;
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype units = (bytes.size() - from) / 2;
    QString result(units, Qt::Uninitialized);
    for (qsizetype k = 0; k < units; ++k) {
        const uchar a = p[from + 2 * k], b = p[from + 2 * k + 1];
        result[k] = QChar(char16_t(bigEndian ? (a << 8 | b) : (b << 8 | a)));
    }
    for (qsizetype k = 0; k < units; ++k) {
        const QChar c = result[k];
        const bool paired = c.isHighSurrogate() ? k + 1 < units && result[k + 1].isLowSurrogate()
                            : c.isLowSurrogate() ? k > 0 && result[k - 1].isHighSurrogate()
                                                 : true;
        if (!paired) {
            if (*firstBad < 0)
                *firstBad = from + 2 * k;
            result[k] = QChar(0xFFFD);
        }
    }
    if ((bytes.size() - from) % 2 != 0) {
        if (*firstBad < 0)
            *firstBad = bytes.size() - 1;
        result += QChar(0xFFFD);
    }
    return result;
}

// Without a BOM: text of mostly ASCII has its zero bytes first in big-endian order.
bool LooksBigEndian(const QByteArray &bytes)
{
    qsizetype evenZeros = 0, oddZeros = 0;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        evenZeros += bytes[i] == 0;
        oddZeros += bytes[i + 1] == 0;
    }
    return evenZeros > oddZeros;
}

bool StartsWith(const QByteArray &bytes, const char *prefix, qsizetype n)
{
    return bytes.size() >= n && std::memcmp(bytes.constData(), prefix, size_t(n)) == 0;
}

DecodedText Utf8(const QByteArray &bytes, qsizetype from, const Utf8Scan &scan)
{
    DecodedText d;
    d.encoding = TextEncoding::Utf8;
    d.bom = from > 0;
    d.firstBad = scan.firstBad;
    d.text = QString::fromUtf8(bytes.constData() + from, bytes.size() - from);
    return d;
}

DecodedText Cp932(const QByteArray &bytes)
{
    DecodedText d;
    d.encoding = TextEncoding::ShiftJis;
    d.text = cp932::Decode(bytes, &d.firstBad);
    return d;
}

DecodedText EucJp(const QByteArray &bytes)
{
    DecodedText d;
    d.encoding = TextEncoding::EucJp;
    d.text = DecodeEucJp(bytes, &d.firstBad);
    return d;
}

DecodedText Utf16(const QByteArray &bytes)
{
    DecodedText d;
    d.encoding = TextEncoding::Utf16;
    qsizetype from = 0;
    if (StartsWith(bytes, "\xFF\xFE", 2)) {
        d.bom = true;
        from = 2;
    } else if (StartsWith(bytes, "\xFE\xFF", 2)) {
        d.bom = true;
        d.bigEndian = true;
        from = 2;
    } else {
        d.bigEndian = LooksBigEndian(bytes);
    }
    d.text = DecodeUtf16(bytes, from, d.bigEndian, &d.firstBad);
    return d;
}

bool HasNonAscii(const QByteArray &bytes)
{
    for (const char c : bytes)
        if (uchar(c) >= 0x80)
            return true;
    return false;
}

DecodedText Auto(const QByteArray &bytes)
{
    if (StartsWith(bytes, "\xEF\xBB\xBF", 3))
        return Utf8(bytes, 3, ScanUtf8(bytes, 3));
    if (StartsWith(bytes, "\xFF\xFE", 2) || StartsWith(bytes, "\xFE\xFF", 2))
        return Utf16(bytes);

    qsizetype cpBad = -1, eucBad = -1;
    const Utf8Scan utf8 = ScanUtf8(bytes, 0);
    if (utf8.firstBad < 0) {
        DecodedText d = Utf8(bytes, 0, utf8);
        // Japanese in UTF-8 takes three bytes a character. Text whose only sequences are of
        // two bytes (Greek, Cyrillic, accents) is also what a run of half-width katakana in
        // Shift_JIS looks like, or EUC-JP: when it is valid as one of those, nothing tells.
        if (utf8.longest == 2 && HasNonAscii(bytes)) {
            cp932::Decode(bytes, &cpBad);
            if (cpBad < 0) {
                d.sure = false;
            } else if (FirstEucJpShapeFault(bytes) < 0) {
                DecodeEucJp(bytes, &eucBad);
                d.sure = eucBad >= 0;
            }
        }
        return d;
    }

    // Text that breaks the shape of EUC-JP is not converted as EUC-JP at all: a call per
    // bad byte is what makes iconv slow.
    DecodedText cp = Cp932(bytes);
    if (FirstEucJpShapeFault(bytes) >= 0) {
        cp.noneFits = !cp.readable();
        return cp;
    }
    DecodedText euc = EucJp(bytes);
    if (cp.readable() && !euc.readable())
        return cp;
    if (euc.readable() && !cp.readable())
        return euc;
    if (cp.readable()) {
        const QByteArray said = DetectedCharset(bytes);
        if (said == "EUC-JP")
            return euc;
        cp.sure = said == "SHIFT_JIS";
        return cp;
    }
    cp.noneFits = true;
    return cp;
}

} // namespace

QString EncodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Auto:
        return QString();
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::ShiftJis:
        return QStringLiteral("Shift_JIS");
    case TextEncoding::EucJp:
        return QStringLiteral("EUC-JP");
    case TextEncoding::Utf16:
        return QStringLiteral("UTF-16");
    }
    return QString();
}

QString DecodedText::encodingName() const
{
    if (encoding == TextEncoding::Utf16)
        return bigEndian ? QStringLiteral("UTF-16BE") : QStringLiteral("UTF-16LE");
    return EncodingName(encoding);
}

QByteArray DetectedCharset(const QByteArray &bytes)
{
    const std::unique_ptr<uchardet, void (*)(uchardet_t)> detector(uchardet_new(), uchardet_delete);
    if (!detector)
        return {};
    if (uchardet_handle_data(detector.get(), bytes.constData(), size_t(bytes.size())) != 0)
        return {};
    uchardet_data_end(detector.get());
    const char *name = uchardet_get_charset(detector.get());
    return name ? QByteArray(name).toUpper() : QByteArray();
}

DecodedText DecodeText(const QByteArray &bytes, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Auto:
        return Auto(bytes);
    case TextEncoding::Utf8: {
        const qsizetype from = StartsWith(bytes, "\xEF\xBB\xBF", 3) ? 3 : 0;
        return Utf8(bytes, from, ScanUtf8(bytes, from));
    }
    case TextEncoding::ShiftJis:
        return Cp932(bytes);
    case TextEncoding::EucJp:
        return EucJp(bytes);
    case TextEncoding::Utf16:
        return Utf16(bytes);
    }
    return Auto(bytes);
}

BytePosition PositionOfByte(const QByteArray &bytes, const DecodedText &decoded, qsizetype offset)
{
    const bool wide = decoded.encoding == TextEncoding::Utf16;
    const int step = wide ? 2 : 1;
    qsizetype i = decoded.bom ? (wide ? 2 : 3) : 0;
    const auto unitAt = [&](qsizetype k) -> uint {
        if (!wide)
            return uchar(bytes[k]);
        const uchar a = uchar(bytes[k]), b = uchar(bytes[k + 1]);
        return decoded.bigEndian ? uint(a << 8 | b) : uint(b << 8 | a);
    };
    BytePosition p;
    qsizetype lineStart = i;
    offset = qMin(offset, bytes.size());
    while (i + step <= offset) {
        const uint u = unitAt(i);
        i += step;
        if (u == '\r' && i + step <= bytes.size() && i + step <= offset && unitAt(i) == '\n')
            i += step;
        if (u == '\r' || u == '\n') {
            ++p.line;
            lineStart = i;
        }
    }
    p.byte = int(offset - lineStart) + 1;
    return p;
}

} // namespace tess
