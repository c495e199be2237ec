#pragma once
// The three message box forms the program uses. Tests install a scripted answerer (tests/support).
#include <QString>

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

} // namespace tess
