#pragma once

namespace tess {
class Session;
struct CanvasMode;

// Wires this folder's windows into the session's hooks.
void InstallTransmission(Session &session, CanvasMode &mode);

} // namespace tess
