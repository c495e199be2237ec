#pragma once
// Leading-number parsing shared by the size boxes, design files and numeric settings.
#include <QString>

namespace tess {

// Spaces are trimmed at both ends, then the longest leading decimal number is taken:
// an optional sign, digits, an optional point and digits. No number gives 0.
double LeadingNumber(const QString &text);

// Nearest integer, ties to even (2.5 -> 2, 3.5 -> 4). Saturates at the int range.
int RoundHalfEven(double value);

// LeadingNumber followed by RoundHalfEven, as the size boxes read their text.
inline int LeadingInteger(const QString &text) { return RoundHalfEven(LeadingNumber(text)); }

// Decimal text without a leading space, a point only for fractions (9.75, 3225, -120).
QString NumberText(double value);

} // namespace tess
