#pragma once
// Internal to storage: little-endian fields of the record files, and glyph conversions
// that remember their answers (a Design repeats a handful of glyphs thousands of times,
// and each fresh conversion is a trip through iconv).
#include "model/Cp932.h"
#include "storage/DesignFile.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <atomic>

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

// The 0 to 2 bytes a record keeps for a glyph.
struct GlyphBytes {
    char bytes[2] = {0, 0};
    int length = 0;
};

// Zero pages until used: only the pages of the units a design holds are ever touched.
inline std::atomic<quint64> gUnitTable[0x10000];

// Glyph -> the bytes a record keeps for it. A glyph of one UTF-16 unit (nearly every one)
// is looked up in a table kept for the whole process, one entry per unit: the answer never
// changes, and a save then costs no hashing, copying or allocation per block.
//
// An entry is the glyph's part of a record's first eight bytes, as a little-endian number:
// the length at byte 4 and the bytes from byte 6, the rest zero, and bit 40 (byte 5, the
// length's high byte, zero in every record) set to mark the entry known.
class GlyphEncoder {
public:
    static constexpr quint64 kKnown = quint64(1) << 40;

    // The glyph's part of a record's first eight bytes (see above), kKnown included.
    quint64 recordPart(const QString &glyph)
    {
        if (glyph.size() == 1) {
            const quint64 v = gUnitTable[glyph.front().unicode()].load(std::memory_order_relaxed);
            if (v != 0)
                return v;
        }
        return firstTime(glyph);
    }

    GlyphBytes bytes(const QString &glyph)
    {
        const quint64 v = recordPart(glyph);
        GlyphBytes g;
        g.length = int((v >> 32) & 0xFF);
        g.bytes[0] = char((v >> 48) & 0xFF);
        g.bytes[1] = char((v >> 56) & 0xFF);
        return g;
    }

private:
    Q_NEVER_INLINE quint64 firstTime(const QString &glyph)
    {
        if (glyph.size() == 1) {
            const quint64 v = pack(StoredGlyph(glyph));
            gUnitTable[glyph.front().unicode()].store(v, std::memory_order_relaxed);
            return v;
        }
        auto it = cache_.constFind(glyph);
        if (it == cache_.constEnd())
            it = cache_.insert(glyph, pack(StoredGlyph(glyph)));
        return *it;
    }

    static quint64 pack(const QByteArray &b)
    {
        const int n = int(qMin<qsizetype>(b.size(), 2));
        quint64 v = kKnown | (quint64(n) << 32);
        if (n > 0)
            v |= quint64(quint8(b[0])) << 48;
        if (n > 1)
            v |= quint64(quint8(b[1])) << 56;
        return v;
    }

    QHash<QString, quint64> cache_;
};

// The 0 to 2 bytes of a record's glyph -> the glyph. A small table indexed by the bytes
// answers the glyphs a design repeats; the hash behind it keeps every other one, so no
// glyph is decoded twice in one read.
class GlyphDecoder {
public:
    const QString &text(const char *p, int length)
    {
        quint32 key = quint32(length) << 16;
        if (length > 0)
            key |= quint32(quint8(p[0])) << 8;
        if (length > 1)
            key |= quint8(p[1]);
        Slot &slot = slots_[(key * 2654435761u) >> (32 - kSlotBits)];
        if (slot.used && slot.key == key)
            return slot.text;
        auto it = cache_.constFind(key);
        if (it == cache_.constEnd())
            it = cache_.insert(key, cp932::Decode(QByteArray(p, length)));
        slot.used = true;
        slot.key = key;
        slot.text = *it;
        return slot.text;
    }

private:
    static constexpr int kSlotBits = 8;
    struct Slot {
        bool used = false;
        quint32 key = 0;
        QString text;
    };
    Slot slots_[1 << kSlotBits];
    QHash<quint32, QString> cache_;
};

} // namespace tess::records
