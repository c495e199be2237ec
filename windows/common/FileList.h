#pragma once
// The plain files of one folder, sorted by name, refreshable.
#include <QListWidget>

namespace tess {

class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget *parent = nullptr);

    // Shows folder; returns false (and keeps the previous folder) when it cannot be read.
    bool setFolder(const QString &folder);
    QString folder() const { return folder_; }
    // Reads the folder again; the selection stays, and no name counts as chosen by it.
    void refresh();
    // Shows no folder at all, so that a later refresh cannot bring back an old one.
    void showNone();

    // The selected file name, or empty when nothing is selected.
    QString selectedName() const;
    bool selectName(const QString &name);
    QStringList names() const;
    // Selects the entry step rows below the selected one (above for a negative step),
    // stopping at either end; with nothing selected, the first entry.
    void moveSelection(int step);

signals:
    // A name was picked: clicked (even when it was selected already) or moved to with the
    // keys or by the program. A refresh that keeps the selection picks nothing.
    void nameChosen(const QString &name);

private:
    QString folder_;
    bool refreshing_ = false;
};

// The regular files of a folder by name (links to them too; no folders, FIFOs, devices,
// sockets, dangling links or hidden files).
QStringList PlainFiles(const QString &folder);

} // namespace tess
