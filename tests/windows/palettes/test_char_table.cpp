/*
 * Drives the character table, its registration window and the placing of the palettes through real
 * clicks and keys, then reads the result from the session, the widgets and the messages and help
 * requests the fixture records. A click on a slot puts its colour and glyph into session.ws; a
 * double-click aims the registration window at that slot, and OK there writes the typed text back
 * into the table. Captions are settled when a window opens, so tests that run in both languages
 * close the palettes at the end of each round.
 */
#include "PalettesFixture.h"

#include "model/Cp932.h"
#include "windows/common/ColourNames.h"
#include "windows/common/Window.h"
#include "windows/palettes/LineTableWindow.h"

#include <QSignalSpy>

#include <set>

namespace tess::testing {

// Checks the layout table first and the clicks second. Slots are not in numeric order on the
// screen: slot 18 stands at position 3 and slot 15 at position 10.
TEST_F(PalettesTest, EverySlotAppearsOnceAndClickingEitherLabelChoosesItsColour)
{
    CharTableWindow *w = openCharTable();
    ASSERT_NE(w, nullptr);
    std::set<int> seen;
    // Starts below zero so that a first row at top 0 still counts as lower than the one before.
    int lastTop = -1;
    for (const SlotLayout &r : kSlotRows) {
        EXPECT_TRUE(seen.insert(r.slot).second) << r.slot;
        EXPECT_GT(r.top, lastTop);
        lastTop = r.top;
    }
    EXPECT_EQ(seen.size(), size_t(kSlotCount));
    // A std::set is sorted, so its first and last elements are the lowest and highest slot
    // numbers.
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 18);

    struct Case {
        int slot;
        Colour colour;
        int onScreen; // position from the top
    };
    // Colours hold blue in the high byte and red in the low one: 0x00FFC0C0 for slot 18 is painted
    // as QColor(192, 192, 255), and 0x0000FFFF for slot 5 is red plus green, so yellow.
    const Case cases[] = {{1, 0x00FF0000, 1}, {18, 0x00FFC0C0, 3}, {15, 0x00C0FFC0, 10},
                          {13, 0x00C0C0FF, 13}, {14, 0x00E0E0E0, 18}, {5, 0x0000FFFF, 6}};
    for (const Case &c : cases) {
        // The rows run from top to bottom, as the rising tops above show, so an index into
        // kSlotRows is also the position on the screen.
        EXPECT_EQ(kSlotRows[size_t(c.onScreen)].slot, c.slot);
        w->setSlotChar(c.slot, QStringLiteral("x%1").arg(c.slot));
        for (ClickLabel *label : {w->Label1[size_t(c.slot)], w->Label2[size_t(c.slot)]}) {
            // Put back before each click to an empty glyph and a colour that no case uses;
            // otherwise the second label would pass on what the first one had set.
            session.setCurrentChar(QString(), 0x123456);
            click(label);
            EXPECT_EQ(session.ws.CurrentColour, c.colour) << c.slot;
            EXPECT_EQ(session.ws.CurrentGlyph, QStringLiteral("x%1").arg(c.slot));
        }
    }
    // The swatches are really painted in their colour, one above the other in table order.
    EXPECT_EQ(w->Label1[18]->palette().color(QPalette::Window), QColor(192, 192, 255));
    // Slot 18 is painted between slots 2 and 3, so the widgets follow the layout table and not the
    // slot numbers.
    EXPECT_LT(w->Label1[2]->y(), w->Label1[18]->y());
    EXPECT_LT(w->Label1[18]->y(), w->Label1[3]->y());
}

// Nothing is registered in slot 9 here, so the click has a colour to give but no glyph. The old
// glyph あ must go, or the next drawing would use it in the new colour.
TEST_F(PalettesTest, EmptySlotSetsColourButLeavesNoGlyphAndEndsAnAreaSelection)
{
    CharTableWindow *w = openCharTable();
    session.setCurrentChar(QStringLiteral("あ"), 0);
    mode.SelectingArea = true;
    mode.AreaAction = area::Erase;
    // Attached after setCurrentChar, so it counts the click alone: colour and glyph change
    // together under one signal.
    QSignalSpy changed(&session, &Session::currentCharChanged);
    click(w->Label1[9]);
    EXPECT_EQ(session.ws.CurrentColour, Colour(0x000000FF));
    EXPECT_TRUE(session.ws.CurrentGlyph.isEmpty());
    EXPECT_FALSE(mode.SelectingArea);
    EXPECT_EQ(mode.AreaAction, area::Erase); // only the selection ends
    EXPECT_EQ(changed.count(), 1);
}

// Slot 0 differs from the others in a new table: it holds a space instead of being empty, and both
// its swatch and the Erase label pick it.
TEST_F(PalettesTest, EraseEntryIsASpaceOnWhiteFromItsLabelToo)
{
    CharTableWindow *w = openCharTable();
    for (QWidget *target : std::initializer_list<QWidget *>{w->lblErase, w->Label1[0]}) {
        // Neither a space nor white, so each target has to set both values itself.
        session.setCurrentChar(QStringLiteral("■"), 0x00FF0000);
        click(target);
        EXPECT_EQ(session.ws.CurrentGlyph, QStringLiteral(" "));
        EXPECT_EQ(session.ws.CurrentColour, kWhite);
    }
}

// Registering changes what the slot will give at the next click, not what was already picked from
// it.
TEST_F(PalettesTest, RegisteringIntoTheEraseSlotChangesItsGlyphButNotTheCurrentOne)
{
    CharTableWindow *w = openCharTable();
    registerInto(0, QStringLiteral("・"));
    RegistCharWindow *in = registChar();
    ASSERT_NE(in, nullptr);
    // Label3 carries the number of the slot being registered as text.
    EXPECT_EQ(w->Label3->text(), QStringLiteral("0"));
    EXPECT_EQ(w->slotChar(0), QStringLiteral("・"));
    EXPECT_TRUE(in->Text1->text().isEmpty());
    EXPECT_TRUE(in->isVisible()); // stays open for the next one
    // Slot 0 already holds ・ at this point; only the click on the Erase label below fetches it
    // into the session.
    EXPECT_EQ(session.ws.CurrentGlyph, QStringLiteral(" "));
    click(w->lblErase);
    EXPECT_EQ(session.ws.CurrentGlyph, QStringLiteral("・"));
    // Slot 0 is never part of a table.
    for (const QString &s : w->table())
        EXPECT_TRUE(s.isEmpty());
}

// Two conversions in one text: the wave dash U+301C becomes the full-width tilde U+FF5E, and か
// followed by the combining mark U+3099 becomes the single character が. Three characters go in and
// two are stored.
TEST_F(PalettesTest, ATypedLookAlikeIsRegisteredAsItsCp932Character)
{
    CharTableWindow *w = openCharTable();
    registerInto(3, QStringLiteral("\u301Cか\u3099"));
    EXPECT_EQ(w->slotChar(3), QStringLiteral("\uFF5Eが"));
}

// There is one registration window: a further double-click gives the open one a new target slot
// and colour instead of opening a second.
TEST_F(PalettesTest, DoubleClickStartsRegistrationInThatSlotWithItsColour)
{
    CharTableWindow *w = openCharTable();
    doubleClick(w->Label2[7]);
    RegistCharWindow *in = registChar();
    ASSERT_NE(in, nullptr);
    EXPECT_TRUE(in->isVisible());
    EXPECT_TRUE(IsTopMost(in));
    EXPECT_EQ(w->registrationTarget(), 7);
    EXPECT_EQ(in->Label2->palette().color(QPalette::Window), QColor(0, 255, 0));

    // A character box leaves the focus where it was; a swatch puts it into the box.
    in->Command4->setFocus(Qt::OtherFocusReason);
    // The colour sample and the target move to the new slot, while the focus stays on Command4,
    // where the line above put it.
    doubleClick(w->Label2[8]);
    EXPECT_EQ(w->registrationTarget(), 8);
    EXPECT_EQ(in->focusWidget(), in->Command4);
    // The same window again, now reached from a swatch, so the focus has to leave Command4 for the
    // text box.
    doubleClick(w->Label1[12]);
    EXPECT_EQ(registChar(), in);
    EXPECT_EQ(w->registrationTarget(), 12);
    EXPECT_EQ(in->Label2->palette().color(QPalette::Window), QColor(128, 0, 128));
    EXPECT_EQ(in->focusWidget(), in->Text1);

    // Exactly as typed: no trimming; an empty text empties the slot.
    in->Text1->setText(QStringLiteral(" <b>x "));
    click(in->Command1);
    EXPECT_EQ(w->slotChar(12), QStringLiteral(" <b>x "));
    EXPECT_EQ(w->Label2[12]->text(), QStringLiteral(" <b>x "));
    // The first OK emptied the text box, so this second click registers an empty text and clears
    // slot 12.
    click(in->Command1);
    EXPECT_TRUE(w->slotChar(12).isEmpty());
}

// A screen reader names each slot's swatch and box by its number and character, and follows a
// registration; the swatch has no text of its own to read.
TEST_F(PalettesTest, SlotsAreNamedForAScreenReaderInTheLanguageMode)
{
    // Each round fills its slots by a different route: slot 3 directly, slot 5 through the
    // registration window, slot 7 by emptying it. Slot 0 goes by the name Erase alone, without
    // number or character.
    for (const bool ja : {true, false}) {
        session.modes.LanguageMode = ja ? QStringLiteral("Japanese") : QStringLiteral("English");
        CharTableWindow *w = openCharTable();
        const QString table = ja ? QStringLiteral("文字表 ") : QStringLiteral("Character Table ");
        w->setSlotChar(3, QStringLiteral("■"));
        registerInto(5, QStringLiteral("★"));
        w->setSlotChar(7, QString());
        const std::pair<int, QString> cases[] = {
            {3, table + QStringLiteral("3: ■")},
            {5, table + QStringLiteral("5: ★")},
            {7, table + (ja ? QStringLiteral("7: 空き") : QStringLiteral("7: empty"))},
            {0, ja ? QStringLiteral("消去") : QStringLiteral("Erase")},
        };
        for (const auto &[slot, name] : cases) {
            EXPECT_EQ(w->Label1[size_t(slot)]->accessibleName(), name) << slot << " " << ja;
            EXPECT_EQ(w->Label2[size_t(slot)]->accessibleName(), name) << slot << " " << ja;
            EXPECT_FALSE(w->Label1[size_t(slot)]->accessibleDescription().isEmpty()) << slot;
        }
        messages.clear();
        // The next round needs a new table, since an open one keeps the language it was opened in.
        session.hooks.closePalettes();
    }
}

// A screen reader says a palette colour by a name of its own, never as a code, and no two
// colours of the tables by the same name.
TEST(PaletteColours, EachHasANameOfItsOwnInBothLanguages)
{
    // Slot colours and line colours go into one set, so a colour that both tables use is checked
    // once and does not clash with itself.
    std::set<Colour> colours;
    for (const SlotLayout &r : kSlotRows)
        colours.insert(r.colour);
    for (const LineEntry &e : LineEntries())
        colours.insert(e.colour);
    for (const bool ja : {true, false}) {
        // Made anew for each language: names must differ within a language, not between the two.
        std::set<QString> names;
        for (const Colour c : colours) {
            const QString name = ColourName(c, ja);
            // A name that begins with # is a colour code, not a word.
            EXPECT_FALSE(name.startsWith(u'#')) << std::hex << c << " " << ja;
            EXPECT_TRUE(names.insert(name).second) << name.toStdString();
        }
    }
}

TEST_F(PalettesTest, TextThatCp932CannotStoreIsRefusedAndNothingRegistered)
{
    for (const bool ja : {true, false}) {
        session.modes.LanguageMode = ja ? QStringLiteral("Japanese") : QStringLiteral("English");
        CharTableWindow *w = openCharTable();
        // The slot gets a character first, so a refused registration shows as 山 still being there;
        // in an empty slot, refusal and clearing would look alike.
        w->setSlotChar(4, QStringLiteral("山"));
        registerInto(4, QStringLiteral("a😀"));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(messages.shown[0].title, ja ? QStringLiteral("文字の登録") : QStringLiteral("Regist Character"));
        EXPECT_EQ(messages.shown[0].text, cp932::UnencodableMessage({QStringLiteral("😀"), 1}));
        EXPECT_EQ(w->slotChar(4), QStringLiteral("山"));
        EXPECT_EQ(registChar()->Text1->text(), QStringLiteral("a😀")); // left for the user to fix
        // The check above expects exactly one message, so the first round's must be gone before
        // the second.
        messages.clear();
        session.hooks.closePalettes();
    }
}

// A successful OK stores the text and empties the box but keeps the window open. Escape then
// closes that window only; the table behind it stays.
TEST_F(PalettesTest, EnterPressesOkAndEscapeClosesTheRegistWindow)
{
    CharTableWindow *w = openCharTable();
    doubleClick(w->Label1[2]);
    RegistCharWindow *in = registChar();
    in->Text1->setText(QStringLiteral("★"));
    key(in->Text1, Qt::Key_Return);
    EXPECT_EQ(w->slotChar(2), QStringLiteral("★"));
    EXPECT_TRUE(in->Text1->text().isEmpty());
    key(in->Text1, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(registChar(), nullptr);
    EXPECT_NE(charTable(), nullptr);
}

// The characters live in the table window and go with it: the one opened next is new, with slot 3
// empty. The second half closes both palettes through the hook.
TEST_F(PalettesTest, ClosingTheTableClosesRegistrationAndLosesTheCharacters)
{
    CharTableWindow *w = openCharTable();
    registerInto(3, QStringLiteral("○"));
    ASSERT_NE(registChar(), nullptr);
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(charTable(), nullptr);
    EXPECT_EQ(registChar(), nullptr);
    EXPECT_TRUE(openCharTable()->slotChar(3).isEmpty());

    session.hooks.openLineTable();
    ASSERT_NE(window<LineTableWindow>(names::LineTable), nullptr);
    session.hooks.closePalettes();
    EXPECT_EQ(charTable(), nullptr);
    EXPECT_EQ(window<LineTableWindow>(names::LineTable), nullptr);
}

TEST_F(PalettesTest, CaptionsAndFontsFollowTheLanguageAtOpening)
{
    struct Case {
        bool ja;
        const char16_t *title, *save, *erase, *input, *inputLabel, *inputHelp, *inputClose;
        // Whether the Save button is bold, which it is in English only.
        bool saveBold;
    };
    const Case cases[] = {
        {true, u"文字表", u"保 存", u"消 去", u"文字の登録", u"文字", u"ヘルプ", u"閉じる", false},
        {false, u"Character", u"Save", u"Erase", u"Regist Character", u"Character", u"&Help", u"&Close", true},
    };
    for (const Case &c : cases) {
        session.modes.LanguageMode = c.ja ? QStringLiteral("Japanese") : QStringLiteral("English");
        CharTableWindow *w = openCharTable();
        EXPECT_EQ(w->windowTitle(), QString::fromUtf16(c.title));
        EXPECT_EQ(w->Command1->text(), QString::fromUtf16(c.save));
        EXPECT_EQ(w->Command1->font().bold(), c.saveBold);
        EXPECT_EQ(w->lblErase->text(), QString::fromUtf16(c.erase));
        EXPECT_EQ(w->Command2->text(), QStringLiteral("?"));
        doubleClick(w->Label1[1]);
        RegistCharWindow *in = registChar();
        EXPECT_EQ(in->windowTitle(), QString::fromUtf16(c.input));
        EXPECT_EQ(in->Label1->text(), QString::fromUtf16(c.inputLabel));
        EXPECT_EQ(in->Command4->text(), QString::fromUtf16(c.inputHelp));
        EXPECT_EQ(in->Command2->text(), QString::fromUtf16(c.inputClose));
        EXPECT_EQ(in->Command1->text(), QStringLiteral("OK"));
        // An open window keeps its captions when the language changes.
        session.modes.LanguageMode = c.ja ? QStringLiteral("English") : QStringLiteral("Japanese");
        // With the table still open, the opener gives back that window, so its title is still in
        // the language from before the switch.
        EXPECT_EQ(openCharTable()->windowTitle(), QString::fromUtf16(c.title));
        session.hooks.closePalettes();
    }
}

TEST_F(PalettesTest, CharacterTableOpensTopMostAt1200TwipsAndCentredWithoutDesignWindow)
{
    CharTableWindow *w = openCharTable();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(IsTopMost(w));
    // At 15 twips per pixel this is 1200 / 15 = 80 pixels.
    EXPECT_EQ(w->width(), session.twips.toPxX(1200));
    // Everything a user needs lies inside that width; the Erase character box does not.
    EXPECT_LE(w->Command2->geometry().right(), w->width());
    EXPECT_LE(w->Label2[18]->geometry().right(), w->width());
    // The box of slot 0 begins at or past the right edge, out of the user's sight; the Erase label
    // takes the clicks for that slot instead.
    EXPECT_GE(w->Label2[0]->x(), w->width());
}

// The last two arguments are the palette's width and its distance from the design window's right
// edge. The line table's 1350 is the character table's width 1200, plus its distance 120, plus the
// gap of 30.
TEST_F(PalettesTest, PalettesStandInsideTheDesignWindowsRightEdgeThirtyTwipsApart)
{
    const Twips t; // 15 twips per pixel
    const QRect design(100, 50, 800, 600);
    const QPoint table = PaletteTopLeft(design, t, 1200, 120);
    const QPoint lines = PaletteTopLeft(design, t, 1100, 1350);
    // The right edge is at 100 + 800 = 900; width and distance take 1320 / 15 = 88 pixels, which
    // puts the left edge at 812.
    EXPECT_EQ(table, QPoint(900 - 88, 50 + 73));
    EXPECT_EQ(lines.y(), table.y());
    // The line table ends 1350 / 15 = 90 pixels before the edge, at 810, and the character table
    // starts at 812.
    EXPECT_EQ(table.x() - (lines.x() + t.toPxX(1100)), 2); // 30 twips
}

// Opens every window first, because the cases below hold pointers to them. The table, the
// registration window and the file dialog share one topic; the line table has its own.
TEST_F(PalettesTest, HelpButtonsAndF1AskForTheirTopic)
{
    CharTableWindow *w = openCharTable();
    doubleClick(w->Label1[1]);
    session.hooks.openCharTableDialogFromButton();
    session.hooks.openLineTable();
    auto *lines = window<LineTableWindow>(names::LineTable);

    struct Case {
        QWidget *owner;
        QWidget *button; // null: F1 in the window
        int context;
    };
    const Case cases[] = {
        {w, w->Command2, help::CharacterTable},           {w, nullptr, help::CharacterTable},
        {registChar(), registChar()->Command4, help::CharacterTable}, {registChar(), nullptr, help::CharacterTable},
        {dialog(), dialog()->Command4, help::CharacterTable},         {dialog(), nullptr, help::CharacterTable},
        {lines, nullptr, help::LineTable},
    };
    for (const Case &c : cases) {
        // Reset to values no request gives, so a case cannot pass on the answer to the one before.
        help.context = -1;
        help.owner = nullptr;
        if (c.button)
            click(c.button);
        else
            key(c.owner, Qt::Key_F1);
        EXPECT_EQ(help.context, c.context) << c.owner->objectName().toStdString();
        EXPECT_EQ(help.owner, c.owner);
        EXPECT_EQ(help.command, HelpCommand::Context);
    }
    session.help = nullptr; // no help viewer: nothing happens
    click(w->Command2);
}

} // namespace tess::testing
