/*
 * Opens, places and raises the palette windows, and passes a chosen character on to the session.
 * Each show method for a window asks the session's registry for it by name and supplies a factory;
 * the fresh flag then tells whether the window was just made. Placing happens only for a fresh
 * window, so one the user has moved stays where it is.
 */
#include "windows/palettes/Palettes.h"

#include "windows/common/Session.h"
#include "windows/common/Window.h"
#include "model/CanvasMode.h"
#include "windows/design/DesignWindow.h"
#include "windows/palettes/CharMapWindow.h"
#include "windows/palettes/CharTableDialog.h"
#include "windows/palettes/CharTableWindow.h"
#include "windows/palettes/LineTableWindow.h"
#include "windows/palettes/RegistCharWindow.h"

namespace tess {

// The frame's left plus width is used since QRect::right() is one pixel less. With left 100, width
// 800, a palette of 1200, a gap of 120 and 15 twips to a pixel, x is 900 - 88 = 812.
QPoint PaletteTopLeft(const QRect &designFrame, const Twips &twips, double widthTwips, double gapTwips)
{
    return QPoint(designFrame.left() + designFrame.width() - twips.toPxX(widthTwips + gapTwips),
                  designFrame.top() + twips.toPxY(1100));
}

Palettes::Palettes(Session &s, CanvasMode &m) : QObject(&s), session(s), mode(m) {}

void Palettes::choose(const QString &glyph, Colour colour)
{
    session.setCurrentChar(glyph, colour);
    mode.SelectingArea = false;
}

void Palettes::placeBesideDesign(QWidget *window, double widthTwips, double gapTwips)
{
    // A design window that exists but is hidden gives no useful place, so the palette is centred
    // then too.
    auto *design = FindDesignWindow(session);
    if (design && design->isVisible())
        window->move(PaletteTopLeft(design->frameGeometry(), session.twips, widthTwips, gapTwips));
    else
        CentreOnScreen(window, 2);
}

CharTableWindow *Palettes::showCharTable(bool *loaded)
{
    bool fresh = false;
    auto *w = session.registry.obtain<CharTableWindow>(
        QString::fromLatin1(names::CharTable), [this] { return new CharTableWindow(*this); }, &fresh);
    if (fresh) {
        placeBesideDesign(w, 1200, 120);
        TopCheck(w, true);
    }
    ShowRaised(w);
    if (loaded)
        *loaded = fresh;
    return w;
}

void Palettes::loadCharTable(const QString &path)
{
    session.paths.CharTablePath = path;
    CharTableWindow *w = showCharTable();
    // showCharTable sets this only for a fresh window; a window already open gets it here.
    TopCheck(w, true);
    w->setTable(ReadCharTable(path));
}

void Palettes::openCharacterTableFromMenu()
{
    showCharTable();
    openDialog(DialogOpener::Button, false);
}

CharTableDialog *Palettes::openDialog(DialogOpener opener, bool show)
{
    bool fresh = false;
    auto *d = session.registry.obtain<CharTableDialog>(
        QString::fromLatin1(names::CharTableDialog), [this] { return new CharTableDialog(*this); }, &fresh);
    // Centred at its loaded size; save mode then grows it downwards in place.
    if (fresh)
        CentreOnScreen(d, 2);
    // Kept so that showDialog can reopen a closed dialog in the same mode.
    lastOpener_ = opener;
    d->prepare(opener);
    if (show)
        BringForward(d);
    return d;
}

CharTableDialog *Palettes::showDialog()
{
    // An open dialog is raised without prepare, which keeps the state it is in.
    if (auto *d = session.registry.find<CharTableDialog>(QString::fromLatin1(names::CharTableDialog))) {
        BringForward(d);
        return d;
    }
    return openDialog(lastOpener_);
}

RegistCharWindow *Palettes::showRegistChar(bool *loaded)
{
    bool fresh = false;
    auto *w = session.registry.obtain<RegistCharWindow>(
        QString::fromLatin1(names::RegistChar), [this] { return new RegistCharWindow(*this); }, &fresh);
    if (fresh) {
        CentreOnScreen(w, 2);
        TopCheck(w, true);
    }
    ShowRaised(w);
    if (loaded)
        *loaded = fresh;
    return w;
}

LineTableWindow *Palettes::showLineTable()
{
    bool fresh = false;
    auto *w = session.registry.obtain<LineTableWindow>(
        QString::fromLatin1(names::LineTable), [this] { return new LineTableWindow(*this); }, &fresh);
    // The gap clears the Character Table: that one starts 1200 + 120 = 1320 twips from the design
    // window's right edge, and this one ends at 1350.
    if (fresh)
        placeBesideDesign(w, 1100, 1350);
    TopCheck(w, true);
    ShowRaised(w);
    return w;
}

CharMapWindow *Palettes::showCharMap()
{
    bool fresh = false;
    auto *w = session.registry.obtain<CharMapWindow>(
        QString::fromLatin1(names::CharMap), [this] { return new CharMapWindow(*this); }, &fresh);
    if (fresh)
        CentreOnScreen(w, 3);
    BringForward(w);
    return w;
}

void Palettes::closePalettes()
{
    session.registry.closeNow(QString::fromLatin1(names::CharTable));
    session.registry.closeNow(QString::fromLatin1(names::LineTable));
}

} // namespace tess
