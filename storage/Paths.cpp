#include "storage/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace tess {
namespace {

bool canWriteIn(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.tesseram-probe-XXXXXX"));
    return probe.open();
}

} // namespace

QString ChooseDataFolder(const QString &programFolder, const QString &fallbackFolder)
{
    if (canWriteIn(programFolder) || fallbackFolder.isEmpty())
        return programFolder;
    QDir().mkpath(fallbackFolder);
    return fallbackFolder;
}

void SetProgramPaths(Paths &paths, const QString &programFolder, const QString &dataFolder)
{
    paths.ProgramFolder = programFolder;
    paths.DataFolder = dataFolder;
    paths.SettingsPath = dataFolder + u'/' + kSettingsFileName;
    paths.HelpFilePath = programFolder + u'/' + kHelpFileName;
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/../share/tesseram/") + kHelpFileName);
    if (!QFileInfo::exists(paths.HelpFilePath) && QFileInfo::exists(installed))
        paths.HelpFilePath = installed;
}

QStringList CreateDataFolders(Paths &paths)
{
    struct Entry {
        QString *global;
        const QString *name;
    };
    const Entry entries[] = {
        {&paths.PartsFolder, &kPartsFolderName},         {&paths.DesignFolder, &kDesignFolderName},
        {&paths.TextFolder, &kTextFolderName},           {&paths.CharacterFolder, &kCharacterFolderName},
        {&paths.InformationFolder, &kInformationFolderName},
    };
    QStringList failed;
    for (const Entry &e : entries) {
        *e.global = paths.DataFolder + u'/' + *e.name;
        QFileInfo info(*e.global);
        if (info.exists() || info.isSymLink())
            continue;
        if (!QDir().mkdir(*e.global))
            failed << *e.global;
    }
    return failed;
}

} // namespace tess
