#pragma once
// Character table files: profile file, section "Char", keys "1" to "18".
#include <QString>

#include <array>

namespace tess {

constexpr int kTableSlots = 18;
using CharTable = std::array<QString, kTableSlots>; // element i is slot i + 1

// Reads the eighteen slots (at most two bytes each); a missing file, section or key
// gives empty slots. Reports nothing.
CharTable ReadCharTable(const QString &path);

// Writes the eighteen keys in order 1 to 18, each value trimmed of half-width spaces.
// False when the file cannot be written or a slot has a character CP932 cannot store.
bool WriteCharTable(const QString &path, const CharTable &table);

} // namespace tess
