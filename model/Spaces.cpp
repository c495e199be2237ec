/*
 * Strips only U+0020 from both ends of a string.
 */
#include "model/Spaces.h"

namespace tess {

QString TrimHalfWidthSpaces(const QString &text)
{
    qsizetype a = 0, b = text.size();
    while (a < b && text[a] == u' ')
        ++a;
    // Stopping at a makes all-space text come out empty.
    while (b > a && text[b - 1] == u' ')
        --b;
    return text.mid(a, b - a);
}

} // namespace tess
