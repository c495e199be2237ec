#pragma once
// Searching the viewer's text. Positions are character positions in the box's text
// ("\n" line ends), counted from 0; a full-width character is one position.
#include <QString>

#include <vector>

class QTextDocument;

namespace tess::search {

// Upper case, one character for one, for searches that ignore letter case. Folds the
// Latin letters a-z and their full-width forms ａ-ｚ; every other character (accented,
// Greek, Cyrillic) stays as it is, so positions in the folded text are those of the
// original.
QString FoldCase(QString text);

// Position of the first match of needle ("\n" line ends) in the document at or after from,
// or -1. An empty needle never matches. The document is read line by line from `from` on
// and each line is folded as it is read, so a match near the caret costs the lines up to
// it, whatever the size of the text.
int FindInDocument(const QTextDocument &doc, const QString &needle, int from, bool matchCase);

// Where Replace All replaces, in the text before any replacement: every match of needle
// from the start, left to right and never overlapping. Searching on after each inserted
// replacement finds exactly these, so the replacement is never searched again.
std::vector<int> ReplaceAllMatches(const QString &text, const QString &needle);

} // namespace tess::search
