/*
 * Fills two session hooks with lambdas that keep the session by reference, which must therefore
 * outlive their use.
 */
#include "windows/viewer/Install.h"

#include "windows/common/Session.h"
#include "windows/viewer/TextViewerWindow.h"

namespace tess {

void InstallViewer(Session &session)
{
    session.hooks.showViewer = [&session] { ShowViewer(session); };
    session.hooks.setViewerText = [&session](const QString &text) { SetViewerText(session, text); };
}

} // namespace tess
