#pragma once
// Captions of the design window in both languages, and its status-line texts.
#include <QKeySequence>
#include <QString>

#include <vector>

namespace tess {

enum class EntryKind { Menu, Item, Separator, SubMenu, SubItem };

// Every menu and menu item of the window and of the canvas pop-up menu, each named as its
// objectName. A new item goes here and into its table below.
#define TESS_DESIGN_MENU_IDS(X) \
    X(menuFile) \
    X(menuOpenDesign) \
    X(menuSaveDesign) \
    X(menuOverWrite) \
    X(menuTFV) \
    X(menuMoji) \
    X(menuImportText) \
    X(menuImportTextAs) \
    X(menuImportPicture) \
    X(menuExport) \
    X(menuExportUtf8) \
    X(menuExportSjis) \
    X(menuExportTextImage) \
    X(menuExportBlockImage) \
    X(menuExportBlockGlyphImage) \
    X(menuExportHtml) \
    X(menuEnd) \
    X(menuEdit) \
    X(menuUndo) \
    X(menuRedo) \
    X(menuCopy) \
    X(menuPaste) \
    X(menuSeqPaste) \
    X(menuSelAreaErase) \
    X(menuErase) \
    X(menuPasteText) \
    X(menuPasteTextInto) \
    X(menuCopyText) \
    X(menuHyouji) \
    X(menuCross) \
    X(menuVText) \
    X(menuRealTime) \
    X(menuZoomIn) \
    X(menuZoomOut) \
    X(menuActualSize) \
    X(menuFit) \
    X(menuShowChars) \
    X(menuMojihyou) \
    X(menuKeisenhyou) \
    X(menuInputText) \
    X(menuTracing) \
    X(menuShowTracing) \
    X(menuTracingOpacity) \
    X(menuTracing25) \
    X(menuTracing50) \
    X(menuTracing75) \
    X(menuParts) \
    X(menuPList) \
    X(menuSelParts) \
    X(menuPSave) \
    X(menuOption) \
    X(menuAC) \
    X(menuUndoHistory) \
    X(menuLang) \
    X(menuJapan) \
    X(menuEnglish) \
    X(menuHelp) \
    X(menuIndex) \
    X(menuKey) \
    X(menuUsing) \
    X(menuVer) \
    X(menuPopUndo) \
    X(menuPopRedo) \
    X(menuPopCopy) \
    X(menuPopPaste) \
    X(menuPopSeq) \
    X(menuPopEraseArea) \
    X(menuPopErase) \
    X(menuPopPA) \
    X(menuPopSaveFile) \
    X(menuPopRelease)

enum class MenuId : int {
#define TESS_MENU_ENUM(n) n,
    TESS_DESIGN_MENU_IDS(TESS_MENU_ENUM)
#undef TESS_MENU_ENUM
    Count
};
constexpr int kMenuIdCount = int(MenuId::Count);

// The objectName of a menu or item.
const char *MenuName(MenuId id);

struct MenuEntry {
    EntryKind kind;
    MenuId id;        // MenuId::Count for a separator
    const char *name; // objectName; empty for a separator
    QString en;
    QString ja;
    QKeySequence shortcut;
};

// The menu bar, top to bottom and left to right.
const std::vector<MenuEntry> &MenuBarEntries();
// The canvas pop-up menu.
const std::vector<MenuEntry> &PopupEntries();
// The entry of a menu bar or pop-up item.
const MenuEntry &EntryOf(MenuId id);

// The tool buttons, named as their objectNames.
enum class ToolButton { Command2, Command1, Command3, Command4, Command6, Command7, Command5 };

struct ButtonCaption {
    ToolButton id;
    const char *name;
    QString en;
    QString ja;
};
// The seven tool buttons in their order along the row.
const std::vector<ButtonCaption> &ToolButtonCaptions();

namespace status {
inline const QString Opening = QStringLiteral("文字数(X:)と行数(Y:)を入力してから，[Set/設定]をｸﾘｯｸしてください．(Max=99)");
inline const QString General = QStringLiteral("半角文字:1ﾌﾞﾛｯｸ　全角文字:2ﾌﾞﾛｯｸ / Shift:横連続Draw  Ctrl:縦連続Draw");
inline const QString Realtime = QStringLiteral("リアルタイムテキスト表示モードです．");
inline const QString Copy = QStringLiteral("ｺﾋﾟｰする範囲を左上から右下にﾄﾞﾗｯｸﾞして選択します．何回でもやり直し可能です．");
inline const QString EraseArea = QStringLiteral("消去する範囲を左上から右下にﾄﾞﾗｯｸﾞして選択します．何回でもやり直し可能です．");
inline const QString PartsArea = QStringLiteral("ﾊﾟｰﾂ登録する範囲を左上から右下にﾄﾞﾗｯｸﾞして選択します．何回でもやり直し可能です．");
inline const QString Paste = QStringLiteral("貼り付けたい位置までﾄﾞﾗｯｸﾞしてからﾄﾞﾛｯﾌﾟします．右ﾎﾞﾀﾝｸﾘｯｸで解除できます．");
inline const QString SeqPaste = QStringLiteral("貼り付けたい位置までﾄﾞﾗｯｸﾞしてからﾄﾞﾛｯﾌﾟします．何回でも貼り付け可能です．");
inline const QString PartsChosen =
    QStringLiteral("ﾒﾆｭｰﾊﾞｰから「ﾊﾟｰﾂのﾌｧｲﾙ保存/Save to file」を選択します．右ボタンで取消しできます．");
} // namespace status

// What the status line shows for a pointer at client pixel (px, py) while the hint timer runs.
QString StatusHintText(int px, int py);

} // namespace tess
