#pragma once
// A design opened from one input cut into its two files: the first two bytes give the length
// of the information file, the rest after it is the record file.
#include "FuzzFiles.h"
#include "storage/DesignFile.h"

#include <cstddef>
#include <cstdint>

namespace tess::fuzz {

// False when the input is too short to cut; otherwise opens the two files into d.
inline bool OpenCutDesign(const uint8_t *data, size_t size, Design &d, DesignOpenResult &result)
{
    if (size < 2)
        return false;
    const size_t infoLength = qMin<size_t>(size - 2, size_t(data[0]) | (size_t(data[1]) << 8));
    const char *p = reinterpret_cast<const char *>(data) + 2;
    const QString info = ScratchFile("info"), records = ScratchFile("records");
    PutFile(info, QByteArray(p, qsizetype(infoLength)));
    PutFile(records, QByteArray(p + infoLength, qsizetype(size - 2 - infoLength)));
    result = OpenDesignFile(info, records, d);
    return true;
}

} // namespace tess::fuzz
