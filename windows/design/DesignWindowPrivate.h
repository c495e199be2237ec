#pragma once
// The design window's insides, in groups by what they serve: the controls around the canvas
// (ToolRow.h), the canvas (CanvasParts.h), the menus (DesignMenus.h) and the file choosers of
// import and export (TextExchange.h). The commands are in DesignWindow.cpp, the menus'
// wiring in DesignMenus.cpp, the pointer in CanvasInput.cpp, text in and out in TextExchange.cpp.
#include "windows/design/DesignWindow.h"

#include "model/Areas.h"
#include "model/CheckBlocks.h"
#include "model/DesignText.h"
#include "model/Numbers.h"
#include "model/Parts.h"
#include "model/Strokes.h"
#include "model/Undo.h"
#include "storage/Settings.h"
#include "windows/common/Fonts.h"
#include "windows/common/HelpKey.h"
#include "windows/common/OwnMessages.h"
#include "windows/common/Session.h"
#include "windows/common/Twips.h"
#include "windows/common/Window.h"
#include "windows/design/Canvas.h"
#include "windows/design/CanvasLayout.h"
#include "windows/design/CanvasParts.h"
#include "model/CanvasMode.h"
#include "model/Zoom.h"
#include "windows/design/DesignFiles.h"
#include "windows/design/DesignMenus.h"
#include "windows/design/DesignTexts.h"
#include "windows/design/TextExchange.h"
#include "windows/design/ToolRow.h"
#include "windows/design/Tracing.h"

#include <QAction>
#include <QCursor>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

#include <optional>

namespace tess {

namespace designwindow {
constexpr Colour kIndicatorRest = 0x00C0C0C0;
constexpr Colour kIndicatorEven = 0x00FFFF00; // light blue: the run ends on a whole pair
constexpr Colour kIndicatorOdd = 0x000000FF;  // red
constexpr Colour kRed = 0x000000FF;
constexpr Colour kBlue = 0x00FF0000;
constexpr Colour kMagenta = 0x00FF00FF;
constexpr Colour kGreen = 0x0000FF00;
constexpr Colour kLightYellow = 0x0080FFFF;

inline const QString kCheckTitle = QStringLiteral("デザインのチェック");
inline const QString kViewRefused = QStringLiteral("矛盾する点があります．「ﾁｪｯｸ(C)」を実行してください");

// The exports and Copy Design as Text: disabled until there is a Design.
inline constexpr MenuId kDesignExchangeItems[] = {MenuId::menuExportUtf8, MenuId::menuExportSjis,
                                                  MenuId::menuExportTextImage, MenuId::menuExportBlockImage,
                                                  MenuId::menuExportBlockGlyphImage, MenuId::menuExportHtml,
                                                  MenuId::menuCopyText, MenuId::menuPasteTextInto};

inline void SetBack(QWidget *w, Colour c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColorOf(c));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

inline void SetFore(QWidget *w, Colour c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColorOf(c));
    w->setPalette(p);
}

inline Qt::KeyboardModifiers Keys(const QMouseEvent *e)
{
    return e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}
inline bool ShiftAlone(const QMouseEvent *e) { return Keys(e) == Qt::ShiftModifier; }
inline bool CtrlAlone(const QMouseEvent *e) { return Keys(e) == Qt::ControlModifier; }

inline bool IsSelectionAction(qint16 a) { return a == area::Copy || a == area::Erase || a == area::Parts; }

} // namespace designwindow

struct DesignWindow::Private {
    Session &s;
    CanvasMode &mode;
    DesignWindow *w;

    ToolRow tools;
    CanvasParts canvas;
    DesignMenus menus;
    ExchangeState exchange;
    std::unique_ptr<Tracing> tracing; // the tracing picture under the grid
    // How Import Picture as Design runs its dialog (tests answer it themselves).
    std::function<int(QDialog &)> dialogRunner = [](QDialog &d) { return d.exec(); };

    Private(Session &session, CanvasMode &m, DesignWindow *window) : s(session), mode(m), w(window) {}

    Design &design() { return s.ws.design; }
    const Twips &t() const { return s.twips; }

    template <class W> W *make(W *widget, const char *name)
    {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    }

    void build();
    void connectMenus();
    void load();

    void showBoxes(const QString &glyph, Colour colour)
    {
        tools.Label2->setText(glyph);
        tools.shownColour = colour;
        designwindow::SetBack(tools.Label1, colour);
        nameBoxes();
    }
    void nameForScreenReader(); // in the language mode
    void nameBoxes();

    // --- canvas
    void paint(const Paints &paints) { canvas.Picture1->paintBlocks(paints); }
    void drawGrid() { canvas.Picture1->drawGrid(design().XSize, design().YSize); }
    void defaultPointer() { canvas.Picture1->setCursor(Qt::ArrowCursor); }
    void hideMarkers()
    {
        canvas.imgL->hide();
        canvas.imgR->hide();
    }
    void snapshot()
    {
        // With the history, what changed since the last snapshot becomes its step; the
        // canvas is painted from the blocks, so no picture is kept.
        if (s.modes.undoHistory()) {
            s.ws.history.mark(design());
            return;
        }
        canvas.picUndo = canvas.Picture1->image().copy();
        canvas.undoBlank = false;
        TakeUndoSnapshot(design());
    }
    void blankUndoPicture()
    {
        canvas.picUndo = QImage();
        canvas.undoBlank = true;
    }
    // blank false: the caller paints every pixel of the new picture itself.
    void layoutCanvas(bool blank = true);
    CanvasLayoutInput layoutInput() const;
    // Frame, scroll bars, status line and window for the Design at the canvas's zoom.
    void placeCanvas(bool centre);
    // anchor: a point of the frame canvas.Contena that keeps the model point under it.
    void setZoom(int width, std::optional<QPoint> anchor = std::nullopt, bool remember = true);
    void zoomBy(int steps, std::optional<QPoint> anchor = std::nullopt)
    {
        setZoom(StepZoomWidth(canvas.Picture1->blockWidth(), steps), anchor);
    }
    void fit();
    void toggleGlyphs();
    void placeMarkers();
    void enableForDesign(bool bySet);

    // --- commands
    void setDesign();
    void showOpened();
    void undo();
    void redo();
    void stepHistory(bool forward);
    void repaintBlocks(const std::vector<int> &indices);
    void toggleUndoHistory();
    void showUndoHistoryMode();
    bool view();
    void viewText();
    void toggleRealtime();
    void check();
    void toggleCross();
    void toggleAutoClose();
    void switchLanguage(bool japanese);
    void areaCommand(qint16 action, bool selecting, Qt::CursorShape shape, const QString &text)
    {
        if (selecting)
            mode.SelectingArea = true;
        mode.AreaAction = action;
        canvas.Picture1->setCursor(shape);
        tools.Timer1->stop();
        tools.lblInfo->setText(text);
    }
    void copy() { areaCommand(area::Copy, true, Qt::CrossCursor, status::Copy); }
    void paste() { areaCommand(area::Paste, false, Qt::SizeAllCursor, status::Paste); }
    void seqPaste() { areaCommand(area::SeqPaste, false, Qt::SizeAllCursor, status::SeqPaste); }
    void selectEraseArea() { areaCommand(area::Erase, true, Qt::CrossCursor, status::EraseArea); }
    void selectPartsArea()
    {
        menus.enable(MenuId::menuPSave, true);
        areaCommand(area::Parts, true, Qt::CrossCursor, status::PartsArea);
    }
    void writeAreaAtRectangle()
    {
        const QRectF r = canvas.Area->area();
        paint(WriteArea(design(), s.ws.area, PixelToCol(r.left()), PixelToRow(r.top())));
        drawGrid();
    }
    void erase()
    {
        defaultPointer();
        canvas.Area->hide();
        writeAreaAtRectangle();
        mode.SelectingArea = false;
        tools.Timer1->start();
    }
    void releaseSelection()
    {
        mode.SelectingArea = false;
        mode.AreaAction = area::Copy;
        canvas.Area->hide();
        defaultPointer();
    }
    void savePartsToFile()
    {
        defaultPointer();
        canvas.Area->hide();
        const bool copied = CopyPartArea(design(), s.ws.part, mode.AreaStartCol, mode.AreaStartRow, mode.AreaEndCol,
                                         mode.AreaEndRow);
        // A selection that starts beyond the canvas (left over from a larger Design) has
        // nothing to save; the part held before must not be offered under the new name.
        if (copied)
            s.call(&Hooks::openPartsListForSave);
        mode.SelectingArea = false;
    }
    void help(HelpCommand command, int context = 0)
    {
        if (s.help)
            s.help->request(w, command, context);
    }

    // --- text in and out (TextExchange.cpp)
    void importTextFile(bool chooseEncoding);
    // askEncoding: show the encoding choice even when the bytes leave no doubt.
    void importFile(const QString &path, bool askEncoding = false);
    // The clipboard as an import: its text, or the one local file of a text/uri-list;
    // nothing (after saying why) when it holds neither or the user cancelled.
    std::optional<TextImport> clipboardImport(const QString &title);
    std::optional<TextImport> fileImport(const QString &path, const QString &title, bool askEncoding);
    void pasteText();
    void pasteTextIntoDesign();
    void copyText();
    void exportDesign(ExportFormat format);
    // Messages of these commands carry the command's caption as their title.
    QString commandTitle(MenuId item) const;
    bool takeImport(const TextImport &import, const QString &title);
    ImportColours paletteColours() const;
    bool checkForText();
    QString exchangeFolder() const;
    // Asks before a Design in the window is replaced, then puts the new one in place.
    bool replaceDesign(const Design &next);

    // --- pictures (PictureImport.cpp)
    void importPictureFile();
    void importPicture(const QImage &picture, const QString &path);
    void chooseTracing();
    void toggleTracing();
    void setTracingOpacity(int percent);
    void showTracingState();
    // Another Design: the tracing picture hides until shown again, and fits the new grid.
    void newTracingGrid()
    {
        tracing->dropForNewDesign();
        tracing->setGrid(design().XSize, design().YSize);
        showTracingState();
    }

    // --- pointer
    void press(QMouseEvent *e);
    void move(QMouseEvent *e);
    void release(QMouseEvent *e);
    void showPopup(const QPoint &global);
    void statusTick()
    {
        const QPoint p = tools.client->mapFromGlobal(QCursor::pos());
        tools.lblInfo->setText(StatusHintText(p.x(), p.y()));
    }
};

} // namespace tess
