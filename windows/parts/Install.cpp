#include "windows/parts/Install.h"

#include "windows/common/Session.h"
#include "windows/design/CanvasMode.h"

namespace tess {

void InstallParts(Session &session, CanvasMode &mode)
{
    (void)session;
    (void)mode;
}

} // namespace tess
