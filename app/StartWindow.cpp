#include "app/StartWindow.h"

#include "app/Artwork.h"
#include "app/SingleInstance.h"
#include "app/PressLabel.h"
#include "storage/CharTableFile.h"
#include "storage/Tidy.h"
#include "windows/common/Fonts.h"
#include "windows/common/OwnMessages.h"
#include "windows/common/Session.h"
#include "windows/common/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace tess {

namespace {
constexpr double kClientWidth = 5970, kClientHeight = 3870;
const QString kByeCaption = QStringLiteral("  Bye  ");
const QString kExitTitle = QStringLiteral("Good bye!");
const QString kExitQuestion = QStringLiteral("終了してもいいですか");
} // namespace

void EndProgramNow()
{
    CloseSingleInstanceNow();
    std::fflush(nullptr);
    std::_Exit(0);
}

StartWindow::StartWindow(Session &session, const QString &programFolder, const UserFolders &user,
                         QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      session_(session)
{
    setObjectName(QString::fromLatin1(kName));
    setWindowTitle(QStringLiteral("Tesseram"));

    // 1. Twips per pixel, before anything is laid out in twips.
    session_.twips = Twips::FromScreen();
    const Twips &t = session_.twips;
    setFixedSize(t.toPxX(kClientWidth), t.toPxY(kClientHeight));
    background_ = ArtworkPixels("start-background.png");

    const QPoint sink(t.toPxX(20), t.toPxY(20));
    Image1 = new PressLabel(sink, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap::fromImage(ArtworkPixels("start-picture.png")));
    Image1->setScaledContents(true);
    PlaceTwips(Image1, t, 680, 2160, 1920, 1560);
    Image1->setAccessibleName(session_.modes.japanese() ? QStringLiteral("デザインウィンドウを開く")
                                                        : QStringLiteral("Open the design window"));

    Label1 = new PressLabel(sink, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The font before the text, so that no text is ever laid out in the default font.
    Label1->setFont(DesignFont(kTimes, 18, true, true));
    Label1->setText(kByeCaption);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setLineWidth(1);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(false);
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(pal);
    PlaceTwips(Label1, t, 4800, 3240, 990, 480);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(QPixmap::fromImage(ArtworkPixels("pointer.png")));
    Image2->hide();

    // 2. Placed at its own size: a third of the free height above, no clamping.
    CentreAtLoad(this, 3, size());

    // 3. and 4. Paths, then the data folders. A folder that cannot be made is no reason to
    // stop: the dialogs that use it find it missing and show nothing.
    const Placement placement = DecidePlacement(programFolder, user);
    QStringList notMade = PrepareFolders(placement);
    SetProgramPaths(session_.paths, placement);
    notMade += CreateDataFolders(session_.paths);
    for (const QString &failed : notMade)
        std::fprintf(stderr, "tesseram: cannot create the folder %s\n", qPrintable(failed));
    // Then what saves cut short left behind, in folders that now exist.
    FinishCutSaves(session_.paths);
    WriteStarterTablesOnce(session_.paths.CharacterFolder, session_.paths.SettingsPath);
    // Said once the window is up, over it.
    QString problem;
    if (placement.settingsFolder.isEmpty() || placement.dataFolder.isEmpty())
        problem = text::NoHomeFolder;
    else if (!notMade.isEmpty())
        problem = text::FoldersNotMade(notMade);
    if (!problem.isEmpty() && session_.messages)
        QTimer::singleShot(0, this, [this, problem] { session_.messages->warn(this, windowTitle(), problem); });

    // 5. The custom pointer over the picture.
    Image1->setCursor(QCursor(Image2->pixmap(), 2, 2));

    connect(Image1, &PressLabel::released, this, &StartWindow::openDesignWindow);
    connect(Label1, &PressLabel::released, this, &QWidget::close);
}

void StartWindow::openDesignWindow()
{
    // Without a design window to go to, hiding would leave the user with no window at all.
    if (!session_.hooks.showDesignWindow)
        return;
    session_.hooks.showDesignWindow();
    hide();
    // The custom pointer is not given back once the picture has been used.
    Image1->setCursor(Qt::ArrowCursor);
}

void StartWindow::closeEvent(QCloseEvent *event)
{
    if (!session_.messages || !session_.messages->ask(this, kExitTitle, kExitQuestion)) {
        event->ignore();
        return;
    }
    if (session_.help)
        session_.help->request(this, HelpCommand::Quit, 0);
    endProgram();
    event->accept();
}

void StartWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    // The start window has no topic of its own; F1 offers the contents, where every topic starts.
    case Qt::Key_F1:
        if (session_.help)
            session_.help->request(this, HelpCommand::Contents, 0);
        return;
    // The keyboard's way to the picture and to "  Bye  ".
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        openDesignWindow();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void StartWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!background_.isNull())
        p.drawImage(rect(), background_);
    // The icon is decoded once the window shows: nothing before the first paint waits for it.
    if (!iconSet_) {
        iconSet_ = true;
        QTimer::singleShot(0, this, [this] {
            const QIcon icon = ProgramIcon();
            QApplication::setWindowIcon(icon);
            setWindowIcon(icon);
        });
    }
}

} // namespace tess
