#include "windows/common/FileDialogFlow.h"

#include "storage/Names.h"
#include "windows/common/FileList.h"
#include "windows/common/OwnMessages.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace tess {

QString NameRefusal(const NameCheck &check)
{
    return check.problem == NameProblem::Unencodable ? cp932::UnencodableMessage(check.bad) : text::BadFileName;
}

FileDialogFlow::FileDialogFlow(Session &session, QWidget *dialog, FileList *list, QLineEdit *nameBox,
                               QPushButton *openButton, QPushButton *saveButton)
    : QObject(dialog), session_(session), dialog_(dialog), list_(list), nameBox_(nameBox), open_(openButton),
      save_(saveButton)
{
    // Enter presses the button that has the focus, as Space does.
    for (QPushButton *button : dialog_->findChildren<QPushButton *>())
        button->setAutoDefault(true);
    connect(list_, &FileList::nameChosen, nameBox_, &QLineEdit::setText);
    connect(nameBox_, &QLineEdit::returnPressed, this, &FileDialogFlow::pressDefault);
    nameBox_->installEventFilter(this);
    list_->installEventFilter(this);
    dialog_->installEventFilter(this);
}

void FileDialogFlow::escapePresses(QPushButton *button)
{
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), dialog_);
    connect(esc, &QShortcut::activated, button, &QPushButton::click);
}

bool FileDialogFlow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == dialog_) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            keepTabInView();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == list_ && enter) {
        pressDefault();
        return true;
    }
    // The list's own keys would first move from an entry that is current but not selected;
    // here one Down with nothing selected takes the first name, from either control.
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        list_->moveSelection(key->key() == Qt::Key_Up ? -1 : 1);
        return true;
    }
    return false;
}

void FileDialogFlow::pressDefault()
{
    // A disabled button stays unpressed, as it would under the mouse.
    (mode_ == DialogMode::Save ? save_ : open_)->click();
}

void FileDialogFlow::keepTabInView()
{
    // The name row lies below the window's edge in open mode: Tab must not go where the
    // user cannot see.
    for (QWidget *w : {static_cast<QWidget *>(nameBox_), static_cast<QWidget *>(save_)})
        w->setFocusPolicy(dialog_->rect().contains(w->geometry()) ? Qt::StrongFocus : Qt::NoFocus);
}

void FileDialogFlow::focusNameBox()
{
    // Typing into a box below the window's edge would go unseen (and Enter there would ask
    // again for a name): in open mode the list takes the focus instead.
    if (dialog_->rect().contains(nameBox_->geometry()))
        nameBox_->setFocus(Qt::OtherFocusReason);
    else
        focusList();
}

void FileDialogFlow::focusList() { list_->setFocus(Qt::OtherFocusReason); }

void FileDialogFlow::refresh() { list_->refresh(); }

void FileDialogFlow::warn(const QString &title, const QString &text)
{
    if (session_.messages)
        session_.messages->warn(dialog_, title, text);
}

bool FileDialogFlow::refuseEmptyName(const QString &title, const QString &text)
{
    if (!nameBox_->text().isEmpty())
        return false;
    warn(title, text);
    focusNameBox();
    return true;
}

bool FileDialogFlow::refuseBadName(const QString &title)
{
    const NameCheck check = CheckName(nameBox_->text());
    if (check.ok())
        return false;
    warn(title, NameRefusal(check));
    focusNameBox();
    return true;
}

bool FileDialogFlow::confirmOverwrite(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return true;
    return session_.messages && session_.messages->ask(dialog_, filetext::OverwriteTitle, filetext::Overwrite);
}

QString FileDialogFlow::deleteSelected(const QString &folder)
{
    const QString name = list_->selectedName();
    if (list_->count() == 0 || name.isEmpty() || folder.isEmpty())
        return QString();
    const QString path = JoinName(folder, name);
    if (!QFileInfo(path).isFile())
        return QString();
    if (!session_.messages || !session_.messages->ask(dialog_, filetext::DeleteTitle, filetext::DeleteQuestion(name)))
        return QString();
    QFile::remove(path);
    refresh();
    return name;
}

void FileDialogFlow::closeIfAuto()
{
    if (session_.modes.autoClose())
        dialog_->close();
}

} // namespace tess
