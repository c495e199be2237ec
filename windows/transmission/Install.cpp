#include "windows/transmission/Install.h"

#include "windows/common/Session.h"
#include "model/CanvasMode.h"
#include "windows/transmission/TextInputWindow.h"
#include "windows/transmission/TextTransmission.h"

namespace tess {

void InstallTransmission(Session &session, CanvasMode &mode)
{
    // One pending transmission for the program; it lives as long as the session.
    auto *transmission = new TextTransmission(session, mode, &session);
    session.hooks.openTextInput = [&session, transmission](bool topMost) {
        OpenTextInput(session, *transmission, topMost);
    };
}

} // namespace tess
