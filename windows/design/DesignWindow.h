#pragma once
// The design window frmPicEdit: the tool row, the canvas, the menus and the status line.
// Other windows reach it through the registry (objectName "frmPicEdit") and this interface.
#include "model/Edit.h"

#include <QMainWindow>

#include <functional>

class QDialog;
class QLabel;
class QMenu;
class QDragEnterEvent;
class QDropEvent;
class QDragMoveEvent;
class QScrollBar;

namespace tess {

class Session;
struct CanvasMode;
struct FileChoosers;

class DesignWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char *kName = "frmPicEdit";

    DesignWindow(Session &session, CanvasMode &mode, QWidget *parent = nullptr);
    ~DesignWindow() override;

    // --- for the design file commands
    // Enables the Set button again (Open Design file does).
    void enableSet();
    // Empties the character box (CurrentGlyph := empty) and shows white in the colour box;
    // CurrentColour keeps its value.
    void clearCharacterBox();
    // After a Design has been read into the session: size boxes, layout, grid, blank undo
    // picture, every block painted, the open-design enabling, Set disabled, hint timer.
    void showOpenedDesign();
    // Files from outside (the command line, a later start): each imported as Import Text
    // imports a chosen file, with its question before unsaved work is replaced.
    void importFiles(const QStringList &paths);
    // menuOverWrite (Save over write) once a design has been opened or saved.
    void enableOverwrite();
    // menuSaveDesign (Save Design file), as after Set: a Design that can be saved under a name.
    void enableSaveDesign();

    // --- for the canvas users (parts placement, text transmission)
    QWidget *canvasWidget() const;              // Picture1; children scroll with it
    QLabel *textLabel() const;                  // lblText, a child of Picture1
    QScrollBar *horizontalScroll() const;       // HScroll1 (twips)
    QScrollBar *verticalScroll() const;         // VScroll1 (twips)
    void paintBlocks(const Paints &paints);     // PaintBlock for each, in order
    void drawGrid();                            // DrawGrid
    void drawImageAt(const QImage &image, const QPoint &pixel); // copies a picture onto the canvas
    void takeUndoSnapshot();                    // picture and blocks
    void viewIfRealtime();                      // View when Show Realtime is on

    // --- for tests: how the canvas pop-up menu is shown (default: QMenu::exec at the point)
    void setPopupRunner(std::function<void(QMenu &, const QPoint &)> runner);
    // --- for tests: the file choosers of import and export (default: Qt's dialogs)
    void setFileChoosers(const FileChoosers &choosers);
    // --- for tests: how the picture import's dialog runs (default: exec); returns its result
    void setDialogRunner(std::function<int(QDialog &)> runner);

protected:
    void closeEvent(QCloseEvent *event) override;
    // A text file dropped on the window imports it; nothing else is taken.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct Private;
    Private *d;
};

// The open design window, or null when it is closed.
DesignWindow *FindDesignWindow(Session &session);

} // namespace tess
