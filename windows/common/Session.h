#pragma once
// The program-wide state, made once by the application and handed to every window.
// Windows that must reach a window above them (or beside them) go through hooks that the
// application wires; no window includes another subsystem's window above it.
#include "model/TextImport.h"
#include "model/Workspace.h"
#include "storage/Paths.h"
#include "storage/Settings.h"
#include "windows/common/Help.h"
#include "windows/common/Messages.h"
#include "windows/common/Twips.h"
#include "windows/common/WindowRegistry.h"

#include <QObject>

#include <functional>

namespace tess {

// Modes of the two file dialogs that the palettes and the Parts List offer.
enum class DialogMode { Open, Save };

struct Hooks {
    // Application shell
    std::function<void()> showStartWindow;   // the design window closed
    std::function<void()> showDesignWindow;
    std::function<void(const QStringList &)> importFiles; // files from outside: shown, each imported
    std::function<void()> showVersion;
    // Palettes
    std::function<void()> openCharacterTable;            // the Character Table window (menu)
    std::function<void()> openCharTableDialogFromButton; // the "&Character" button
    std::function<void()> openCharTableDialogForSet;     // after Set: open mode, Save disabled
    std::function<void()> showCharTableDialog;           // as it was last given (design Save)
    std::function<void(const QString &)> loadCharTable;  // LoadCharTable(path)
    std::function<void()> openLineTable;
    std::function<void()> closePalettes;                 // the design window closes
    std::function<void()> openCharMap;
    std::function<ImportColours()> paletteColours;       // what an imported character is coloured by
    // Viewer
    std::function<void()> showViewer;                    // shows it as it is
    std::function<void(const QString &)> setViewerText;  // shows it and replaces its text
    // Parts and transmission
    std::function<void(bool fromMenu)> openPartsList;    // open mode
    std::function<void()> openPartsListForSave;          // save mode
    std::function<void(bool topMost)> openTextInput;

    // Every hook with its name, for the check that the application wires them all.
    template <class V> void forEach(V &&visit)
    {
        visit("showStartWindow", showStartWindow);
        visit("showDesignWindow", showDesignWindow);
        visit("importFiles", importFiles);
        visit("showVersion", showVersion);
        visit("openCharacterTable", openCharacterTable);
        visit("openCharTableDialogFromButton", openCharTableDialogFromButton);
        visit("openCharTableDialogForSet", openCharTableDialogForSet);
        visit("showCharTableDialog", showCharTableDialog);
        visit("loadCharTable", loadCharTable);
        visit("openLineTable", openLineTable);
        visit("closePalettes", closePalettes);
        visit("openCharMap", openCharMap);
        visit("paletteColours", paletteColours);
        visit("showViewer", showViewer);
        visit("setViewerText", setViewerText);
        visit("openPartsList", openPartsList);
        visit("openPartsListForSave", openPartsListForSave);
        visit("openTextInput", openTextInput);
    }
    // The name forEach gives the hook at that address.
    const char *nameOf(const void *hook)
    {
        const char *name = "?";
        forEach([&](const char *n, const auto &h) {
            if (static_cast<const void *>(&h) == hook)
                name = n;
        });
        return name;
    }
};
// A hook added above and not to forEach would escape the wiring check.
static_assert(sizeof(Hooks) == 18 * sizeof(std::function<void()>), "list every hook in Hooks::forEach");

class Session : public QObject {
    Q_OBJECT
public:
    explicit Session(QObject *parent = nullptr) : QObject(parent) {}

    Workspace ws;
    Paths paths;
    Modes modes;
    Twips twips;
    Messages *messages = nullptr;
    Help *help = nullptr;
    WindowRegistry registry;
    Hooks hooks;

    // Calls a hook. The application wires every hook, so an unwired one is a fault: fatal in a
    // debug build; a release build does nothing and gives the result type's default. Tests wire
    // what they expect to be called, and stand-ins for the rest (StubUnwiredHooks).
    template <class R, class... P, class... A> R call(std::function<R(P...)> Hooks::*member, A &&...args)
    {
        const std::function<R(P...)> &hook = hooks.*member;
        if (!hook) {
#ifndef QT_NO_DEBUG
            qFatal("Session::call: the hook %s is not wired", hooks.nameOf(&hook));
#endif
            return R();
        }
        return hook(std::forward<A>(args)...);
    }

    // Sets the character and colour drawn with, and tells the design window.
    void setCurrentChar(const QString &glyph, Colour colour)
    {
        ws.CurrentGlyph = glyph;
        ws.CurrentColour = colour;
        emit currentCharChanged();
    }

signals:
    // CurrentGlyph or CurrentColour changed.
    void currentCharChanged();
};

} // namespace tess
