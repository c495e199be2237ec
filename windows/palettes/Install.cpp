#include "windows/palettes/Install.h"

#include "windows/common/Session.h"
#include "windows/design/CanvasMode.h"

namespace tess {

void InstallPalettes(Session &session, CanvasMode &mode)
{
    (void)session;
    (void)mode;
}

} // namespace tess
