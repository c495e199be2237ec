#include "windows/common/Fonts.h"

#include <QFontMetricsF>
#include <QStringList>

namespace tess {

void RegisterFontSubstitutions()
{
    QFont::insertSubstitutions(kMsGothic, QStringList{QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")});
    QFont::insertSubstitutions(kMsPGothic, QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("IPAPゴシック")});
    QFont::insertSubstitutions(kArial, QStringList{QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(kTimes, QStringList{QStringLiteral("Liberation Serif")});
    // The viewer's three fonts: each a face of its own, and each keeps a full-width
    // character exactly two half-width cells wide, so a picture lines up in all of them.
    QFont::insertSubstitutions(kTerminal, QStringList{QStringLiteral("VL Gothic"), QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(kSystem, QStringList{QStringLiteral("MotoyaLMaru"), QStringLiteral("IPAGothic")});
}

QFont CellAligned(QFont font)
{
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const QFontMetricsF m(font);
    font.setLetterSpacing(QFont::AbsoluteSpacing,
                          m.horizontalAdvance(QStringLiteral("あ")) - 2 * m.horizontalAdvance(QStringLiteral("A")));
    return font;
}

QFont DesignFont(const QString &family, double points, bool bold, bool italic)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleHint(family == kArial ? QFont::SansSerif : family == kTimes ? QFont::Serif : QFont::TypeWriter);
    return f;
}

} // namespace tess
