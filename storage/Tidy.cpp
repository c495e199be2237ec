#include "storage/Tidy.h"

#include "storage/AtomicFile.h"
#include "storage/DesignFile.h"

#include <QDir>
#include <QFile>

namespace tess {
namespace {

void removeAll(const QStringList &paths)
{
    for (const QString &path : paths)
        QFile::remove(path);
}

} // namespace

void TidyDataFolders(const Paths &paths)
{
    TidyDesignFolders(paths.DesignFolder, paths.InformationFolder);
    removeAll(StaleTemporaries(paths.TextFolder));
    removeAll(StaleTemporaries(paths.CharacterFolder));
    removeAll(StaleTemporaries(paths.PartsFolder));
    // Parts lie one level down, in their group folders.
    const QStringList groups = QDir(paths.PartsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString &group : groups)
        removeAll(StaleTemporaries(JoinName(paths.PartsFolder, group)));
    if (!paths.SettingsPath.isEmpty())
        RemoveStaleTemporaries(paths.SettingsPath);
}

} // namespace tess
