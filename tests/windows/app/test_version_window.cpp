// The version window.
#include "app/Shell.h"
#include "app/VersionWindow.h"
#include "windows/common/Session.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace tess {
namespace {

// Opens the version window through ShowVersionWindow and through the shell's hook, and checks its
// layout, that only one exists at a time, and that closing really deletes it. The window is found
// in the session's registry under the name frmVer, which is how a second request reaches the one
// already open. Teardown empties the registry, so no window is carried into the next test.
class VersionWindowTest : public ::testing::Test {
protected:
    void TearDown() override { session.registry.discardAll(); }
    Session session;
};

TEST_F(VersionWindowTest, ShowsOneWindowLaidOutAsDesigned)
{
    VersionWindow *w = ShowVersionWindow(session);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(ShowVersionWindow(session), w);
    EXPECT_EQ(w->objectName(), "frmVer");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(w->Label2->text(), "Version 1.0");
    EXPECT_FALSE(w->Label1->text().isEmpty());
    EXPECT_EQ(w->Command1->text(), "&Close");

    const Twips &t = session.twips;
    EXPECT_EQ(w->size(), QSize(t.toPxX(5655), t.toPxY(2355)));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->Command1->geometry(), t.toPx(2400, 1920, 735, 375));
    EXPECT_EQ(w->Image1->geometry(), t.toPx(240, 240, 480, 480));
    EXPECT_EQ(w->Label2->pos(), QPoint(t.toPxX(2040), t.toPxY(840)));
    // Centred by its outer size at the designed height of 3015, then shortened without moving.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // What the window system adds around the window. At 15 twips to a pixel the designed height of
    // 3015 is 201 pixels and the final 2355 is 157. On a screen 1080 high, without a frame, the
    // top is (1080 - 201) / 3 = 293, where the final height would give 307.
    const QSize frame = w->frameGeometry().size() - w->size();
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint((screen.width() - t.toPxX(5655) - frame.width()) / 2,
                                                   (screen.height() - t.toPxY(3015) - frame.height()) / 3));
}

TEST_F(VersionWindowTest, CloseUnloadsItAndTheNextOneIsNew)
{
    QPointer<VersionWindow> w = ShowVersionWindow(session);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // Closing only schedules the deletion; delivering the event here carries it out, so the null
    // pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(session.registry.find("frmVer"), nullptr);
    // Only visibility is checked, since a new window may be given the old one's address.
    VersionWindow *again = ShowVersionWindow(session);
    EXPECT_TRUE(again->isVisible());
}

TEST_F(VersionWindowTest, EscClosesIt)
{
    QPointer<VersionWindow> w = ShowVersionWindow(session);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

TEST_F(VersionWindowTest, TheShellWiresTheVersionCommand)
{
    InstallShell(session, QString(), {});
    session.call(&Hooks::showVersion);
    QWidget *w = session.registry.find("frmVer");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // A second command must find the open window and not make another.
    session.call(&Hooks::showVersion);
    EXPECT_EQ(session.registry.find("frmVer"), w);
}

} // namespace
} // namespace tess
