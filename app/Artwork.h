#pragma once
// The program's own pictures, embedded in the program.
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace tess {

// Pixels decoded at build time (see tools/embed_pixels.cpp), for what start-up shows.
struct EmbeddedPixels {
    const char *name;
    const uchar *bits;
    int width, height, bytesPerLine;
    QImage::Format format;
};
extern const EmbeddedPixels kEmbeddedPixels[];
extern const int kEmbeddedPixelsCount;

// Makes the embedded PNG pictures available; safe to call more than once.
void InitArtwork();
QIcon ProgramIcon();
// One embedded PNG picture by its file name ("version-title.png"), decoded on each call.
QPixmap Artwork(const char *name);
// One picture embedded as pixels ("start-picture.png"): the image shares the program's
// read-only copy, nothing is decoded or copied. Null when there is none of that name.
QImage ArtworkPixels(const char *name);

} // namespace tess
