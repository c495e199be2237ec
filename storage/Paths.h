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

    QString GroupIndexFile() const { return PartsFolder + u'/' + kGroupIndexFileName; }
};

// The folder that settings and data go to: programFolder when it can be written, else
// fallbackFolder (created when missing).
QString ChooseDataFolder(const QString &programFolder, const QString &fallbackFolder);

// Sets ProgramFolder, DataFolder, SettingsPath and HelpFilePath. The help document lies
// beside the program, or in the installed share folder when it is not there.
void SetProgramPaths(Paths &paths, const QString &programFolder, const QString &dataFolder);

// Sets the five folder globals and creates the folders that do not exist, in the order
// parts, design, text, Character, Information. A name that exists as a plain file is left
// alone. Returns the folders that could not be made; nothing here ends the program.
QStringList CreateDataFolders(Paths &paths);

// A name that a user typed, joined to its folder.
inline QString JoinName(const QString &folder, const QString &name) { return folder + u'/' + name; }

} // namespace tess
