// The centred windows that work beside the others (the design file dialog, the text save
// dialog, the Parts List, its group window, the help viewer) stay above the top-most palettes while they are
// shown and are placed clear of them where the screen has room, as modal windows are. The
// windows are the real ones, opened as the program opens them.
#include "tests/support/ScriptedMessages.h"
#include "tests/windows/app/WiredSession.h"
#include "windows/common/DesktopHelp.h"
#include "windows/common/Window.h"
#include "windows/design/DesignFiles.h"
#include "windows/parts/PartGroupWindow.h"
#include "windows/viewer/TextFileDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tess {
namespace {

struct KeptWindow {
    const char *what;
    const char *name; // the window's objectName
    std::function<void(Session &)> open;
    // Shows it again in a taller mode while it is open.
    std::function<void(Session &)> grow;
};

void PrintTo(const KeptWindow &c, std::ostream *os) { *os << c.what; }

const KeptWindow kKept[] = {
    {"design file dialog", "frmFile", [](Session &s) { OpenDesignFileCommand(s, ShownDesignWindow(s)); },
     [](Session &s) { SaveDesignFileCommand(s, ShownDesignWindow(s)); }},
    {"text save dialog", "frmSaveText", [](Session &s) { OpenForReading(s); }, [](Session &s) { OpenForSaving(s); }},
    {"Parts List", "frmParts", [](Session &s) { s.hooks.openPartsList(false); },
     [](Session &s) { s.hooks.openPartsListForSave(); }},
};
const KeptWindow kGroup = {"parts group window", PartGroupWindow::kName, [](Session &s) { OpenPartGroup(s); }, {}};
const KeptWindow kHelp = {"help viewer", "frmHelp",
                          [](Session &s) { s.help->request(nullptr, HelpCommand::Context, 3000); }, {}};

class AbovePalettes : public ::testing::TestWithParam<KeptWindow> {
protected:
    void SetUp() override
    {
        InstallModalsAbovePalettes();
        ASSERT_TRUE(dir.isValid());
        session.messages = &messages;
        session.help = &help;
        ASSERT_NO_FATAL_FAILURE(WireSession(session, dir.path(), mode));
        palette.setWindowTitle(QStringLiteral("palette"));
        TopCheck(&palette, true);
    }
    void TearDown() override { session.registry.discardAll(); }

    QWidget *window() const { return session.registry.find(QString::fromLatin1(GetParam().name)); }
    QWidget *open()
    {
        GetParam().open(session);
        QWidget *w = window();
        EXPECT_NE(w, nullptr) << GetParam().what;
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w)) << GetParam().what;
        }
        return w;
    }
    // Opens the window once to learn where it goes of its own accord (own), closes it, shows
    // the palette at paletteAt(own) and opens the window again.
    QWidget *openWithPalette(const std::function<QRect(const QRect &own)> &paletteAt)
    {
        QWidget *w = open();
        if (!w)
            return nullptr;
        own = w->frameGeometry();
        EXPECT_FALSE(IsTopMost(w)) << GetParam().what << ": with no top-most window on screen";
        session.registry.discardAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        palette.setGeometry(paletteAt(own));
        palette.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&palette));
        return open();
    }
    // Over the window's upper left part, with room on the screen beside it.
    static QRect overItsCorner(const QRect &own) { return QRect(own.topLeft() + QPoint(20, 20), QSize(100, 100)); }
    static QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    QTemporaryDir dir;
    ScriptedMessages messages;
    Session session;
    DesktopHelp help{session};
    CanvasMode mode;
    QWidget palette{nullptr, Qt::Tool};
    QRect own;
};

TEST_P(AbovePalettes, ShownOverATopMostPaletteItIsTopMostAndClearOfIt)
{
    QWidget *w = openWithPalette(overItsCorner);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(IsTopMost(w)) << GetParam().what;
    EXPECT_FALSE(w->frameGeometry().intersects(palette.frameGeometry()))
        << GetParam().what << " at " << w->frameGeometry().x() << "," << w->frameGeometry().y();
    EXPECT_TRUE(screen().contains(w->frameGeometry())) << GetParam().what;
    // The palette is not moved for it, nor made any less top-most.
    EXPECT_EQ(palette.geometry(), overItsCorner(own));
    EXPECT_TRUE(IsTopMost(&palette));
}

class GrowingAbovePalettes : public AbovePalettes {};

TEST_P(GrowingAbovePalettes, GrownForAnotherModeWhileShownItMovesClearAgain)
{
    // A palette just below the window as it opens: it stays where it is, but above.
    QWidget *w = openWithPalette([](const QRect &own) { return QRect(own.left() + 20, own.bottom() + 10, 100, 30); });
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->frameGeometry(), own) << GetParam().what;
    EXPECT_TRUE(IsTopMost(w)) << GetParam().what;

    GetParam().grow(session);
    ASSERT_EQ(window(), w) << GetParam().what;
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->frameGeometry().height() > own.height(); }, 2000))
        << GetParam().what;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->frameGeometry().intersects(palette.frameGeometry()); }, 2000))
        << GetParam().what << " at " << w->frameGeometry().x() << "," << w->frameGeometry().y();
    EXPECT_TRUE(screen().contains(w->frameGeometry())) << GetParam().what;
}

class LiftedDialog : public AbovePalettes {};

// A message box of a dialog lifted above the palettes is top-most too, and stays over that
// dialog: only the palettes are kept clear of, not the window the box speaks for.
TEST_P(LiftedDialog, ItsMessageBoxStaysOverIt)
{
    QWidget *w = openWithPalette(overItsCorner);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(IsTopMost(w));

    QtMessages boxes;
    bool seen = false, topMost = false;
    QRect place;
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        seen = true;
        topMost = IsTopMost(box);
        place = box->frameGeometry();
        box->buttons().first()->click();
    });
    timer->start();
    boxes.warn(w, QStringLiteral("t"), QStringLiteral("a box over its dialog"));
    ASSERT_TRUE(seen);
    EXPECT_TRUE(topMost);
    EXPECT_TRUE(place.intersects(w->frameGeometry())) << place.x() << "," << place.y();
}

class LiftedOpener : public AbovePalettes {};

// The group window opened from a lifted Parts List comes above it, also once the palette
// that the list was lifted for has gone.
TEST_P(LiftedOpener, AWindowOpenedFromItComesAboveIt)
{
    QWidget *w = openWithPalette(overItsCorner);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(IsTopMost(w));
    palette.hide();
    OpenPartGroup(session);
    QWidget *group = session.registry.find(QString::fromLatin1(PartGroupWindow::kName));
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(group));
    EXPECT_TRUE(IsTopMost(group));
}

std::string CaseName(const ::testing::TestParamInfo<KeptWindow> &info)
{
    QString n = QString::fromLatin1(info.param.what);
    n.remove(u' ');
    return n.toStdString();
}

INSTANTIATE_TEST_SUITE_P(KeptWindows, AbovePalettes,
                         ::testing::Values(kKept[0], kKept[1], kKept[2], kGroup, kHelp), CaseName);
INSTANTIATE_TEST_SUITE_P(KeptWindows, GrowingAbovePalettes, ::testing::ValuesIn(kKept), CaseName);
INSTANTIATE_TEST_SUITE_P(KeptWindows, LiftedDialog, ::testing::Values(kKept[0]), CaseName);
INSTANTIATE_TEST_SUITE_P(KeptWindows, LiftedOpener, ::testing::Values(kKept[2]), CaseName);

} // namespace
} // namespace tess
