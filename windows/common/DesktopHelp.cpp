/*
 * Answers each help request through one viewer kept in the session's registry under a fixed name.
 * Quit only looks the viewer up; other commands obtain it, place it if new, attach it to an active
 * modal dialog, choose the page and bring it forward.
 */
#include "windows/common/DesktopHelp.h"

#include "windows/common/HelpViewer.h"
#include "windows/common/Session.h"
#include "windows/common/Window.h"

#include <QApplication>
#include <QLineEdit>

namespace tess {

HelpViewer *DesktopHelp::viewer() const
{
    return session_.registry.find<HelpViewer>(QString::fromLatin1(HelpViewer::kName));
}

void DesktopHelp::request(QWidget *owner, HelpCommand command, int context)
{
    (void)owner;
    // Handled before obtain, so that quitting never creates a viewer just to close it.
    if (command == HelpCommand::Quit) {
        if (HelpViewer *v = viewer())
            v->close();
        return;
    }
    bool loaded = false;
    HelpViewer *v = session_.registry.obtain<HelpViewer>(
        QString::fromLatin1(HelpViewer::kName),
        [this] { return new HelpViewer(session_.paths.HelpFilePath, session_.modes.japanese()); }, &loaded);
    // Only a newly made viewer is sized and centred; one already open keeps the place the user
    // gave it.
    if (loaded) {
        v->resize(session_.twips.toPxX(8400), session_.twips.toPxY(7200));
        CentreOnScreen(v, 2);
        KeepAbovePalettes(v);
    }
    // A modal dialog asking for help would block a viewer that is not its own window.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != v && v->parentWidget() != modal) {
        // Changing the parent can move the window and also hides it, so the position is restored
        // here and BringForward must come afterwards.
        const QPoint at = v->pos();
        v->setParent(modal, Qt::Window);
        v->move(at);
    }
    switch (command) {
    case HelpCommand::Context:
        v->showContext(context);
        break;
    case HelpCommand::Contents:
        v->showContents();
        break;
    case HelpCommand::HelpOnHelp:
        v->showUsingHelp();
        break;
    case HelpCommand::Keyword:
        v->showKeywordIndex();
        break;
    case HelpCommand::Quit:
        break;
    }
    BringForward(v);
    if (command == HelpCommand::Keyword)
        v->txtKeyword->setFocus();
}

} // namespace tess
