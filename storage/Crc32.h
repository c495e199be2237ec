#pragma once
// CRC-32 (ISO 3309, the one of zip and PNG): a design's information file names the record
// file it belongs to by its length and this sum. zlib's, which Qt loads anyway.
#include <QByteArray>

#include <zlib.h>

namespace tess {

inline quint32 Crc32(const QByteArray &bytes)
{
    return quint32(crc32_z(0, reinterpret_cast<const Bytef *>(bytes.constData()), z_size_t(bytes.size())));
}

} // namespace tess
