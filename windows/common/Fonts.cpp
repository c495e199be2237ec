#include "windows/common/Fonts.h"

#include <QStringList>

namespace tess {

void RegisterFontSubstitutions()
{
    QFont::insertSubstitutions(kMsGothic, QStringList{QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")});
    QFont::insertSubstitutions(kMsPGothic, QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("IPAPゴシック")});
    QFont::insertSubstitutions(kArial, QStringList{QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(kTimes, QStringList{QStringLiteral("Liberation Serif")});
    // Both must keep full-width characters exactly two half-width cells wide.
    QFont::insertSubstitutions(kTerminal, QStringList{QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(kSystem, QStringList{QStringLiteral("IPAGothic")});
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
