// Access keys: within each window, in either language, no two visible and enabled controls or
// menu titles share one. The windows are the real ones, wired as the program wires them.
#include "EveryWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMap>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace tess {
namespace {

// "key: owner, owner" for each access key of window taken by more than one owner; keys
// counts every key found.
QStringList SharedKeys(QWidget *window, int &keys)
{
    QMap<QString, QStringList> owners;
    const auto add = [&](const QKeySequence &key, const QString &owner) {
        if (!key.isEmpty()) {
            owners[key.toString()] << owner;
            ++keys;
        }
    };
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(window) && b->isEnabled())
            add(b->shortcut(), b->objectName() + u'"' + b->text() + u'"');
    for (QLabel *l : window->findChildren<QLabel *>())
        if (l->buddy() && l->isVisibleTo(window) && l->buddy()->isEnabled())
            add(QKeySequence::mnemonic(l->text()), l->objectName() + u'"' + l->text() + u'"');
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        for (QAction *a : bar->actions())
            if (a->isVisible() && a->isEnabled())
                add(QKeySequence::mnemonic(a->text()), QStringLiteral("menu\"") + a->text() + u'"');
    QStringList shared;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it->size() > 1)
            shared << it.key() + QStringLiteral(": ") + it->join(QStringLiteral(", "));
    return shared;
}

using AccessKeys = EveryWindow;

TEST_P(AccessKeys, NoTwoControlsOfAWindowShareOne)
{
    int keys = 0;
    forEachWindow([&](const char *what, QWidget *w) {
        const QStringList shared = SharedKeys(w, keys);
        EXPECT_TRUE(shared.isEmpty()) << what << ": " << w->objectName().toStdString() << "\n"
                                      << shared.join(u'\n').toStdString();
    });
    // The windows were looked at with their keys (the design window's menus alone have many).
    EXPECT_GT(keys, 20);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AccessKeys, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Japanese" : "English"; });

} // namespace
} // namespace tess
