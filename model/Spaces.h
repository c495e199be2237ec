#pragma once
#include <QString>

namespace tess {

// Leading and trailing half-width spaces removed; a full-width space, a tab or any other
// blank is a character that a table slot or a name may hold, and stays.
QString TrimHalfWidthSpaces(const QString &text);

} // namespace tess
