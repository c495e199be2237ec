#pragma once
// The three message box forms the program uses. Tests install ScriptedMessages.
#include <QString>

#include <deque>
#include <vector>

class QWidget;

namespace tess {

enum class MessageIcon { Question, Exclamation, Information };

class Messages {
public:
    virtual ~Messages() = default;
    // Yes / No with a question icon; true only for Yes.
    virtual bool ask(QWidget *parent, const QString &title, const QString &text) = 0;
    // OK with an exclamation icon.
    virtual void warn(QWidget *parent, const QString &title, const QString &text) = 0;
    // OK with an information icon.
    virtual void inform(QWidget *parent, const QString &title, const QString &text) = 0;
};

class QtMessages final : public Messages {
public:
    bool ask(QWidget *parent, const QString &title, const QString &text) override;
    void warn(QWidget *parent, const QString &title, const QString &text) override;
    void inform(QWidget *parent, const QString &title, const QString &text) override;
};

// Records every box and answers questions from a script (No once the script is used up).
class ScriptedMessages final : public Messages {
public:
    struct Shown {
        MessageIcon icon;
        QString title;
        QString text;
    };

    std::deque<bool> answers;
    bool answerWhenEmpty = false;
    std::vector<Shown> shown;

    bool ask(QWidget *, const QString &title, const QString &text) override;
    void warn(QWidget *, const QString &title, const QString &text) override;
    void inform(QWidget *, const QString &title, const QString &text) override;

    const Shown *last() const { return shown.empty() ? nullptr : &shown.back(); }
    void clear() { shown.clear(); }
};

} // namespace tess
