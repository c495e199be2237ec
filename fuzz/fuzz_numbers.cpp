// LeadingNumber, RoundHalfEven and NumberText over arbitrary text (the input read as
// UTF-16). The number read is the one an independent scan finds at the start of the
// trimmed text, nothing after it changes it, rounding is to the nearest integer with ties
// to even and saturates, and the text of a number reads back as that number.
#include "FuzzFiles.h"
#include "model/Numbers.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

using namespace tess;

namespace {

// The leading number by a scan of its own: blanks, sign, digits, point, digits.
// Returns false when there is no digit at all.
bool ScanNumber(const QString &text, std::string &number)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i].isSpace())
        ++i;
    number.clear();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        number += char(text[i++].unicode());
    bool digit = false;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        number += char(text[i++].unicode());
        digit = true;
    }
    if (i < n && text[i] == u'.') {
        number += '.';
        ++i;
        while (i < n && text[i] >= u'0' && text[i] <= u'9') {
            number += char(text[i++].unicode());
            digit = true;
        }
    }
    return digit;
}

void CheckRounding(double v)
{
    const int r = RoundHalfEven(v);
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (std::isnan(v)) {
        TESS_REQUIRE(r == 0);
        return;
    }
    if (v >= double(hi)) {
        TESS_REQUIRE(r == hi);
        return;
    }
    if (v <= double(lo)) {
        TESS_REQUIRE(r == lo);
        return;
    }
    const double gap = std::fabs(double(r) - v);
    TESS_REQUIRE(gap <= 0.5);
    if (gap == 0.5)
        TESS_REQUIRE(r % 2 == 0);
    // -lo is no int: the value just above lo rounds to lo, and its negation saturates.
    TESS_REQUIRE(r == lo ? RoundHalfEven(-v) == hi : RoundHalfEven(-v) == -r);
}

// NumberText writes plain decimals (no exponent) from 1e-4 up to 1e14: integers exactly,
// fractions to 15 significant digits. (A fraction that rounds up to 1e15 is written
// 1e+15; no setting comes near.)
void CheckText(double x)
{
    if (!(std::fabs(x) < 1e14 && (x == 0 || std::fabs(x) >= 1e-4)))
        return;
    const QString t = NumberText(x);
    TESS_REQUIRE(!t.startsWith(u' ') && !t.contains(u'e'));
    const double back = LeadingNumber(t);
    if (x == std::floor(x))
        TESS_REQUIRE(back == x && !t.contains(u'.'));
    else
        TESS_REQUIRE(std::fabs(back - x) <= 1e-14 * std::fabs(x));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(data), qsizetype(size / 2));
    const double v = LeadingNumber(text);
    TESS_REQUIRE(std::isfinite(v));

    std::string number;
    if (!ScanNumber(text, number)) {
        TESS_REQUIRE(v == 0.0);
    } else {
        const double expected = std::strtod(number.c_str(), nullptr);
        // A number too long for a double reads as no number.
        TESS_REQUIRE(std::isfinite(expected) ? v == expected : v == 0.0);
    }
    // Whatever follows the number is not part of it.
    TESS_REQUIRE(LeadingNumber(text + QStringLiteral("x9")) == v);
    TESS_REQUIRE(LeadingInteger(text) == RoundHalfEven(v));

    CheckRounding(v);
    CheckRounding(v + 0.5);
    CheckRounding(v - 0.5);
    // The raw bytes as a double too: infinities, NaNs, subnormals, huge values.
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        CheckRounding(raw);
        CheckText(raw);
    }
    CheckText(v);
    return 0;
}
