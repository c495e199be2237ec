/*
 * Checks how a design is stored in two files: an information file with size, character table path
 * and check key, and a record file of twelve bytes a block. A save puts the records into a hidden
 * temporary file, writes the information file and then renames the temporary one into place. The
 * RecordCheck key lets an open tell whether the two files belong together, and finish a save that
 * was cut short before the rename. The tests build such states by hand, with folders in the way,
 * cut files and leftovers, and then look at both the result and the bytes on disk.
 */
#include "storage/AtomicFile.h"
#include "storage/Crc32.h"
#include "storage/DesignFile.h"
#include "storage/ProfileFile.h"

#include "StorageTestSupport.h"

using namespace tess;
using namespace tess::test;

namespace {

// Layout: two zero bytes, the kind and the glyph's byte count as two bytes each, the glyph, the
// colour as four bytes, then zeros up to twelve. Numbers have their low byte first. Here the kind
// is 0x64, the glyph is the one byte 20 and the colour is 0x00FFFFFF.
const QByteArray kEmptyRecord = Hex("00 00 64 00 01 00 20 FF FF FF 00 00");
const QByteArray kRedA = Hex("00 00 FF FF 02 00 82 A0 FF 00 00 00"); // either block of a red あ

Design Make(int x, int y)
{
    Design d;
    // This has to be EXPECT: gtest's fatal ASSERT macros compile only in functions that return
    // void.
    EXPECT_TRUE(CreateEmptyDesign(d, x, y));
    return d;
}

class DesignFileTest : public TempFolder {
protected:
    // The two files have different names, so a temporary file can be traced to one of them by its
    // name even though both share a folder.
    QString info() const { return path("Information_N"); }
    QString records() const { return path("Design_N"); }
    QString key(const char *k) const { return ProfileRead(info(), "Design", k, "<none>", 200); }

    DesignOpenResult open(Design &d) const { return OpenDesignFile(info(), records(), d); }
    DesignFileError save(const Design &d, const QString &table = QStringLiteral("/t/Character/Animals")) const
    {
        return SaveDesignFile(info(), records(), d, table);
    }
};

} // namespace

// The check key is read by other copies of the program: its sum must stay the CRC-32 of zip
// and PNG (the published check value, and a sum over bytes of every value).
TEST(DesignRecordTest, CheckKeySumIsTheCrc32OfZip)
{
    EXPECT_EQ(Crc32(QByteArray()), 0u);
    EXPECT_EQ(Crc32(QByteArray("123456789")), 0xCBF43926u);
    QByteArray all;
    // From 128 on the value is negative where char is signed, so this sum also covers bytes that
    // must be treated as unsigned.
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    EXPECT_EQ(Crc32(all), 0x29058C73u);
}

TEST(DesignRecordTest, BlocksBecomeTwelveByteRecords)
{
    // The colour follows the glyph directly, so its place depends on the glyph's length: it starts
    // at offset 6 for an empty glyph, 7 for "A" and 8 for あ or "AB".
    const struct {
        Block block;
        QByteArray record;
    } cases[] = {
        {EmptyBlock(), kEmptyRecord},
        {Block{BLOCK_HALF, "A", 0x00FF0000}, Hex("00 00 00 00 01 00 41 00 00 FF 00 00")},
        {Block{BLOCK_FULL, QStringLiteral("あ"), 0x000000FF}, kRedA},
        {Block{BLOCK_HALF, QStringLiteral("ｱ"), 0x00123456}, Hex("00 00 00 00 01 00 B1 56 34 12 00 00")},
        {Block{BLOCK_HALF, "AB", 0}, Hex("00 00 00 00 02 00 41 42 00 00 00 00")}, // two bytes fit
        {Block{BLOCK_HALF, "", 0x00FFFFFF}, Hex("00 00 00 00 00 00 FF FF FF 00 00 00")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HexOf(DesignRecord(c.block)), HexOf(c.record)) << c.block.glyph.toStdString();
}

TEST(DesignRecordTest, GlyphsThatDoNotFitKeepTheirFirstCharacter)
{
    // A glyph has room for two CP932 bytes. One that fits is kept whole; a longer one, such as
    // "Aあ" with three bytes, falls back to its first character. If that character has no CP932
    // form a space is stored, while an empty glyph stays empty.
    const struct {
        QString glyph;
        QByteArray stored;
    } cases[] = {
        {QStringLiteral("AB"), "AB"},
        {QStringLiteral("あい"), "\x82\xa0"},
        {QStringLiteral("ABC"), "A"},
        {QStringLiteral("Aあ"), "A"},
        {QStringLiteral("A😀"), "A"},
        {QStringLiteral("😀"), " "},  // nothing CP932 can store: a space
        {QStringLiteral("😀A"), " "},
        {QString(QChar(0xDE42)), " "}, // a lone surrogate is no character, not '?'
        {QString(QChar(0xDE42)) + "8", " "},
        {QString(), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HexOf(StoredGlyph(c.glyph)), HexOf(c.stored)) << c.glyph.toStdString();
}

TEST_F(DesignFileTest, ATwoByOneDesignOfRedAIsTwentyFourBytes)
{
    Design d = Make(2, 1);
    d.DesignBlocks[0] = d.DesignBlocks[1] = Block{BLOCK_FULL, QStringLiteral("あ"), 0x000000FF};
    ASSERT_EQ(save(d, QStringLiteral("/p/Character/動物")), DesignFileError::None);
    EXPECT_EQ(HexOf(ReadBytes(records())), HexOf(kRedA + kRedA));
    // MaxRecord is the number of the last record, counted from 0, so two blocks give 1.
    // RecordCheck holds the length of the record file, 2 * 12 = 24, and its CRC-32 as eight hex
    // digits.
    EXPECT_EQ(ReadBytes(info()), QByteArray("[Design]\r\nMaxRecord=1\r\nXSize=2\r\nYSize=1\r\n"
                                            "CharFile=/p/Character/\x93\xae\x95\xa8\r\n"
                                            "RecordCheck=24,62A3CB7F\r\n"));
    EXPECT_TRUE(TemporariesBeside(records()).isEmpty());
}

TEST_F(DesignFileTest, AnEmptyThreeByThreeIsNineEmptyRecordsAndOpensEmpty)
{
    ASSERT_EQ(save(Make(3, 3)), DesignFileError::None);
    EXPECT_EQ(HexOf(ReadBytes(records())), HexOf(kEmptyRecord.repeated(9)));
    EXPECT_EQ(key("MaxRecord"), "8");

    // The design handed to open has another size and a changed block, so anything that open failed
    // to replace would show.
    Design d = Make(5, 5);
    d.DesignBlocks[0].kind = BLOCK_HALF;
    const DesignOpenResult r = open(d);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.charFile, "/t/Character/Animals");
    EXPECT_EQ(r.recordsMissing, 0);
    EXPECT_EQ(d.XSize, 3);
    EXPECT_EQ(d.YSize, 3);
    EXPECT_EQ(d.DesignBlocks, std::vector<Block>(9, EmptyBlock()));
    // The undo blocks must be replaced together with the design blocks, or they would keep the 25
    // entries of the former size.
    EXPECT_EQ(d.UndoBlocks, std::vector<Block>(9, EmptyBlock()));
}

TEST_F(DesignFileTest, OpenThenSaveIsByteIdentical)
{
    // Every kind, one- and two-byte glyphs, an empty glyph, colours with high bits.
    const QByteArray bytes = Hex("00 00 00 00 01 00 41 00 00 FF 00 00"
                                 "00 00 FF FF 02 00 84 AB 78 56 34 12"
                                 "00 00 FF FF 02 00 84 AB 78 56 34 12"
                                 "00 00 00 00 02 00 41 42 FF FF FF FF"
                                 "00 00 64 00 01 00 20 FF FF FF 00 00"
                                 "00 00 00 00 00 00 01 02 03 00 00 00");
    // Six blocks: the last record is number 5 and the record file has 6 * 12 = 72 bytes.
    const QByteArray infoBytes = "[Design]\r\nMaxRecord=5\r\nXSize=3\r\nYSize=2\r\nCharFile=/x/Character/T\r\n"
                                 "RecordCheck=72,C079AB8E\r\n";
    WriteBytes(records(), bytes);
    WriteBytes(info(), infoBytes);
    Design d;
    const DesignOpenResult r = open(d);
    ASSERT_TRUE(r.ok());
    // The bytes 78 56 34 12 are read low byte first. The top byte 12 must survive too, or the save
    // below would not give the same file.
    EXPECT_EQ(d.DesignBlocks[1], (Block{BLOCK_FULL, QStringLiteral("┃"), 0x12345678}));
    EXPECT_EQ(d.DesignBlocks[3].glyph, "AB");
    EXPECT_EQ(d.DesignBlocks[5].glyph, "");

    // The table's path comes back in the open result and not in the Design, so a caller has to
    // hand it on to the save or CharFile changes.
    ASSERT_EQ(save(d, r.charFile), DesignFileError::None);
    EXPECT_EQ(HexOf(ReadBytes(records())), HexOf(bytes));
    EXPECT_EQ(ReadBytes(info()), infoBytes);
}

TEST_F(DesignFileTest, SavingOverKeepsWhatOnlyTheOldInformationFileHad)
{
    // Known keys are changed in place around the foreign key Note. RecordCheck is new and goes to
    // the end of [Design], ahead of [Extra].
    WriteBytes(info(), "[Design]\r\nMaxRecord=0\r\nNote=mine\r\nXSize=1\r\nYSize=1\r\nCharFile=old\r\n"
                       "[Extra]\r\nA=1\r\n");
    // These are 480 bytes against 48 for the new design; writing over them without replacing the
    // file would leave the old tail behind.
    WriteBytes(records(), kRedA.repeated(40)); // longer than the new file
    // Left over from a save cut short: the pair is whole without it.
    WriteBytes(path(".Design_N.tesseram-a1B2c3.tmp"), QByteArray(500, 'x'));
    ASSERT_EQ(save(Make(2, 2), "new"), DesignFileError::None);
    EXPECT_EQ(ReadBytes(info()), QByteArray("[Design]\r\nMaxRecord=3\r\nNote=mine\r\nXSize=2\r\nYSize=2\r\n"
                                            "CharFile=new\r\nRecordCheck=48,2B9D8E9C\r\n[Extra]\r\nA=1\r\n"));
    EXPECT_EQ(HexOf(ReadBytes(records())), HexOf(kEmptyRecord.repeated(4)));
    EXPECT_TRUE(TemporariesBeside(records()).isEmpty());
}

TEST_F(DesignFileTest, RecordsThatAreNotThereLeaveTheirBlocksEmpty)
{
    const Block blueA{BLOCK_HALF, "A", 0x00FF0000};
    const QByteArray recA = DesignRecord(blueA);
    // A record counts as present once its colour is complete: 6 bytes of header, 1 of glyph and 4
    // of colour make 11 of the 12. Five records are 60 bytes, so a cut to 59 loses only filling
    // and still gives five, while a cut to 58 breaks the fifth colour and leaves four. In each
    // case read and missing add up to the nine blocks of the size.
    const struct {
        const char *what;
        const char *maxRecord;
        QByteArray bytes;
        int read, missing;
    } cases[] = {
        {"all there", "8", recA.repeated(9), 9, 0},
        // A damaged count never hides records that are there: a save would wipe them.
        {"MaxRecord short of the size", "2", recA.repeated(9), 9, 0},
        {"MaxRecord beyond the size", "20", recA.repeated(12), 9, 0},
        {"MaxRecord negative", "-5", recA.repeated(9), 9, 0},
        {"MaxRecord not a number", "", recA.repeated(9), 9, 0},
        {"MaxRecord short and the file short", "2", recA.repeated(4), 4, 5},
        {"file short", "8", recA.repeated(4), 4, 5},
        {"last record ends after its colour", "8", recA.repeated(5).left(59), 5, 4},
        {"last record cut in its colour", "8", recA.repeated(5).left(58), 4, 5},
        {"no record file", "8", QByteArray(), 0, 9},
    };
    for (const auto &c : cases) {
        // There is no RecordCheck key here, so the number of blocks comes from XSize and YSize
        // alone, with nothing to compare the record file to.
        WriteBytes(info(), QByteArray("[Design]\r\nXSize=3\r\nYSize=3\r\nMaxRecord=") + c.maxRecord + "\r\n");
        // The record file of the case before has to go, or the case without one would read its
        // records.
        QFile::remove(records());
        if (!c.bytes.isEmpty())
            WriteBytes(records(), c.bytes);
        Design d;
        const DesignOpenResult r = open(d);
        // Absent records do not fail the open; the caller learns of them only through
        // recordsMissing.
        ASSERT_TRUE(r.ok()) << c.what;
        EXPECT_EQ(r.recordsMissing, c.missing) << c.what;
        ASSERT_EQ(d.DesignBlocks.size(), 9u) << c.what;
        ASSERT_EQ(d.UndoBlocks.size(), 9u) << c.what;
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(d.DesignBlocks[size_t(k)], k < c.read ? blueA : EmptyBlock()) << c.what << " block " << k;
    }
}

TEST_F(DesignFileTest, RecordsOfNoKnownShapeAreReadAsEmptyBlocks)
{
    WriteBytes(info(), "[Design]\r\nMaxRecord=3\r\nXSize=4\r\nYSize=1\r\n");
    WriteBytes(records(), Hex("00 00 00 00 01 00 41 00 00 FF 00 00"   // fine
                              "00 00 00 00 03 00 41 42 43 00 00 00"   // glyph length 3
                              "00 00 07 00 01 00 41 00 00 FF 00 00"   // kind 7
                              "00 00 00 00 FF FF 41 00 00 FF 00 00")); // glyph length 65535
    Design d;
    const DesignOpenResult r = open(d);
    ASSERT_TRUE(r.ok());
    // The bytes of these records are there but make no block, so they count as repaired and not as
    // missing. A length of 3 or 65535 is more than the two bytes a glyph may take.
    EXPECT_EQ(r.recordsRepaired, 3);
    EXPECT_EQ(r.recordsMissing, 0);
    EXPECT_EQ(d.DesignBlocks[0], (Block{BLOCK_HALF, "A", 0x00FF0000}));
    for (int k = 1; k < 4; ++k)
        EXPECT_EQ(d.DesignBlocks[size_t(k)], EmptyBlock()) << k;
}

TEST_F(DesignFileTest, SizesOutsideOneToNinetyNineAreRefusedAndTheDesignStays)
{
    // A missing key or section is refused like a size of 0. Only a missing file has an error of
    // its own.
    const struct {
        const char *info;
        DesignFileError error;
    } cases[] = {
        {nullptr, DesignFileError::InfoMissing},
        {"[Design]\r\nMaxRecord=0\r\nYSize=1\r\n", DesignFileError::BadSize},
        {"[Design]\r\nXSize=1\r\n", DesignFileError::BadSize},
        {"[Other]\r\nXSize=1\r\nYSize=1\r\n", DesignFileError::BadSize},
        {"[Design]\r\nXSize=0\r\nYSize=5\r\n", DesignFileError::BadSize},
        {"[Design]\r\nXSize=100\r\nYSize=5\r\n", DesignFileError::BadSize},
        {"[Design]\r\nXSize=5\r\nYSize=-1\r\n", DesignFileError::BadSize},
        {"[Design]\r\nXSize=abc\r\nYSize=5\r\n", DesignFileError::BadSize},
        {"[Design]\r\nXSize=99.5\r\nYSize=5\r\n", DesignFileError::BadSize}, // rounds to 100
        {"[Design]\r\nXSize=0.5\r\nYSize=5\r\n", DesignFileError::BadSize},  // rounds to 0
        {"[Design]\r\nXSize=999999\r\nYSize=5\r\n", DesignFileError::BadSize}, // cut to 4 chars: 9999
    };
    Design before = Make(2, 2);
    // A block that differs from an empty one shows whether a refused open has touched the design.
    before.DesignBlocks[3] = Block{BLOCK_HALF, "Z", 1};
    for (const auto &c : cases) {
        QFile::remove(info());
        if (c.info)
            WriteBytes(info(), c.info);
        // Each case starts from a fresh copy, so damage done in one cannot carry over to the next.
        Design d = before;
        EXPECT_EQ(open(d).error, c.error) << (c.info ? c.info : "no file");
        EXPECT_EQ(d.XSize, 2);
        EXPECT_EQ(d.DesignBlocks, before.DesignBlocks);
        EXPECT_EQ(d.UndoBlocks.size(), 4u);
    }
}

TEST_F(DesignFileTest, SizesAreReadLikeTheSizeBoxes)
{
    // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Spaces around the number, a
    // plus sign and text behind the digits are accepted, as in "7a".
    const struct {
        const char *x, *y;
        int xs, ys;
    } cases[] = {{" 5 ", "7a", 5, 7}, {"2.5", "3.5", 2, 4}, {"99", "99", 99, 99}, {"1", "+1", 1, 1}};
    for (const auto &c : cases) {
        WriteBytes(info(), QByteArray("[Design]\r\nXSize=") + c.x + "\r\nYSize=" + c.y + "\r\n");
        Design d;
        // No record file is written in this test: the size alone is enough for an open to succeed.
        ASSERT_TRUE(open(d).ok()) << c.x << " " << c.y;
        EXPECT_EQ(d.XSize, c.xs);
        EXPECT_EQ(d.YSize, c.ys);
        EXPECT_EQ(int(d.DesignBlocks.size()), c.xs * c.ys);
    }
}

TEST_F(DesignFileTest, ALongCharFileIsReadBackCutTo101Bytes)
{
    // Each ｱ is one byte in CP932, so the path has 151 bytes and the cut at 101 leaves the slash
    // and a hundred characters.
    const QString table = "/" + QString(150, u'ｱ');
    ASSERT_EQ(save(Make(1, 1), table), DesignFileError::None);
    // The file holds the whole path; it is the open that shortens it. Saving with the path from
    // the open result would therefore store the short one.
    EXPECT_EQ(key("CharFile"), table);
    Design d;
    EXPECT_EQ(open(d).charFile, table.left(101));
}

TEST_F(DesignFileTest, ADesignOrCharFileThatCannotBeStoredWritesNothing)
{
    EXPECT_EQ(save(Make(1, 1), QStringLiteral("/t/表😀")), DesignFileError::Unencodable);
    // A line break would leave CharFile cut short and a stray line in the information file.
    EXPECT_EQ(save(Make(1, 1), QStringLiteral("/t/a\nb")), DesignFileError::WriteFailed);
    EXPECT_EQ(save(Design{}), DesignFileError::BadSize); // no Design yet: opening would refuse it
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(DesignFileTest, AFailingSaveLeavesBothOldFiles)
{
    const QByteArray oldInfo = "[Design]\r\nMaxRecord=0\r\nXSize=1\r\nYSize=1\r\nCharFile=old\r\n";
    const QByteArray oldRecords = kRedA;
    Design d = Make(3, 1);

    // A folder in the way of the record file: found only at the last step, after the
    // information file was written; the information file goes back.
    WriteBytes(info(), oldInfo);
    // A file cannot be renamed over a folder, whatever the user's rights, so this failure also
    // happens for root.
    QDir().mkdir(records());
    EXPECT_EQ(save(d), DesignFileError::WriteFailed);
    EXPECT_EQ(ReadBytes(info()), oldInfo);
    EXPECT_TRUE(QFileInfo(records()).isDir());
    EXPECT_TRUE(TemporariesBeside(records()).isEmpty());
    EXPECT_TRUE(TemporariesBeside(info()).isEmpty());

    // The same when there was no information file before: none is left behind.
    QFile::remove(info());
    EXPECT_EQ(save(d), DesignFileError::WriteFailed);
    EXPECT_FALSE(QFileInfo::exists(info()));
    QDir().rmdir(records());

    // A folder in the way of the information file: the record file is not touched.
    WriteBytes(records(), oldRecords);
    QDir().mkdir(info());
    EXPECT_EQ(save(d), DesignFileError::WriteFailed);
    EXPECT_EQ(ReadBytes(records()), oldRecords);
    EXPECT_TRUE(TemporariesBeside(records()).isEmpty());
    EXPECT_TRUE(QFileInfo(info()).isDir());

    // The record file's folder is missing: nothing is written at all.
    QDir().rmdir(info());
    // Only the record side can fail here, and it has to do so before the information file is
    // written.
    EXPECT_EQ(SaveDesignFile(info(), path("gone/N"), d, "t"), DesignFileError::WriteFailed);
    EXPECT_FALSE(QFileInfo::exists(info()));
}

TEST_F(DesignFileTest, AReadOnlyFolderFailsTheSaveAndKeepsTheOldFiles)
{
    TESS_SKIP_FOR_ROOT();
    QDir().mkdir(path("info"));
    QDir().mkdir(path("rec"));
    const QString i = path("info/N"), r = path("rec/N");
    const QByteArray oldInfo = "[Design]\r\nXSize=1\r\nYSize=1\r\n";
    WriteBytes(i, oldInfo);
    WriteBytes(r, kRedA);
    // One folder at a time is locked, so the save fails once at the information file and once at
    // the record file.
    for (const QString &folder : {path("info"), path("rec")}) {
        // Without the write right no file can be created or renamed in the folder, but those
        // inside can still be read for the checks below.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(SaveDesignFile(i, r, Make(2, 2), "t"), DesignFileError::WriteFailed) << folder.toStdString();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(ReadBytes(i), oldInfo);
        EXPECT_EQ(ReadBytes(r), kRedA);
        EXPECT_TRUE(TemporariesBeside(r).isEmpty());
    }
}

// ---- the two files of a design belong together

namespace {

// Starts each test with design A saved, and can then bring the files into the state of a save of B
// that was cut short.
class DesignPairTest : public DesignFileTest {
protected:
    // The sizes differ on purpose: A has three records (36 bytes) and B has four (48 bytes), so a
    // mix of the two shows in the length as well as in the sum.
    Design a = Make(3, 1), b = Make(2, 2);
    // The name must have the exact shape of a temporary file of Design_N, with six letters or
    // digits before ".tmp"; otherwise it would not be taken as belonging to that record file.
    QString pending() const { return path(".Design_N.tesseram-cut001.tmp"); }

    void SetUp() override
    {
        DesignFileTest::SetUp();
        for (Block &blk : a.DesignBlocks)
            blk = Block{BLOCK_HALF, "A", 0x00FF0000};
        b.DesignBlocks[0] = b.DesignBlocks[1] = Block{BLOCK_FULL, QStringLiteral("あ"), 0x000000FF};
        ASSERT_EQ(save(a), DesignFileError::None);
    }

    // B saved into other files, its information file laid over A's: where a save of B
    // stands when it is cut short between the information file and the rename.
    void cutShortSavingB(bool keepPending)
    {
        ASSERT_EQ(SaveDesignFile(path("infoB"), path("recB"), b, "/t/B"), DesignFileError::None);
        // QFile::rename does not replace an existing file, so A's information file is removed
        // first.
        ASSERT_TRUE(QFile::remove(info()) && QFile::rename(path("infoB"), info()));
        // Without this step B's records stay under the name recB, where an open of Design_N does
        // not look for them.
        if (keepPending) {
            ASSERT_TRUE(QFile::rename(path("recB"), pending()));
        }
    }
};

} // namespace

TEST_F(DesignPairTest, ASavedDesignNamesItsRecordFile)
{
    Design d;
    const DesignOpenResult r = open(d);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.pair, DesignPair::Matching);
    EXPECT_EQ(d.DesignBlocks, a.DesignBlocks);

    // A design saved without the key (an older one, or made by hand) opens as before.
    WriteBytes(info(), "[Design]\r\nMaxRecord=2\r\nXSize=3\r\nYSize=1\r\n");
    // Without the key there is nothing to compare, which is reported as Unchecked and not as a
    // mismatch.
    const DesignOpenResult older = open(d);
    ASSERT_TRUE(older.ok());
    EXPECT_EQ(older.pair, DesignPair::Unchecked);
    EXPECT_EQ(d.DesignBlocks, a.DesignBlocks);
}

TEST_F(DesignPairTest, ASaveCutShortAfterTheInformationFileIsFinishedWhenOpened)
{
    // Now the information file names B's records, the record file still holds A's, and B's lie in
    // the pending file.
    cutShortSavingB(true);
    Design d;
    const DesignOpenResult r = open(d);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.pair, DesignPair::Finished);
    EXPECT_EQ(d.XSize, 2);
    EXPECT_EQ(d.DesignBlocks, b.DesignBlocks);
    EXPECT_EQ(ReadBytes(records()), DesignRecords(b));
    EXPECT_TRUE(TemporariesBeside(records()).isEmpty());
    // The first open has renamed the pending file, so the second one finds an ordinary pair.
    EXPECT_EQ(open(d).pair, DesignPair::Matching);
}

TEST_F(DesignPairTest, ASaveThatCannotBeFinishedNowKeepsItsPendingFile)
{
    cutShortSavingB(true);
    // A folder in the way of the record file: the rename fails, whoever runs.
    ASSERT_TRUE(QFile::remove(records()) && QDir().mkdir(records()));
    Design d;
    const DesignOpenResult r = open(d);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.pair, DesignPair::Finished);
    EXPECT_EQ(d.DesignBlocks, b.DesignBlocks);
    // The blocks were read from the pending file, which is still the only copy of B's records
    // under this design. It has to stay until a rename succeeds.
    EXPECT_EQ(ReadBytes(pending()), DesignRecords(b));
    QDir().rmdir(records());
}

TEST_F(DesignPairTest, FilesThatDoNotBelongTogetherOpenAsTheyAreAndSaySo)
{
    // B's information file lies over A's records in each case. A pending file is used only if its
    // records fit the key, and a key that cannot be read as a length and sum fits nothing.
    const struct {
        const char *what;
        QByteArray pendingBytes; // empty: no pending file
        const char *key;         // replaces the key when set
    } cases[] = {
        {"no pending file", {}, nullptr},
        {"a pending file of other records", DesignRecords(a), nullptr},
        {"a damaged key", {}, "48"},
        {"a key beyond any design", {}, "999999999,00000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Saving A again brings back its information file, which the case before replaced with
        // B's.
        ASSERT_EQ(save(a), DesignFileError::None);
        cutShortSavingB(false);
        if (!c.pendingBytes.isEmpty())
            WriteBytes(pending(), c.pendingBytes);
        if (c.key) {
            ASSERT_TRUE(ProfileWrite(info(), "Design", "RecordCheck", c.key));
        }
        Design d;
        const DesignOpenResult r = open(d);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.pair, DesignPair::Mismatched);
        // B's size over A's records, read by number as ever.
        ASSERT_EQ(d.XSize, 2);
        EXPECT_EQ(d.DesignBlocks[0], a.DesignBlocks[0]);
        // A has three records and B's size asks for four, so block 3 finds none and stays empty.
        EXPECT_EQ(d.DesignBlocks[3], EmptyBlock());
        EXPECT_EQ(ReadBytes(records()), DesignRecords(a)); // nothing was renamed
        QFile::remove(pending());
    }
}

TEST_F(DesignPairTest, TidyingFinishesCutSavesAndRemovesOtherLeftovers)
{
    // The two folders of a program folder, with design N cut short while saving B.
    ASSERT_TRUE(QDir().mkdir(path("d")) && QDir().mkdir(path("i")));
    const auto in = [this](const char *folder, const QString &name) { return path(folder) + u'/' + name; };
    ASSERT_EQ(SaveDesignFile(in("i", "N"), in("d", "N"), a, "/t/A"), DesignFileError::None);
    ASSERT_EQ(SaveDesignFile(in("i", "B"), in("d", "B"), b, "/t/B"), DesignFileError::None);
    ASSERT_TRUE(QFile::remove(in("i", "N")) && QFile::rename(in("i", "B"), in("i", "N")));
    ASSERT_TRUE(QFile::rename(in("d", "B"), in("d", ".N.tesseram-cut001.tmp")));

    // The first of these also belongs to N, but its bytes do not fit the key, so it must be
    // removed and not be taken in place of cut001.
    const QStringList leftovers = {
        in("d", ".N.tesseram-cut002.tmp"),     // records of no save that the information file names
        in("d", ".Other.tesseram-cut003.tmp"), // a design without an information file
        in("i", ".N.tesseram-cut004.tmp"),
    };
    for (const QString &file : leftovers)
        WriteBytes(file, DesignRecords(a));
    WriteBytes(in("d", "N$$$"), "the user's own");
    // While this object lives its file counts as held by a save, so the tidying has to leave it
    // alone.
    TemporaryFile held(in("d", "Busy"));
    ASSERT_TRUE(held.write("a save under way"));

    // The folder of the record files comes first here, while SaveDesignFile and OpenDesignFile
    // take the information file first.
    FinishDesignSaves(path("d"), path("i"));
    EXPECT_EQ(ReadBytes(in("d", "N")), DesignRecords(b));
    Design d;
    EXPECT_EQ(OpenDesignFile(in("i", "N"), in("d", "N"), d).pair, DesignPair::Matching);
    EXPECT_EQ(d.DesignBlocks, b.DesignBlocks);
    const auto files = [this](const char *folder) {
        // Hidden files are listed too, or leftovers would go unnoticed. The lock file is taken out
        // because it may remain in the folder.
        QStringList names = QDir(path(folder)).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(kLockFileName);
        return names;
    };
    EXPECT_EQ(files("d"), (QStringList{QFileInfo(held.path()).fileName(), "N", "N$$$"}));
    EXPECT_EQ(files("i"), QStringList{"N"});
    EXPECT_EQ(ReadBytes(in("d", "N$$$")), QByteArray("the user's own"));
}
