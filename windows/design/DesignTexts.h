#pragma once
// Captions of the design window in both languages, and its status-line texts.
#include <QKeySequence>
#include <QString>

#include <vector>

namespace tess {

enum class EntryKind { Menu, Item, Separator, SubMenu, SubItem };

struct MenuEntry {
    EntryKind kind;
    const char *name; // objectName; empty for a separator
    QString en;
    QString ja;
    QKeySequence shortcut;
};

// The menu bar, top to bottom and left to right.
const std::vector<MenuEntry> &MenuBarEntries();
// The canvas pop-up menu.
const std::vector<MenuEntry> &PopupEntries();

struct ButtonCaption {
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
