#pragma once
// Texts of the text viewer, its find and replace dialog and its text file dialog.
#include <QString>

namespace tess::text {
// A dialog acts on the viewer after the viewer was closed.
inline const QString NoViewer = QStringLiteral("テキストファイルビューワーが開いていません");
} // namespace tess::text
