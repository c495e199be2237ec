#pragma once
// Alt with a letter is for access keys. One that no menu or button of the window takes
// (a Japanese caption has none) must not end up typed into the text box with the focus.
#include <QObject>

namespace tess {

class AltLetterGuard : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Installs the guard for the whole program (once; later calls do nothing).
void InstallAltLetterGuard();

} // namespace tess
