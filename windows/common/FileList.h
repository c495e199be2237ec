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
    void refresh();

    // The selected file name, or empty when nothing is selected.
    QString selectedName() const;
    bool selectName(const QString &name);
    QStringList names() const;

private:
    QString folder_;
};

// The plain files of a folder by name (no folders, no links to folders).
QStringList PlainFiles(const QString &folder);

} // namespace tess
