// The file list of one folder.
#include "windows/common/FileList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tess {
namespace {

// Opening for writing creates the file, or empties one that is there, and the destructor closes
// it. A failed ASSERT in here leaves only this helper; the calling test runs on.
void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

class FileListTest : public ::testing::Test {
protected:
    // The folder and the link to it must stay out of every list: the tests expect only the three
    // plain files made here, plus what they add themselves.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        touch(root + "/b");
        touch(root + "/a.txt");
        touch(root + QStringLiteral("/ﾃﾞｻﾞｲﾝ１"));
        ASSERT_TRUE(QDir(root).mkdir("folder"));
        ASSERT_TRUE(QFile::link(root + "/folder", root + "/link-to-folder"));
    }
    QTemporaryDir dir;
    QString root;
};

TEST_F(FileListTest, ListsPlainFilesSortedByNameButNoHiddenOnes)
{
    touch(root + "/x$$$"); // an ordinary name
    touch(root + "/.b.a1B2c3.tesseram"); // a save's temporary file
    touch(root + "/.hidden");
    const QStringList expected{"a.txt", "b", "x$$$", QStringLiteral("ﾃﾞｻﾞｲﾝ１")};
    EXPECT_EQ(PlainFiles(root), expected);
    FileList list;
    ASSERT_TRUE(list.setFolder(root));
    EXPECT_EQ(list.names(), expected);
}

TEST_F(FileListTest, RefreshShowsChangesAndKeepsTheSelection)
{
    FileList list;
    ASSERT_TRUE(list.setFolder(root));
    ASSERT_TRUE(list.selectName("b"));
    touch(root + "/0-new");
    ASSERT_TRUE(QFile::remove(root + "/a.txt"));
    // The names are those read by setFolder; files made or removed since then do not show until
    // refresh() reads the folder again.
    EXPECT_EQ(list.names(), (QStringList{"a.txt", "b", QStringLiteral("ﾃﾞｻﾞｲﾝ１")})); // not before refresh
    list.refresh();
    EXPECT_EQ(list.names(), (QStringList{"0-new", "b", QStringLiteral("ﾃﾞｻﾞｲﾝ１")}));
    EXPECT_EQ(list.selectedName(), "b");
}

TEST_F(FileListTest, AFolderThatCannotBeReadKeepsThePreviousOne)
{
    FileList list;
    ASSERT_TRUE(list.setFolder(root));
    EXPECT_FALSE(list.setFolder(root + "/missing"));
    EXPECT_FALSE(list.setFolder(root + "/b")); // a file, not a folder
    EXPECT_EQ(list.folder(), root);
    // Both failed calls leave the three names of root in place, not an empty list, and select
    // nothing.
    EXPECT_EQ(list.count(), 3);
    EXPECT_TRUE(list.selectedName().isEmpty());
}

} // namespace
} // namespace tess
