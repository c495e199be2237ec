// ReadCharTable over arbitrary bytes. Every slot holds at most two CP932 bytes on one line,
// and a table that reads can be written and read back as it was (less the half-width
// spaces that writing trims).
#include "FuzzFiles.h"
#include "model/Cp932.h"
#include "model/Spaces.h"
#include "storage/CharTableFile.h"

#include <cstddef>
#include <cstdint>

using namespace tess;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString file = fuzz::ScratchFile("table");
    fuzz::PutFile(file, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    const CharTable table = ReadCharTable(file);
    bool writable = true;
    for (const QString &slot : table) {
        TESS_REQUIRE(!slot.contains(u'\n') && slot.size() <= 2);
        QByteArray bytes;
        if (cp932::Encode(slot, bytes))
            TESS_REQUIRE(bytes.size() <= 2);
        else
            writable = false; // bytes that are no CP932 read as U+FFFD, one per byte
        // A lone CR of a hand-edited file stays inside its value; no profile value is
        // written with a line break in it.
        if (slot.contains(u'\r'))
            writable = false;
    }

    const QString copy = fuzz::ScratchFile("table2");
    QFile::remove(copy);
    TESS_REQUIRE(WriteCharTable(copy, table) == writable);
    if (!writable)
        return 0;
    const CharTable back = ReadCharTable(copy);
    for (int i = 0; i < kTableSlots; ++i) {
        // Blanks that the two-byte cut brought to the end are trimmed when read again.
        const QString slot = TrimHalfWidthSpaces(table[size_t(i)]), &b = back[size_t(i)];
        TESS_REQUIRE(slot.left(b.size()) == b && slot.mid(b.size()).trimmed().isEmpty());
    }
    return 0;
}
