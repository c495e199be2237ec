/*
 * Checks reading and writing of profile files, which hold [section] headers and key=value lines in
 * CP932, and the settings kept in one. ProfileRead returns a value cut to a byte capacity, or the
 * default when the key is not found. ProfileWrite changes one key and ProfileWriteKeys several,
 * leaving the other lines as they are and the whole file untouched when the text cannot be stored.
 * ReadSetting and WriteSetting work on the same kind of file, with the section, key, default and
 * capacity taken from a SettingKey.
 */
#include "storage/ProfileFile.h"
#include "storage/Settings.h"

#include "StorageTestSupport.h"

using namespace tess;
using namespace tess::test;

namespace {

class ProfileFileTest : public TempFolder {
protected:
    QString file() const { return path(QStringLiteral("p.ini")); }
    // A result of DEF means that the key was not found, which a stored empty value does not give.
    // The names go through fromUtf8 because the source is UTF-8.
    QString read(const char *section, const char *key, int capacity = 100, const QString &def = "DEF") const
    {
        return ProfileRead(file(), QString::fromUtf8(section), QString::fromUtf8(key), def, capacity);
    }
};

} // namespace

TEST_F(ProfileFileTest, ReadsValuesAsTheRulesSay)
{
    // The same key stands in two sections and another before any section, so the cases show that a
    // lookup stays inside the section it was given.
    WriteBytes(file(), "Loose=before any section\r\n"
                       "[First]\r\n"
                       "Name =  spaced value \t\r\n"
                       "Eq=a=b\r\n"
                       "Empty=\r\n"
                       "; a comment line\r\n"
                       "[Second]\r\n"
                       "Name=second\r\n");
    const struct {
        const char *section, *key, *expected;
    } cases[] = {
        {"First", "Name", "spaced value"}, // blanks around the value go
        {"FIRST", "name", "spaced value"}, // names match in any letter case
        {"first", "NAME", "spaced value"},
        {"First", "Eq", "a=b"},      // the value runs from the first '='
        {"First", "Empty", ""},      // an empty value is not the default
        {"Second", "Name", "second"}, // same key in another section
        {"Second", "Eq", "DEF"},     // the key of another section is not found
        {"First", "Loose", "DEF"},   // a key before any section belongs to none
        {"Third", "Name", "DEF"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(read(c.section, c.key), QString::fromUtf8(c.expected)) << c.section << "/" << c.key;

    // A missing file is no error for a reader; it gives the default.
    EXPECT_EQ(ProfileRead(path("missing.ini"), "First", "Name", "DEF", 100), "DEF");
}

TEST_F(ProfileFileTest, ReadsFilesWithLfOnlyAndWithoutFinalLineEnd)
{
    // Y is the last line and has no line end, yet its value has to be read in full.
    WriteBytes(file(), "[A]\nX=1\nY=2");
    EXPECT_EQ(read("A", "X"), "1");
    EXPECT_EQ(read("A", "Y"), "2");
}

TEST_F(ProfileFileTest, CapacityCutsBytesWithoutSplittingACharacter)
{
    WriteBytes(file(), "[S]\r\nAscii=Englishman\r\nMixed=a\x82\xa0\x82\xa2\r\nKana=\xb1\xb2\xb3\r\n");
    // Capacity counts bytes in CP932, one of them for the terminator. Mixed is 5 bytes: a, then
    // two characters of two bytes. Capacity 5 leaves 4 bytes, which would end in half of い, so the
    // result stops after あ. Kana with capacity 3 has room for 2 bytes, and so for two characters.
    const struct {
        const char *key;
        int capacity;
        const char *expected;
    } cases[] = {
        {"Ascii", 10, "Englishma"}, // capacity counts a terminator
        {"Ascii", 1, ""},
        {"Mixed", 3, "a"},          // a second byte would be half of あ
        {"Mixed", 4, "aあ"},
        {"Mixed", 5, "aあ"},
        {"Kana", 3, "ｱｲ"},          // half-width katakana are one byte each
    };
    for (const auto &c : cases)
        EXPECT_EQ(read("S", c.key, c.capacity), QString::fromUtf8(c.expected)) << c.key << " " << c.capacity;
}

TEST_F(ProfileFileTest, ReplacesInPlaceAndKeepsEveryOtherLineByteForByte)
{
    const QByteArray before = "; kept comment\r\n"
                              "[Other]\r\n"
                              "Key=other\r\n"
                              "\r\n"
                              "[sect]\n"            // LF-only line and other case stay as they are
                              "  KEY = old value\r\n"
                              "junk line without equals\r\n"
                              "[Tail]\r\n"
                              "T=1";
    WriteBytes(file(), before);
    // The section is found in another letter case and its header keeps its spelling. The key line
    // takes the caller's spelling and loses its indentation but keeps its line end. The Key in
    // [Other] comes first in the file and must not be taken for this one.
    ASSERT_TRUE(ProfileWrite(file(), "Sect", "Key", "new"));
    QByteArray expected = before;
    expected.replace("  KEY = old value", "Key=new");
    EXPECT_EQ(ReadBytes(file()), expected);
    // A successful save must not leave its temporary file behind either.
    EXPECT_TRUE(TemporariesBeside(file()).isEmpty());
}

TEST_F(ProfileFileTest, AppendsMissingKeysAndSectionsWhereTheyBelong)
{
    WriteBytes(file(), "[A]\r\nX=1\r\n\r\n[B]\r\nY=2");
    // "a" finds [A]. Had the key gone after the blank line, it would stand apart from the rest of
    // its section.
    ASSERT_TRUE(ProfileWrite(file(), "a", "Z", "3")); // end of its section, before the blank line
    // Y=2 has to get a line end first, or the new key would run on from its value. An empty value
    // is still stored, as "V=".
    ASSERT_TRUE(ProfileWrite(file(), "B", "V", ""));  // the last line had no line end
    ASSERT_TRUE(ProfileWrite(file(), "C", "W", "4")); // a new section at the end of the file
    const QByteArray expected = "[A]\r\nX=1\r\nZ=3\r\n\r\n[B]\r\nY=2\r\nV=\r\n[C]\r\nW=4\r\n";
    EXPECT_EQ(ReadBytes(file()), expected);
    // The key matches in any letter case, so the line is replaced and takes the new spelling.
    ASSERT_TRUE(ProfileWrite(file(), "b", "v", "")); // now present: replaced, nothing added
    EXPECT_EQ(ReadBytes(file()), QByteArray(expected).replace("V=", "v="));
}

TEST_F(ProfileFileTest, CreatesAMissingFileAndRoundTripsCp932)
{
    // The first write makes the file with its section, and the second adds to that section without
    // repeating the header.
    ASSERT_TRUE(ProfileWrite(file(), "Char", "1", "あ"));
    ASSERT_TRUE(ProfileWrite(file(), "Char", "2", ""));
    EXPECT_EQ(ReadBytes(file()), QByteArray("[Char]\r\n1=\x82\xa0\r\n2=\r\n"));
    EXPECT_EQ(read("Char", "1"), "あ");
    EXPECT_EQ(read("Char", "2"), "");
}

TEST_F(ProfileFileTest, RefusesTextCp932CannotStoreAndLeavesTheFile)
{
    WriteBytes(file(), "[A]\r\nX=1\r\n");
    EXPECT_FALSE(ProfileWrite(file(), "A", "X", QStringLiteral("😀")));
    // The key is checked as well as the value.
    EXPECT_FALSE(ProfileWrite(file(), "A", QStringLiteral("鿿"), "1"));
    // Half of a surrogate pair is no character. Storing a replacement for it would lose the text
    // without notice, so the write is refused.
    EXPECT_FALSE(ProfileWrite(file(), "A", "X", QString(QChar(0xDE42)) + "8")); // a lone surrogate, not '?'
    EXPECT_EQ(ReadBytes(file()), QByteArray("[A]\r\nX=1\r\n"));
}

// A line break would store other lines than the one asked for: a value cut short, a key
// or a section that was never written.
TEST_F(ProfileFileTest, RefusesLineBreaksAndLeavesTheFile)
{
    // The second case would plant a [Language] section of its own, and the last one would split
    // the section header in two. Value, key and section are therefore all checked for line breaks.
    const QByteArray before = "[A]\r\nX=1\r\n";
    WriteBytes(file(), before);
    const struct {
        const char *section, *key, *value;
    } cases[] = {
        {"A", "X", "/t/a\nb"},
        {"A", "X", "2\r\n[Language]\r\nMode=English"},
        {"A", "X", "end\r"},
        {"A", "X\nY", "1"},
        {"A\r\n[B", "X", "1"},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(ProfileWrite(file(), c.section, c.key, c.value)) << c.value;
    // X=2 could be stored by itself, but one bad entry refuses the whole group.
    EXPECT_FALSE(ProfileWriteKeys(file(), "A", {{"X", "2"}, {"Y", "a\nb"}}));
    EXPECT_EQ(ReadBytes(file()), before);
}

TEST_F(ProfileFileTest, WritingSeveralKeysGivesTheSameFileAsOneAtATime)
{
    // The starts cover an empty file, a section with a foreign key and another section after it, a
    // last line without a line end, and an LF-only file whose section and key are in another
    // letter case.
    const QByteArray starts[] = {
        "",
        "[Design]\r\nCharFile=old\r\nForeign=keep\r\n\r\n[Next]\r\nA=1\r\n",
        "[Other]\r\nX=1",
        "[design]\nxsize=3\n",
    };
    const ProfileEntries entries = {{"MaxRecord", "8"}, {"XSize", "3"}, {"YSize", "3"}, {"CharFile", "/t/あ"}};
    for (const QByteArray &start : starts) {
        const QString one = path("one"), all = path("all");
        WriteBytes(one, start);
        WriteBytes(all, start);
        // Both ways use the same order, because missing keys are appended in the order they are
        // written.
        for (const auto &[k, v] : entries)
            ASSERT_TRUE(ProfileWrite(one, "Design", k, v));
        ASSERT_TRUE(ProfileWriteKeys(all, "Design", entries));
        // Compared in hex, so a difference in line ends shows in the message.
        EXPECT_EQ(HexOf(ReadBytes(all)), HexOf(ReadBytes(one))) << start.constData();
    }
}

TEST_F(ProfileFileTest, SeveralKeysWithOneUnstorableWriteNone)
{
    WriteBytes(file(), "[A]\r\nX=1\r\n");
    // The first entry is valid and comes before the bad one, so the entries must all be checked
    // before anything is written.
    EXPECT_FALSE(ProfileWriteKeys(file(), "A", {{"X", "2"}, {"Y", QStringLiteral("😀")}}));
    EXPECT_EQ(ReadBytes(file()), QByteArray("[A]\r\nX=1\r\n"));
}

TEST_F(ProfileFileTest, AFileThatCannotBeReadIsNotReplaced)
{
    TESS_SKIP_FOR_ROOT();
    WriteBytes(file(), "[A]\r\nX=1\r\nY=2\r\n");
    // The file can be written but not read. Taking it for an empty or missing one would replace it
    // with a file holding X alone, and Y=2 would be lost. Root can read it anyway, hence the skip.
    QFile::setPermissions(file(), QFile::WriteOwner);
    EXPECT_FALSE(ProfileWrite(file(), "A", "X", "3"));
    // Read permission has to come back before the content can be compared.
    QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(ReadBytes(file()), QByteArray("[A]\r\nX=1\r\nY=2\r\n"));
}

TEST_F(ProfileFileTest, AFailedWriteReportsAndLeavesNoTemporaryFile)
{
    QDir().mkdir(file()); // a folder where the file should be
    EXPECT_FALSE(ProfileWrite(file(), "A", "X", "1"));
    EXPECT_TRUE(QFileInfo(file()).isDir());
    EXPECT_TRUE(TemporariesBeside(file()).isEmpty());
    // A missing parent folder is not made; the write just fails.
    EXPECT_FALSE(ProfileWrite(path("no/such/folder/p.ini"), "A", "X", "1"));
}

// ---- the settings file ----

namespace {

class SettingsTest : public TempFolder {
protected:
    QString ini() const { return path(QStringLiteral("TESSERAM.INI")); }
};

} // namespace

TEST_F(SettingsTest, EverySettingHasItsDefaultAndCapacity)
{
    // Spells out the expected default and capacity of each setting, so that a change to either in
    // the settings themselves fails here.
    const struct {
        SettingKey setting;
        const char *def;
        int capacity;
    } table[] = {
        {settings::LanguageMode, "Japanese", 10}, {settings::AutoCloseMode, "", 5},
        {settings::WindowTop, "100", 10},         {settings::WindowLeft, "100", 10},
        {settings::WindowWidth, "7000", 10},      {settings::WindowHeight, "5000", 10},
        {settings::TextFontSize, "11", 10},       {settings::TextFontSizePos, "6", 3},
    };
    const QString long20 = QStringLiteral("12345678901234567890");
    for (const auto &row : table) {
        const std::string where = std::string(row.setting.section) + "/" + row.setting.key;
        // There is no file at this point, so the default comes back.
        EXPECT_EQ(ReadSetting(ini(), row.setting), QString::fromLatin1(row.def)) << where;
        ASSERT_TRUE(WriteSetting(ini(), row.setting, long20)) << where;
        // One byte of the capacity is for the terminator: capacity 10 gives back 9 digits,
        // "123456789", and capacity 3 gives "12". The cut happens on reading, as the write
        // accepted all 20 digits.
        EXPECT_EQ(ReadSetting(ini(), row.setting), long20.left(row.capacity - 1)) << where;
        // The next row needs a missing file again.
        QFile::remove(ini());
    }
}

TEST_F(SettingsTest, SectionsAndKeysLandWhereTheFileOfAUserHasThem)
{
    // The first two settings share the key Mode and are told apart by their section alone. The
    // sections stand in the order they were first written.
    WriteSetting(ini(), settings::LanguageMode, "English");
    WriteSetting(ini(), settings::AutoCloseMode, "YES");
    WriteSetting(ini(), settings::TextFontSize, "9.75");
    EXPECT_EQ(ReadBytes(ini()), QByteArray("[Language]\r\nMode=English\r\n[AutoClose]\r\nMode=YES\r\n"
                                           "[TextFont]\r\nSize=9.75\r\n"));
    // Clearing one Mode must leave the Mode of the other section alone.
    WriteSetting(ini(), settings::AutoCloseMode, "");
    EXPECT_EQ(ReadSetting(ini(), settings::AutoCloseMode), "");
    EXPECT_EQ(ReadSetting(ini(), settings::LanguageMode), "English");
}

TEST_F(SettingsTest, LanguageIsJapaneseOnlyForTheExactWord)
{
    // Blanks around the value are removed before the comparison, but letter case counts. An empty
    // value is not replaced by the default, so "Mode=" gives English while a missing file gives
    // Japanese.
    const struct {
        const char *file;
        const char *language;
    } cases[] = {
        {"", "Japanese"}, // no file: the default
        {"[Language]\r\nMode=Japanese\r\n", "Japanese"},
        {"[language]\r\nmode=English\r\n", "English"},
        {"[Language]\r\nMode=japanese\r\n", "English"},
        {"[Language]\r\nMode=\r\n", "English"},
        {"[Language]\r\nMode=  Japanese  \r\n", "Japanese"},
        {"[Language]\r\nMode=JapaneseXY\r\n", "English"}, // cut to 9: "JapaneseX"
    };
    for (const auto &c : cases) {
        QFile::remove(ini());
        // An empty entry means no file at all, not an empty file.
        if (*c.file)
            WriteBytes(ini(), c.file);
        EXPECT_EQ(LanguageFromSetting(ReadSetting(ini(), settings::LanguageMode)), QString::fromLatin1(c.language))
            << c.file;
    }
}

TEST_F(SettingsTest, AutoCloseIsOnOnlyForYes)
{
    // A new Modes starts in Japanese with automatic closing off.
    Modes m;
    EXPECT_FALSE(m.autoClose());
    EXPECT_TRUE(m.japanese());
    m.AutoCloseMode = "NO";
    EXPECT_FALSE(m.autoClose());
    m.AutoCloseMode = "YES";
    EXPECT_TRUE(m.autoClose());
    m.LanguageMode = kEnglish;
    EXPECT_FALSE(m.japanese());
}

TEST_F(SettingsTest, NumericSettingsTakeTheLeadingNumber)
{
    // Text after the number is ignored, and text without a leading number gives 0. WindowTop has
    // the default 100, so the 0 for "" shows that an empty value does not fall back to it.
    // "3225twips" has 9 characters, just what capacity 10 lets through.
    const struct {
        const char *value;
        double number;
    } cases[] = {{"9.75", 9.75}, {" -120 ", -120}, {"3225twips", 3225}, {"abc", 0}, {"", 0}};
    for (const auto &c : cases) {
        ASSERT_TRUE(WriteSetting(ini(), settings::WindowTop, c.value));
        EXPECT_DOUBLE_EQ(ReadNumberSetting(ini(), settings::WindowTop), c.number) << c.value;
    }
    // Without a file the default text "7000" is what gets turned into a number.
    QFile::remove(ini());
    EXPECT_DOUBLE_EQ(ReadNumberSetting(ini(), settings::WindowWidth), 7000);
}

// Only the first of two sections of one name counts, for reading and for writing alike, so
// that what is written is what is read back.
TEST_F(ProfileFileTest, ARepeatedSectionCountsOnlyTheFirstTime)
{
    const QByteArray before = "[A]\r\nX=1\r\n[B]\r\nY=2\r\n[a]\r\nX=3\r\nZ=4\r\n";
    WriteBytes(file(), before);
    EXPECT_EQ(ProfileRead(file(), "A", "X", "def", 10), "1");
    // Z stands only in the second section of that name, which differs just in letter case, so it
    // counts as missing.
    EXPECT_EQ(ProfileRead(file(), "A", "Z", "def", 10), "def");
    EXPECT_EQ(ProfileRead(file(), "B", "Y", "def", 10), "2");

    ASSERT_TRUE(ProfileWrite(file(), "A", "X", "5"));
    // Z is added at the end of the first section although the second has one. Changing the Z=4
    // there would store a value that the reader never returns.
    ASSERT_TRUE(ProfileWrite(file(), "A", "Z", "6"));
    EXPECT_EQ(ReadBytes(file()), QByteArray("[A]\r\nX=5\r\nZ=6\r\n[B]\r\nY=2\r\n[a]\r\nX=3\r\nZ=4\r\n"));
    EXPECT_EQ(ProfileRead(file(), "A", "X", "def", 10), "5");
    EXPECT_EQ(ProfileRead(file(), "A", "Z", "def", 10), "6");
}
