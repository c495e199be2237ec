#include "windows/palettes/Install.h"

#include "windows/common/Session.h"
#include "windows/design/CanvasMode.h"
#include "windows/palettes/Palettes.h"

namespace tess {

void InstallPalettes(Session &session, CanvasMode &mode)
{
    auto *p = new Palettes(session, mode); // owned by the session
    Hooks &h = session.hooks;
    h.openCharacterTable = [p] { p->openCharacterTableFromMenu(); };
    h.openCharTableDialogFromButton = [p] { p->openDialog(DialogOpener::Button); };
    h.openCharTableDialogForSet = [p] { p->openDialog(DialogOpener::AfterSet); };
    h.showCharTableDialog = [p] { p->showDialog(); };
    h.loadCharTable = [p](const QString &path) { p->loadCharTable(path); };
    h.openLineTable = [p] { p->showLineTable(); };
    h.closePalettes = [p] { p->closePalettes(); };
    h.openCharMap = [p] { p->showCharMap(); };
}

} // namespace tess
