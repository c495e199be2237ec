#include "app/Artwork.h"

#include <QImageReader>

#include <cstring>

// Resources of a static library must be registered by hand, from the global namespace.
static void registerArtwork() { Q_INIT_RESOURCE(artwork); }

namespace tess {

void InitArtwork()
{
    static const bool once = (registerArtwork(), true);
    (void)once;
}

QPixmap Artwork(const char *name)
{
    InitArtwork();
    // PNG is built in: with the format fixed and no guessing, the image plugins (and the
    // libraries they pull in) stay unloaded, which start-up time and memory both notice.
    QImageReader reader(QStringLiteral(":/artwork/") + QLatin1String(name), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QImage ArtworkPixels(const char *name)
{
    for (int i = 0; i < kEmbeddedPixelsCount; ++i) {
        const EmbeddedPixels &p = kEmbeddedPixels[i];
        if (std::strcmp(p.name, name) == 0)
            return QImage(p.bits, p.width, p.height, p.bytesPerLine, p.format);
    }
    return QImage();
}

QIcon ProgramIcon()
{
    static const QIcon icon = [] {
        QIcon i;
        for (const char *name : {"icon-32.png", "icon-64.png"})
            i.addPixmap(Artwork(name));
        return i;
    }();
    return icon;
}

} // namespace tess
