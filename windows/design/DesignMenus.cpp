// The design window's menus: built from their tables, and each item connected to its command.
#include "windows/design/DesignMenus.h"

#include "windows/design/DesignFiles.h"
#include "windows/design/DesignWindowPrivate.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace tess {

// Turns the flat entry table into menus by walking it once: current is the menu being filled and
// sub its latest submenu. The order of the table therefore matters. A Menu entry has to come
// before anything else, and a SubMenu before its SubItems, because both pointers start as null and
// are used unchecked. Menus and actions are stored under their id, where the other methods look
// them up.
void DesignMenus::build(QMainWindow *window)
{
    QMenuBar *bar = window->menuBar();
    QMenu *current = nullptr;
    QMenu *sub = nullptr;
    for (const MenuEntry &e : MenuBarEntries()) {
        const QString name = QString::fromLatin1(e.name);
        switch (e.kind) {
        case EntryKind::Menu:
            current = bar->addMenu(e.ja);
            current->setObjectName(name);
            menus[size_t(e.id)] = current;
            // A new menu starts without a submenu, so a SubItem cannot land in one that belongs to
            // the menu before.
            sub = nullptr;
            break;
        case EntryKind::SubMenu:
            sub = current->addMenu(e.ja);
            sub->setObjectName(name);
            menus[size_t(e.id)] = sub;
            break;
        case EntryKind::Separator:
            // Separators go to the menu itself, even when they follow a SubItem.
            current->addSeparator();
            break;
        case EntryKind::Item:
        case EntryKind::SubItem: {
            // A plain Item goes back to the menu, so the first Item after some SubItems ends the
            // submenu without any closing entry.
            QAction *a = (e.kind == EntryKind::SubItem ? sub : current)->addAction(e.ja);
            a->setObjectName(name);
            a->setShortcut(e.shortcut);
            actions[size_t(e.id)] = a;
            break;
        }
        }
    }

    menuPop = new QMenu(window);
    menuPop->setObjectName(QStringLiteral("menuPop"));
    for (const MenuEntry &e : PopupEntries()) {
        if (e.kind == EntryKind::Separator) {
            menuPop->addSeparator();
            continue;
        }
        // The popup's actions get no shortcut. Qt treats a key sequence held by two active actions
        // as ambiguous and triggers neither.
        QAction *a = menuPop->addAction(e.ja);
        a->setObjectName(QString::fromLatin1(e.name));
        // These share the array with the menu bar's actions, so a popup entry needs an id of its
        // own or it would replace the bar's action.
        actions[size_t(e.id)] = a;
    }
    // Kept in a member that showPopup calls, so the way the popup is run can be exchanged. exec
    // returns only when the menu has closed.
    popupRunner = [](QMenu &menu, const QPoint &at) { menu.exec(at); };
}

// The id must belong to an item that build has made; a menu's id has no action to enable.
void DesignMenus::enable(MenuId id, bool on) const { act(id)->setEnabled(on); }

void DesignMenus::setCheckable(std::initializer_list<MenuId> ids) const
{
    for (MenuId id : ids)
        act(id)->setCheckable(true);
}

void DesignMenus::setBarCaptions(bool japanese) const
{
    for (const MenuEntry &e : MenuBarEntries()) {
        if (e.kind == EntryKind::Separator)
            continue;
        const QString &caption = japanese ? e.ja : e.en;
        // An id stands for either a menu or an action. The menu is tried first, and an id with
        // neither is passed over.
        if (QMenu *m = menu(e.id))
            m->setTitle(caption);
        else if (QAction *a = act(e.id))
            a->setText(caption);
    }
}

void DesignMenus::setPopupCaptions(bool japanese) const
{
    for (const MenuEntry &e : PopupEntries()) {
        // A separator yields null here and is skipped, as it has no caption to set.
        if (QAction *a = e.kind == EntryKind::Separator ? nullptr : act(e.id))
            a->setText(japanese ? e.ja : e.en);
    }
}

// Needs build to have run, because the actions are used without a null check. It sets the
// checkable items, the extra shortcuts and the items that start disabled, then ties each command
// to its method.
void DesignWindow::Private::connectMenus()
{
    using M = MenuId;
    menus.setCheckable(
        {M::menuAC, M::menuUndoHistory, M::menuJapan, M::menuEnglish, M::menuCross, M::menuRealTime, M::menuShowChars,
         M::menuShowTracing, M::menuTracing25, M::menuTracing50, M::menuTracing75});
    // setShortcuts replaces the whole list, including what build took from the table, so every key
    // that should work has to be named here.
    menus.act(M::menuRedo)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Ctrl+= as well: on most keyboards + needs Shift, = is the same key without it.
    menus.act(M::menuZoomIn)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    // These wait for something to work on; Save over write, for one, is enabled by enableOverwrite
    // once a design is opened or saved.
    menus.setEnabled({M::menuSaveDesign, M::menuOverWrite, M::menuCross, M::menuPList, M::menuSelParts, M::menuPSave},
                     false);
    menus.setEnabled(designwindow::kDesignExchangeItems, false);

    // The window is the context object, so Qt drops the connections when it is destroyed. The
    // checked state that triggered sends is not passed on, so the toggle methods have to find the
    // state for themselves.
    auto on = [this](MenuId id, std::function<void()> f) {
        QObject::connect(menus.act(id), &QAction::triggered, w, [f] { f(); });
    };
    on(M::menuOpenDesign, [this] { OpenDesignFileCommand(s, *w); });
    on(M::menuSaveDesign, [this] { SaveDesignFileCommand(s, *w); });
    on(M::menuOverWrite, [this] { SaveOverWriteCommand(s, *w); });
    on(M::menuTFV, [this] { s.call(&Hooks::showViewer); });
    on(M::menuMoji, [this] { s.call(&Hooks::openCharMap); });
    on(M::menuImportText, [this] { importTextFile(false); });
    on(M::menuImportTextAs, [this] { importTextFile(true); });
    on(M::menuImportPicture, [this] { importPictureFile(); });
    on(M::menuTracing, [this] { chooseTracing(); });
    on(M::menuShowTracing, [this] { toggleTracing(); });
    on(M::menuTracing25, [this] { setTracingOpacity(25); });
    on(M::menuTracing50, [this] { setTracingOpacity(50); });
    on(M::menuTracing75, [this] { setTracingOpacity(75); });
    on(M::menuExportUtf8, [this] { exportDesign(ExportFormat::Utf8); });
    on(M::menuExportSjis, [this] { exportDesign(ExportFormat::ShiftJis); });
    on(M::menuExportTextImage, [this] { exportDesign(ExportFormat::TextImage); });
    on(M::menuExportBlockImage, [this] { exportDesign(ExportFormat::BlockImage); });
    on(M::menuExportBlockGlyphImage, [this] { exportDesign(ExportFormat::BlockGlyphImage); });
    on(M::menuExportHtml, [this] { exportDesign(ExportFormat::Html); });
    on(M::menuPasteText, [this] { pasteText(); });
    on(M::menuPasteTextInto, [this] { pasteTextIntoDesign(); });
    on(M::menuCopyText, [this] { copyText(); });
    // Goes through close(), so the window's close event can still refuse to end.
    on(M::menuEnd, [this] { w->close(); });
    on(M::menuUndo, [this] { undo(); });
    on(M::menuRedo, [this] { redo(); });
    on(M::menuCopy, [this] { copy(); });
    on(M::menuPaste, [this] { paste(); });
    on(M::menuSeqPaste, [this] { seqPaste(); });
    on(M::menuSelAreaErase, [this] { selectEraseArea(); });
    on(M::menuErase, [this] { erase(); });
    on(M::menuCross, [this] { toggleCross(); });
    on(M::menuVText, [this] { viewText(); });
    on(M::menuRealTime, [this] { toggleRealtime(); });
    on(M::menuZoomIn, [this] { zoomBy(1); });
    on(M::menuZoomOut, [this] { zoomBy(-1); });
    // The same constant by which LayoutCanvas tells actual size from a zoom, so this also brings
    // back the limits of 85 % and 75 % of the screen.
    on(M::menuActualSize, [this] { setZoom(kActualBlockWidth); });
    on(M::menuFit, [this] { fit(); });
    on(M::menuShowChars, [this] { toggleGlyphs(); });
    on(M::menuMojihyou, [this] { s.call(&Hooks::openCharacterTable); });
    on(M::menuKeisenhyou, [this] { s.call(&Hooks::openLineTable); });
    on(M::menuInputText, [this] { s.call(&Hooks::openTextInput, false); });
    on(M::menuPList, [this] { s.call(&Hooks::openPartsList, true); });
    on(M::menuSelParts, [this] { selectPartsArea(); });
    on(M::menuPSave, [this] { savePartsToFile(); });
    on(M::menuAC, [this] { toggleAutoClose(); });
    on(M::menuUndoHistory, [this] { toggleUndoHistory(); });
    on(M::menuJapan, [this] { switchLanguage(true); });
    on(M::menuEnglish, [this] { switchLanguage(false); });
    on(M::menuIndex, [this] { help(HelpCommand::Contents); });
    on(M::menuKey, [this] { help(HelpCommand::Keyword); });
    on(M::menuUsing, [this] { help(HelpCommand::HelpOnHelp); });
    on(M::menuVer, [this] { s.call(&Hooks::showVersion); });

    // These run whether or not the menu bar's items are enabled.
    on(M::menuPopUndo, [this] { undo(); });
    on(M::menuPopRedo, [this] { redo(); });
    on(M::menuPopCopy, [this] { copy(); });
    on(M::menuPopPaste, [this] {
        // ButtonHeld is cleared before the paste starts, here and for the sequential paste below;
        // the menu bar's own two items leave it alone.
        mode.ButtonHeld = false;
        paste();
    });
    on(M::menuPopSeq, [this] {
        mode.ButtonHeld = false;
        seqPaste();
    });
    on(M::menuPopEraseArea, [this] { selectEraseArea(); });
    on(M::menuPopErase, [this] { erase(); });
    on(M::menuPopPA, [this] { selectPartsArea(); });
    on(M::menuPopSaveFile, [this] { savePartsToFile(); });
    on(M::menuPopRelease, [this] { releaseSelection(); });
}

void DesignWindow::Private::showPopup(const QPoint &global)
{
    // The captions are set at each showing, just before the menu runs, so the popup follows a
    // change of language by itself. The point is in screen coordinates, as QMenu::exec expects.
    menus.setPopupCaptions(s.modes.japanese());
    menus.popupRunner(*menus.menuPop, global);
}

} // namespace tess
