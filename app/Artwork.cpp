#include "app/Artwork.h"

// Resources of a static library must be registered by hand, from the global namespace.
static void registerArtwork() { Q_INIT_RESOURCE(artwork); }

namespace tess {

void InitArtwork()
{
    static const bool once = (registerArtwork(), true);
    (void)once;
}

QIcon ProgramIcon()
{
    InitArtwork();
    QIcon icon;
    icon.addFile(QStringLiteral(":/artwork/icon-32.png"));
    icon.addFile(QStringLiteral(":/artwork/icon-64.png"));
    icon.addFile(QStringLiteral(":/artwork/icon-256.png"));
    return icon;
}

} // namespace tess
