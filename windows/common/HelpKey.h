#pragma once
// F1 and the help buttons. F1 asks for the focused control's topic when it has one of its
// own, else for the window's.
#include "windows/common/Help.h"

#include <initializer_list>
#include <utility>

class QShortcut;
class QWidget;

namespace tess {
class Session;

// Asks for a context topic, owned by owner; nothing when the session has no help viewer.
void RequestHelp(Session &session, QWidget *owner, int context);

// Controls with a topic of their own, and that topic.
using HelpControls = std::initializer_list<std::pair<QWidget *, int>>;

// F1 anywhere in window asks for windowContext, or for a control's own topic while that
// control has the focus. The shortcut belongs to window.
QShortcut *InstallHelpKey(Session &session, QWidget *window, int windowContext, HelpControls controls = {});

} // namespace tess
