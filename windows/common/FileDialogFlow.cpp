#include "windows/common/FileDialogFlow.h"

#include "storage/Names.h"
#include "windows/common/FileList.h"
#include "windows/common/OwnMessages.h"
#include "windows/common/Window.h"

#include <QCheckBox>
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

void Warn(Session &session, QWidget *parent, const QString &title, const QString &text)
{
    if (session.messages)
        session.messages->warn(parent, title, text);
}

QCheckBox *MakeButtonColumn(QWidget *window, const Twips &t, const ButtonColumn &column,
                            std::initializer_list<ColumnButton> buttons)
{
    for (const ColumnButton &b : buttons) {
        *b.button = MakeButton(window, b.name, QString::fromUtf8(b.caption));
        PlaceTwips(*b.button, t, column.left, b.top, column.width, column.height);
    }
    auto *top = new QCheckBox(QStringLiteral("Top"), window);
    top->setObjectName(QStringLiteral("Check1"));
    PlaceTwips(top, t, column.topBoxLeft, column.topBoxTop, 735, 255);
    QObject::connect(top, &QCheckBox::toggled, window, [window](bool on) { TopCheck(window, on); });

    // Each line runs from one corner to the next, both corners included.
    const int left = t.toPxX(column.frameLeft), right = t.toPxX(column.frameRight);
    const int upper = t.toPxY(column.frameTop), lower = t.toPxY(column.frameBottom);
    const QColor grey(0x80, 0x80, 0x80);
    MakeLine(window, "Line1", grey)->setGeometry(left, upper, 1, lower - upper + 1);
    MakeLine(window, "Line2", grey)->setGeometry(left, upper, right - left + 1, 1);
    MakeLine(window, "Line3", Qt::white)->setGeometry(right, upper, 1, lower - upper + 1);
    MakeLine(window, "Line4", Qt::white)->setGeometry(left, lower, right - left + 1, 1);
    return top;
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
    // Their captions stay English; a screen reader speaks the language mode.
    const bool ja = session_.modes.japanese();
    list_->setAccessibleName(ja ? QStringLiteral("ファイルの一覧") : QStringLiteral("Files"));
    nameBox_->setAccessibleName(ja ? QStringLiteral("ファイル名") : QStringLiteral("File name"));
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

void FileDialogFlow::warn(const QString &title, const QString &text) { Warn(session_, dialog_, title, text); }

bool FileDialogFlow::save(const SaveSteps &steps, const SaveWriter &write)
{
    if (refuseEmptyName(steps.emptyTitle, steps.emptyText) || (steps.ready && !steps.ready()) ||
        refuseBadName(steps.title))
        return false;
    const QString name = nameBox_->text();
    // No folder, no file: refused before any path changes.
    if (steps.folder.isEmpty()) {
        warn(steps.title, text::SaveFailed(name));
        return false;
    }
    const QString path = JoinName(steps.folder, name);
    if ((steps.prepare && !steps.prepare(name, path)) || !confirmOverwrite(path))
        return false;
    const WriteOutcome outcome = write(path);
    // Read again also after a failure: the list shows what the folder holds.
    refresh();
    if (outcome == WriteOutcome::Failed)
        warn(steps.title, text::SaveFailed(name));
    if (outcome != WriteOutcome::Written)
        return false;
    closeIfAuto();
    return true;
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
