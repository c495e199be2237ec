#include "windows/common/FileList.h"

#include <QDir>
#include <QFileInfo>

namespace tess {

QStringList PlainFiles(const QString &folder)
{
    QDir dir(folder);
    // Every plain file, a name ending in "$$$" too: it may be the user's own file.
    return dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

FileList::FileList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

bool FileList::setFolder(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    folder_ = folder;
    refresh();
    return true;
}

void FileList::refresh()
{
    const QString keep = selectedName();
    clear();
    if (!folder_.isEmpty())
        addItems(PlainFiles(folder_));
    if (!keep.isEmpty())
        selectName(keep);
}

QString FileList::selectedName() const
{
    const QList<QListWidgetItem *> sel = selectedItems();
    return sel.isEmpty() ? QString() : sel.first()->text();
}

bool FileList::selectName(const QString &name)
{
    const QList<QListWidgetItem *> found = findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    setCurrentItem(found.first());
    return true;
}

QStringList FileList::names() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}

} // namespace tess
