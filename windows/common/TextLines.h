#pragma once
// The program's text has CR LF line ends; a Qt text box holds "\n". Every text that goes
// into or comes out of a box passes through here, so the two forms never mix.
#include "model/LineEnds.h"

#include <QString>

class QPlainTextEdit;
class QTextCursor;

namespace tess {

// CR LF, and a lone CR or LF, become one "\n".
inline QString ToBoxText(const QString &text) { return LfLineEnds(text); }
// Each "\n" becomes CR LF; a CR LF already there stays one line end.
inline QString FromBoxText(const QString &boxText) { return CrLfLineEnds(boxText); }

// The box's own text ("\n" line ends). Unlike toPlainText() it keeps every character as
// typed (a no-break space stays one), so saving sees exactly what the user sees.
QString BoxText(const QPlainTextEdit *box);
// The selected text of a cursor, "\n" line ends.
QString SelectedBoxText(const QTextCursor &cursor);

// The whole text of a box in the program's form, and back.
QString TextOf(const QPlainTextEdit *box);
void SetTextOf(QPlainTextEdit *box, const QString &text);

} // namespace tess
