#pragma once
// A stand-in for the help viewer that remembers the last request.
#include "windows/common/Help.h"

namespace tess {

class RecordingHelp final : public Help {
public:
    QWidget *owner = nullptr;
    HelpCommand command = HelpCommand::Quit;
    int context = -1;
    int count = 0;
    void request(QWidget *o, HelpCommand c, int ctx) override
    {
        owner = o;
        command = c;
        context = ctx;
        ++count;
    }
};

} // namespace tess
