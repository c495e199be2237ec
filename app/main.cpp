// Start-up: makes the one session, wires every window into it and shows the start window.
#include "app/CommandLine.h"
#include "app/EndAfterFirstPaint.h"
#include "app/StartWindow.h"
#include "app/PressLabel.h"
#include "app/Shell.h"
#include "app/SingleInstance.h"
#include "windows/common/AccessKeys.h"
#include "windows/common/DesktopHelp.h"
#include "windows/common/Fonts.h"
#include "windows/common/Session.h"
#include "windows/common/Window.h"
#include "model/CanvasMode.h"
#include "windows/design/DesignRecovery.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

int main(int argc, char **argv)
{
    // Before QApplication: --help and --version need no display and touch no file.
    std::vector<std::string> named;
    if (const int status = tess::HandleCommandLine(argc, argv, stdout, stderr, named); status >= 0)
        return status;
    QApplication app(argc, argv);
    // Absolute now: a running copy that takes them has a folder of its own.
    QStringList files;
    for (const std::string &n : named)
        files << QFileInfo(QFile::decodeName(QByteArray::fromStdString(n))).absoluteFilePath();
    QCoreApplication::setApplicationName(QStringLiteral("Tesseram"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tesseram"));
    // The desktop entry's name: docks and task bars match the windows with the launcher by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSERAM_DESKTOP_ID));
    // The program ends only through the start window's exit question; with the start window
    // hidden, closing the design window must not end it.
    app.setQuitOnLastWindowClosed(false);
    tess::RegisterFontSubstitutions();
    tess::InstallAltLetterGuard();
    tess::InstallEnterPressesFocusedButton();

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
    // Before any file of this copy is touched: a copy on the same settings may run already.
    tess::SingleInstance single(tess::SingleInstanceSocket(tess::DecidePlacement(programFolder, user).settingsFolder +
                                                          u'/' + tess::kSettingsFileName));
    if (single.handOverOrListen(files))
        return 0;
    tess::InstallWindows(session, mode, programFolder, user);

    tess::StartWindow *start = tess::ObtainStartWindow(session, programFolder, user);
    tess::EndAfterFirstPaint benchmark;
    if (qEnvironmentVariableIsSet("TESSERAM_BENCH_FIRST_PAINT"))
        start->installEventFilter(&benchmark);
    start->show();
    // Designs that a program left unsaved when it stopped: offered once the start window stands,
    // before any file from outside (those wait while the question is open).
    QTimer::singleShot(0, start, [&session, start] {
        tess::OfferRecoveries(session, start, [start] { start->openDesignWindow(); });
    });
    // Files from outside go to the design window; a later start without files brings the
    // window the user works in forward.
    const auto takeFiles = [&session, start](const QStringList &paths) {
        if (paths.isEmpty() && start->isVisible()) {
            tess::BringForward(start);
            return;
        }
        start->openDesignWindow();
        session.call(&tess::Hooks::importFiles, paths);
    };
    // Never in the middle of another question: the files wait until no box is open.
    QStringList waiting;
    QTimer pending;
    pending.setInterval(100);
    QObject::connect(&pending, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget())
            return;
        pending.stop();
        const QStringList paths = std::exchange(waiting, {});
        takeFiles(paths);
    });
    QObject::connect(&single, &tess::SingleInstance::filesArrived, [&](const QStringList &paths) {
        waiting << paths;
        pending.start();
    });
    if (!files.isEmpty()) {
        waiting = files;
        pending.start();
    }
    // For the install test only: opens the design window as the start picture does, so that
    // the settings file is written, then ends.
    if (qEnvironmentVariableIsSet("TESSERAM_TEST_OPEN_DESIGN_THEN_END"))
        QTimer::singleShot(0, start, [start] {
            emit start->Image1->released();
            QTimer::singleShot(0, [] { tess::EndProgramNow(); });
        });
    return app.exec();
}
