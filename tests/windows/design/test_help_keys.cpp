// The keys page of the help names every shortcut of the design window's menus, beside the
// command's own caption, in both languages: read from the menu definitions themselves, so a
// shortcut added to a menu and not to the help fails here.
#include "storage/HelpDocument.h"
#include "windows/design/DesignTexts.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tess {
namespace {

// "ﾌｧｲﾙ(&F)" and "&File" as a reader sees them: "ﾌｧｲﾙ", "File".
QString shownCaption(QString caption)
{
    static const QRegularExpression accessKey(QStringLiteral("\\(&.\\)"));
    caption.remove(accessKey);
    caption.remove(u'&');
    return caption.trimmed();
}

// The plain-text rows of the keys page's table of design-window menus.
QStringList menuKeyRows(const char *lang)
{
    QFile f(QStringLiteral(TESS_HELP_DOCUMENT));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const HelpTopic &t : ParseHelpDocument(QString::fromUtf8(f.readAll()))) {
        if (t.id != QLatin1String("keys") || t.lang != QLatin1String(lang))
            continue;
        const qsizetype start = t.html.indexOf(QLatin1String("id=\"design-menu-keys\""));
        const qsizetype end = t.html.indexOf(QLatin1String("</table>"), start);
        if (start < 0 || end < 0)
            return {};
        QStringList rows;
        for (const QString &row : t.html.mid(start, end - start).split(QLatin1String("<tr"), Qt::SkipEmptyParts))
            rows << HelpPlainText(QStringLiteral("<tr") + row);
        return rows;
    }
    return {};
}

TEST(HelpKeysPage, NamesEveryMenuShortcutBesideItsCaption)
{
    for (const char *lang : {"ja", "en"}) {
        const QStringList rows = menuKeyRows(lang);
        ASSERT_FALSE(rows.isEmpty()) << lang;
        int named = 0;
        for (const std::vector<MenuEntry> *entries : {&MenuBarEntries(), &PopupEntries()}) {
            for (const MenuEntry &e : *entries) {
                const QString caption = QString(lang) == QLatin1String("ja") ? e.ja : e.en;
                QString key = e.shortcut.toString(QKeySequence::PortableText);
                // A menu of the bar opens with Alt and its access key.
                if (e.kind == EntryKind::Menu && entries == &MenuBarEntries())
                    key = QKeySequence::mnemonic(caption).toString(QKeySequence::PortableText);
                if (key.isEmpty())
                    continue;
                const QString shown = shownCaption(caption);
                const bool found = std::any_of(rows.begin(), rows.end(), [&](const QString &row) {
                    return row.contains(shown) && row.split(u' ').contains(key);
                });
                EXPECT_TRUE(found) << lang << ": " << e.name << " " << shown.toStdString() << " " << key.toStdString();
                ++named;
            }
        }
        // The bar's six menus and its fourteen shortcuts at least.
        EXPECT_GE(named, 20) << lang;
    }
}

} // namespace
} // namespace tess
