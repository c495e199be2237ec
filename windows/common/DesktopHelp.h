#pragma once
// Help requests answered by the program's own help viewer window.
#include "windows/common/Help.h"

namespace tess {

class Session;
class HelpViewer;

class DesktopHelp final : public Help {
public:
    explicit DesktopHelp(Session &session) : session_(session) {}

    // Context, contents, keyword search and help on help show the viewer (made when it is not
    // open); quit closes it when it is open.
    void request(QWidget *owner, HelpCommand command, int context = 0) override;

    HelpViewer *viewer() const;

private:
    Session &session_;
};

} // namespace tess
