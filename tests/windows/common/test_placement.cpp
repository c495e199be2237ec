// Window placement at load and the Top check box.
#include "windows/common/Twips.h"
#include "windows/common/Window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace tess {
namespace {

TEST(CentredPosition, SplitsTheFreeSpace)
{
    struct Case {
        QSize screen, outer;
        // Divides the vertical free space; the horizontal one is halved in each case: 768 - 300 =
        // 468 gives y 234 at 2 and 156 at 3, while x stays 312.
        int divisor;
        QPoint expected;
    };
    const Case cases[] = {
        {{1024, 768}, {400, 300}, 2, {312, 234}},
        {{1024, 768}, {400, 300}, 3, {312, 156}},
        {{1024, 768}, {401, 301}, 3, {311, 155}}, // whole-number division, as the layout does
        {{320, 240}, {400, 300}, 2, {-40, -30}},  // larger than the screen: negative, not clamped
        {{320, 240}, {400, 300}, 3, {-40, -20}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CentredPosition(c.screen, c.outer, c.divisor), c.expected)
            << c.outer.width() << "x" << c.outer.height() << " /" << c.divisor;
}

TEST(CentreOnScreen, PlacesAWindowOfKnownSize)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    for (int divisor : {2, 3}) {
        QWidget w;
        w.resize(300, 200);
        CentreOnScreen(&w, divisor);
        // Read after the call and taken from the frame, so the expected position counts whatever
        // border and title bar the platform puts round the 300 x 200 client area.
        const QSize outer = w.frameGeometry().size();
        EXPECT_EQ(w.frameGeometry().topLeft(),
                  QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / divisor))
            << "divisor " << divisor;
        EXPECT_EQ(w.size(), QSize(300, 200));
    }
}

TEST(PlaceWhenFirstShown, PlacesOnceAtTheFirstShowOnly)
{
    QWidget w;
    int placed = 0;
    PlaceWhenFirstShown(&w, [&] { ++placed; });
    EXPECT_EQ(placed, 0);
    w.show();
    EXPECT_EQ(placed, 1);
    w.hide();
    w.show(); // shown again (hidden, not closed): the user's position stays
    // A placement put off to the event loop would run here and be counted below.
    QCoreApplication::processEvents();
    EXPECT_EQ(placed, 1);
}

TEST(TopCheck, ChangesTheOrderOnly)
{
    QWidget other;
    other.setGeometry(50, 50, 200, 150);
    QWidget w;
    w.setGeometry(100, 120, 240, 160);
    w.show();
    other.show();
    QApplication::setActiveWindow(&other);
    // The later checks compare the active window with this one, so the test stops here if it
    // cannot be activated.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    const QRect before = w.geometry();

    TopCheck(&w, true);
    EXPECT_TRUE(IsTopMost(&w));
    // QWidget::setWindowFlags hides a shown window, so changing the flag that way needs another
    // show; visibility, geometry and activation are what could be lost.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.geometry(), before);
    EXPECT_EQ(QApplication::activeWindow(), &other);

    TopCheck(&w, false);
    EXPECT_FALSE(IsTopMost(&w));
    EXPECT_EQ(w.geometry(), before);
    EXPECT_EQ(QApplication::activeWindow(), &other);
}

TEST(TopCheck, BeforeTheWindowIsShownSticksWhenShown)
{
    QWidget w;
    TopCheck(&w, true);
    w.show();
    EXPECT_TRUE(IsTopMost(&w));
    // The native window handle exists once show() has created it; this reads the flag from the
    // handle itself.
    EXPECT_TRUE(w.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
}

} // namespace
} // namespace tess
