// Start-up: makes the one session, wires every window into it and shows the start window.
#include "windows/common/Fonts.h"
#include "windows/common/Session.h"
#include "windows/design/CanvasMode.h"
#include "windows/design/Install.h"
#include "windows/palettes/Install.h"
#include "windows/parts/Install.h"
#include "windows/transmission/Install.h"
#include "windows/viewer/Install.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tess::RegisterFontSubstitutions();

    tess::QtMessages messages;
    tess::Session session;
    session.messages = &messages;
    tess::CanvasMode mode;

    tess::InstallDesign(session, mode);
    tess::InstallPalettes(session, mode);
    tess::InstallParts(session, mode);
    tess::InstallTransmission(session, mode);
    tess::InstallViewer(session);

    QWidget w;
    w.setWindowTitle(QStringLiteral("Tesseram"));
    w.show();
    return app.exec();
}
