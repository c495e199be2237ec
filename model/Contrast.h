#pragma once
// Which of black and white reads better on a block colour.
#include "model/Block.h"

namespace tess {

// True when black contrasts more with the colour than white does (relative luminance,
// as the WCAG contrast ratio measures it).
bool BlackContrastsMore(Colour colour);

} // namespace tess
