#pragma once
// Font names as the windows are designed with them, mapped to the fonts of this system.
#include <QFont>

namespace tess {

inline const QString kMsGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kMsPGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kArial = QStringLiteral("Arial");
inline const QString kTimes = QStringLiteral("Times New Roman");
inline const QString kTerminal = QStringLiteral("Terminal");
inline const QString kSystem = QStringLiteral("System");

// Registers the substitutions once, at start-up (and in every test program).
void RegisterFontSubstitutions();

// A font by its designed name, size in points (fractions allowed) and weight.
QFont DesignFont(const QString &family, double points, bool bold = false, bool italic = false);

// The font with letter spacing that makes a full-width character exactly two half-width
// cells wide. A face whose units per em are no power of two loses a fraction of a pixel
// to rounding on every glyph, so two half-width glyphs come out a 64th of a pixel narrower
// than one full-width glyph and a long line of text drifts; the spacing evens that out.
QFont CellAligned(QFont font);

} // namespace tess
