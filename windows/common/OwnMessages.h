#pragma once
// Message texts of our own, for situations that have no text of their own elsewhere.
#include <QString>
#include <QStringList>

namespace tess::text {
inline const QString SizeOutOfRange = QStringLiteral("X: [文字数]と Y: [行数]は 1 から 99 までの数値で指定してください");
inline const QString BadDesignFile = QStringLiteral("Design file が正しくありません．開くことができませんでした");
// The record file is not the one the information file was saved with.
inline const QString DesignFilesApart =
    QStringLiteral("Design file の２つのファイルが対応していません．デザインが正しく表示されていない可能性があります");
inline const QString BadFileName = QStringLiteral("ファイル名に使用できない文字が含まれています");
inline QString SaveFailed(const QString &name) { return QStringLiteral("%1 を保存できませんでした").arg(name); }
// The design window's close question; also asked before unsaved work is replaced.
inline const QString DiscardEdits = QStringLiteral("編集中の内容は全て破棄されます．よろしいですか？");
inline const QString NoDesignWindow = QStringLiteral("デザインウィンドウが開いていません");
// The design window is open but holds no Design yet (nothing Set or opened since it opened).
inline const QString NoDesign = QStringLiteral("デザインが作成されていません");
// A table dialog left open after the Character Table window closed: nothing to save.
inline const QString NoCharTable = QStringLiteral("Character Table が開いていません");
// A dialog acts on the text viewer after the viewer was closed.
inline const QString NoViewer = QStringLiteral("テキストファイルビューワーが開いていません");
// A file picked in a list that cannot be read any more.
inline QString ReadFailed(const QString &name) { return QStringLiteral("%1 を読み込めませんでした").arg(name); }
// Another copy of the program holds the design while it saves it.
inline const QString DesignBusy =
    QStringLiteral("このデザインは別の Tesseram が保存中です．しばらくしてからもう一度保存してください");
inline const QString DesignBusyOpening =
    QStringLiteral("このデザインは別の Tesseram が保存中です．しばらくしてからもう一度開いてください");
// Folders that start-up could not make or write, one a line.
inline QString FoldersNotMade(const QStringList &folders)
{
    return QStringLiteral("次のフォルダを作成できませんでした．ここには保存できません\n") + folders.join(u'\n');
}
// No home folder (HOME unset or empty) for a copy that keeps its files in the user's folders.
inline const QString NoHomeFolder =
    QStringLiteral("HOME が設定されていないため，設定とデータを置くフォルダがありません．保存はできません");
} // namespace tess::text
