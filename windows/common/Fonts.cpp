#include "windows/common/Fonts.h"

#include <QFontMetricsF>
#include <QStringList>

namespace tess {

void RegisterFontSubstitutions()
{
    // IPAGothic has every CP932 character but ∑ (NEC row 13); the Terminal face lends it, at
    // the same full width, before the system's fallback could give it another width.
    QFont::insertSubstitutions(kMsGothic, QStringList{QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
                                                      QStringLiteral("Konatu Tohaba")});
    QFont::insertSubstitutions(kMsPGothic, QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("IPAPゴシック")});
    QFont::insertSubstitutions(kArial, QStringList{QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(kTimes, QStringList{QStringLiteral("Liberation Serif")});
    // The viewer's three fonts: each a face of its own, and each keeps a full-width
    // character exactly two half-width cells wide, so a picture lines up in all of them.
    // Measured over every CP932 character at every size the viewer offers: of Debian's
    // Japanese fixed-pitch faces only Konatu Tohaba, BIZ UDGothic, Ume Gothic and Motoya L
    // Maruberi keep the rule; VL Gothic and the M+ based faces draw Greek, Cyrillic and many
    // symbols half-width.
    QFont::insertSubstitutions(kTerminal, QStringList{QStringLiteral("Konatu Tohaba"), QStringLiteral("IPAGothic")});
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
