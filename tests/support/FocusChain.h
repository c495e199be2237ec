#pragma once
// The controls that Tab reaches in a window, by objectName, in the order Tab takes them.
#include <QStringList>
#include <QWidget>

namespace tess::testing {

// Tab goes round: the chain is given from the control named from (a control that forwards
// its focus counts as the one it forwards to; unnamed controls are left out).
inline QStringList FocusChain(QWidget *window, const QString &from)
{
    QStringList names;
    QWidget *w = window;
    do {
        w = w->nextInFocusChain();
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
            !w->objectName().isEmpty())
            names << w->objectName();
    } while (w != window);
    const qsizetype at = names.indexOf(from);
    return at < 0 ? names : names.mid(at) + names.mid(0, at);
}

} // namespace tess::testing
