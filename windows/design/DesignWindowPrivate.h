#pragma once
// The design window's insides, shared by the file that builds the window and its commands
// (DesignWindow.cpp) and the file that handles the pointer on the canvas (CanvasInput.cpp).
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
#include "model/CanvasMode.h"
#include "model/Zoom.h"
#include "windows/design/DesignFiles.h"
#include "windows/design/DesignTexts.h"
#include "windows/design/TextExchange.h"
#include "windows/design/Tracing.h"

#include <QAction>
#include <QCursor>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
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
inline constexpr const char *kDesignExchangeItems[] = {"menuExportUtf8", "menuExportSjis", "menuExportTextImage",
                                                       "menuExportBlockImage", "menuExportBlockGlyphImage",
                                                       "menuExportHtml", "menuCopyText", "menuPasteTextInto"};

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

    QWidget *client = nullptr;
    QFrame *Line3 = nullptr, *Line4 = nullptr;
    QLabel *lblInd = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit *txtX = nullptr, *txtY = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QWidget *Contena = nullptr;
    CanvasWidget *Picture1 = nullptr;
    QScrollBar *HScroll1 = nullptr, *VScroll1 = nullptr;
    QLabel *lblInfo = nullptr;
    CheckMarker *imgL = nullptr, *imgR = nullptr;
    DottedRect *Area = nullptr;
    DottedLine *Line1 = nullptr, *CrossX = nullptr, *CrossY = nullptr;
    QLabel *lblText = nullptr;
    QImage picUndo;
    bool undoBlank = true;
    QTimer *Timer1 = nullptr;

    QHash<QString, QAction *> actions;
    QHash<QString, QMenu *> menus;
    QMenu *menuPop = nullptr;
    QHash<QString, QAction *> popActions;
    std::function<void(QMenu &, const QPoint &)> popupRunner;
    FileChoosers choosers;
    std::unique_ptr<Tracing> tracing;
    // How Import Picture as Design runs its dialog (tests answer it themselves).
    std::function<int(QDialog &)> dialogRunner = [](QDialog &d) { return d.exec(); };

    bool realtime = false;
    bool cross = false;
    bool laidOut = false;
    bool peekSaved = false;
    Colour shownColour = kWhite;
    QPoint markerAt; // model pixel of the block the check markers point at
    int wheelTurn = 0; // Ctrl + wheel turned short of a whole notch

    Private(Session &session, CanvasMode &m, DesignWindow *window) : s(session), mode(m), w(window) {}

    Design &design() { return s.ws.design; }
    const Twips &t() const { return s.twips; }
    QAction *act(const char *name) const { return actions.value(QString::fromLatin1(name)); }

    template <class W> W *make(W *widget, const char *name)
    {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    }

    void build();
    void buildMenus();
    void buildPopup();
    void load();

    void showBoxes(const QString &glyph, Colour colour)
    {
        Label2->setText(glyph);
        shownColour = colour;
        designwindow::SetBack(Label1, colour);
    }

    // --- canvas
    void paint(const Paints &paints) { Picture1->paintBlocks(paints); }
    void drawGrid() { Picture1->drawGrid(design().XSize, design().YSize); }
    void defaultPointer() { Picture1->setCursor(Qt::ArrowCursor); }
    void hideMarkers()
    {
        imgL->hide();
        imgR->hide();
    }
    void snapshot()
    {
        // With the history, what changed since the last snapshot becomes its step; the
        // canvas is painted from the blocks, so no picture is kept.
        if (s.modes.undoHistory()) {
            s.ws.history.mark(design());
            return;
        }
        picUndo = Picture1->image().copy();
        undoBlank = false;
        TakeUndoSnapshot(design());
    }
    // The undo picture is a white canvas; kept as a flag, not as a picture of white pixels.
    void blankUndoPicture()
    {
        picUndo = QImage();
        undoBlank = true;
    }
    // blank false: the caller paints every pixel of the new picture itself.
    void layoutCanvas(bool blank = true);
    CanvasLayoutInput layoutInput() const;
    // Frame, scroll bars, status line and window for the Design at the canvas's zoom.
    void placeCanvas(bool centre);
    // anchor: a point of the frame Contena that keeps the model point under it.
    void setZoom(int width, std::optional<QPoint> anchor = std::nullopt, bool remember = true);
    void zoomBy(int steps, std::optional<QPoint> anchor = std::nullopt)
    {
        setZoom(StepZoomWidth(Picture1->blockWidth(), steps), anchor);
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
        Picture1->setCursor(shape);
        Timer1->stop();
        lblInfo->setText(text);
    }
    void copy() { areaCommand(area::Copy, true, Qt::CrossCursor, status::Copy); }
    void paste() { areaCommand(area::Paste, false, Qt::SizeAllCursor, status::Paste); }
    void seqPaste() { areaCommand(area::SeqPaste, false, Qt::SizeAllCursor, status::SeqPaste); }
    void selectEraseArea() { areaCommand(area::Erase, true, Qt::CrossCursor, status::EraseArea); }
    void selectPartsArea()
    {
        act("menuPSave")->setEnabled(true);
        areaCommand(area::Parts, true, Qt::CrossCursor, status::PartsArea);
    }
    void writeAreaAtRectangle()
    {
        const QRectF r = Area->area();
        paint(WriteArea(design(), s.ws.area, PixelToCol(r.left()), PixelToRow(r.top())));
        drawGrid();
    }
    void erase()
    {
        defaultPointer();
        Area->hide();
        writeAreaAtRectangle();
        mode.SelectingArea = false;
        Timer1->start();
    }
    void releaseSelection()
    {
        mode.SelectingArea = false;
        mode.AreaAction = area::Copy;
        Area->hide();
        defaultPointer();
    }
    void savePartsToFile()
    {
        defaultPointer();
        Area->hide();
        const bool copied = CopyPartArea(design(), s.ws.part, mode.AreaStartCol, mode.AreaStartRow, mode.AreaEndCol,
                                         mode.AreaEndRow);
        // A selection that starts beyond the canvas (left over from a larger Design) has
        // nothing to save; the part held before must not be offered under the new name.
        if (copied)
            Session::call(s.hooks.openPartsListForSave);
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
    void exportDesign(const char *item);
    // Messages of these commands carry the command's caption as their title.
    QString commandTitle(const char *item) const;
    bool takeImport(const TextImport &import, const QString &title);
    ImportColours paletteColours() const;
    QString importedName;  // the base name of the file the Design was imported from
    QString dragFile;      // the file of the drag now over the window, when it reads as text
    QString dragPicture;   // the same when it is a picture instead
    bool checkForText();
    QString exchangeFolder() const;
    // Asks before a Design in the window is replaced, then puts the new one in place.
    bool replaceDesign(const Design &next, const QString &title);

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
        const QPoint p = client->mapFromGlobal(QCursor::pos());
        lblInfo->setText(StatusHintText(p.x(), p.y()));
    }
};

} // namespace tess
