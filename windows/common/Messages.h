#pragma once
// The three message box forms the program uses. Tests install a scripted answerer (tests/support).
#include <QString>

#include <functional>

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

// Qt's message boxes. Their standard buttons follow the language mode that japanese() gives
// when each box opens; afterwards the window that showed the box is active again, with the
// focus back on the control that had it.
class QtMessages final : public Messages {
public:
    explicit QtMessages(std::function<bool()> japanese = {}) : japanese_(std::move(japanese)) {}
    bool ask(QWidget *parent, const QString &title, const QString &text) override;
    void warn(QWidget *parent, const QString &title, const QString &text) override;
    void inform(QWidget *parent, const QString &title, const QString &text) override;

private:
    bool japanese() const { return japanese_ && japanese_(); }
    std::function<bool()> japanese_;
};

} // namespace tess
