#pragma once
// The palettes' shared entry points: opening and placing the Character Table, the table
// file dialog, the Regist Character window, the Line Table and the character map.
// One instance per session, made by InstallPalettes and owned by the session.
#include "model/Block.h"

#include <QObject>
#include <QPoint>
#include <QRect>

namespace tess {

class Session;
struct CanvasMode;
struct Twips;
class CharTableWindow;
class CharTableDialog;
class RegistCharWindow;
class LineTableWindow;
class CharMapWindow;

namespace names {
inline constexpr const char *CharTable = "frmChar";
inline constexpr const char *RegistChar = "frmInput";
inline constexpr const char *CharTableDialog = "frmCharSave";
inline constexpr const char *LineTable = "frmFrame";
inline constexpr const char *CharMap = "frmCharMap";
} // namespace names

// How an opener sets up the table file dialog.
enum class DialogOpener { Button, AfterSet, SaveMode };

// Where a palette of the given width (twips) stands at opening: 1100 twips below the
// design window's top, its right edge gap twips inside the design window's right edge.
QPoint PaletteTopLeft(const QRect &designFrame, const Twips &twips, double widthTwips, double gapTwips);

class Palettes : public QObject {
    Q_OBJECT
public:
    Palettes(Session &session, CanvasMode &mode);

    Session &session;
    CanvasMode &mode;

    // A palette choice: the character and colour drawn with, and back to drawing.
    void choose(const QString &glyph, Colour colour);

    // Shows the Character Table window, opening and placing it when it is closed.
    CharTableWindow *showCharTable(bool *loaded = nullptr);
    // LoadCharTable: CharTablePath := path, the window shown top-most with the file's characters.
    void loadCharTable(const QString &path);
    // The menu: the window, and the dialog prepared as by the button without being shown.
    void openCharacterTableFromMenu();

    // The table file dialog, set up as opener says; shown unless show is false.
    CharTableDialog *openDialog(DialogOpener opener, bool show = true);
    // The dialog as it was last given (loaded in that mode when it is closed).
    CharTableDialog *showDialog();

    RegistCharWindow *showRegistChar(bool *loaded = nullptr);
    LineTableWindow *showLineTable();
    CharMapWindow *showCharMap();
    void closePalettes();

    // Places a palette beside the design window, or centres it when there is none.
    void placeBesideDesign(QWidget *window, double widthTwips, double gapTwips);

private:
    DialogOpener lastOpener_ = DialogOpener::Button;
};

} // namespace tess
