/*
 * Turns an F1 press into a request for a numbered help topic. The shortcut's handler starts from
 * the window's number, replaces it when the focused widget is in the list, and hands the result to
 * RequestHelp().
 */
#include "windows/common/HelpKey.h"

#include "windows/common/Session.h"

#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include <vector>

namespace tess {

void RequestHelp(Session &session, QWidget *owner, int context)
{
    if (session.help)
        session.help->request(owner, HelpCommand::Context, context);
}

QShortcut *InstallHelpKey(Session &session, QWidget *window, int windowContext, HelpControls controls)
{
    // Guarded: a control may be deleted before its window.
    std::vector<std::pair<QPointer<QWidget>, int>> own;
    for (const auto &c : controls)
        own.emplace_back(c.first, c.second);
    auto *key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setContext(Qt::WindowShortcut);
    // The lambda copies own, since the initializer list's array may end with the caller's
    // statement. It holds session by reference, so session must outlive window.
    QObject::connect(key, &QShortcut::activated, window, [&session, window, windowContext, own] {
        int context = windowContext;
        const QWidget *focus = window->focusWidget();
        for (const auto &c : own)
            if (c.first && c.first.data() == focus)
                context = c.second;
        RequestHelp(session, window, context);
    });
    return key;
}

} // namespace tess
