#include "model/IconvText.h"

#include <QSysInfo>

#include <cerrno>
#include <cstring>

namespace tess::iconvtext {

const char *NativeUtf16() { return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE"; }

QString DecodeByteWise(iconv_t cd, const QByteArray &bytes, qsizetype *firstBad)
{
    if (firstBad)
        *firstBad = -1;
    QString result;
    if (bytes.isEmpty())
        return result;
    // A unit from one byte or more, a U+FFFD for a bad byte: never more units than bytes.
    result.resize(bytes.size());
    char *src = const_cast<char *>(bytes.constData());
    size_t left = size_t(bytes.size());
    char *dst = reinterpret_cast<char *>(result.data());
    size_t room = size_t(bytes.size()) * 2;
    // Should the rule above ever fail, grow and go on where conversion stopped.
    const auto grow = [&] {
        const qsizetype used = (dst - reinterpret_cast<char *>(result.data())) / 2;
        result.resize(result.size() + qsizetype(left) + 16);
        dst = reinterpret_cast<char *>(result.data() + used);
        room = size_t(result.size() - used) * 2;
    };
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    while (left > 0) {
        if (iconv(cd, &src, &left, &dst, &room) != size_t(-1))
            break;
        if (errno == E2BIG) {
            grow();
            continue;
        }
        if (room < 2)
            grow();
        if (firstBad && *firstBad < 0)
            *firstBad = src - bytes.constData();
        // Not of the encoding (or a character cut off at the end): this byte alone.
        const char16_t replacement = 0xFFFD;
        std::memcpy(dst, &replacement, 2);
        dst += 2;
        room -= 2;
        ++src;
        --left;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    result.truncate((dst - reinterpret_cast<char *>(result.data())) / 2);
    return result;
}

} // namespace tess::iconvtext
