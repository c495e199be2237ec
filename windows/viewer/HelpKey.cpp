/*
 * Passes help requests to the session's help viewer, and gives a window an F1 shortcut whose topic
 * is chosen at each press from the widget that has the focus.
 */
#include "windows/viewer/HelpKey.h"

#include "windows/common/Session.h"

#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace tess {

void RequestHelp(Session &session, QWidget *owner, int context)
{
    if (session.help)
        session.help->request(owner, HelpCommand::Context, context);
}

void InstallHelpKey(Session &session, QWidget *window, QWidget *button, int buttonContext, int windowContext)
{
    auto *key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setContext(Qt::WindowShortcut);
    QPointer<QWidget> b(button);
    QObject::connect(key, &QShortcut::activated, window, [&session, window, b, buttonContext, windowContext] {
        // A null or since deleted button fails the first test, leaving windowContext.
        const bool onButton = b && window->focusWidget() == b.data();
        RequestHelp(session, window, onButton ? buttonContext : windowContext);
    });
}

} // namespace tess
