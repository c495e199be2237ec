#include "app/Shell.h"

#include "app/StartWindow.h"
#include "app/VersionWindow.h"
#include "windows/common/Session.h"
#include "windows/common/Window.h"

namespace tess {

StartWindow *ObtainStartWindow(Session &session, const QString &programFolder, const QString &fallbackDataFolder)
{
    return session.registry.obtain<StartWindow>(QString::fromLatin1(StartWindow::kName), [&] {
        return new StartWindow(session, programFolder, fallbackDataFolder);
    });
}

void InstallShell(Session &session, const QString &programFolder, const QString &fallbackDataFolder)
{
    session.hooks.showStartWindow = [&session, programFolder, fallbackDataFolder] {
        BringForward(ObtainStartWindow(session, programFolder, fallbackDataFolder));
    };
    session.hooks.showVersion = [&session] { ShowVersionWindow(session); };
}

} // namespace tess
