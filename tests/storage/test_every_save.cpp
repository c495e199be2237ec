// What every kind of save has in common: the new file takes the old one's place by a
// rename, and no other file of the folder is touched.
#include "storage/AtomicFile.h"
#include "storage/CharTableFile.h"
#include "storage/DesignFile.h"
#include "storage/PartFile.h"
#include "storage/Settings.h"

#include "StorageTestSupport.h"

#include <functional>

using namespace tess;
using namespace tess::test;

namespace {

struct SaveKind {
    const char *what;
    QByteArray old;                         // what the files held before
    std::function<bool(const QString &)> save; // saves into the files named x of a folder
    QStringList files;                      // the files it writes, relative to the folder
};

Design RedDesign()
{
    Design d;
    EXPECT_TRUE(CreateEmptyDesign(d, 2, 1));
    d.DesignBlocks[0] = d.DesignBlocks[1] = Block{BLOCK_FULL, QStringLiteral("あ"), 0x000000FF};
    return d;
}

std::vector<SaveKind> Kinds()
{
    return {
        {"design", "[Design]\r\nXSize=1\r\nYSize=1\r\n",
         [](const QString &f) {
             return SaveDesignFile(f + "/info/x", f + "/rec/x", RedDesign(), "t") == DesignFileError::None;
         },
         {"info/x", "rec/x"}},
        {"character table", "[Char]\r\n1=A\r\n",
         [](const QString &f) {
             CharTable t;
             t[0] = QStringLiteral("■");
             return WriteCharTable(f + "/x", t);
         },
         {"x"}},
        {"part", "old part",
         [](const QString &f) {
             PartState p;
             p.PartWidth = p.PartHeight = 1;
             p.PartLastIndex = 0;
             p.PartBuffer.assign(1, Block{BLOCK_HALF, "A", 0});
             return WritePartFile(f + "/x", p) == PartFileError::None;
         },
         {"x"}},
        {"text file", "old text\r\n", [](const QString &f) { return WriteFileAtomically(f + "/x", "new text\r\n"); },
         {"x"}},
        {"settings", "[Language]\r\nMode=Japanese\r\n",
         [](const QString &f) { return WriteSetting(f + "/x", settings::LanguageMode, kEnglish); },
         {"x"}},
    };
}

class EverySaveTest : public TempFolder {};

} // namespace

TEST_F(EverySaveTest, ReplacesByRenamingAndLeavesTheUsersOtherFilesAlone)
{
    for (const SaveKind &kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        const QString folder = path(kind.what);
        ASSERT_TRUE(QDir().mkpath(folder + "/info") && QDir().mkpath(folder + "/rec"));
        for (const QString &file : kind.files) {
            const QString target = folder + u'/' + file;
            WriteBytes(target, kind.old);
            // A second name of the old file: a save that wrote in place would change it.
            ASSERT_TRUE(::link(QFile::encodeName(target).constData(), QFile::encodeName(target + ".link").constData()) == 0);
            // A name that temporary files once had is the user's own.
            WriteBytes(target + "$$$", "the user's x$$$");
        }
        ASSERT_TRUE(kind.save(folder));
        for (const QString &file : kind.files) {
            const QString target = folder + u'/' + file;
            EXPECT_NE(ReadBytes(target), kind.old) << file.toStdString();
            EXPECT_EQ(ReadBytes(target + ".link"), kind.old) << file.toStdString();
            EXPECT_EQ(ReadBytes(target + "$$$"), QByteArray("the user's x$$$")) << file.toStdString();
            EXPECT_TRUE(TemporariesBeside(target).isEmpty()) << file.toStdString();
        }
    }
}
