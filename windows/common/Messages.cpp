#include "windows/common/Messages.h"

#include <QMessageBox>

namespace tess {

bool QtMessages::ask(QWidget *parent, const QString &title, const QString &text)
{
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

void QtMessages::warn(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text);
}

void QtMessages::inform(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text);
}

bool ScriptedMessages::ask(QWidget *, const QString &title, const QString &text)
{
    shown.push_back({MessageIcon::Question, title, text});
    if (answers.empty())
        return answerWhenEmpty;
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

void ScriptedMessages::warn(QWidget *, const QString &title, const QString &text)
{
    shown.push_back({MessageIcon::Exclamation, title, text});
}

void ScriptedMessages::inform(QWidget *, const QString &title, const QString &text)
{
    shown.push_back({MessageIcon::Information, title, text});
}

} // namespace tess
