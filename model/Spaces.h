#pragma once
#include <QString>

namespace tess {

// Leading and trailing half-width spaces removed. A full-width space is a character that a
// table slot or a group name may hold, and stays, as does any other blank.
QString TrimHalfWidthSpaces(const QString &text);

} // namespace tess
