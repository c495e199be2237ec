#include "windows/design/DesignTexts.h"

namespace tess {

namespace {
MenuEntry M(const char *n, const char *en, const char *ja) { return {EntryKind::Menu, n, QString::fromUtf8(en), QString::fromUtf8(ja), {}}; }
MenuEntry I(const char *n, const char *en, const char *ja, QKeySequence k = {})
{
    return {EntryKind::Item, n, QString::fromUtf8(en), QString::fromUtf8(ja), k};
}
MenuEntry S() { return {EntryKind::Separator, "", {}, {}, {}}; }
} // namespace

const std::vector<MenuEntry> &MenuBarEntries()
{
    static const std::vector<MenuEntry> entries = {
        M("menuFile", "&File", "ﾌｧｲﾙ(&F)"),
        I("menuOpenDesign", "&Open Design file", "ﾃﾞｻﾞｲﾝﾌｧｲﾙを開く(&O)"),
        I("menuSaveDesign", "&Save Design file", "ﾃﾞｻﾞｲﾝﾌｧｲﾙの保存(&S)"),
        I("menuOverWrite", "Save over write", "ﾃﾞｻﾞｲﾝﾌｧｲﾙの上書き保存", QKeySequence(Qt::CTRL | Qt::Key_S)),
        S(),
        I("menuTFV", "Text File &Viewer", "ﾃｷｽﾄﾌｧｲﾙﾋﾞﾞｭｰﾜｰ(&V)"),
        I("menuMoji", "&Charmap.exe", "Charmap.exe の起動(&C)"),
        S(),
        I("menuImportText", "&Import Text as Design...", "ﾃｷｽﾄからﾃﾞｻﾞｲﾝを作成(&I)..."),
        I("menuImportTextAs", "Import Text with E&ncoding...", "文字ｺｰﾄﾞを選んでﾃｷｽﾄからﾃﾞｻﾞｲﾝを作成(&N)..."),
        I("menuImportPicture", "Import &Picture as Design...", "画像からﾃﾞｻﾞｲﾝを作成(&G)..."),
        {EntryKind::SubMenu, "menuExport", QStringLiteral("&Export"), QStringLiteral("ｴｸｽﾎﾟｰﾄ(&E)"), {}},
        {EntryKind::SubItem, "menuExportUtf8", QStringLiteral("Text (UTF-8)"), QStringLiteral("ﾃｷｽﾄ (UTF-8)"), {}},
        {EntryKind::SubItem, "menuExportSjis", QStringLiteral("Text (Shift_JIS)"), QStringLiteral("ﾃｷｽﾄ (Shift_JIS)"), {}},
        {EntryKind::SubItem, "menuExportTextImage", QStringLiteral("Image of the text (PNG)"),
         QStringLiteral("ﾃｷｽﾄの画像 (PNG)"), {}},
        {EntryKind::SubItem, "menuExportBlockImage", QStringLiteral("Image of the blocks (PNG)"),
         QStringLiteral("ﾌﾞﾛｯｸの画像 (PNG)"), {}},
        {EntryKind::SubItem, "menuExportBlockGlyphImage", QStringLiteral("Image of the blocks with characters (PNG)"),
         QStringLiteral("文字付きﾌﾞﾛｯｸの画像 (PNG)"), {}},
        {EntryKind::SubItem, "menuExportHtml", QStringLiteral("HTML (colours and text)"), QStringLiteral("HTML (色とﾃｷｽﾄ)"), {}},
        S(),
        I("menuEnd", "Close this &Window", "ﾃﾞｻﾞｲﾝｳｨﾝﾄﾞｳを閉じる(&W)"),
        M("menuEdit", "&Edit", "編集(&E)"),
        I("menuUndo", "Undo", "元に戻す", QKeySequence(Qt::CTRL | Qt::Key_Z)),
        // Shown only with the undo history; Ctrl+Shift+Z is its second key.
        I("menuRedo", "Redo", "やり直し", QKeySequence(Qt::CTRL | Qt::Key_Y)),
        S(),
        I("menuCopy", "Copy", "ｺﾋﾟｰ", QKeySequence(Qt::CTRL | Qt::Key_C)),
        I("menuPaste", "Paste", "貼り付け", QKeySequence(Qt::CTRL | Qt::Key_V)),
        I("menuSeqPaste", "Sequential Paste", "連続貼り付け", QKeySequence(Qt::CTRL | Qt::Key_F)),
        S(),
        I("menuSelAreaErase", "Select Erase Area", "消去範囲を選択", QKeySequence(Qt::Key_F3)),
        I("menuErase", "Erase", "消去", QKeySequence(Qt::Key_F4)),
        S(),
        I("menuPasteText", "Paste Text as Design", "ﾃｷｽﾄをﾃﾞｻﾞｲﾝとして貼り付け", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)),
        I("menuPasteTextInto", "Paste Text into Design", "ﾃｷｽﾄをﾃﾞｻﾞｲﾝに貼り付け", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V)),
        I("menuCopyText", "Copy Design as Text", "ﾃﾞｻﾞｲﾝをﾃｷｽﾄとしてｺﾋﾟｰ", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
        M("menuHyouji", "&View", "表示(&V)"),
        I("menuCross", "Cursol with Cross line", "ｸﾛｽﾗｲﾝｶｰｿﾙ", QKeySequence(Qt::Key_F12)),
        S(),
        I("menuVText", "View Text", "ﾃｷｽﾄの表示", QKeySequence(Qt::CTRL | Qt::Key_T)),
        S(),
        I("menuRealTime", "Show Realtime", "ﾃｷｽﾄのﾘｱﾙﾀｲﾑ表示", QKeySequence(Qt::Key_F8)),
        S(),
        I("menuZoomIn", "Zoom In", "拡大", QKeySequence(Qt::CTRL | Qt::Key_Plus)),
        I("menuZoomOut", "Zoom Out", "縮小", QKeySequence(Qt::CTRL | Qt::Key_Minus)),
        I("menuActualSize", "Actual Size", "実際のｻｲｽﾞ", QKeySequence(Qt::CTRL | Qt::Key_0)),
        I("menuFit", "Fit Design in Window", "ﾃﾞｻﾞｲﾝ全体を表示", QKeySequence(Qt::CTRL | Qt::Key_9)),
        I("menuShowChars", "Show Characters", "文字を表示", QKeySequence(Qt::Key_F11)),
        S(),
        I("menuMojihyou", "Open &Character Table", "文字表(&C)"),
        I("menuKeisenhyou", "Open &Line Table", "罫線表(&L)"),
        I("menuInputText", "&Input Text", "文字入力(&I)"),
        S(),
        I("menuTracing", "&Tracing Picture...", "下絵の選択(&T)..."),
        I("menuShowTracing", "Show Tracing Picture", "下絵の表示"),
        {EntryKind::SubMenu, "menuTracingOpacity", QStringLiteral("Tracing &Opacity"), QStringLiteral("下絵の濃さ(&O)"), {}},
        {EntryKind::SubItem, "menuTracing25", QStringLiteral("25 %"), QStringLiteral("25 %"), {}},
        {EntryKind::SubItem, "menuTracing50", QStringLiteral("50 %"), QStringLiteral("50 %"), {}},
        {EntryKind::SubItem, "menuTracing75", QStringLiteral("75 %"), QStringLiteral("75 %"), {}},
        M("menuParts", "&Parts", "ﾊﾟｰﾂ(&P)"),
        I("menuPList", "Open Parts List", "ﾊﾟｰﾂﾘｽﾄのｵｰﾌﾟﾝ", QKeySequence(Qt::Key_F5)),
        S(),
        I("menuSelParts", "Select Parts Area", "ﾊﾟｰﾂ登録範囲を選択", QKeySequence(Qt::Key_F6)),
        I("menuPSave", "Save to file", "ﾊﾟｰﾂのﾌｧｲﾙ保存", QKeySequence(Qt::Key_F7)),
        M("menuOption", "&Option", "ｵﾌﾟｼｮﾝ(&O)"),
        I("menuAC", "Auto Close", "ﾌｧｲﾙ操作後閉じる", QKeySequence(Qt::Key_F9)),
        I("menuUndoHistory", "Undo History", "元に戻す履歴"),
        {EntryKind::SubMenu, "menuLang", QStringLiteral("&Language"), QStringLiteral("言語(&L)"), {}},
        {EntryKind::SubItem, "menuJapan", QStringLiteral("&Japan"), QStringLiteral("日本語(&J)"), {}},
        {EntryKind::SubItem, "menuEnglish", QStringLiteral("&English"), QStringLiteral("英語(&E)"), {}},
        M("menuHelp", "&Help", "ﾍﾙﾌﾟ(&H)"),
        I("menuIndex", "&Index", "目次(&I)"),
        I("menuKey", "&Keyword", "ｷｰﾜｰﾄﾞ検索(&K)"),
        I("menuUsing", "&Using Help", "ﾍﾙﾌﾟの使用方法(&U)"),
        S(),
        I("menuVer", "&Version", "ﾊﾞｰｼﾞｮﾝ情報"),
    };
    return entries;
}

const std::vector<MenuEntry> &PopupEntries()
{
    static const std::vector<MenuEntry> entries = {
        I("menuPopUndo", "Undo", "元に戻す"),
        I("menuPopRedo", "Redo", "やり直し"), // with the undo history only
        S(),
        I("menuPopCopy", "Copy", "コピー"),
        I("menuPopPaste", "Paste", "貼り付け"),
        I("menuPopSeq", "Sequential Paste", "連続貼り付け"),
        S(),
        I("menuPopEraseArea", "Select Erase Area", "消去範囲を選択"),
        I("menuPopErase", "Erase", "消去"),
        S(),
        I("menuPopPA", "Select Parts Area", "ﾊﾟｰﾂ登録範囲を選択"),
        I("menuPopSaveFile", "Save to file", "ﾊﾟｰﾂのﾌｧｲﾙ保存"),
        S(),
        I("menuPopRelease", "Release", "解除"),
    };
    return entries;
}

const std::vector<ButtonCaption> &ToolButtonCaptions()
{
    static const std::vector<ButtonCaption> captions = {
        {"Command2", QStringLiteral("&Set"), QStringLiteral("設定")},
        {"Command1", QStringLiteral("&Character"), QStringLiteral("文字表")},
        {"Command3", QStringLiteral("&Line"), QStringLiteral("罫線")},
        {"Command4", QStringLiteral("&Input"), QStringLiteral("入力")},
        {"Command6", QStringLiteral("&Parts"), QStringLiteral("ﾊﾟｰﾂ")},
        {"Command7", QStringLiteral("Ckec&k"), QStringLiteral("ﾁｪｯｸ")},
        {"Command5", QStringLiteral("&View"), QStringLiteral("表示")},
    };
    return captions;
}

QString StatusHintText(int px, int py)
{
    if (!(7 < py && py < 26))
        return status::General;
    struct Range {
        int lo, hi;
        const char *text;
    };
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
    for (const Range &r : ranges) {
        if (r.lo < px && px < r.hi)
            return QString::fromUtf8(r.text);
    }
    return QString();
}

} // namespace tess
