/*
 * Sets the session's two hooks for the parts list; both lambdas refer to the session itself and
 * open nothing until called.
 */
#include "windows/parts/Install.h"

#include "windows/common/Session.h"
#include "model/CanvasMode.h"
#include "windows/parts/PartsListWindow.h"

namespace tess {

void InstallParts(Session &session, CanvasMode &mode)
{
    (void)mode;
    session.hooks.openPartsList = [&session](bool fromMenu) { OpenPartsList(session, fromMenu); };
    session.hooks.openPartsListForSave = [&session] { OpenPartsListForSave(session); };
}

} // namespace tess
