#pragma once
// F1 and the help buttons of the viewer's windows.
#include "windows/common/Help.h"

class QWidget;

namespace tess {
class Session;

// Asks for a context topic, owned by owner; nothing when the session has no help viewer.
void RequestHelp(Session &session, QWidget *owner, int context);

// F1 anywhere in window asks for windowContext, or for buttonContext while button has
// the focus.
void InstallHelpKey(Session &session, QWidget *window, QWidget *button, int buttonContext, int windowContext);

} // namespace tess
