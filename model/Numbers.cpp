/*
 * Reads a number from the front of a text, rounds doubles to int and writes doubles as text; the
 * functions keep no state between calls.
 */
#include "model/Numbers.h"

#include <cmath>
#include <limits>

namespace tess {

double LeadingNumber(const QString &text)
{
    const QString t = text.trimmed();
    int i = 0;
    const int n = int(t.size());
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    const int digitsStart = i;
    while (i < n && t[i] >= u'0' && t[i] <= u'9')
        ++i;
    int digits = i - digitsStart;
    if (i < n && t[i] == u'.') {
        int j = i + 1;
        while (j < n && t[j] >= u'0' && t[j] <= u'9')
            ++j;
        digits += j - i - 1;
        // A point with no digits after it is taken when digits stand before it: "12.px" is cut to
        // "12." and read as 12, while "." alone gives 0.
        if (j - i - 1 > 0 || digits > 0)
            i = j;
    }
    if (digits == 0)
        return 0.0;
    bool ok = false;
    const double v = t.left(i).toDouble(&ok);
    return ok ? v : 0.0;
}

int RoundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = std::nearbyint(value); // the default rounding mode is to nearest, ties to even
    // Compared as doubles before the cast, since casting a double outside int's range is
    // undefined.
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(r);
}

QString NumberText(double value)
{
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

} // namespace tess
