#pragma once

namespace tess {
class Session;

// Wires this folder's windows into the session's hooks.
void InstallViewer(Session &session);

} // namespace tess
