/*
 * Stores an eighteen-slot character table as numbered keys of one profile section, reads it back,
 * and seeds a folder with ready-made tables. Array element i is key i + 1 in both directions.
 * Seeding uses the same writer as any other table, and a flag in the settings file keeps it from
 * being repeated.
 */
#include "storage/CharTableFile.h"

#include "model/Cp932.h"
#include "model/Spaces.h"
#include "storage/ProfileFile.h"
#include "storage/Settings.h"

#include <QDir>

namespace tess {
namespace {

const QString kSection = QStringLiteral("Char");

} // namespace

CharTable ReadCharTable(const QString &path)
{
    CharTable table;
    const ProfileSnapshot file(path);
    for (int i = 0; i < kTableSlots; ++i)
        table[size_t(i)] = file.read(kSection, QString::number(i + 1), QString(), 3);
    return table;
}

bool WriteCharTable(const QString &path, const CharTable &table)
{
    ProfileEntries entries;
    for (int i = 0; i < kTableSlots; ++i) {
        const QString value = TrimHalfWidthSpaces(table[size_t(i)]);
        // Every slot is checked before the file is touched, so a bad character even in slot 18
        // leaves the old file as it was.
        if (cp932::FindUnencodable(value))
            return false;
        entries.emplace_back(QString::number(i + 1), value);
    }
    return ProfileWriteKeys(path, kSection, entries);
}

const std::vector<StarterTable> &StarterTables()
{
    // Takes one UTF-16 unit per slot, so each character must lie in the BMP; a shorter string
    // leaves the remaining slots empty.
    auto table = [](const char *utf8) {
        CharTable t;
        const QString s = QString::fromUtf8(utf8);
        for (int i = 0; i < kTableSlots && i < s.size(); ++i)
            t[size_t(i)] = s.at(i);
        return t;
    };
    static const std::vector<StarterTable> tables = {
        {QStringLiteral("図形"), table("■□●○◆◇▲△▼▽★☆◎※・＊＃　")},
        {QStringLiteral("罫線"), table("─│┌┐└┘├┤┬┴┼━┃┏┓┗┛╋")},
    };
    return tables;
}

QStringList WriteStarterTables(const QString &folder)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists() || !RegularFiles(folder).isEmpty())
        return {};
    QStringList written;
    for (const StarterTable &t : StarterTables()) {
        const QString path = dir.filePath(t.name);
        if (WriteCharTable(path, t.chars))
            written << path;
    }
    return written;
}

QStringList WriteStarterTablesOnce(const QString &folder, const QString &settingsPath)
{
    const QString offered = QStringLiteral("YES");
    if (ReadSetting(settingsPath, settings::StarterTables) == offered || folder.isEmpty() || !QDir(folder).exists())
        return {};
    const QStringList written = WriteStarterTables(folder);
    // Recorded even when nothing was written, so tables the user deletes later do not come back.
    WriteSetting(settingsPath, settings::StarterTables, offered);
    return written;
}

} // namespace tess
