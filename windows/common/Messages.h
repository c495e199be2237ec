#pragma once
// The three message box forms the program uses. Tests install a scripted answerer (tests/support).
#include <QString>

#include <functional>

class QWidget;

namespace tess {
class Help;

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
    // A question that is a window of its own (no window of the program shows it): F1 in it asks
    // help for context. Without a box that takes keys, the plain question.
    virtual bool askWithHelp(QWidget *parent, const QString &title, const QString &text, Help *help, int context)
    {
        (void)help;
        (void)context;
        return ask(parent, title, text);
    }
};

// Qt's message boxes. Their standard buttons follow the language mode that japanese() gives
// when each box opens; afterwards the window that showed the box is active again, with the
// focus back on the control that had it.
class QtMessages final : public Messages {
public:
    explicit QtMessages(std::function<bool()> japanese = {}) : japanese_(std::move(japanese)) {}
    bool ask(QWidget *parent, const QString &title, const QString &text) override;
    void warn(QWidget *parent, const QString &title, const QString &text) override;
    void inform(QWidget *parent, const QString &title, const QString &text) override;
    bool askWithHelp(QWidget *parent, const QString &title, const QString &text, Help *help, int context) override;

private:
    bool japanese() const { return japanese_ && japanese_(); }
    std::function<bool()> japanese_;
};

} // namespace tess
