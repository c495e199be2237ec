#include "windows/common/FileList.h"

#include "storage/FileAccess.h"

#include <QDir>
#include <QFileInfo>

namespace tess {

// Hidden names are our temporary and lock files (no name a user may give begins with '.');
// a name ending in "$$$" is an ordinary one.
QStringList PlainFiles(const QString &folder) { return RegularFiles(folder); }

FileList::FileList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (item)
            emit nameChosen(item->text());
    });
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        const QString name = selectedName();
        if (!refreshing_ && !name.isEmpty())
            emit nameChosen(name);
    });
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
    refreshing_ = true;
    clear();
    if (!folder_.isEmpty())
        addItems(PlainFiles(folder_));
    if (!keep.isEmpty())
        selectName(keep);
    refreshing_ = false;
}

void FileList::showNone()
{
    folder_.clear();
    clear();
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

void FileList::moveSelection(int step)
{
    if (count() == 0)
        return;
    const QList<QListWidgetItem *> sel = selectedItems();
    const int row = sel.isEmpty() ? 0 : qBound(0, QListWidget::row(sel.first()) + step, count() - 1);
    if (!sel.isEmpty() && sel.first() == item(row)) {
        // At either end the selection stays; the name is still taken, as a click takes it.
        emit nameChosen(item(row)->text());
        return;
    }
    setCurrentRow(row);
    scrollToItem(item(row));
}

} // namespace tess
