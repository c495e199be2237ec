/*
 * Checks the Line Table's entry data, the window that offers it and the colours it lends to
 * imported text. The first test walks LineEntries() with no window open, while the others go
 * through session.hooks to open and close palettes. A click on an entry puts its glyph and colour
 * into session.ws, and ImportText uses the same entries as a colour source behind the open table's
 * slots.
 */
#include "PalettesFixture.h"

#include "model/Cp932.h"
#include "windows/common/Colours.h"
#include "windows/common/Window.h"
#include "windows/palettes/LineTableWindow.h"

#include <set>

namespace tess::testing {

TEST(LineTable, EveryGlyphEncodesToItsListedBytesAndEachCellHoldsOneEntry)
{
    // insert().second is false for a pair already present, so a repeated position or a repeated
    // array and index fails at the entry that repeats it.
    std::set<std::pair<int, int>> cells, ids;
    for (const LineEntry &e : LineEntries()) {
        const QString glyph = QString::fromUtf16(e.glyph);
        QByteArray bytes;
        EXPECT_TRUE(cp932::Encode(glyph, bytes));
        EXPECT_EQ(bytes, QByteArray(e.cp932)) << glyph.toStdString();
        // A glyph counts as wide exactly when its CP932 form takes two bytes.
        EXPECT_EQ(GlyphWidth(glyph), bytes.size() == 2);
        EXPECT_TRUE(cells.insert({e.left, e.top}).second) << glyph.toStdString();
        EXPECT_TRUE(ids.insert({e.array, e.index}).second) << glyph.toStdString();
    }
    EXPECT_EQ(LineEntries().size(), 43u);
    EXPECT_EQ(ids.count({1, 21}) + ids.count({1, 33}), 0u);
}

TEST_F(PalettesTest, LineTableEntriesChooseTheirGlyphAndColour)
{
    session.hooks.openLineTable();
    auto *w = window<LineTableWindow>(names::LineTable);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(IsTopMost(w));
    EXPECT_EQ(w->width(), session.twips.toPxX(1100));

    struct Case {
        int array, index;
        const char16_t *glyph;
        Colour colour;
    };
    // Colours keep red in the low byte, so 0x00400000 is a dark blue.
    const Case cases[] = {
        {1, 26, u"┼", 0x00000000}, {1, 37, u"↑", 0x00400000}, {1, 34, u"→", 0x00400000},
        {2, 4, u"―", 0x00404040},  {2, 0, u"━", 0x00404040}, {2, 6, u" ", kWhite},
        {1, 11, u"￣", 0x00000000},
    };
    for (const Case &c : cases) {
        // Set again for each case, so that a match left by the previous click cannot pass for this
        // one.
        session.setCurrentChar(QStringLiteral("x"), 0x00FF0000); // a Character Table choice
        mode.SelectingArea = true;
        mode.AreaAction = area::Copy;
        ClickLabel *label = w->entry(c.array, c.index);
        ASSERT_NE(label, nullptr);
        click(label);
        EXPECT_EQ(session.ws.CurrentGlyph, QString::fromUtf16(c.glyph));
        EXPECT_EQ(session.ws.CurrentColour, c.colour) << c.index;
        EXPECT_FALSE(mode.SelectingArea);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColorOf(c.colour));
    }
    // No registration here.
    doubleClick(w->entry(1, 26));
    EXPECT_EQ(registChar(), nullptr);

    // A window that is already open is reused and keeps its title; the new language shows after
    // closing and reopening.
    session.modes.LanguageMode = QStringLiteral("English");
    session.hooks.openLineTable();
    EXPECT_EQ(window<LineTableWindow>(names::LineTable), w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("罫線表"));
    session.hooks.closePalettes();
    session.hooks.openLineTable();
    EXPECT_EQ(window<LineTableWindow>(names::LineTable)->windowTitle(), QStringLiteral("Line Table"));
}

} // namespace tess::testing

namespace tess::testing {
namespace {

// What an imported character is coloured by: the open table's slots, then the Line Table.
TEST_F(PalettesTest, ImportColoursComeFromTheOpenTableAndTheLineTable)
{
    ImportColours none = session.hooks.paletteColours();
    EXPECT_TRUE(none.table.empty()); // no table open: only the Line Table counts
    ASSERT_EQ(none.lines.size(), LineEntries().size());

    // Slots count from 1 but colours.table from 0, so slot 9 is read back as table[8].
    openCharTable()->setSlotChar(9, QStringLiteral("┼"));
    const ImportColours colours = session.hooks.paletteColours();
    ASSERT_EQ(colours.table.size(), 18u);
    EXPECT_EQ(colours.table[8].glyph, QStringLiteral("┼"));
    EXPECT_EQ(colours.table[8].colour, 0x000000FFu);
    // Both glyphs are two columns wide, so the arrow starts at column 2. The Line Table alone
    // would give the cross 0x00000000.
    const TextImport r = ImportText(QStringLiteral("┼↑"), colours);
    ASSERT_TRUE(r.accepted());
    EXPECT_EQ(r.design.at(0, 0).colour, 0x000000FFu); // the table before the Line Table
    EXPECT_EQ(r.design.at(2, 0).colour, 0x00400000u); // an arrow of the Line Table
}

} // namespace
} // namespace tess::testing
