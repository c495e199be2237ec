// Every caption the help quotes is one the program shows in that language mode: the help's
// Japanese topics quote captions in 「」, its English topics mark them <b>caption</b> or
// <i>Menu → Item</i>. The captions are collected from the real windows, opened as the program
// opens them, so a caption renamed in a window and not in the help fails here.
#include "storage/HelpDocument.h"
#include "tests/windows/app/EveryWindow.h"
#include "windows/design/DesignTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace tess {
namespace {

// A caption as a reader sees it: "ﾌｧｲﾙ(&F)" is "ﾌｧｲﾙ", "&Save" is "Save", "&&" is "&".
QString Shown(QString caption)
{
    static const QRegularExpression accessKey(QStringLiteral("\\(&[^)]\\)"));
    caption.remove(accessKey);
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(u'&');
    caption.replace(u'\x01', u'&');
    return caption.trimmed();
}

void AddCaption(QSet<QString> &to, const QString &caption)
{
    for (const QString &line : caption.split(u'\n')) {
        const QString s = Shown(line);
        if (!s.isEmpty())
            to.insert(s);
    }
}

// The texts a window shows: its title, its buttons, labels, boxes' items and group titles,
// and the actions of its menus (the bar's, the pop-up's, the submenus').
void CollectCaptions(QWidget *window, QSet<QString> &to)
{
    AddCaption(to, window->windowTitle());
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow())
            AddCaption(to, w->windowTitle());
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            AddCaption(to, b->text());
        else if (auto *l = qobject_cast<QLabel *>(w))
            AddCaption(to, l->textFormat() == Qt::RichText ? HelpPlainText(l->text()) : l->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            AddCaption(to, g->title());
        else if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                AddCaption(to, c->itemText(i));
    }
    for (QAction *a : window->findChildren<QAction *>())
        AddCaption(to, a->text());
}

// The captions quoted in a topic: 「…」 in Japanese, <b>…</b> and each step of
// <i>Menu → Item</i> in English.
QStringList QuotedCaptions(const HelpTopic &t)
{
    QStringList quoted;
    if (t.lang == QLatin1String("ja")) {
        static const QRegularExpression bracket(QStringLiteral("「([^」]*)」"));
        for (auto it = bracket.globalMatch(HelpPlainText(t.html)); it.hasNext();)
            quoted << it.next().captured(1);
        return quoted;
    }
    static const QRegularExpression marked(QStringLiteral("<(b|i)>(.*?)</\\1>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    for (auto it = marked.globalMatch(t.html); it.hasNext();)
        for (const QString &step : HelpPlainText(it.next().captured(2)).split(QStringLiteral(" → ")))
            quoted << step.trimmed();
    return quoted;
}

// Quoted, but not captions (as a reader sees them: white space simplified).
const QSet<QString> &NotCaptions()
{
    static const char *const list[] = {
        // Message texts, quoted as their boxes show them, and the boxes' standard buttons.
        "終了してもいいですか",
        "編集中の内容は全て破棄されます．よろしいですか？",
        "前回，保存されていないデザインがありました．復元しますか？",
        "はい",
        "いいえ",
        // A starter table's name (the other, 罫線, is a button's caption too).
        "図形",
        // The viewer's status line: an example of what it fills in.
        "行 1　桁 5　30 バイト",
        "Line 1  Col 5  30 bytes",
        // The first character of a hidden file name.
        ".",
    };
    static const QSet<QString> simplified = [] {
        QSet<QString> out;
        for (const char *q : list)
            out.insert(QString::fromUtf8(q).simplified());
        return out;
    }();
    return simplified;
}

class HelpCaptions : public EveryWindow {
protected:
    bool ja() const { return GetParam(); }

    // Every caption of every window the program shows in this language mode, and of the
    // canvas's pop-up menu.
    QSet<QString> programCaptions()
    {
        QSet<QString> captions;
        for (const MenuEntry &e : PopupEntries())
            AddCaption(captions, ja() ? e.ja : e.en);
        forEachWindow([&](const char *, QWidget *window) { CollectCaptions(window, captions); });
        return captions;
    }
};

TEST_P(HelpCaptions, EveryQuotedCaptionIsOneTheProgramShows)
{
    const QSet<QString> captions = programCaptions();
    // The windows were looked at: the design window's menus alone have dozens.
    ASSERT_GT(captions.size(), 150);

    QFile f(QStringLiteral(TESS_HELP_DOCUMENT));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString lang = ja() ? QStringLiteral("ja") : QStringLiteral("en");
    int quotes = 0;
    for (const HelpTopic &t : ParseHelpDocument(QString::fromUtf8(f.readAll()))) {
        if (t.lang != lang)
            continue;
        for (const QString &q : QuotedCaptions(t)) {
            ++quotes;
            // A command may be named without the dots that say it asks for more, a box without
            // the colon of its label.
            const bool known = captions.contains(q) || captions.contains(q + QStringLiteral("...")) ||
                               captions.contains(q + u':') || NotCaptions().contains(q);
            EXPECT_TRUE(known) << t.id.toStdString() << "/" << lang.toStdString() << ": " << q.toStdString();
        }
    }
    EXPECT_GT(quotes, 100);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HelpCaptions, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Japanese" : "English"; });

} // namespace
} // namespace tess
