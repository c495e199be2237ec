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
