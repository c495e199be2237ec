#pragma once
// Wires the application shell into the session: the start window and the version window.
#include "storage/Paths.h"

#include <QString>

namespace tess {

class Session;
class StartWindow;
struct CanvasMode;

// Sets hooks.showStartWindow and hooks.showVersion.
void InstallShell(Session &session, const QString &programFolder, const UserFolders &user);

// Wires every window of the program into the session: the shell and each window folder.
void InstallWindows(Session &session, CanvasMode &mode, const QString &programFolder, const UserFolders &user);

// The one start window, loaded now when it is not (its load sets the paths and folders).
StartWindow *ObtainStartWindow(Session &session, const QString &programFolder, const UserFolders &user);

} // namespace tess
