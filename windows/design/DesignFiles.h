#pragma once
// The design file dialog frmFile and the File menu commands that use it.
class QWidget;

namespace tess {

enum class DesignPair;
class Session;
class DesignWindow;

// Open Design file: enables Set, empties the character box, shows the dialog in open mode.
void OpenDesignFileCommand(Session &session, DesignWindow &window);
// Save Design file: shows the dialog in save mode.
void SaveDesignFileCommand(Session &session, DesignWindow &window);
// After a design was opened: tells the user when its two files do not belong together.
void ReportDesignPair(Session &session, DesignWindow &window, DesignPair pair);
// Before the open Design is replaced: asks the close question, titled as asker, when the
// Design has unsaved changes. True when it may be replaced.
bool ConfirmReplacingDesign(Session &session, QWidget *asker);
// Save over write (Ctrl+S): saves to the current paths without a question.
void SaveOverWriteCommand(Session &session, DesignWindow &window);

} // namespace tess
