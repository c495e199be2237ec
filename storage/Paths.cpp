/*
 * Chooses the folders the program works in and writes them into a Paths. DecidePlacement picks
 * between the program's own folder and the user folders, PrepareFolders makes the chosen ones,
 * SetProgramPaths copies the choice into Paths, and CreateDataFolders then builds the five data
 * folders under DataFolder. The steps must run in that order, since each relies on what the one
 * before has set or made. An empty string means that there is no such folder, and it is handed on
 * rather than joined into a path at the root.
 */
#include "storage/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace tess {
namespace {

// Creates a real file instead of asking for permissions, which would not reveal a read-only mount,
// for example. QTemporaryFile removes the probe when it goes out of scope.
bool canWriteIn(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.tesseram-probe-XXXXXX"));
    return probe.open();
}

} // namespace

namespace {

// The caller must have ruled out an empty home, which would turn the fallback into a folder at the
// root.
QString xdgBase(const QString &value, const QString &home, const char *fallback)
{
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(home + u'/' + QLatin1String(fallback));
}

// Looks for the help file itself, not just its folder: for /opt/x/bin first there, then in
// /opt/x/share/tesseram. When neither has it the program folder is returned, so a result does not
// prove that the file exists.
QString helpFolderBeside(const QString &programFolder)
{
    if (QFileInfo::exists(programFolder + u'/' + kHelpFileName))
        return programFolder;
    const QString share = QDir::cleanPath(programFolder + QStringLiteral("/../share/tesseram"));
    if (QFileInfo::exists(share + u'/' + kHelpFileName))
        return share;
    return programFolder;
}

} // namespace

UserFolders UserFoldersFor(const QString &xdgConfigHome, const QString &xdgDataHome, const QString &home,
                           const QString &xdgStateHome)
{
    // Each folder is settled on its own, so an absolute XDG value works even without a home. With
    // home /home/u, an empty config value gives /home/u/.config/tesseram, and /x/cfg gives
    // /x/cfg/tesseram.
    const auto folder = [&](const QString &value, const char *fallback) {
        if (!value.isEmpty() && QDir::isAbsolutePath(value))
            return QDir::cleanPath(value) + QStringLiteral("/tesseram");
        // Without a home no default can be named; "/.config" is nobody's.
        if (home.isEmpty() || !QDir::isAbsolutePath(home) || QDir::cleanPath(home) == QStringLiteral("/"))
            return QString();
        return xdgBase(QString(), home, fallback) + QStringLiteral("/tesseram");
    };
    return {folder(xdgConfigHome, ".config"), folder(xdgDataHome, ".local/share"), folder(xdgStateHome, ".local/state")};
}

UserFolders UserFoldersFromEnvironment()
{
    // QDir::homePath() gives "/" for an unset HOME.
    return UserFoldersFor(qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("XDG_DATA_HOME"),
                          qEnvironmentVariable("HOME"), qEnvironmentVariable("XDG_STATE_HOME"));
}

QString InstalledShareFolder(const QString &programFolder)
{
    // The path must come without a trailing slash: fileName() of "/usr/bin/" is empty, and the
    // copy would not be taken for an installed one.
    if (QFileInfo(programFolder).fileName() != QLatin1String("bin"))
        return QString();
    const QString share = QDir::cleanPath(programFolder + QStringLiteral("/../share/tesseram"));
    return QFileInfo(share).isDir() ? share : QString();
}

Placement DecidePlacement(const QString &programFolder, const UserFolders &given)
{
    // The environment steps in only when config and data are both empty; if just one is given, the
    // other stays empty. A missing state folder is filled in separately below.
    UserFolders user = given.config.isEmpty() && given.data.isEmpty() ? UserFoldersFromEnvironment() : given;
    if (user.state.isEmpty())
        user.state = UserFoldersFromEnvironment().state;
    Placement p;
    p.programFolder = programFolder;
    p.recoveryFolder = programFolder + u'/' + kRecoveryFolderName;
    // Starts out as a portable copy; the branches below replace only what differs.
    p.settingsFolder = p.dataFolder = programFolder;
    p.helpFolder = helpFolderBeside(programFolder);
    // A settings file beside the program makes any copy portable, an installed one too.
    const QString share = QFileInfo::exists(programFolder + u'/' + kSettingsFileName)
                              ? QString()
                              : InstalledShareFolder(programFolder);
    // The order matters: canWriteIn creates a file, so it is reached only after the installed case
    // has been ruled out.
    if (!share.isEmpty()) {
        p.living = Living::Installed;
        p.helpFolder = share;
    } else if (canWriteIn(programFolder)) {
        return p;
    } else {
        p.living = Living::PortableFallback;
    }
    // Reached by installed copies and by the fallback alike. The fallback keeps the help folder
    // found above, as reading help needs no write access.
    p.settingsFolder = user.config;
    p.dataFolder = user.data;
    // Without a state folder (no home) there is nowhere to keep recovery copies.
    p.recoveryFolder = user.state.isEmpty() ? QString() : user.state + QStringLiteral("/recovery");
    return p;
}

// A portable placement from DecidePlacement has just passed the write probe, so there is nothing
// to make. The recovery folder is not created here.
QStringList PrepareFolders(const Placement &placement)
{
    QStringList failed;
    if (placement.living == Living::Portable)
        return failed;
    // The tests run from left to right: the probe file is tried only once the path is known to be
    // a folder.
    for (const QString &folder : {placement.settingsFolder, placement.dataFolder})
        if (!folder.isEmpty() && !(QDir().mkpath(folder) && QFileInfo(folder).isDir() && canWriteIn(folder)))
            failed << folder;
    return failed;
}

void SetProgramPaths(Paths &paths, const Placement &placement)
{
    paths.ProgramFolder = placement.programFolder;
    paths.DataFolder = placement.dataFolder;
    // Joining an empty folder would name a settings file at the root, so the path stays empty
    // instead.
    paths.SettingsPath = placement.settingsFolder.isEmpty() ? QString() : placement.settingsFolder + u'/' + kSettingsFileName;
    paths.HelpFilePath = placement.helpFolder + u'/' + kHelpFileName;
    paths.RecoveryFolder = placement.recoveryFolder;
}

// Nothing is probed here: settings, data and recovery copies all go under dataFolder, whether or
// not it can be written. The default living is left as it is, since the overload called below does
// not read it.
void SetProgramPaths(Paths &paths, const QString &programFolder, const QString &dataFolder)
{
    Placement p;
    p.programFolder = programFolder;
    p.settingsFolder = p.dataFolder = dataFolder;
    p.helpFolder = helpFolderBeside(programFolder);
    p.recoveryFolder = dataFolder + u'/' + kRecoveryFolderName;
    SetProgramPaths(paths, p);
}

QStringList CreateDataFolders(Paths &paths)
{
    struct Entry {
        QString *global;
        const QString *name;
    };
    // The table order is the order in which folders are made and failures are listed.
    const Entry entries[] = {
        {&paths.PartsFolder, &kPartsFolderName},         {&paths.DesignFolder, &kDesignFolderName},
        {&paths.TextFolder, &kTextFolderName},           {&paths.CharacterFolder, &kCharacterFolderName},
        {&paths.InformationFolder, &kInformationFolderName},
    };
    QStringList failed;
    for (const Entry &e : entries) {
        // No data folder at all (no home to put it in): nothing is made at the root.
        if (paths.DataFolder.isEmpty()) {
            e.global->clear();
            continue;
        }
        *e.global = paths.DataFolder + u'/' + *e.name;
        // The path is already set at this point, so it stays set when the name is taken by a plain
        // file or when mkdir fails; the returned list reports only the latter.
        QFileInfo info(*e.global);
        if (info.exists() || info.isSymLink())
            continue;
        // Makes a single level, so DataFolder must exist by now; otherwise each folder fails.
        if (!QDir().mkdir(*e.global))
            failed << *e.global;
    }
    return failed;
}

} // namespace tess
