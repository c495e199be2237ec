#include "windows/design/DesignFiles.h"

#include "storage/DesignFile.h"
#include "windows/common/OwnMessages.h"
#include "windows/common/Session.h"
#include "windows/design/DesignWindow.h"
#include "windows/design/DesignFileDialog.h"

namespace tess {

void OpenDesignFileCommand(Session &session, DesignWindow &window)
{
    // Set comes back even if the user then closes the dialog without opening anything.
    window.enableSet();
    window.clearCharacterBox();
    DesignFileDialog::obtain(session)->showOpenMode();
}

void SaveDesignFileCommand(Session &session, DesignWindow &)
{
    DesignFileDialog::obtain(session)->showSaveMode();
}

void ReportDesignPair(Session &session, DesignWindow &window, DesignPair pair)
{
    // The Design is on the canvas as the files give it; the user decides what to keep.
    if (pair == DesignPair::Mismatched && session.messages)
        session.messages->warn(&window, window.windowTitle(), text::DesignFilesApart);
}

bool ConfirmReplacingDesign(Session &session, QWidget *asker)
{
    if (!HasUnsavedChanges(session.ws.saved, session.ws.design) || !session.messages)
        return true;
    return session.messages->ask(asker, asker ? asker->windowTitle() : QString(), text::DiscardEdits);
}

void SaveOverWriteCommand(Session &session, DesignWindow &window)
{
    // Nothing has been opened or saved yet: there is no file to write over.
    if (session.paths.DesignFilePath.isEmpty() || session.paths.DesignInfoPath.isEmpty())
        return;
    SaveDesignToCurrentPaths(session, &window);
}

} // namespace tess
