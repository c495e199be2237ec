#include "storage/Names.h"
#include "storage/Paths.h"

#include "StorageTestSupport.h"

using namespace tess;
using namespace tess::test;

namespace {

class DataFoldersTest : public TempFolder {
protected:
    Paths paths;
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

TEST_F(DataFoldersTest, LeavesAPlainFileOfAFolderNameAlone)
{
    WriteBytes(path(QStringLiteral("ﾃｷｽﾄ")), "mine");
    EXPECT_TRUE(CreateDataFolders(paths).isEmpty());
    EXPECT_TRUE(QFileInfo(paths.TextFolder).isFile());
    EXPECT_EQ(ReadBytes(paths.TextFolder), QByteArray("mine"));
    EXPECT_TRUE(QFileInfo(paths.CharacterFolder).isDir()); // the folders after it are still made
}

TEST_F(DataFoldersTest, FoldersThatCannotBeMadeAreListedInOrder)
{
    // A data folder that is a plain file: no folder can be made inside it, whoever runs.
    WriteBytes(path("plain"), "x");
    SetProgramPaths(paths, path("plain"), path("plain"));
    const QStringList failed = CreateDataFolders(paths);
    const QString base = path("plain") + u'/';
    EXPECT_EQ(failed, QStringList({base + QStringLiteral("ﾊﾟｰﾂﾘｽﾄ"), base + QStringLiteral("ﾃﾞｻﾞｲﾝ"),
                                   base + QStringLiteral("ﾃｷｽﾄ"), base + "Character", base + "Information"}));
    EXPECT_EQ(paths.InformationFolder, base + "Information");
}

TEST_F(DataFoldersTest, AReadOnlyProgramFolderIsReportedNotFatal)
{
    if (!PermissionsApply())
        GTEST_SKIP() << "running with rights to write anywhere";
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(CreateDataFolders(paths).size(), 5);
    EXPECT_EQ(ChooseDataFolder(dir.path(), path("fallback")), path("fallback"));
}

TEST_F(DataFoldersTest, DataGoesToTheFallbackWhenTheProgramFolderCannotBeWritten)
{
    EXPECT_EQ(ChooseDataFolder(dir.path(), path("fallback")), dir.path());
    EXPECT_FALSE(QFileInfo::exists(path("fallback")));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
        << "the write probe was left behind";

    WriteBytes(path("plain"), "x"); // nothing can be written under a plain file
    const QString fallback = path("data/tesseram");
    EXPECT_EQ(ChooseDataFolder(path("plain/program"), fallback), fallback);
    EXPECT_TRUE(QFileInfo(fallback).isDir());
    EXPECT_EQ(ChooseDataFolder(path("plain/program"), QString()), path("plain/program"));
}

TEST(CheckNameTest, RefusesNamesThatLeaveTheirFolderOrCannotBeStored)
{
    const struct {
        QString name;
        NameProblem problem;
    } cases[] = {
        {QStringLiteral("Animals"), NameProblem::None},
        {QStringLiteral("動物 の 表.txt"), NameProblem::None},
        {QStringLiteral("..."), NameProblem::None},
        {QStringLiteral(".hidden"), NameProblem::None},
        {QString(), NameProblem::None}, // callers have their own message for an empty name
        {QStringLiteral("."), NameProblem::LeavesFolder},
        {QStringLiteral(".."), NameProblem::LeavesFolder},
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
    const NameCheck bad = CheckName(QStringLiteral("絵😀x"));
    EXPECT_EQ(bad.bad.character, QStringLiteral("😀"));
    EXPECT_EQ(bad.bad.position, 1);
}
