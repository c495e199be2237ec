#pragma once
// Access keys: Alt with a letter is for them, never for typing, and a menu title wins a
// letter it shares with a control.
#include <QObject>

#include <initializer_list>

class QAbstractButton;
class QMenuBar;

namespace tess {

// Swallows an Alt+letter that no menu or button of the window takes (a Japanese caption has
// none) before it is typed into the text box with the focus.
class AltLetterGuard : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Installs the guard for the whole program (once; later calls do nothing).
void InstallAltLetterGuard();

// Enter (or the keypad's) presses the push button that has the focus, in every window: before
// a window's own Enter, which presses its default button from any other control.
class EnterPressesFocusedButton : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Installs it for the whole program (once; later calls do nothing).
void InstallEnterPressesFocusedButton();

// A control whose access key is also a menu title's in the same window gives the key up to
// the menu: Qt finds such a key ambiguous and hands it to each owner in turn. Captions stay.
void YieldAccessKeysToMenus(const QMenuBar *bar, std::initializer_list<QAbstractButton *> controls);

} // namespace tess
