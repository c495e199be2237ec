#pragma once
// A text picture lines up only while every line keeps its length in CP932 bytes. These are
// the widths the viewer's byte ruler shows and the rule by which overwriting keeps them.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace tess {

// Bytes of the character that starts at QChar index i: 1 or 2. A character CP932 cannot
// hold counts as 2 (it is refused when saved; a pair of surrogates is one such character)
// so that the ruler still moves across it; the low half of a pair counts 0.
int CellBytes(QStringView line, qsizetype i);
// The bytes of line, or of its first pos QChars.
int LineBytes(QStringView line);
inline int BytesBefore(QStringView line, qsizetype pos) { return LineBytes(line.left(pos)); }

// What typing or pasting in overwrite mode does to the lines it touches.
struct OverwriteLineEdit {
    int from = 0; // QChar range of the line that is replaced
    int to = 0;
    QString text; // what replaces it
};
struct OverwriteEdit {
    // One per line given, in order; the first is the caret's line.
    std::vector<OverwriteLineEdit> lines;
    // Lines of the typed text beyond the last line given, each preceded by its line end,
    // to be put after the end of that last line.
    QString appended;
    int caretLine = 0; // index into lines (or past them, into appended)
    int caretPos = 0;  // QChar index in that line after the edit
};

// Overwrites at QChar index pos of lines[0] with typed ("\n" line ends). Each character
// replaces characters of the same bytes: a full-width one two half-width ones or one
// full-width one; a half-width one over a full-width one replaces it and leaves a
// half-width space after itself, so a line keeps its bytes. At the end of a line the rest
// is inserted. Each further line of typed overwrites lines[1], lines[2] ... from the byte
// column of pos (a full-width character the column splits gives its first half as a
// space; a shorter line is filled with spaces up to the column); lines beyond those given
// are appended, indented to the column. lines must hold at least one line.
OverwriteEdit Overwrite(const QStringList &lines, int pos, const QString &typed);

} // namespace tess
