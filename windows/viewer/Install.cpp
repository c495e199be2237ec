#include "windows/viewer/Install.h"

#include "windows/common/Session.h"

namespace tess {

void InstallViewer(Session &session)
{
    (void)session;
}

} // namespace tess
