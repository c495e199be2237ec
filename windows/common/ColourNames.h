#pragma once
// Colours as a screen reader says them: the palettes' colours by name, others as #RRGGBB.
#include "model/Block.h"

#include <QString>

namespace tess {

QString ColourName(Colour colour, bool japanese);

} // namespace tess
