/*
 * Keeps each message box as a record in place of showing it; a question also uses up one queued
 * answer, first in, first out.
 */
#include "tests/support/ScriptedMessages.h"

namespace tess {

bool ScriptedMessages::ask(QWidget *, const QString &title, const QString &text)
{
    shown.push_back({MessageIcon::Question, title, text});
    // Checked first because front() on an empty deque is undefined.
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
