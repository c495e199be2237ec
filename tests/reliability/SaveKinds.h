/*
 * Lets the reliability tests run the same scenario over different file formats. SaveKinds() gives
 * a table that pairs a save function with an open function, and the Numbered builders make the
 * content of a version from its number alone. An open function reads the number out of the file,
 * builds that version again and compares, so a torn or mixed file gives -1 instead of a plausible
 * number. PrepareKind has to run before the first save, and HiddenFiles shows afterwards which
 * temporary files are left.
 */
#pragma once
// The five kinds of save, each able to write numbered versions of its file and to tell,
// through the program's own open function, which version a folder holds. Versions differ
// in size with their parity and carry their number, so that a file of an older save is
// told apart from the newest one.
#include "model/Design.h"
#include "storage/AtomicFile.h"
#include "storage/CharTableFile.h"
#include "storage/DesignFile.h"
#include "storage/PartFile.h"
#include "storage/ProfileFile.h"
#include "storage/TextFile.h"

#include "tests/storage/StorageTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace tess::test {

struct SaveKind {
    // Also a key: PrepareKind and the fault table compare it with literals such as "settings", so
    // a renamed kind would lose its preparation or its own steps without a compile error.
    const char *name;
    // Saves version n (from 1) into folder.
    std::function<bool(const QString &folder, int n)> save;
    // The version folder holds, or -1 (with what was wrong in *what).
    std::function<int(const QString &folder, std::string *what)> open;
    // HiddenFiles searches these as well as the folder itself.
    QStringList folders; // sub-folders that hold its files
    QStringList files;   // its files, relative to the folder
};

inline Design NumberedDesign(int n)
{
    Design d;
    const bool odd = n % 2 == 1;
    // EXPECT and not ASSERT, because ASSERT_TRUE returns without a value and cannot be used in a
    // function that returns a Design. Odd versions have 600 blocks, even ones 480.
    EXPECT_TRUE(CreateEmptyDesign(d, odd ? 30 : 40, odd ? 20 : 12));
    // The number goes into every block, so a file mixed from two saves differs from both versions
    // even where their sizes agree.
    for (size_t k = 0; k < d.DesignBlocks.size(); ++k)
        d.DesignBlocks[k] = odd ? Block{BLOCK_FULL, QStringLiteral("あ"), quint32(n)} : Block{BLOCK_HALF, "A", quint32(n)};
    return d;
}

// Slots 1 to 9: the number's digits, one a slot; the rest full-width or half-width by parity.
inline CharTable NumberedTable(int n)
{
    CharTable t;
    // Padded to nine digits so that each of the nine slots gets one: version 12 is 000000012.
    const QString digits = QStringLiteral("%1").arg(n, 9, 10, QChar(u'0'));
    for (int i = 0; i < kTableSlots; ++i)
        t[size_t(i)] = i < 9 ? QString(digits[i]) : n % 2 ? QString(QChar(0x3042 + i)) : QString(QChar(u'A' + i));
    return t;
}

inline PartState NumberedPart(int n)
{
    PartState p;
    p.PartWidth = qint16(n % 2 ? 9 : 5);
    p.PartHeight = qint16(n % 2 ? 7 : 4);
    // An index, hence one less than the block count: 9 x 7 gives 62 and 5 x 4 gives 19.
    p.PartLastIndex = qint16(p.PartWidth * p.PartHeight - 1);
    p.PartBuffer.assign(size_t(p.PartLastIndex + 1), Block{BLOCK_HALF, n % 2 ? "B" : "A", quint32(n)});
    return p;
}

inline QString NumberedText(int n)
{
    const QString line = n % 2 ? QStringLiteral("新しい版の行です") : QStringLiteral("the old version of a line");
    QString text = QStringLiteral("version %1\r\n").arg(n);
    // 450 lines for an odd version, 400 for an even one. The running number in each line makes a
    // lost or repeated line visible.
    for (int i = 0; i < 400 + n % 2 * 50; ++i)
        text += line + QString::number(i) + QStringLiteral("\r\n");
    return text;
}

// The settings file after a write of version n into [Version] Number, among lines that
// every write must keep.
inline QByteArray NumberedSettings(int n)
{
    // Versions differ here in the Number line alone; the rest must come through a save byte for
    // byte.
    QByteArray bytes = "[Language]\r\nMode=Japanese\r\n[Version]\r\nNumber=" + QByteArray::number(n) + "\r\n";
    bytes += "[WindowPosition]\r\nTop=100\r\nLeft=100\r\nWidth=7000\r\nHeight=5000\r\n[Kept]\r\n";
    for (int i = 0; i < 500; ++i)
        bytes += "Line" + QByteArray::number(i) + "=kept as it was\r\n";
    return bytes;
}

// Builds a new table on each call. Tests hold an index into it and call again to get the kind, so
// the order must be the same each time.
inline std::vector<SaveKind> SaveKinds()
{
    std::vector<SaveKind> kinds;
    kinds.push_back({"design",
                     [](const QString &f, int n) {
                         return SaveDesignFile(f + "/i/N", f + "/d/N", NumberedDesign(n), "/t/Character/T") ==
                                DesignFileError::None;
                     },
                     [](const QString &f, std::string *what) {
                         Design d;
                         const DesignOpenResult r = OpenDesignFile(f + "/i/N", f + "/d/N", d);
                         if (!r.ok()) {
                             *what = "refused";
                             return -1;
                         }
                         // A design is two files. Both may be readable and yet come from different
                         // saves, which counts as broken here.
                         if (r.pair == DesignPair::Mismatched || r.pair == DesignPair::Unchecked) {
                             *what = "files apart";
                             return -1;
                         }
                         // The first block only suggests a version; the comparison with the
                         // rebuilt design decides.
                         const int n = d.DesignBlocks.empty() ? -1 : int(d.DesignBlocks[0].colour);
                         if (n < 0 || d.DesignBlocks != NumberedDesign(n).DesignBlocks) {
                             *what = "blocks of no version";
                             return -1;
                         }
                         return n;
                     },
                     {"d", "i"},
                     {"d/N", "i/N"}});
    kinds.push_back({"character table", [](const QString &f, int n) { return WriteCharTable(f + "/x", NumberedTable(n)); },
                     [](const QString &f, std::string *what) {
                         // The read returns a table and no error code, so a damaged file can be
                         // noticed only by its slots.
                         const CharTable t = ReadCharTable(f + "/x");
                         QString digits;
                         for (int i = 0; i < 9; ++i)
                             digits += t[size_t(i)];
                         bool ok = false;
                         const int n = digits.toInt(&ok);
                         if (!ok || t != NumberedTable(n)) {
                             *what = "slots of no version";
                             return -1;
                         }
                         return n;
                     },
                     {},
                     {"x"}});
    kinds.push_back({"part",
                     [](const QString &f, int n) { return WritePartFile(f + "/x", NumberedPart(n)) == PartFileError::None; },
                     [](const QString &f, std::string *what) {
                         PartState p;
                         // The test for an empty buffer guards the access to its first block
                         // below.
                         if (ReadPartFile(f + "/x", p) != PartFileError::None || p.PartBuffer.empty()) {
                             *what = "refused";
                             return -1;
                         }
                         const int n = int(p.PartBuffer[0].colour);
                         const PartState want = NumberedPart(n);
                         // The width is compared too, since the same blocks in rows of another
                         // length are another part.
                         if (p.PartBuffer != want.PartBuffer || p.PartWidth != want.PartWidth) {
                             *what = "blocks of no version";
                             return -1;
                         }
                         return n;
                     },
                     {},
                     {"x"}});
    kinds.push_back({"text file",
                     [](const QString &f, int n) {
                         // As the text file dialog saves and opens.
                         TemporaryFile file(f + "/x");
                         // The order matters: a document not fully written or flushed never
                         // reaches commit.
                         if (textfile::WriteDocument(NumberedText(n), file) != textfile::DocumentWrite::Written ||
                             !file.flush() || !file.commit())
                             return false;
                         // Clears what a killed earlier save left behind; the crash test expects
                         // no hidden file after the next finished save.
                         RemoveStaleTemporaries(f + "/x");
                         return true;
                     },
                     [](const QString &f, std::string *what) {
                         const QString text = textfile::Decode(ReadBytes(f + "/x"));
                         // The second field between spaces runs past the line end, as in
                         // "12\r\nthe" for version 12, so it is cut at the first \r. A text
                         // without a number gives 0, which is refused below.
                         const int n = text.section(u' ', 1, 1).section(u'\r', 0, 0).toInt();
                         // The text read back has one line end more than the text given to
                         // WriteDocument.
                         if (n <= 0 || text != NumberedText(n) + "\r\n") {
                             *what = "a text of " + std::to_string(text.size()) + " characters";
                             return -1;
                         }
                         return n;
                     },
                     {},
                     {"x"}});
    kinds.push_back({"settings",
                     [](const QString &f, int n) {
                         return ProfileWrite(f + "/x", "Version", "Number", QString::number(n));
                     },
                     [](const QString &f, std::string *what) {
                         // A missing entry gives the default -1 and so no version, while 0 is
                         // valid: it is what PrepareKind writes.
                         const int n = ProfileRead(f + "/x", "Version", "Number", "-1", 16).toInt();
                         if (n < 0 || ReadBytes(f + "/x") != NumberedSettings(n)) {
                             *what = "a file of no version";
                             return -1;
                         }
                         return n;
                     },
                     {},
                     {"x"}});
    return kinds;
}

// Gives each kind its folders and the file its first save needs beside it (the settings
// file's other lines).
inline void PrepareKind(const SaveKind &kind, const QString &folder)
{
    // A failed ASSERT leaves only this function; the calling test records the failure but goes on.
    for (const QString &sub : kind.folders)
        ASSERT_TRUE(QDir().mkpath(folder + u'/' + sub));
    // Made a std::string because == on two char pointers would compare addresses, not text.
    if (std::string(kind.name) == "settings")
        WriteBytes(folder + "/x", NumberedSettings(0));
}

// Every hidden file under folder but the lock files: our temporary files.
inline QStringList HiddenFiles(const QString &folder, const QStringList &subFolders)
{
    QStringList found;
    QStringList all = subFolders;
    // The empty name stands for the folder itself, whose files are listed without a prefix.
    all.prepend(QString());
    for (const QString &sub : all) {
        for (const QString &name : HiddenFilesIn(sub.isEmpty() ? folder : folder + u'/' + sub))
            found << (sub.isEmpty() ? name : sub + u'/' + name);
    }
    return found;
}

// A googletest parameter name may hold only letters, digits and underscores, so "character table"
// becomes "character_table".
inline std::string TestName(const char *kindName)
{
    std::string name = kindName;
    for (char &c : name)
        if (c == ' ')
            c = '_';
    return name;
}

} // namespace tess::test
