#pragma once
// Getting a Design in and out: text import, the exports and the pictures they write.
#include "model/Design.h"
#include "model/TextDecoding.h"
#include "windows/common/QtDialogTranslations.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace tess {
class Session;

// What Export writes.
enum class ExportFormat { Utf8, ShiftJis, TextImage, BlockImage, BlockGlyphImage, Html };

// One half-width character of the text picture, in pixels; a full-width one is two.
constexpr int kTextCellW = 8;
constexpr int kTextCellH = 16;

// The Design's text in the design font, black on white, every character in its cells so
// that the lines align whatever the font's own widths. The Design must pass the check.
QImage TextImage(const Design &design);
// The blocks as the canvas paints them: 10 x 20 pixels each, under the grey grid.
QImage BlockImage(const Design &design, bool glyphs = false);

// How the design window asks for a file. Both return the chosen path, or empty when the
// user cancelled; tests put their own in place of the desktop's dialog. The last argument is
// the help context F1 opens in the dialog.
struct FileChoosers {
    // title, the file to start with (a folder, or a folder and a name), filter, suffix
    std::function<QString(QWidget *, const QString &, const QString &, const QString &, const QString &, int)> save;
    // title, the folder to start in, filter
    std::function<QString(QWidget *, const QString &, const QString &, const QString &, int)> open;
    // the bytes, the encoding offered first, the language: the encoding chosen, or nothing
    // when the user cancelled. Without one, the import reads as Auto decides.
    std::function<std::optional<TextEncoding>(QWidget *, const QByteArray &, TextEncoding, bool)> encoding;
};

// What the design window's text in and out keeps between commands.
struct ExchangeState {
    FileChoosers choosers;
    QString importedName; // the base name of the file the Design was imported from
    QString dragFile;     // the file of the drag now over the window, when it reads as text
    QString dragPicture;  // the same when it is a picture instead
};

// Qt's file dialogs, speaking the session's language mode as it is when each opens; F1 in
// them and in the encoding choice opens the session's help.
FileChoosers QtFileChoosers(Session &session);

} // namespace tess
