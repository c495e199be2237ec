#pragma once
// Internal to storage: little-endian fields of the record files, and glyph conversions
// that remember their answers (a Design repeats a handful of glyphs thousands of times,
// and each fresh conversion is a trip through iconv).
#include "model/Cp932.h"
#include "storage/DesignFile.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace tess::records {

inline void Put16(char *p, quint16 v)
{
    p[0] = char(v & 0xFF);
    p[1] = char(v >> 8);
}

inline void Put32(char *p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}

inline quint16 Get16(const char *p) { return quint16(quint8(p[0]) | (quint8(p[1]) << 8)); }

inline quint32 Get32(const char *p)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v |= quint32(quint8(p[i])) << (8 * i);
    return v;
}

// Glyph -> the bytes a record keeps for it.
class GlyphEncoder {
public:
    const QByteArray &bytes(const QString &glyph)
    {
        // Both blocks of a pair, and runs of one glyph, follow each other.
        if (lastBytes_ && glyph == last_)
            return *lastBytes_;
        auto it = cache_.constFind(glyph);
        if (it == cache_.constEnd())
            it = cache_.insert(glyph, StoredGlyph(glyph));
        last_ = glyph;
        lastBytes_ = &*it; // valid until the next insert, which sets it again
        return *lastBytes_;
    }

private:
    QHash<QString, QByteArray> cache_;
    QString last_;
    const QByteArray *lastBytes_ = nullptr;
};

// The 0 to 2 bytes of a record's glyph -> the glyph.
class GlyphDecoder {
public:
    const QString &text(const char *p, int length)
    {
        quint32 key = quint32(length) << 16;
        if (length > 0)
            key |= quint32(quint8(p[0])) << 8;
        if (length > 1)
            key |= quint8(p[1]);
        auto it = cache_.constFind(key);
        if (it == cache_.constEnd())
            it = cache_.insert(key, cp932::Decode(QByteArray(p, length)));
        return *it;
    }

private:
    QHash<quint32, QString> cache_;
};

} // namespace tess::records
