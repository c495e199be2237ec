/*
 * Checks the part file reader and writer, then the group index and the folders made from it. A
 * PartState goes through WritePartFile to bytes that are compared in hex and back through
 * ReadPartFile, while hand-made bytes cover headers and records that the writer refuses or would
 * not produce. The group tests pass ten names through WriteGroupNames and ReadGroupNames.
 * MakeGroupFolders takes its names from the index on disk, so the index has to be written before
 * that call.
 */
#include "storage/PartFile.h"

#include "StorageTestSupport.h"

using namespace tess;
using namespace tess::test;

namespace {

// Builds a part whose fields agree: 3 x 2 gives last index 5 and six empty blocks. The last index
// is held in a qint16, so w * h must not go above 32768.
PartState MakePart(int w, int h)
{
    PartState p;
    p.PartWidth = qint16(w);
    p.PartHeight = qint16(h);
    p.PartLastIndex = qint16(w * h - 1);
    p.PartBuffer.assign(size_t(w * h), EmptyBlock());
    return p;
}

// EXPECT rather than ASSERT, so one run reports each field that differs.
void ExpectSamePart(const PartState &a, const PartState &b)
{
    EXPECT_EQ(a.PartWidth, b.PartWidth);
    EXPECT_EQ(a.PartHeight, b.PartHeight);
    EXPECT_EQ(a.PartLastIndex, b.PartLastIndex);
    EXPECT_EQ(a.PartBuffer, b.PartBuffer);
}

class PartFileTest : public TempFolder {
protected:
    QString part() const { return path("arrow"); }
};

} // namespace

TEST_F(PartFileTest, EveryRecordCarriesTheHeaderAndTheBlock)
{
    PartState p = MakePart(3, 2);
    p.PartBuffer[0] = p.PartBuffer[1] = Block{BLOCK_FULL, QStringLiteral("┃"), 0x000000FF};
    p.PartBuffer[2] = Block{BLOCK_HALF, "A", 0x00FF0000};
    ASSERT_EQ(WritePartFile(part(), p), PartFileError::None);
    const QByteArray bytes = ReadBytes(part());
    // A record is a 6-byte header, 2 bytes of kind, 2 of glyph length, the glyph in CP932 and 4 of
    // colour, low byte first. A one-byte glyph makes 15 bytes, and a zero fills it up to 16; a
    // two-byte glyph fills it exactly.
    ASSERT_EQ(bytes.size(), 6 * 16);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(HexOf(bytes.mid(k * 16, 6)), "05 00 03 00 02 00") << "record " << k + 1;
    // BLOCK_FULL is stored as FF FF, and the colour 0x000000FF comes out as FF 00 00 00.
    EXPECT_EQ(HexOf(bytes.mid(0, 16)), HexOf(Hex("05 00 03 00 02 00 FF FF 02 00 84 AB FF 00 00 00")));
    EXPECT_EQ(HexOf(bytes.mid(32, 16)), HexOf(Hex("05 00 03 00 02 00 00 00 01 00 41 00 00 FF 00 00")));
    // Record 6 starts at 5 * 16 = 80 and is still as MakePart filled it: an empty block is kind
    // 100, one space and the colour 0x00FFFFFF.
    EXPECT_EQ(HexOf(bytes.mid(80, 16)), HexOf(Hex("05 00 03 00 02 00 64 00 01 00 20 FF FF FF 00 00")));
    EXPECT_TRUE(TemporariesBeside(part()).isEmpty());

    PartState back;
    ASSERT_EQ(ReadPartFile(part(), back), PartFileError::None);
    ExpectSamePart(back, p);
}

TEST_F(PartFileTest, ReadersUseRecordOneAndAcceptAShortLastRecord)
{
    // Two records; the second has other header values and ends right after its colour.
    WriteBytes(part(), Hex("01 00 02 00 01 00 00 00 01 00 41 00 00 FF 00 00"
                           "09 00 09 00 09 00 00 00 01 00 42 FF 00 00 00"));
    PartState p;
    // Record two claims 9 x 9, yet the part is 2 x 1 as record one says. Record two has 15 bytes,
    // so just its filler byte is missing.
    ASSERT_EQ(ReadPartFile(part(), p), PartFileError::None);
    EXPECT_EQ(p.PartWidth, 2);
    EXPECT_EQ(p.PartHeight, 1);
    EXPECT_EQ(p.PartLastIndex, 1);
    ASSERT_EQ(p.PartBuffer.size(), 2u);
    EXPECT_EQ(p.PartBuffer[0], (Block{BLOCK_HALF, "A", 0x00FF0000}));
    EXPECT_EQ(p.PartBuffer[1], (Block{BLOCK_HALF, "B", 0x000000FF}));

    // Anything after record N is ignored, and an unknown kind is placed as an empty block.
    WriteBytes(part(), Hex("00 00 01 00 01 00 07 00 01 00 41 00 00 FF 00 00 EE EE EE"));
    // The stored kind is 7. The glyph A and its colour are dropped with it, and the two blocks
    // left in p by the earlier read are replaced by one.
    ASSERT_EQ(ReadPartFile(part(), p), PartFileError::None);
    ASSERT_EQ(p.PartBuffer.size(), 1u);
    EXPECT_EQ(p.PartBuffer[0], EmptyBlock());
}

TEST_F(PartFileTest, MalformedFilesAreRefusedAndThePartStays)
{
    // One full record of a 2 x 1 part, so this alone lacks the second record that its header asks
    // for.
    const QByteArray good = Hex("01 00 02 00 01 00 00 00 01 00 41 00 00 FF 00 00");
    // The bad sizes agree with the last index where they can: 0 x 1 gives -1, and -1 x -2 gives 2
    // blocks and last index 1, so comparing the product alone would accept them. The mismatch case
    // has three records, enough for its last index 2, so a lack of records is not what refuses it.
    // The record cut to 14 bytes keeps 3 of its 4 colour bytes.
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"shorter than a header", Hex("01 00 02 00 01")},
        {"header only", Hex("00 00 01 00 01 00")},
        {"width 0", Hex("FF FF 00 00 01 00 00 00 01 00 41 00 00 FF 00 00")},
        {"height negative", Hex("01 00 FF FF FE FF 00 00 01 00 41 00 00 FF 00 00")},
        {"size does not match last index", Hex("02 00 02 00 01 00 00 00 01 00 41 00 00 FF 00 00").repeated(3)},
        {"last index negative", Hex("FE FF 01 00 01 00 00 00 01 00 41 00 00 FF 00 00")},
        {"fewer records than the size", good},
        {"last record cut in its colour", good + good.left(14)},
        {"glyph length 3", good + Hex("01 00 02 00 01 00 00 00 03 00 41 42 43 00 00 FF")},
        {"glyph length 65535", good + Hex("01 00 02 00 01 00 00 00 FF FF 41 00 00 FF 00 00")},
    };
    const PartState before = MakePart(1, 1);
    for (const auto &c : cases) {
        WriteBytes(part(), c.bytes);
        // A fresh copy for each case, so a part changed by one failed read cannot affect the next
        // comparison.
        PartState p = before;
        EXPECT_EQ(ReadPartFile(part(), p), PartFileError::Malformed) << c.what;
        ExpectSamePart(p, before);
    }
    PartState p = before;
    // A file that cannot be opened or read is told apart from one with bad content, and a folder
    // counts as the former.
    EXPECT_EQ(ReadPartFile(path("missing"), p), PartFileError::Unreadable);
    QDir().mkdir(path("folder"));
    EXPECT_EQ(ReadPartFile(path("folder"), p), PartFileError::Unreadable);
    ExpectSamePart(p, before);
}

TEST_F(PartFileTest, TheLargestPartReadsBack)
{
    // 181 x 181 = 32761 blocks, near the 16-bit limit of the last index.
    PartState p = MakePart(181, 181);
    // The final block differs from the rest, so a reader that stops early or loses its place shows
    // up.
    p.PartBuffer.back() = Block{BLOCK_HALF, "z", 42};
    ASSERT_EQ(WritePartFile(part(), p), PartFileError::None);
    PartState back;
    ASSERT_EQ(ReadPartFile(part(), back), PartFileError::None);
    ExpectSamePart(back, p);
}

TEST_F(PartFileTest, WritingRefusesBadPartsAndReplacesOldFiles)
{
    WriteBytes(part(), "old part");
    PartState bad = MakePart(2, 2);
    // Three blocks are left for a last index of 3, which needs four.
    bad.PartBuffer.pop_back();
    EXPECT_EQ(WritePartFile(part(), bad), PartFileError::Malformed);
    bad = MakePart(2, 2);
    // 3 x 2 needs last index 5, but the field still says 3.
    bad.PartWidth = 3;
    EXPECT_EQ(WritePartFile(part(), bad), PartFileError::Malformed);
    EXPECT_EQ(WritePartFile(part(), PartState{}), PartFileError::Malformed);
    EXPECT_EQ(ReadBytes(part()), QByteArray("old part"));

    PartState p = MakePart(1, 1);
    p.PartBuffer[0].glyph = QStringLiteral("あいう"); // cut to its first character
    ASSERT_EQ(WritePartFile(part(), p), PartFileError::None);
    // The three characters take two bytes each in CP932. Only 82 A0 is stored, with length 2, so
    // an overlong glyph is shortened and not refused.
    EXPECT_EQ(HexOf(ReadBytes(part())), HexOf(Hex("00 00 01 00 01 00 64 00 02 00 82 A0 FF FF FF 00")));

    QDir().mkdir(path("dir"));
    EXPECT_EQ(WritePartFile(path("dir"), p), PartFileError::WriteFailed);
    EXPECT_TRUE(QFileInfo(path("dir")).isDir());
    EXPECT_TRUE(TemporariesBeside(path("dir")).isEmpty());
    // The writer does not make missing parent folders.
    EXPECT_EQ(WritePartFile(path("no/group/x"), p), PartFileError::WriteFailed);
}

// ---- the group index and the group folders ----

namespace {

class GroupTest : public TempFolder {
protected:
    QString index() const { return path(QStringLiteral("ｸﾞﾙｰﾌﾟﾃﾞｰﾀ")); }
};

} // namespace

TEST_F(GroupTest, NamesAreWrittenTrimmedAndOfferedInKeyOrder)
{
    GroupNames names;
    names[0] = QStringLiteral(" 動物 ");
    names[2] = QStringLiteral("　x"); // a full-width space stays
    names[9] = QStringLiteral("Last");
    ASSERT_TRUE(WriteGroupNames(index(), names));
    // All ten keys are written, the unused ones empty. OfferedGroups leaves the empty ones out, so
    // keys 0, 2 and 9 give a list of three.
    EXPECT_EQ(ReadBytes(index()), QByteArray("[PartsListGroup]\r\n0=\x93\xae\x95\xa8\r\n1=\r\n2=\x81\x40x\r\n3=\r\n"
                                             "4=\r\n5=\r\n6=\r\n7=\r\n8=\r\n9=Last\r\n"));
    const GroupNames back = ReadGroupNames(index());
    EXPECT_EQ(OfferedGroups(back), QStringList({QStringLiteral("動物"), QStringLiteral("　x"), "Last"}));

    // CP932 has no code for this character. One such name refuses the whole write, so the index
    // keeps the names it had.
    names[1] = QStringLiteral("😀");
    EXPECT_FALSE(WriteGroupNames(index(), names));
    EXPECT_EQ(ReadGroupNames(index()), back);
}

TEST_F(GroupTest, NamesAreReadUpTo99Bytes)
{
    const QString longName(120, u'a');
    WriteBytes(index(), "[partslistgroup]\r\n3=" + longName.toLatin1() + "\r\n");
    const GroupNames names = ReadGroupNames(index());
    EXPECT_EQ(names[3], longName.left(99));
    EXPECT_EQ(OfferedGroups(names), QStringList({longName.left(99)}));
    EXPECT_EQ(ReadGroupNames(path("missing")), GroupNames{});
}

TEST_F(GroupTest, FoldersAreMadeOnlyWhenTheIndexExists)
{
    // No index has been written yet, so the empty list means that nothing was tried.
    EXPECT_TRUE(MakeGroupFolders(dir.path(), index()).isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(GroupTest, NamesThatCannotBeFoldersAreSkippedAndTheRestGoOn)
{
    const QString tooLong(99, u'ｱ'); // 99 bytes in the index, 297 as a file name: too long
    WriteBytes(path("B"), "a plain file");
    GroupNames names;
    names[0] = "A";
    names[1] = "..";
    names[2] = tooLong;
    names[3] = "B";
    names[5] = QStringLiteral("動物");
    ASSERT_TRUE(WriteGroupNames(index(), names));
    // A name that leaves its folder can only come from a file edited by hand.
    WriteBytes(index(), ReadBytes(index()).replace("4=", "4=../../escape"));

    const QStringList failed = MakeGroupFolders(dir.path(), index());
    // Failures come in key order: 1, 2, 4. B is not among them, because a plain file of that name
    // is left as it is without being reported.
    EXPECT_EQ(failed, QStringList({"..", tooLong, "../../escape"}));
    EXPECT_TRUE(QFileInfo(path("A")).isDir());
    EXPECT_TRUE(QFileInfo(path("B")).isFile());
    EXPECT_EQ(ReadBytes(path("B")), QByteArray("a plain file"));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("動物"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(path("../../escape")));
    // Renaming a group makes the new folder and keeps the old one.
    names[0] = "A2";
    // names[4] is still empty, so this write also clears the name put in by hand above.
    ASSERT_TRUE(WriteGroupNames(index(), names));
    MakeGroupFolders(dir.path(), index());
    EXPECT_TRUE(QFileInfo(path("A")).isDir());
    EXPECT_TRUE(QFileInfo(path("A2")).isDir());
}
