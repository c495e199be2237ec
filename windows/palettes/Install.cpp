/*
 * Connects the session's hooks to one Palettes object, so that other code can open the tables, the
 * dialog and the character map through the session alone. The colour hook works differently: it
 * gathers pairs of glyph and colour from the open Character Table and from the fixed line entries.
 */
#include "windows/palettes/Install.h"

#include "windows/common/Session.h"
#include "model/CanvasMode.h"
#include "windows/palettes/CharTableWindow.h"
#include "windows/palettes/LineTableWindow.h"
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
    h.paletteColours = [&session] {
        ImportColours colours;
        // Only a table the user has open counts: its slots in slot order, as a file holds them.
        if (auto *table = session.registry.find<CharTableWindow>(QString::fromLatin1(names::CharTable))) {
            // Starts at 1 because slot 0 is the Erase entry, which gives 18 pairs.
            for (int slot = 1; slot < kSlotCount; ++slot)
                colours.table.push_back({table->slotChar(slot), SlotColour(slot)});
        }
        // Needs no open Line Table window, since the entries are static data.
        for (const LineEntry &e : LineEntries())
            colours.lines.push_back({QString::fromUtf16(e.glyph), e.colour});
        return colours;
    };
}

} // namespace tess
