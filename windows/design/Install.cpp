/*
 * Hooks the design window into the session: one hook shows it, creating it on demand through the
 * registry, and the other shows it and then passes files on. The hooks capture session and mode by
 * reference, so both must outlive them.
 */
#include "windows/design/Install.h"

#include "windows/common/Session.h"
#include "windows/common/Window.h"
#include "model/CanvasMode.h"
#include "windows/design/DesignRecovery.h"
#include "windows/design/DesignWindow.h"

namespace tess {

void InstallDesign(Session &session, CanvasMode &mode)
{
    new DesignRecovery(session); // a child of the session

    session.hooks.showDesignWindow = [&session, &mode] {
        DesignWindow *w = session.registry.obtain<DesignWindow>(
            QString::fromLatin1(DesignWindow::kName), [&session, &mode] { return new DesignWindow(session, mode); });
        BringForward(w);
    };
    session.hooks.importFiles = [&session](const QStringList &paths) {
        // Showing comes first so that the find() below has a window to return.
        session.hooks.showDesignWindow();
        if (auto *w = session.registry.find<DesignWindow>(QString::fromLatin1(DesignWindow::kName)))
            w->importFiles(paths);
    };
}

} // namespace tess
