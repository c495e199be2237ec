/*
 * Two event filters on the application object see key events before the widgets they are meant
 * for, and returning true ends delivery there. One drops unclaimed Alt+letter presses, the other
 * turns Enter into a click on the focused push button. A separate pass over a window's controls
 * removes shortcuts that its menu titles already use.
 */
#include "windows/common/AccessKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QKeyEvent>
#include <QWidget>

namespace tess {

bool AltLetterGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Shift and keypad bits are dropped, so Alt+Shift+A counts as Alt+A, while Ctrl+Alt keeps two
    // bits and fails the comparison below.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    // Shortcuts have had their turn before a key press is delivered: what arrives here is
    // a key nothing took. AltGr (Ctrl+Alt on some systems) still types.
    if (mods != Qt::AltModifier || key->text().isEmpty() || !key->text().front().isPrint())
        return false;
    const auto *widget = qobject_cast<QWidget *>(watched);
    return widget && widget->testAttribute(Qt::WA_InputMethodEnabled);
}

void InstallAltLetterGuard()
{
    static AltLetterGuard *guard = nullptr;
    if (guard || !qApp)
        return;
    guard = new AltLetterGuard(qApp);
    qApp->installEventFilter(guard);
}

bool EnterPressesFocusedButton::eventFilter(QObject *watched, QEvent *event)
{
    // Qt offers a key as ShortcutOverride first and, once that is accepted, sends it as KeyPress.
    // Both are taken, but only the second clicks, or one Enter would press twice.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    auto *button = qobject_cast<QPushButton *>(watched);
    if (!button || !button->hasFocus() || !button->isEnabled())
        return false;
    // Taking the override keeps the window's Enter shortcut from firing; the press follows.
    event->accept();
    if (event->type() == QEvent::KeyPress)
        button->click();
    return true;
}

void InstallEnterPressesFocusedButton()
{
    static EnterPressesFocusedButton *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new EnterPressesFocusedButton(qApp);
    qApp->installEventFilter(filter);
}

void YieldAccessKeysToMenus(const QMenuBar *bar, std::initializer_list<QAbstractButton *> controls)
{
    QList<QKeySequence> menuKeys;
    // "&File" yields Alt+F. A title without a mnemonic yields an empty sequence, which the isEmpty
    // test below keeps from matching.
    for (const QAction *a : bar->actions())
        menuKeys << QKeySequence::mnemonic(a->text());
    // Setting a button's text later would set its shortcut afresh, so captions must be final
    // before this runs.
    for (QAbstractButton *c : controls)
        if (!c->shortcut().isEmpty() && menuKeys.contains(c->shortcut()))
            c->setShortcut(QKeySequence());
}

} // namespace tess
