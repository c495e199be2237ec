#pragma once
// The program's own pictures, embedded in the program.
#include <QIcon>

namespace tess {

// Makes the embedded pictures available; safe to call more than once.
void InitArtwork();
QIcon ProgramIcon();

} // namespace tess
