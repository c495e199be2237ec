#pragma once
// A stand-in for the message boxes: records every box and answers questions from a script.
#include "windows/common/Messages.h"

#include <QString>

#include <deque>
#include <vector>

namespace tess {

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

    // Null when no box was shown; tests read it through LastMessage (LastMessage.h).
    const Shown *last() const { return shown.empty() ? nullptr : &shown.back(); }
    void clear() { shown.clear(); }
};

} // namespace tess
