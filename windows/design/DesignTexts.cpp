/*
 * Supplies the texts of the design window: menu entries and button captions in English and
 * Japanese, and the hints for the pointer's place on the tool row. Small helper functions turn
 * each table row into an entry and take its object name from the id list, so a row cannot carry a
 * name that disagrees with its id. The tables are built at first use and then shared by reference,
 * and an index over both menu tables finds an entry by its id. Rows hold no parent, so their order
 * alone tells which menu an item belongs to.
 */
#include "windows/design/DesignTexts.h"

namespace tess {

// The names come from the same list as the enum, so an id's value is also its place in the array.
// The range test gives an empty name for MenuId::Count, which separators carry, and for other
// values outside the list.
const char *MenuName(MenuId id)
{
    // The macro turns each id into its own spelling as text: X(menuFile) becomes "menuFile". A new
    // id in the list therefore gets its name without a change here.
    static const char *const names[] = {
#define TESS_MENU_NAME(n) #n,
        TESS_DESIGN_MENU_IDS(TESS_MENU_NAME)
#undef TESS_MENU_NAME
    };
    return int(id) >= 0 && int(id) < kMenuIdCount ? names[int(id)] : "";
}

namespace {
// The other helpers for named entries go through this one, so the name lookup and the conversion
// from UTF-8 are done in one place.
MenuEntry E(EntryKind kind, MenuId id, const char *en, const char *ja, QKeySequence k = {})
{
    return {kind, id, MenuName(id), QString::fromUtf8(en), QString::fromUtf8(ja), k};
}
MenuEntry M(MenuId id, const char *en, const char *ja) { return E(EntryKind::Menu, id, en, ja); }
// Of the helpers below E, only this one takes a shortcut; menus, submenus and their items get an
// empty one.
MenuEntry I(MenuId id, const char *en, const char *ja, QKeySequence k = {}) { return E(EntryKind::Item, id, en, ja, k); }
MenuEntry Sub(MenuId id, const char *en, const char *ja) { return E(EntryKind::SubMenu, id, en, ja); }
MenuEntry SubI(MenuId id, const char *en, const char *ja) { return E(EntryKind::SubItem, id, en, ja); }
// MenuId::Count lies outside the list of real ids, so code that indexes by id has to skip
// separators, as EntryOf does.
MenuEntry S() { return {EntryKind::Separator, MenuId::Count, "", {}, {}, {}}; }
} // namespace

// An item belongs to the nearest menu row above it, and a submenu item to the nearest submenu row.
// menuTracing25, for example, falls under menuTracingOpacity, which in turn lies in menuHyouji.
// Moving a row across such a heading moves the item to another menu.
const std::vector<MenuEntry> &MenuBarEntries()
{
    static const std::vector<MenuEntry> entries = {
        M(MenuId::menuFile, "&File", "ﾌｧｲﾙ(&F)"),
        I(MenuId::menuOpenDesign, "&Open Design file", "ﾃﾞｻﾞｲﾝﾌｧｲﾙを開く(&O)"),
        I(MenuId::menuSaveDesign, "&Save Design file", "ﾃﾞｻﾞｲﾝﾌｧｲﾙの保存(&S)"),
        I(MenuId::menuOverWrite, "Save over write", "ﾃﾞｻﾞｲﾝﾌｧｲﾙの上書き保存", QKeySequence(Qt::CTRL | Qt::Key_S)),
        S(),
        I(MenuId::menuTFV, "Text File &Viewer", "ﾃｷｽﾄﾌｧｲﾙﾋﾞﾞｭｰﾜｰ(&V)"),
        I(MenuId::menuMoji, "&Charmap.exe", "Charmap.exe の起動(&C)"),
        S(),
        I(MenuId::menuImportText, "&Import Text as Design...", "ﾃｷｽﾄからﾃﾞｻﾞｲﾝを作成(&I)..."),
        I(MenuId::menuImportTextAs, "Import Text with E&ncoding...", "文字ｺｰﾄﾞを選んでﾃｷｽﾄからﾃﾞｻﾞｲﾝを作成(&N)..."),
        I(MenuId::menuImportPicture, "Import &Picture as Design...", "画像からﾃﾞｻﾞｲﾝを作成(&G)..."),
        Sub(MenuId::menuExport, "&Export", "ｴｸｽﾎﾟｰﾄ(&E)"),
        SubI(MenuId::menuExportUtf8, "Text (UTF-8)", "ﾃｷｽﾄ (UTF-8)"),
        SubI(MenuId::menuExportSjis, "Text (Shift_JIS)", "ﾃｷｽﾄ (Shift_JIS)"),
        SubI(MenuId::menuExportTextImage, "Image of the text (PNG)", "ﾃｷｽﾄの画像 (PNG)"),
        SubI(MenuId::menuExportBlockImage, "Image of the blocks (PNG)", "ﾌﾞﾛｯｸの画像 (PNG)"),
        SubI(MenuId::menuExportBlockGlyphImage, "Image of the blocks with characters (PNG)", "文字付きﾌﾞﾛｯｸの画像 (PNG)"),
        SubI(MenuId::menuExportHtml, "HTML (colours and text)", "HTML (色とﾃｷｽﾄ)"),
        S(),
        I(MenuId::menuEnd, "Close this &Window", "ﾃﾞｻﾞｲﾝｳｨﾝﾄﾞｳを閉じる(&W)"),
        M(MenuId::menuEdit, "&Edit", "編集(&E)"),
        I(MenuId::menuUndo, "Undo", "元に戻す", QKeySequence(Qt::CTRL | Qt::Key_Z)),
        // Shown only with the undo history; Ctrl+Shift+Z is its second key.
        I(MenuId::menuRedo, "Redo", "やり直し", QKeySequence(Qt::CTRL | Qt::Key_Y)),
        S(),
        I(MenuId::menuCopy, "Copy", "ｺﾋﾟｰ", QKeySequence(Qt::CTRL | Qt::Key_C)),
        I(MenuId::menuPaste, "Paste", "貼り付け", QKeySequence(Qt::CTRL | Qt::Key_V)),
        I(MenuId::menuSeqPaste, "Sequential Paste", "連続貼り付け", QKeySequence(Qt::CTRL | Qt::Key_F)),
        S(),
        I(MenuId::menuSelAreaErase, "Select Erase Area", "消去範囲を選択", QKeySequence(Qt::Key_F3)),
        I(MenuId::menuErase, "Erase", "消去", QKeySequence(Qt::Key_F4)),
        S(),
        I(MenuId::menuPasteText, "Paste Text as Design", "ﾃｷｽﾄをﾃﾞｻﾞｲﾝとして貼り付け", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)),
        I(MenuId::menuPasteTextInto, "Paste Text into Design", "ﾃｷｽﾄをﾃﾞｻﾞｲﾝに貼り付け", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V)),
        I(MenuId::menuCopyText, "Copy Design as Text", "ﾃﾞｻﾞｲﾝをﾃｷｽﾄとしてｺﾋﾟｰ", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
        M(MenuId::menuHyouji, "&View", "表示(&V)"),
        I(MenuId::menuCross, "Cursol with Cross line", "ｸﾛｽﾗｲﾝｶｰｿﾙ", QKeySequence(Qt::Key_F12)),
        S(),
        I(MenuId::menuVText, "View Text", "ﾃｷｽﾄの表示", QKeySequence(Qt::CTRL | Qt::Key_T)),
        S(),
        I(MenuId::menuRealTime, "Show Realtime", "ﾃｷｽﾄのﾘｱﾙﾀｲﾑ表示", QKeySequence(Qt::Key_F8)),
        S(),
        I(MenuId::menuZoomIn, "Zoom In", "拡大", QKeySequence(Qt::CTRL | Qt::Key_Plus)),
        I(MenuId::menuZoomOut, "Zoom Out", "縮小", QKeySequence(Qt::CTRL | Qt::Key_Minus)),
        I(MenuId::menuActualSize, "Actual Size", "実際のｻｲｽﾞ", QKeySequence(Qt::CTRL | Qt::Key_0)),
        I(MenuId::menuFit, "Fit Design in Window", "ﾃﾞｻﾞｲﾝ全体を表示", QKeySequence(Qt::CTRL | Qt::Key_9)),
        I(MenuId::menuShowChars, "Show Characters", "文字を表示", QKeySequence(Qt::Key_F11)),
        S(),
        I(MenuId::menuMojihyou, "Open &Character Table", "文字表(&C)"),
        I(MenuId::menuKeisenhyou, "Open &Line Table", "罫線表(&L)"),
        I(MenuId::menuInputText, "&Input Text", "文字入力(&I)"),
        S(),
        I(MenuId::menuTracing, "&Tracing Picture...", "下絵の選択(&T)..."),
        I(MenuId::menuShowTracing, "Show Tracing Picture", "下絵の表示"),
        Sub(MenuId::menuTracingOpacity, "Tracing &Opacity", "下絵の濃さ(&O)"),
        SubI(MenuId::menuTracing25, "25 %", "25 %"),
        SubI(MenuId::menuTracing50, "50 %", "50 %"),
        SubI(MenuId::menuTracing75, "75 %", "75 %"),
        M(MenuId::menuParts, "&Parts", "ﾊﾟｰﾂ(&P)"),
        I(MenuId::menuPList, "Open Parts List", "ﾊﾟｰﾂﾘｽﾄのｵｰﾌﾟﾝ", QKeySequence(Qt::Key_F5)),
        S(),
        I(MenuId::menuSelParts, "Select Parts Area", "ﾊﾟｰﾂ登録範囲を選択", QKeySequence(Qt::Key_F6)),
        I(MenuId::menuPSave, "Save to file", "ﾊﾟｰﾂのﾌｧｲﾙ保存", QKeySequence(Qt::Key_F7)),
        M(MenuId::menuOption, "&Option", "ｵﾌﾟｼｮﾝ(&O)"),
        I(MenuId::menuAC, "Auto Close", "ﾌｧｲﾙ操作後閉じる", QKeySequence(Qt::Key_F9)),
        I(MenuId::menuUndoHistory, "Undo History", "元に戻す履歴"),
        Sub(MenuId::menuLang, "&Language", "言語(&L)"),
        SubI(MenuId::menuJapan, "&Japan", "日本語(&J)"),
        SubI(MenuId::menuEnglish, "&English", "英語(&E)"),
        M(MenuId::menuHelp, "&Help", "ﾍﾙﾌﾟ(&H)"),
        I(MenuId::menuIndex, "&Index", "目次(&I)"),
        I(MenuId::menuKey, "&Keyword", "ｷｰﾜｰﾄﾞ検索(&K)"),
        I(MenuId::menuUsing, "&Using Help", "ﾍﾙﾌﾟの使用方法(&U)"),
        S(),
        I(MenuId::menuVer, "&Version", "ﾊﾞｰｼﾞｮﾝ情報"),
    };
    return entries;
}

// The rows have no shortcuts. Commands such as Undo and Copy have their keys in the menu bar's
// table, and Qt runs neither of two active actions that share a key in the same window.
const std::vector<MenuEntry> &PopupEntries()
{
    static const std::vector<MenuEntry> entries = {
        I(MenuId::menuPopUndo, "Undo", "元に戻す"),
        I(MenuId::menuPopRedo, "Redo", "やり直し"), // with the undo history only
        S(),
        I(MenuId::menuPopCopy, "Copy", "コピー"),
        I(MenuId::menuPopPaste, "Paste", "貼り付け"),
        I(MenuId::menuPopSeq, "Sequential Paste", "連続貼り付け"),
        S(),
        I(MenuId::menuPopEraseArea, "Select Erase Area", "消去範囲を選択"),
        I(MenuId::menuPopErase, "Erase", "消去"),
        S(),
        I(MenuId::menuPopPA, "Select Parts Area", "ﾊﾟｰﾂ登録範囲を選択"),
        I(MenuId::menuPopSaveFile, "Save to file", "ﾊﾟｰﾂのﾌｧｲﾙ保存"),
        S(),
        I(MenuId::menuPopRelease, "Release", "解除"),
    };
    return entries;
}

const MenuEntry &EntryOf(MenuId id)
{
    // Filled once, at the first call. The stored pointers stay valid because both tables are
    // static and constant, so their entries do not move.
    static const std::vector<const MenuEntry *> byId = [] {
        std::vector<const MenuEntry *> index(kMenuIdCount, nullptr);
        // Separators are left out because their id equals kMenuIdCount, one past the last slot. If
        // an id stood in both tables, the pop-up's entry would replace the bar's, as it is read
        // second.
        for (const std::vector<MenuEntry> *entries : {&MenuBarEntries(), &PopupEntries()})
            for (const MenuEntry &e : *entries)
                if (e.kind != EntryKind::Separator)
                    index[size_t(e.id)] = &e;
        return index;
    }();
    // Every id has its entry (the window's tests check it); an id without one gets a blank.
    static const MenuEntry blank = S();
    // The range is tested before the index is used, so MenuId::Count or a negative value gives
    // null and not a read outside the vector.
    const MenuEntry *e = int(id) >= 0 && int(id) < kMenuIdCount ? byId[size_t(id)] : nullptr;
    // Stops a debug build at an id without an entry; a release build goes on and returns the
    // blank, so the caller still gets a valid reference.
    Q_ASSERT(e);
    return e ? *e : blank;
}

// switchLanguage walks this list to set text and font, and the buttons are built without text, so
// a button missing here would stay without a caption.
const std::vector<ButtonCaption> &ToolButtonCaptions()
{
    static const std::vector<ButtonCaption> captions = {
        {ToolButton::Command2, "Command2", QStringLiteral("&Set"), QStringLiteral("設定")},
        {ToolButton::Command1, "Command1", QStringLiteral("&Character"), QStringLiteral("文字表")},
        {ToolButton::Command3, "Command3", QStringLiteral("&Line"), QStringLiteral("罫線")},
        {ToolButton::Command4, "Command4", QStringLiteral("&Input"), QStringLiteral("入力")},
        {ToolButton::Command6, "Command6", QStringLiteral("&Parts"), QStringLiteral("ﾊﾟｰﾂ")},
        {ToolButton::Command7, "Command7", QStringLiteral("Ckec&k"), QStringLiteral("ﾁｪｯｸ")},
        {ToolButton::Command5, "Command5", QStringLiteral("&View"), QStringLiteral("表示")},
    };
    return captions;
}

// The height is tested first: the tool row covers py from 8 to 25, and outside it the general hint
// is returned whatever px is.
QString StatusHintText(int px, int py)
{
    if (!(7 < py && py < 26))
        return status::General;
    struct Range {
        int lo, hi;
        const char *text;
    };
    // Both bounds are excluded, so {4, 20} covers pixels 5 to 19. Between {216, 284} and {285,
    // 327} the pixels 284 and 285 match neither range.
    static const Range ranges[] = {
        {4, 20, "横連続Drawモードで，ﾌﾞﾛｯｸに矛盾がないときは水色，問題がある場合は赤を示します．"},
        {43, 64, "一行の文字数(横方向のﾌﾞﾛｯｸの個数)を表示，あるいは入力します．"},
        {90, 109, "行数(ﾌﾞﾛｯｸの縦方向の個数)を表示，あるいは入力します．"},
        {120, 152, "文字数，行数を設定します．左の X:,Y: が入力されていなければなりません．"},
        {160, 183, "現在選択されている Character(文字)のﾌﾞﾛｯｸ色を示します．"},
        {188, 209, "現在選択されている Character(文字)を示します．"},
        {216, 284, "Character Table(文字表ｳｨﾝﾄﾞｳ)をｵｰﾌﾟﾝします．"},
        {285, 327, "Line Table(罫線表ｳｨﾝﾄﾞｳ)をｵｰﾌﾟﾝします．"},
        {328, 367, "文字入力用ｳｨﾝﾄﾞｳをｵｰﾌﾟﾝします．"},
        {368, 408, "ﾊﾟｰﾂﾘｽﾄのｳｨﾝﾄﾞｳをｵｰﾌﾟﾝします．"},
        {416, 463, "編集中のﾃﾞｻﾞｲﾝでﾌﾞﾛｯｸに問題がないかどうか調べます"},
        {464, 505, "編集中のﾃﾞｻﾞｲﾝを実際のﾃｷｽﾄ形式で表示します．"},
    };
    // The ranges do not overlap, so at most one fits and their order does not affect the result.
    for (const Range &r : ranges) {
        if (r.lo < px && px < r.hi)
            return QString::fromUtf8(r.text);
    }
    // Reached on the tool row between two controls or past the last one; the hint is then empty,
    // not the general one.
    return QString();
}

} // namespace tess
