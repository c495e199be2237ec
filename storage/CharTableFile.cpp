#include "storage/CharTableFile.h"

#include "model/Cp932.h"
#include "model/Spaces.h"
#include "storage/ProfileFile.h"

namespace tess {
namespace {

const QString kSection = QStringLiteral("Char");

} // namespace

CharTable ReadCharTable(const QString &path)
{
    CharTable table;
    for (int i = 0; i < kTableSlots; ++i)
        table[size_t(i)] = ProfileRead(path, kSection, QString::number(i + 1), QString(), 3);
    return table;
}

bool WriteCharTable(const QString &path, const CharTable &table)
{
    ProfileEntries entries;
    for (int i = 0; i < kTableSlots; ++i) {
        const QString value = TrimHalfWidthSpaces(table[size_t(i)]);
        if (cp932::FindUnencodable(value))
            return false;
        entries.emplace_back(QString::number(i + 1), value);
    }
    return ProfileWriteKeys(path, kSection, entries);
}

} // namespace tess
