#pragma once
// The program's own pictures, embedded in the program.
#include <QIcon>
#include <QPixmap>

namespace tess {

// Makes the embedded pictures available; safe to call more than once.
void InitArtwork();
QIcon ProgramIcon();
// One embedded picture by its file name ("start-picture.png").
QPixmap Artwork(const char *name);

} // namespace tess
