#pragma once
// Where everything the program stores lies: the settings file, the help document and the
// five data folders. Paths use '/' and UTF-8 file names.
#include <QString>
#include <QStringList>

namespace tess {

inline const QString kPartsFolderName = QStringLiteral("ﾊﾟｰﾂﾘｽﾄ");
inline const QString kDesignFolderName = QStringLiteral("ﾃﾞｻﾞｲﾝ");
inline const QString kTextFolderName = QStringLiteral("ﾃｷｽﾄ");
inline const QString kCharacterFolderName = QStringLiteral("Character");
inline const QString kInformationFolderName = QStringLiteral("Information");
inline const QString kSettingsFileName = QStringLiteral("TESSERAM.INI");
inline const QString kHelpFileName = QStringLiteral("TESSERAM.HLP");
inline const QString kGroupIndexFileName = QStringLiteral("ｸﾞﾙｰﾌﾟﾃﾞｰﾀ");
inline const QString kRecoveryFolderName = QStringLiteral(".recovery");

struct Paths {
    QString ProgramFolder; // the folder of the program file
    QString DataFolder;    // ProgramFolder, or the user's data folder when that cannot be written
    QString SettingsPath;
    QString HelpFilePath;
    QString PartsFolder;
    QString PartsGroupFolder;
    QString DesignFolder;
    QString DesignFilePath;
    QString InformationFolder;
    QString DesignInfoPath;
    QString TextFolder;
    QString CharacterFolder;
    QString CharTablePath;
    QString RecoveryFolder; // where the recovery copies of unsaved Designs lie

    QString GroupIndexFile() const { return PartsFolder + u'/' + kGroupIndexFileName; }
};

// The per-user folders that an installed copy keeps its files in, and that a portable copy
// falls back to when its own folder cannot be written.
struct UserFolders {
    QString config; // holds TESSERAM.INI
    QString data;   // holds the five data folders
    QString state;  // $XDG_STATE_HOME/tesseram: recovery copies of unsaved Designs
};

// $XDG_CONFIG_HOME/tesseram and $XDG_DATA_HOME/tesseram, with the XDG defaults under home
// (~/.config, ~/.local/share) when a variable is unset, empty or not an absolute path. A
// default that needs a home when home is empty, relative or "/" is empty: there is no
// such folder, and nothing is put at the root instead. The state folder likewise:
// $XDG_STATE_HOME/tesseram, ~/.local/state by default.
UserFolders UserFoldersFor(const QString &xdgConfigHome, const QString &xdgDataHome, const QString &home,
                           const QString &xdgStateHome = QString());
UserFolders UserFoldersFromEnvironment();

// How a copy of the program lives, decided once at start-up from its folder.
enum class Living {
    Portable,         // everything beside the program
    PortableFallback, // a portable copy whose folder cannot be written: files in the user folders
    Installed,        // PREFIX/bin with PREFIX/share/tesseram: files in the user folders
};

struct Placement {
    Living living = Living::Portable;
    QString programFolder;
    QString settingsFolder; // TESSERAM.INI lies here
    QString dataFolder;     // the five data folders lie here
    QString helpFolder;     // TESSERAM.HLP is read from here
    QString recoveryFolder; // recovery copies: a hidden .recovery beside a portable copy, else in the state folder
};

// programFolder/../share/tesseram for a program folder named bin, else empty.
QString InstalledShareFolder(const QString &programFolder);

// An installed prefix (without TESSERAM.INI beside the program): installed, and nothing is
// written there to find out. Any other copy is portable; when its folder cannot be written
// it falls back to the user folders. Empty user folders are taken from the environment.
Placement DecidePlacement(const QString &programFolder, const UserFolders &user);

// Creates the settings and data folders of a placement that are missing (an installed
// copy's ~/.config/tesseram may not exist yet). Never touches the program folder. Gives the
// folders that could not be made or written (one that is a file, say); an empty folder
// (no home) is the caller's to report.
QStringList PrepareFolders(const Placement &placement);

// Sets ProgramFolder, DataFolder, SettingsPath and HelpFilePath.
void SetProgramPaths(Paths &paths, const Placement &placement);
// A portable placement in dataFolder, the help document beside the program or in the
// installed share folder when it is not there.
void SetProgramPaths(Paths &paths, const QString &programFolder, const QString &dataFolder);

// Sets the five folder globals and creates the folders that do not exist, in the order
// parts, design, text, Character, Information. A name that exists as a plain file is left
// alone. Makes folders only: finishing what saves cut short left is FinishCutSaves. Returns
// the folders that could not be made; nothing here ends the program. With no DataFolder
// (no home) the five stay empty and nothing is made.
QStringList CreateDataFolders(Paths &paths);

// A name that a user typed, joined to its folder; nothing when there is no folder, so that
// no file is ever made at the root for want of one.
inline QString JoinName(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? QString() : folder + u'/' + name;
}

} // namespace tess
