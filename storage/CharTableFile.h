#pragma once
// Character table files: profile file, section "Char", keys "1" to "18".
#include <QString>

#include <QStringList>

#include <array>
#include <vector>

namespace tess {

constexpr int kTableSlots = 18;
using CharTable = std::array<QString, kTableSlots>; // element i is slot i + 1

// Reads the eighteen slots (at most two bytes each); a missing file, section or key
// gives empty slots. Reports nothing.
CharTable ReadCharTable(const QString &path);

// Writes the eighteen keys in order 1 to 18, each value trimmed of half-width spaces.
// False when the file cannot be written or a slot has a character CP932 cannot store.
bool WriteCharTable(const QString &path, const CharTable &table);

// The tables a new Character folder starts with, so that a new user can draw at once:
// common shapes, and box-drawing characters.
struct StarterTable {
    QString name;
    CharTable chars;
};
const std::vector<StarterTable> &StarterTables();

// Writes the starter tables into folder when it holds no table (no file a list would show);
// a folder with any table, or a folder that is not there, is left alone. Gives the paths
// written.
QStringList WriteStarterTables(const QString &folder);
// The same, once for a data folder: only while the settings at settingsPath do not record
// that the folder has had them; records it once the folder was there to be looked at.
QStringList WriteStarterTablesOnce(const QString &folder, const QString &settingsPath);

} // namespace tess
