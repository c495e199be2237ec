#pragma once
// The program's text has CR LF line ends; text boxes, the desktop's clipboard and the UTF-8
// export take "\n". Every change between the two forms goes through these two.
#include <QString>

namespace tess {

// CR LF, and a lone CR or LF, become one "\n".
QString LfLineEnds(const QString &text);
// Each "\n" becomes CR LF; a CR LF already there stays one line end.
QString CrLfLineEnds(const QString &text);

} // namespace tess
