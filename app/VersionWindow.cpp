/*
 * Builds the version window from labels and a Close button laid out in twips, and shows it through
 * the session's registry, so that repeated requests bring the same open window forward. The
 * constructor does all the layout with the session's twips, which must therefore be set before the
 * window is first asked for. Afterwards the window only handles F1 and closing.
 */
#include "app/VersionWindow.h"

#include "app/Artwork.h"
#include "windows/common/Fonts.h"
#include "windows/common/Session.h"
#include "windows/common/Window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tess {

namespace {
const QString kOwnerText = QStringLiteral("Copyright (C) 2026 The Tesseram developers");
}

VersionWindow::VersionWindow(Session &session, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      session_(session)
{
    InitArtwork();
    setObjectName(QString::fromLatin1(kName));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setWindowIcon(ProgramIcon());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);

    const Twips &t = session.twips;
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The pixmap is asked for at the label's own size, so it needs no scaling: at 15 twips a
    // pixel, 480 twips are 32 pixels.
    Image1->setPixmap(ProgramIcon().pixmap(t.toPxX(480), t.toPxY(480)));
    PlaceTwips(Image1, t, 240, 240, 480, 480);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(Artwork("version-title.png"));
    // Stretches the title picture to the label's 4320 by 570 twips, whatever its size in pixels.
    Image2->setScaledContents(true);
    PlaceTwips(Image2, t, 840, 240, 4320, 570);

    Label2 = new QLabel(QStringLiteral("Version 1.0"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(DesignFont(kTimes, 12, true, true));
    MoveTwips(Label2, t, 2040, 840);
    // The size comes from the text and the font, so both must be set before this; only the
    // position is fixed in twips.
    Label2->adjustSize();

    Label1 = new QLabel(kOwnerText, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(DesignFont(kArial, 9.75, true));
    MoveTwips(Label1, t, 1200, 1440);
    Label1->adjustSize();

    Command1 = new QPushButton(QStringLiteral("&Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(DesignFont(kArial, 8.25, true));
    PlaceTwips(Command1, t, 2400, 1920, 735, 375);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    CloseOnEscape(this);
    TabInReadingOrder(this);

    // Placed at the designed size, then shortened to end just below Close; it keeps its place.
    setFixedSize(t.toPxX(5655), t.toPxY(3015));
    CentreAtLoad(this, 3, size());
    // Close ends at 1920 + 375 = 2295 twips, and 60 more leave a small margin: 2355 in place of
    // 3015. At 15 twips a pixel that is 157 pixels high, not 201. Centring after this line would
    // use the smaller height and put the window elsewhere.
    setFixedSize(t.toPxX(5655), t.toPxY(1920 + 375 + 60));
}

// No topic of its own either: F1 offers the contents.
void VersionWindow::keyPressEvent(QKeyEvent *event)
{
    // Only a plain F1 is taken. With a modifier held, or with no help in the session, the key goes
    // on to QWidget.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && session_.help) {
        session_.help->request(this, HelpCommand::Contents, 0);
        return;
    }
    QWidget::keyPressEvent(event);
}

VersionWindow *ShowVersionWindow(Session &session)
{
    VersionWindow *w = session.registry.obtain<VersionWindow>(
        QString::fromLatin1(VersionWindow::kName), [&session] { return new VersionWindow(session); });
    BringForward(w);
    return w;
}

} // namespace tess
