// OpenDesignFile over an information file and a record file cut from one input: the
// first two bytes give the length of the information file. A Design that opens has sizes
// 1 to 99 and exactly XSize x YSize blocks, and saving and opening it again gives it back.
#include "FuzzDesign.h"
#include "model/Cp932.h"
#include "storage/DesignFile.h"

#include <cstddef>
#include <cstdint>

using namespace tess;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Design d;
    DesignOpenResult r;
    if (!fuzz::OpenCutDesign(data, size, d, r))
        return 0;
    if (!r.ok()) {
        TESS_REQUIRE(d.BlockCount() == 0 && d.DesignBlocks.empty());
        return 0;
    }
    TESS_REQUIRE(IsValidDesignSize(d.XSize, d.YSize));
    TESS_REQUIRE(d.DesignBlocks.size() == size_t(d.BlockCount()) && d.UndoBlocks.size() == d.DesignBlocks.size());
    TESS_REQUIRE(r.recordsMissing >= 0 && r.recordsRepaired >= 0 &&
                  r.recordsMissing + r.recordsRepaired <= d.BlockCount());
    TESS_REQUIRE(cp932::TruncateBytes(r.charFile, 101) == r.charFile);
    for (const Block &b : d.DesignBlocks)
        TESS_REQUIRE(IsKnownKind(b.kind));

    const QString info2 = fuzz::ScratchFile("info2"), records2 = fuzz::ScratchFile("records2");
    QFile::remove(info2);
    TESS_REQUIRE(SaveDesignFile(info2, records2, d, QStringLiteral("t")) == DesignFileError::None);
    Design back;
    const DesignOpenResult r2 = OpenDesignFile(info2, records2, back);
    TESS_REQUIRE(r2.ok() && r2.recordsMissing == 0 && r2.recordsRepaired == 0);
    TESS_REQUIRE(back.XSize == d.XSize && back.YSize == d.YSize);
    for (size_t k = 0; k < d.DesignBlocks.size(); ++k) {
        const Block &a = d.DesignBlocks[k], &b = back.DesignBlocks[k];
        TESS_REQUIRE(a.kind == b.kind && a.colour == b.colour);
        TESS_REQUIRE(b.glyph == cp932::Decode(StoredGlyph(a.glyph)));
    }
    return 0;
}
