#include "PalettesFixture.h"

#include "windows/design/DesignWindow.h"
#include "windows/palettes/LineTableWindow.h"

namespace tess::testing {

TEST_F(PalettesTest, BothPalettesOpenBesideTheDesignWindowAndKeepTheirPlace)
{
    auto *design = session.registry.obtain<DesignWindow>(QString::fromLatin1(DesignWindow::kName),
                                                         [this] { return new DesignWindow(session, mode); });
    design->show();
    design->move(40, 30);
    QApplication::processEvents();
    const QRect frame = design->frameGeometry();

    CharTableWindow *table = openCharTable();
    session.hooks.openLineTable();
    auto *lines = window<LineTableWindow>(names::LineTable);
    EXPECT_EQ(table->frameGeometry().topLeft(), PaletteTopLeft(frame, session.twips, 1200, 120));
    EXPECT_EQ(lines->frameGeometry().topLeft(), PaletteTopLeft(frame, session.twips, 1100, 1350));

    // Only opening places them: a moved palette stays where the user put it.
    table->move(5, 5);
    session.hooks.loadCharTable(tablePath(QStringLiteral("none")));
    EXPECT_EQ(table->frameGeometry().topLeft(), QPoint(5, 5));
    for (int i = 1; i <= 18; ++i)
        EXPECT_TRUE(table->slotChar(i).isEmpty()); // a missing file loads empty slots
}

} // namespace tess::testing

namespace tess::testing {

// A palette the user minimised comes back from its opener: shown, restored and active, since
// the window manager offers no other way back to a window that is off the task bar.
TEST_F(PalettesTest, EveryOpenerRestoresItsMinimisedWindow)
{
    struct Case {
        const char *what;
        std::function<QWidget *()> open;
    };
    const Case cases[] = {
        {"Open Character Table", [this] { return static_cast<QWidget *>(openCharTable()); }},
        {"罫線", [this] {
             session.hooks.openLineTable();
             return window<QWidget>(names::LineTable);
         }},
        {"a double-click for Regist Character", [this] {
             doubleClick(openCharTable()->Label1[0]);
             return static_cast<QWidget *>(registChar());
         }},
    };
    for (const Case &c : cases) {
        QWidget *w = c.open();
        ASSERT_NE(w, nullptr) << c.what;
        w->showMinimized();
        ASSERT_TRUE(w->isMinimized()) << c.what;
        EXPECT_EQ(c.open(), w) << c.what;
        EXPECT_TRUE(w->isVisible()) << c.what;
        EXPECT_FALSE(w->isMinimized()) << c.what;
        EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << c.what;
    }
}

} // namespace tess::testing
