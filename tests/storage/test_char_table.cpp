/*
 * Checks the character table file, which keeps eighteen slots as CP932 bytes under the keys 1 to
 * 18 of a [Char] section. The writer is compared with expected raw bytes and the reader is given
 * bytes laid down by hand, so a mistake shared by both cannot cancel itself out. The starter
 * tables go only into an existing folder that has no table yet. The once-only offer adds a mark in
 * the settings file, so a folder the user has emptied stays empty.
 */
#include "storage/CharTableFile.h"
#include "storage/Settings.h"

#include "StorageTestSupport.h"
#include "model/Cp932.h"

#include <QDir>
#include <QFileInfo>

using namespace tess;
using namespace tess::test;

namespace {

class CharTableTest : public TempFolder {
protected:
    QString table() const { return path("Animals"); }
};

} // namespace

TEST_F(CharTableTest, ANewFileIsTheSectionAndEighteenKeysInOrder)
{
    CharTable t;
    t[0] = QStringLiteral("■");
    // Slot i is stored under key i + 1, so this is key 2. The half-width spaces around the A are
    // dropped on the way to the file.
    t[1] = QStringLiteral(" A ");
    t[4] = QStringLiteral(" ");  // a half-width space is stored as an empty value
    t[5] = QStringLiteral("　"); // a full-width space is a character
    t[17] = QStringLiteral("ｱ");
    ASSERT_TRUE(WriteCharTable(table(), t));
    QByteArray expected = "[Char]\r\n1=\x81\xa1\r\n2=A\r\n3=\r\n4=\r\n5=\r\n6=\x81\x40\r\n";
    for (int i = 7; i <= 17; ++i)
        expected += QByteArray::number(i) + "=\r\n";
    // Half-width katakana take one byte in CP932, while the full-width characters of keys 1 and 6
    // take two.
    expected += "18=\xb1\r\n";
    EXPECT_EQ(ReadBytes(table()), expected);

    const CharTable back = ReadCharTable(table());
    EXPECT_EQ(back[0], QStringLiteral("■"));
    EXPECT_EQ(back[1], "A");
    EXPECT_EQ(back[4], "");
    EXPECT_EQ(back[5], QStringLiteral("　"));
    EXPECT_EQ(back[17], QStringLiteral("ｱ"));
}

TEST_F(CharTableTest, ReadersTakeAtMostTwoBytesAndNeverHalfACharacter)
{
    // The section is spelled in lower case here and must still be found. Key 1 holds three bytes
    // and is cut to "AB"; key 4 holds three one-byte characters and keeps two.
    WriteBytes(table(), "[char]\r\n"
                        "1=ABC\r\n"
                        "2=\x82\xa0\x82\xa2\r\n" // あい
                        "3=A\x82\xa0\r\n"        // Aあ: the second byte would split あ
                        "4=\xb1\xb2\xb3\r\n"     // ｱｲｳ
                        "05=x\r\n");             // "05" is not key 5
    const CharTable t = ReadCharTable(table());
    EXPECT_EQ(t[0], "AB");
    EXPECT_EQ(t[1], QStringLiteral("あ"));
    EXPECT_EQ(t[2], "A");
    EXPECT_EQ(t[3], QStringLiteral("ｱｲ"));
    EXPECT_EQ(t[4], "");
    for (size_t i = 5; i < t.size(); ++i)
        EXPECT_EQ(t[i], "") << i;
}

TEST_F(CharTableTest, MissingKeysSectionsAndFilesReadAsEmptySlots)
{
    // Key 12 is left out between two that are present: a gap must neither end the reading nor
    // shift the later slots.
    WriteBytes(table(), "[Char]\r\n11=x\r\n13=y\r\n");
    CharTable t = ReadCharTable(table());
    EXPECT_EQ(t[10], "x");
    EXPECT_EQ(t[11], ""); // no key 12
    EXPECT_EQ(t[12], "y");

    WriteBytes(table(), "[Other]\r\n1=x\r\n");
    t = ReadCharTable(table());
    // A missing section and a missing file both give a table of empty slots, so the result alone
    // does not tell them from a table that is really empty.
    EXPECT_EQ(t, CharTable{});
    EXPECT_EQ(ReadCharTable(path("missing")), CharTable{});
}

TEST_F(CharTableTest, SavingOverReplacesTheSlotsAndKeepsOtherLines)
{
    // Keys that exist are changed where they stand, so 18 stays ahead of 1. The absent keys 2 to
    // 17 are added at the end of the section, behind the foreign key Colour.
    WriteBytes(table(), "[Meta]\r\nOwner=me\r\n[Char]\r\n18=old\r\nColour=7\r\n1=old\r\n");
    CharTable t;
    t[0] = "a";
    t[17] = "b";
    ASSERT_TRUE(WriteCharTable(table(), t));
    QByteArray expected = "[Meta]\r\nOwner=me\r\n[Char]\r\n18=b\r\nColour=7\r\n1=a\r\n";
    for (int i = 2; i <= 17; ++i)
        expected += QByteArray::number(i) + "=\r\n";
    EXPECT_EQ(ReadBytes(table()), expected);
}

TEST_F(CharTableTest, ASlotCp932CannotStoreWritesNothing)
{
    WriteBytes(table(), "[Char]\r\n1=a\r\n");
    CharTable t;
    t[0] = "b";
    // One bad slot stops the whole save: slot 0 could be stored, yet the file must still say "a"
    // and not "b".
    t[9] = QStringLiteral("😀");
    EXPECT_FALSE(WriteCharTable(table(), t));
    EXPECT_EQ(ReadBytes(table()), QByteArray("[Char]\r\n1=a\r\n"));
    EXPECT_FALSE(WriteCharTable(path("no/folder"), CharTable{}));
}

// A data folder is offered the starter tables once: after the user deleted them they stay
// deleted; a folder that was not there yet gets them when it is.
TEST_F(CharTableTest, StarterTablesAreOfferedOncePerDataFolder)
{
    const QString settings = path("TESSERAM.INI");
    const QString folder = path("Character");
    // With no folder there is nothing to fill, and no settings file may appear either: a mark made
    // now would use up the offer before the folder exists.
    EXPECT_TRUE(WriteStarterTablesOnce(folder, settings).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(settings));

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Character")));
    EXPECT_EQ(WriteStarterTablesOnce(folder, settings).size(), int(StarterTables().size()));
    EXPECT_EQ(ReadSetting(settings, settings::StarterTables), QStringLiteral("YES"));

    for (const StarterTable &t : StarterTables())
        ASSERT_TRUE(QFile::remove(QDir(folder).filePath(t.name)));
    // The folder is as empty as it was when the tables were first written, so only the mark in the
    // settings file makes the difference.
    EXPECT_TRUE(WriteStarterTablesOnce(folder, settings).isEmpty());
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

TEST_F(CharTableTest, AFolderWithoutTablesGetsTheStarterTablesAndOneWithAnyKeepsWhatItHas)
{
    // Every slot of every starter table is one character that a table can hold.
    for (const StarterTable &t : StarterTables()) {
        for (const QString &slot : t.chars) {
            ASSERT_EQ(slot.size(), 1) << t.name.toStdString();
            EXPECT_FALSE(cp932::FindUnencodable(slot)) << slot.toStdString();
        }
    }
    const QStringList written = WriteStarterTables(dir.path());
    ASSERT_EQ(written.size(), int(StarterTables().size()));
    for (const StarterTable &t : StarterTables()) {
        const QString file = path(t.name);
        EXPECT_TRUE(written.contains(file));
        EXPECT_EQ(ReadCharTable(file), t.chars) << t.name.toStdString();
    }
    // Compares raw bytes as well, because reading the tables back uses the same key and encoding
    // rules as writing them.
    EXPECT_TRUE(ReadBytes(path("図形")).startsWith("[Char]\r\n1=\x81\xa1\r\n2=\x81\xa0\r\n"));

    // A second start, a table of the user's own, or no folder: nothing is written.
    EXPECT_TRUE(WriteStarterTables(dir.path()).isEmpty());
    QTemporaryDir own;
    WriteBytes(own.filePath(QStringLiteral("mine")), "[Char]\r\n1=A\r\n");
    EXPECT_TRUE(WriteStarterTables(own.path()).isEmpty());
    EXPECT_EQ(QDir(own.path()).entryList(QDir::Files), QStringList{"mine"});
    EXPECT_TRUE(WriteStarterTables(own.filePath(QStringLiteral("missing"))).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(own.filePath(QStringLiteral("missing"))));

    // A hidden temporary file left over from a crash is no table.
    QTemporaryDir stale;
    WriteBytes(stale.filePath(QStringLiteral(".図形.tmp")), "x");
    EXPECT_EQ(WriteStarterTables(stale.path()).size(), int(StarterTables().size()));
}
