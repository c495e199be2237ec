// ReadPartFile over arbitrary bytes. A part that reads has consistent sizes, and writing
// and reading it again gives it back.
#include "FuzzFiles.h"
#include "model/Cp932.h"
#include "storage/DesignFile.h"
#include "storage/PartFile.h"

#include <cstddef>
#include <cstdint>

using namespace tess;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString file = fuzz::ScratchFile("part");
    fuzz::PutFile(file, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    // The index is set before the read so that the refusal check below can tell an untouched part
    // from one filled halfway.
    PartState part;
    part.PartLastIndex = 7; // must survive a refused file
    const PartFileError e = ReadPartFile(file, part);
    if (e != PartFileError::None) {
        TESS_REQUIRE(part.PartLastIndex == 7 && part.PartBuffer.empty());
        return 0;
    }
    TESS_REQUIRE(part.PartWidth > 0 && part.PartHeight > 0);
    // The last index counts from zero: a part of 3 by 2 blocks has index 5 and a buffer of 6.
    TESS_REQUIRE(int(part.PartWidth) * part.PartHeight == part.PartLastIndex + 1);
    TESS_REQUIRE(part.PartBuffer.size() == size_t(part.PartLastIndex) + 1);

    const QString copy = fuzz::ScratchFile("part2");
    TESS_REQUIRE(WritePartFile(copy, part) == PartFileError::None);
    PartState back;
    TESS_REQUIRE(ReadPartFile(copy, back) == PartFileError::None);
    // Sizes come first because the loop below indexes both buffers by the first one's count.
    TESS_REQUIRE(back.PartWidth == part.PartWidth && back.PartHeight == part.PartHeight &&
                  back.PartBuffer.size() == part.PartBuffer.size());
    for (size_t k = 0; k < part.PartBuffer.size(); ++k) {
        const Block &a = part.PartBuffer[k], &b = back.PartBuffer[k];
        // Kind and colour must match exactly, but the glyph is compared with its stored bytes
        // decoded again, since writing may change its form.
        TESS_REQUIRE(a.kind == b.kind && a.colour == b.colour && b.glyph == cp932::Decode(StoredGlyph(a.glyph)));
    }
    return 0;
}
