#include "app/Shell.h"

#include "app/StartWindow.h"
#include "app/VersionWindow.h"
#include "windows/common/Session.h"
#include "windows/common/Window.h"

namespace tess {

StartWindow *ObtainStartWindow(Session &session, const QString &programFolder, const UserFolders &user)
{
    return session.registry.obtain<StartWindow>(QString::fromLatin1(StartWindow::kName), [&] {
        return new StartWindow(session, programFolder, user);
    });
}

void InstallShell(Session &session, const QString &programFolder, const UserFolders &user)
{
    session.hooks.showStartWindow = [&session, programFolder, user] {
        BringForward(ObtainStartWindow(session, programFolder, user));
    };
    session.hooks.showVersion = [&session] { ShowVersionWindow(session); };
}

} // namespace tess
