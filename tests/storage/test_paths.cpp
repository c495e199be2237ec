/*
 * Checks where the program keeps its files and which names it accepts for them. UserFoldersFor
 * works out the per-user folders from XDG values and the home folder, and DecidePlacement chooses
 * between those and the program's own folder without making the user folders. PrepareFolders then
 * makes the chosen folders, SetProgramPaths fills a Paths from the placement, and
 * CreateDataFolders makes the five data folders below it. FinishCutSaves is a separate step that
 * removes temporary files left by interrupted saves. An empty folder means "none" all the way
 * through, so nothing is made or saved for it.
 */
#include "storage/AtomicFile.h"
#include "storage/Names.h"
#include "storage/Paths.h"
#include "storage/Tidy.h"

#include "StorageTestSupport.h"

using namespace tess;
using namespace tess::test;

namespace {

class DataFoldersTest : public TempFolder {
protected:
    Paths paths;
    // gtest calls just the most derived SetUp, so the base one has to be called here, before dir
    // is used. Both folder arguments are the same, which puts the settings file and the data
    // folders side by side.
    void SetUp() override
    {
        TempFolder::SetUp();
        SetProgramPaths(paths, dir.path(), dir.path());
    }
};

} // namespace

TEST_F(DataFoldersTest, CreatesTheFiveFoldersAndSetsTheirPaths)
{
    EXPECT_TRUE(CreateDataFolders(paths).isEmpty());
    // The table holds pointers to the members of paths, so the loop reads the values they have
    // after CreateDataFolders has run.
    const std::pair<const QString *, QString> folders[] = {
        {&paths.PartsFolder, QStringLiteral("ﾊﾟｰﾂﾘｽﾄ")},  {&paths.DesignFolder, QStringLiteral("ﾃﾞｻﾞｲﾝ")},
        {&paths.TextFolder, QStringLiteral("ﾃｷｽﾄ")},       {&paths.CharacterFolder, QStringLiteral("Character")},
        {&paths.InformationFolder, QStringLiteral("Information")},
    };
    for (const auto &[global, name] : folders) {
        EXPECT_EQ(*global, dir.path() + u'/' + name);
        EXPECT_TRUE(QFileInfo(*global).isDir()) << name.toStdString();
    }
    EXPECT_EQ(paths.SettingsPath, dir.path() + "/TESSERAM.INI");
    EXPECT_EQ(paths.GroupIndexFile(), paths.PartsFolder + QStringLiteral("/ｸﾞﾙｰﾌﾟﾃﾞｰﾀ"));
    // A second start finds them all and makes nothing.
    EXPECT_TRUE(CreateDataFolders(paths).isEmpty());
}

TEST_F(DataFoldersTest, StartUpRemovesWhatSavesCutShortLeftBehind)
{
    ASSERT_TRUE(CreateDataFolders(paths).isEmpty());
    // A group folder lies one level below the parts folder, so the clean-up has to look inside it
    // as well as in the five data folders.
    const QString group = JoinName(paths.PartsFolder, QStringLiteral("矢印"));
    ASSERT_TRUE(QDir().mkdir(group));
    QStringList stale;
    for (const QString &folder : {paths.PartsFolder, group, paths.DesignFolder, paths.TextFolder,
                                  paths.CharacterFolder, paths.InformationFolder})
        stale << JoinName(folder, QStringLiteral(".x.tesseram-cut001.tmp"));
    // The temporary of the settings file lies outside the data folders, beside TESSERAM.INI, and
    // carries that file's name.
    stale << path(".TESSERAM.INI.tesseram-cut002.tmp");
    for (const QString &file : stale)
        WriteBytes(file, "left over");
    // Files of the user's that merely look alike stay.
    const QStringList users = {JoinName(paths.TextFolder, QStringLiteral("x$$$")),
                               JoinName(paths.TextFolder, QStringLiteral(".notes.backup.tesseram")),
                               JoinName(paths.CharacterFolder, QStringLiteral(".x.a1B2c3.tesseram")),
                               JoinName(paths.CharacterFolder, QStringLiteral(".x.tesseram-a1B2c3.tmp.new")),
                               path(".other.tesseram-cut003.tmp")}; // not beside the settings file: not ours
    for (const QString &file : users)
        WriteBytes(file, "the user's own");
    // This object lives until the test ends, so its file belongs to a save still under way when
    // FinishCutSaves runs and has to survive it.
    TemporaryFile held(JoinName(paths.TextFolder, QStringLiteral("x")));
    ASSERT_TRUE(held.write("a save under way"));

    // Making the folders is all CreateDataFolders does.
    ASSERT_TRUE(CreateDataFolders(paths).isEmpty());
    for (const QString &file : stale)
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();

    FinishCutSaves(paths);
    for (const QString &file : stale)
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_TRUE(QFileInfo::exists(held.path()));
    for (const QString &file : users)
        EXPECT_EQ(ReadBytes(file), QByteArray("the user's own")) << file.toStdString();
}

TEST_F(DataFoldersTest, LeavesAPlainFileOfAFolderNameAlone)
{
    // The name is taken by a file, so no folder can be made there. That is not reported as a
    // failure, and the content must stay.
    WriteBytes(path(QStringLiteral("ﾃｷｽﾄ")), "mine");
    EXPECT_TRUE(CreateDataFolders(paths).isEmpty());
    EXPECT_TRUE(QFileInfo(paths.TextFolder).isFile());
    EXPECT_EQ(ReadBytes(paths.TextFolder), QByteArray("mine"));
    EXPECT_TRUE(QFileInfo(paths.CharacterFolder).isDir()); // the folders after it are still made
}

// A symbolic link that leads nowhere stands where the text folder should be: it is the
// user's, left as it is and not taken for a folder that could not be made.
TEST_F(DataFoldersTest, LeavesALinkOfAFolderNameAloneWhereverItLeads)
{
    ASSERT_TRUE(QFile::link(path("nowhere"), path(kTextFolderName)));
    // QFileInfo::exists follows links and returns false for one that leads nowhere, so that check
    // alone would take the name as free.
    EXPECT_TRUE(CreateDataFolders(paths).isEmpty());
    EXPECT_TRUE(QFileInfo(paths.TextFolder).isSymLink());
    // Nothing may be made through the link at the place it points to.
    EXPECT_FALSE(QFileInfo::exists(path("nowhere")));
    EXPECT_TRUE(QFileInfo(paths.CharacterFolder).isDir());
}

TEST_F(DataFoldersTest, FoldersThatCannotBeMadeAreListedInOrder)
{
    // A data folder that is a plain file: no folder can be made inside it, whoever runs.
    WriteBytes(path("plain"), "x");
    // Replaces the paths set in SetUp, so the five folders would have to lie below a plain file.
    SetProgramPaths(paths, path("plain"), path("plain"));
    const QStringList failed = CreateDataFolders(paths);
    const QString base = path("plain") + u'/';
    EXPECT_EQ(failed, QStringList({base + QStringLiteral("ﾊﾟｰﾂﾘｽﾄ"), base + QStringLiteral("ﾃﾞｻﾞｲﾝ"),
                                   base + QStringLiteral("ﾃｷｽﾄ"), base + "Character", base + "Information"}));
    // The path is set even though its folder could not be made.
    EXPECT_EQ(paths.InformationFolder, base + "Information");
}

TEST_F(DataFoldersTest, AReadOnlyProgramFolderIsReportedNotFatal)
{
    TESS_SKIP_FOR_ROOT();
    // Without write permission on the folder no entry can be added to it, so all five folders
    // fail. Root is not bound by these permission bits, hence the skip.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(CreateDataFolders(paths).size(), 5);
}

TEST(UserFoldersTest, FollowTheXdgVariablesWithTheirDefaults)
{
    // Each variable is judged by itself: with only the config variable set and no home, config
    // gets a folder and data stays empty. A trailing slash is not doubled, so "/x/data/" gives
    // "/x/data/tesseram". A home of "/" or a relative one counts as no home.
    const struct {
        const char *config, *data, *home, *wantConfig, *wantData;
    } cases[] = {
        {"/x/conf", "/x/data/", "/home/u", "/x/conf/tesseram", "/x/data/tesseram"},
        {"", "", "/home/u", "/home/u/.config/tesseram", "/home/u/.local/share/tesseram"},
        // Relative values are to be ignored, not taken from wherever the program was started.
        {"conf", "./data", "/home/u", "/home/u/.config/tesseram", "/home/u/.local/share/tesseram"},
        // No home: no default folder, rather than one at the root.
        {"", "", "", "", ""},
        {"/x/conf", "", "", "/x/conf/tesseram", ""},
        {"", "", "/", "", ""},
        {"", "/x/data", "home", "", "/x/data/tesseram"},
    };
    for (const auto &c : cases) {
        // Names the inputs in the message of a failing case, as several rows expect the same
        // folders.
        SCOPED_TRACE(std::string(c.config) + " " + c.data + " HOME=" + c.home);
        const UserFolders u =
            UserFoldersFor(QString::fromLatin1(c.config), QString::fromLatin1(c.data), QString::fromLatin1(c.home));
        EXPECT_EQ(u.config, QString::fromLatin1(c.wantConfig));
        EXPECT_EQ(u.data, QString::fromLatin1(c.wantData));
    }
}

class PlacementTest : public TempFolder {
protected:
    UserFolders user;
    void SetUp() override
    {
        TempFolder::SetUp();
        // These paths are only named here. The folders do not exist until PrepareFolders makes
        // them, which lets a test see whether an earlier step made them too soon.
        user = {path("home/config/tesseram"), path("home/data/tesseram")};
    }
    void makeFolder(const QString &name) { ASSERT_TRUE(QDir().mkpath(path(name))); }
    // Every file under a folder, hidden ones included.
    QStringList filesUnder(const QString &name) const
    {
        QStringList found;
        // Hidden files have to be listed, since temporary files start with a dot and would
        // otherwise go unseen.
        QDirIterator it(path(name), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }
};

TEST_F(PlacementTest, DecidesHowTheCopyLivesFromItsFolder)
{
    // The folders differ by one condition at a time. A copy is installed when its folder is called
    // bin, has share/tesseram beside it and holds no TESSERAM.INI. So own/bin stays portable
    // because of its settings file, and notbin/app because of its name.
    makeFolder("portable");
    makeFolder("prefix/bin");
    makeFolder("prefix/share/tesseram");
    WriteBytes(path("prefix/share/tesseram/TESSERAM.HLP"), "help");
    makeFolder("own/bin");
    WriteBytes(path("own/bin/TESSERAM.INI"), "");
    makeFolder("own/share/tesseram");
    makeFolder("lonely/bin"); // a bin folder with no share/tesseram beside it
    makeFolder("notbin/app");
    makeFolder("notbin/share/tesseram");
    WriteBytes(path("plain"), "x"); // nothing can be written below a plain file

    // Tells whether settings and data are expected beside the program or in the user folders. The
    // help folder has its own column because it does not follow them: plain/bin falls back to the
    // user folders but still looks for help beside the program.
    enum Where { Beside, User };
    const struct {
        const char *folder;
        Living living;
        Where files;
        const char *help;
    } cases[] = {
        {"portable", Living::Portable, Beside, "portable"},
        {"prefix/bin", Living::Installed, User, "prefix/share/tesseram"},
        {"own/bin", Living::Portable, Beside, "own/bin"},
        {"lonely/bin", Living::Portable, Beside, "lonely/bin"},
        {"notbin/app", Living::Portable, Beside, "notbin/app"},
        {"plain/bin", Living::PortableFallback, User, "plain/bin"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = path(QString::fromLatin1(c.folder));
        // For plain/bin the program folder does not even exist, and nothing can be written there,
        // which gives PortableFallback and not an error.
        const Placement p = DecidePlacement(folder, user);
        EXPECT_EQ(p.living, c.living);
        EXPECT_EQ(p.programFolder, folder);
        EXPECT_EQ(p.settingsFolder, c.files == Beside ? folder : user.config);
        EXPECT_EQ(p.dataFolder, c.files == Beside ? folder : user.data);
        EXPECT_EQ(p.helpFolder, path(QString::fromLatin1(c.help)));
    }
    EXPECT_TRUE(filesUnder("prefix/bin").isEmpty()) << "the decision wrote into an installed prefix";
    EXPECT_TRUE(filesUnder("portable").isEmpty()) << "the write probe was left behind";
    // Finding out whether a folder can be written to may need a trial file, but that must not
    // stay, and the user folders are left for PrepareFolders.
    EXPECT_FALSE(QFileInfo::exists(path("home"))) << "deciding made the user folders";
}

TEST_F(PlacementTest, AnInstalledCopyGetsItsPathsInTheUserFolders)
{
    makeFolder("prefix/bin");
    // The folder is empty here. Its presence is enough to make the copy an installed one, and the
    // help path is set without the help file being there.
    makeFolder("prefix/share/tesseram");
    const Placement placement = DecidePlacement(path("prefix/bin"), user);
    // Makes the settings and data folders. CreateDataFolders below adds the five folders inside
    // the data folder but does not provide the one for the settings file.
    PrepareFolders(placement);
    Paths paths;
    SetProgramPaths(paths, placement);
    EXPECT_EQ(paths.ProgramFolder, path("prefix/bin"));
    EXPECT_EQ(paths.SettingsPath, path("home/config/tesseram/TESSERAM.INI"));
    EXPECT_EQ(paths.HelpFilePath, path("prefix/share/tesseram/TESSERAM.HLP"));
    EXPECT_TRUE(CreateDataFolders(paths).isEmpty());
    EXPECT_EQ(paths.DesignFolder, path("home/data/tesseram") + QStringLiteral("/ﾃﾞｻﾞｲﾝ"));
    EXPECT_TRUE(QFileInfo(paths.DesignFolder).isDir());
    EXPECT_TRUE(QFileInfo(path("home/config/tesseram")).isDir()) << "the settings file could not be written";
    // The prefix still holds just the two folders made above, so neither step wrote into it.
    EXPECT_EQ(QDir(path("prefix")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"bin", "share"}));
    EXPECT_TRUE(filesUnder("prefix").isEmpty());
}

TEST_F(PlacementTest, UserFoldersThatCannotBeMadeAreNamedAndNothingGoesToTheRoot)
{
    makeFolder("prefix/bin");
    makeFolder("prefix/share/tesseram");
    WriteBytes(path("file"), "an XDG folder that is a file");
    const Placement p = DecidePlacement(path("prefix/bin"), {path("file/tesseram"), path("home/data/tesseram")});
    // The config folder would lie below a plain file, so it is the one returned. That failure does
    // not stop the data folder from being made.
    EXPECT_EQ(PrepareFolders(p), QStringList{path("file/tesseram")});
    EXPECT_TRUE(QFileInfo(path("home/data/tesseram")).isDir());

    // No home and no XDG folders: no settings file and no data folders at all.
    Placement homeless = DecidePlacement(path("prefix/bin"), {path("file/tesseram"), QString()});
    EXPECT_TRUE(homeless.dataFolder.isEmpty());
    homeless.settingsFolder.clear();
    // An empty folder is passed over and not listed as one that could not be made.
    EXPECT_TRUE(PrepareFolders(homeless).isEmpty());
    Paths paths;
    SetProgramPaths(paths, homeless);
    EXPECT_TRUE(paths.SettingsPath.isEmpty());
    // With an empty data folder, joining the names plainly would give paths such as "/Character"
    // at the root. The five paths have to stay empty instead.
    EXPECT_TRUE(CreateDataFolders(paths).isEmpty());
    for (const QString *folder : {&paths.PartsFolder, &paths.DesignFolder, &paths.TextFolder, &paths.CharacterFolder,
                                  &paths.InformationFolder})
        EXPECT_TRUE(folder->isEmpty());
    // A name joined to no folder names no file, and nothing can be saved there.
    EXPECT_TRUE(JoinName(paths.TextFolder, QStringLiteral("x")).isEmpty());
    EXPECT_FALSE(WriteFileAtomically(JoinName(paths.TextFolder, QStringLiteral("x")), "x"));
    // A relative path would land in whatever folder the program was started from, so it is refused
    // as well.
    EXPECT_FALSE(WriteFileAtomically(QStringLiteral("relative"), "x"));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("relative")));
}

TEST_F(PlacementTest, EmptyUserFoldersComeFromTheEnvironment)
{
    // Members are initialised in the order they are declared, so name is set before was and value
    // read the environment with it. The destructor puts the variable back when the test ends, also
    // after a failed ASSERT, and unsets it if it was not set before, which differs from setting it
    // to an empty value.
    struct Restore {
        const char *name;
        bool was = qEnvironmentVariableIsSet(name);
        QByteArray value = qgetenv(name);
        ~Restore() { was ? qputenv(name, value) : qunsetenv(name); }
    } config{"XDG_CONFIG_HOME"}, data{"XDG_DATA_HOME"};
    // The variables name the parent folders; "tesseram" is added to each, as the first row of the
    // table expects.
    qputenv("XDG_CONFIG_HOME", path("env/config").toUtf8());
    qputenv("XDG_DATA_HOME", path("env/data").toUtf8());
    makeFolder("prefix/bin");
    makeFolder("prefix/share/tesseram");
    // Only none given reads the environment; half given (the environment could name one
    // folder only, say) is taken as it is.
    const struct {
        const char *config, *data, *wantSettings, *wantData;
    } cases[] = {
        {"", "", "env/config/tesseram", "env/data/tesseram"},
        {"given/config", "", "given/config", ""},
        {"", "given/data", "", "given/data"},
    };
    // An empty entry means no folder, so it becomes an empty QString and not a path inside the
    // test folder.
    const auto in = [this](const char *p) { return *p ? path(p) : QString(); };
    for (const auto &c : cases) {
        const Placement p = DecidePlacement(path("prefix/bin"), {in(c.config), in(c.data)});
        EXPECT_EQ(p.settingsFolder, in(c.wantSettings)) << c.config << " / " << c.data;
        EXPECT_EQ(p.dataFolder, in(c.wantData)) << c.config << " / " << c.data;
    }
}

TEST(CheckNameTest, RefusesNamesThatLeaveTheirFolderOrCannotBeStored)
{
    // A leading dot is enough for LeavesFolder, as are a slash and a control character, while
    // dots, blanks and dollar signs further on are accepted. The last two names hold characters
    // that CP932 has no code for.
    const struct {
        QString name;
        NameProblem problem;
    } cases[] = {
        {QStringLiteral("Animals"), NameProblem::None},
        {QStringLiteral("動物 の 表.txt"), NameProblem::None},
        {QStringLiteral("a.b."), NameProblem::None},
        {QStringLiteral("x$$$"), NameProblem::None},
        {QString(), NameProblem::None}, // callers have their own message for an empty name
        {QStringLiteral("."), NameProblem::LeavesFolder},
        {QStringLiteral(".."), NameProblem::LeavesFolder},
        // Hidden names are our temporary files'.
        {QStringLiteral("..."), NameProblem::LeavesFolder},
        {QStringLiteral(".hidden"), NameProblem::LeavesFolder},
        {QStringLiteral(".x.tesseram-a1B2c3.tmp"), NameProblem::LeavesFolder},
        {QStringLiteral("../x"), NameProblem::LeavesFolder},
        {QStringLiteral("a/b"), NameProblem::LeavesFolder},
        {QStringLiteral("/etc"), NameProblem::LeavesFolder},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), NameProblem::LeavesFolder},
        // Pasted into a name box: it would break the profile line the name is stored on.
        {QStringLiteral("a\nb"), NameProblem::LeavesFolder},
        {QStringLiteral("a\r"), NameProblem::LeavesFolder},
        {QStringLiteral("tab\t"), NameProblem::LeavesFolder},
        {QStringLiteral("del\x7f"), NameProblem::LeavesFolder},
        {QStringLiteral("絵😀"), NameProblem::Unencodable},
        {QStringLiteral("鿿"), NameProblem::Unencodable},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckName(c.name).problem, c.problem) << c.name.toStdString();
    // The position counts from 0, so the character after 絵 is at 1. 😀 takes two UTF-16 units and
    // is reported whole, not as half a pair.
    const NameCheck bad = CheckName(QStringLiteral("絵😀x"));
    EXPECT_EQ(bad.bad.character, QStringLiteral("😀"));
    EXPECT_EQ(bad.bad.position, 1);
}
