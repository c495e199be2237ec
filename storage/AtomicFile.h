#pragma once
#include <QByteArray>
#include <QString>

namespace tess {

// Writes bytes to target + "$$$", flushes them to disk and renames the temporary file over
// target in one step, so a crash leaves the old file or the new one. On failure the
// temporary file is removed and target is untouched.
bool WriteFileAtomically(const QString &target, const QByteArray &bytes);

// The two halves of the above, for saves that must write another file in between.
bool WriteTemporary(const QString &temporary, const QByteArray &bytes);
bool RenameOver(const QString &temporary, const QString &target);

inline QString TemporaryPath(const QString &target) { return target + QStringLiteral("$$$"); }

} // namespace tess
