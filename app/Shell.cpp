/*
 * Connects the windows to the session, mostly through hooks that build a window when it is first
 * asked for. The start window and the version window are reached this way, and the same canvas
 * mode is passed to the window folders that draw on it.
 */
#include "app/Shell.h"

#include "app/StartWindow.h"
#include "app/VersionWindow.h"
#include "windows/common/Session.h"
#include "windows/common/Window.h"
#include "windows/design/Install.h"
#include "windows/palettes/Install.h"
#include "windows/parts/Install.h"
#include "windows/transmission/Install.h"
#include "windows/viewer/Install.h"

namespace tess {

StartWindow *ObtainStartWindow(Session &session, const QString &programFolder, const UserFolders &user)
{
    return session.registry.obtain<StartWindow>(QString::fromLatin1(StartWindow::kName), [&] {
        return new StartWindow(session, programFolder, user);
    });
}

void InstallShell(Session &session, const QString &programFolder, const UserFolders &user)
{
    // The folder and user are copied because the hook runs after this call's arguments may be
    // gone.
    session.hooks.showStartWindow = [&session, programFolder, user] {
        BringForward(ObtainStartWindow(session, programFolder, user));
    };
    session.hooks.showVersion = [&session] { ShowVersionWindow(session); };
}

void InstallWindows(Session &session, CanvasMode &mode, const QString &programFolder, const UserFolders &user)
{
    InstallShell(session, programFolder, user);
    InstallDesign(session, mode);
    InstallPalettes(session, mode);
    InstallParts(session, mode);
    InstallTransmission(session, mode);
    InstallViewer(session);
}

} // namespace tess
