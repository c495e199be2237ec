#include "windows/design/Install.h"

#include "windows/common/Session.h"
#include "windows/design/CanvasMode.h"

namespace tess {

void InstallDesign(Session &session, CanvasMode &mode)
{
    (void)session;
    (void)mode;
}

} // namespace tess
