#include "storage/Tidy.h"

#include "storage/AtomicFile.h"
#include "storage/DesignFile.h"

#include <QDir>

namespace tess {

void FinishCutSaves(const Paths &paths)
{
    if (!paths.DesignFolder.isEmpty() && !paths.InformationFolder.isEmpty())
        FinishDesignSaves(paths.DesignFolder, paths.InformationFolder);
    RemoveStaleTemporariesIn(paths.TextFolder);
    RemoveStaleTemporariesIn(paths.CharacterFolder);
    RemoveStaleTemporariesIn(paths.PartsFolder);
    // Parts lie one level down, in their group folders.
    if (!paths.PartsFolder.isEmpty()) {
        const QStringList groups =
            QDir(paths.PartsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        for (const QString &group : groups)
            RemoveStaleTemporariesIn(JoinName(paths.PartsFolder, group));
    }
    // Beside the settings file only its own: the folder may be anybody's.
    if (!paths.SettingsPath.isEmpty())
        RemoveStaleTemporaries(paths.SettingsPath);
}

} // namespace tess
