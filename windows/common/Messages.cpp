/*
 * Opens Qt message boxes and puts the focus back afterwards. The four public methods differ only
 * in icon, buttons and help; all go through ShowBox(), which blocks until the box is answered. The
 * questions turn its result into true or false, and the others ignore it.
 */
#include "windows/common/Messages.h"

#include "windows/common/Help.h"
#include "windows/common/QtDialogTranslations.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QShortcut>

namespace tess {
namespace {

int ShowBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton initial, bool japanese,
            Help *help = nullptr, int context = 0)
{
    // Both are noted before the box takes the focus. They are guarded because exec() runs an event
    // loop, in which either widget may be deleted.
    QPointer<QWidget> focus = QApplication::focusWidget();
    QPointer<QWidget> owner = parent ? parent->window() : QApplication::activeWindow();
    int answer;
    {
        // Declared before the box, so the translations are in place when its buttons are made and
        // go only after it is destroyed.
        QtDialogTranslations qt(japanese);
        QMessageBox box(icon, title, text, buttons, parent);
        box.setDefaultButton(initial);
        if (help) {
            auto *key = new QShortcut(QKeySequence(Qt::Key_F1), &box);
            key->setContext(Qt::WindowShortcut);
            QObject::connect(key, &QShortcut::activated, &box,
                             [help, &box, context] { help->request(&box, HelpCommand::Context, context); });
        }
        answer = box.exec();
    }
    // The desktop may hand the activation to any window when the box goes: typing must land
    // where it did before the box.
    if (focus && owner && focus->window() == owner) {
        owner->activateWindow();
        focus->setFocus(Qt::OtherFocusReason);
    } else if (owner && owner->isVisible()) {
        owner->activateWindow();
    }
    return answer;
}

} // namespace

bool QtMessages::ask(QWidget *parent, const QString &title, const QString &text)
{
    // Yes is the default button, so Enter accepts. Escape gives No, the box's only button with
    // that role.
    return ShowBox(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes, japanese()) == QMessageBox::Yes;
}

bool QtMessages::askWithHelp(QWidget *parent, const QString &title, const QString &text, Help *help, int context)
{
    return ShowBox(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes, japanese(), help, context) == QMessageBox::Yes;
}

void QtMessages::warn(QWidget *parent, const QString &title, const QString &text)
{
    ShowBox(parent, QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok, japanese());
}

void QtMessages::inform(QWidget *parent, const QString &title, const QString &text)
{
    ShowBox(parent, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok, japanese());
}

} // namespace tess
