// Start-up: makes the one session, wires every window into it and shows the start window.
#include "app/CommandLine.h"
#include "app/EndAfterFirstPaint.h"
#include "app/StartWindow.h"
#include "app/PressLabel.h"
#include "app/Shell.h"
#include "windows/common/AccessKeys.h"
#include "windows/common/DesktopHelp.h"
#include "windows/common/Fonts.h"
#include "windows/common/Session.h"
#include "windows/common/Window.h"
#include "model/CanvasMode.h"
#include "windows/design/Install.h"
#include "windows/palettes/Install.h"
#include "windows/parts/Install.h"
#include "windows/transmission/Install.h"
#include "windows/viewer/Install.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    // Before QApplication: --help and --version need no display and touch no file.
    if (const int status = tess::HandleCommandLine(argc, argv, stdout, stderr); status >= 0)
        return status;
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tesseram"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tesseram"));
    // The desktop entry's name: docks and task bars match the windows with the launcher by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSERAM_DESKTOP_ID));
    // The program ends only through the start window's exit question; with the start window
    // hidden, closing the design window must not end it.
    app.setQuitOnLastWindowClosed(false);
    tess::RegisterFontSubstitutions();
    tess::InstallAltLetterGuard();

    tess::InstallModalsAbovePalettes();

    tess::Session session;
    tess::QtMessages messages([&session] { return session.modes.japanese(); });
    session.messages = &messages;
    session.twips = tess::Twips::FromScreen();
    tess::DesktopHelp help(session);
    session.help = &help;
    tess::CanvasMode mode;

    const QString programFolder = QCoreApplication::applicationDirPath();
    const tess::UserFolders user = tess::UserFoldersFromEnvironment();
    tess::InstallShell(session, programFolder, user);

    tess::InstallDesign(session, mode);
    tess::InstallPalettes(session, mode);
    tess::InstallParts(session, mode);
    tess::InstallTransmission(session, mode);
    tess::InstallViewer(session);

    tess::StartWindow *start = tess::ObtainStartWindow(session, programFolder, user);
    tess::EndAfterFirstPaint benchmark;
    if (qEnvironmentVariableIsSet("TESSERAM_BENCH_FIRST_PAINT"))
        start->installEventFilter(&benchmark);
    start->show();
    // For the install test only: opens the design window as the start picture does, so that
    // the settings file is written, then ends.
    if (qEnvironmentVariableIsSet("TESSERAM_TEST_OPEN_DESIGN_THEN_END"))
        QTimer::singleShot(0, start, [start] {
            emit start->Image1->released();
            QTimer::singleShot(0, [] { tess::EndProgramNow(); });
        });
    return app.exec();
}
