// The undo history of the design window: the Option toggle, Undo and Redo by menu, keys
// and pop-up, and the canvas after each step.
#include "DesignWindowFixture.h"

#include "storage/ProfileFile.h"
#include "storage/Settings.h"

#include <QMenu>

namespace tess::testing {
namespace {

constexpr Colour kRed = 0x000000FF;
constexpr Colour kBlue = 0x00FF0000;

class UndoHistoryWindowTest : public DesignWindowTest {
protected:
    void openWithHistory()
    {
        WriteSetting(session.paths.SettingsPath, settings::UndoHistoryMode, kUndoHistoryOn);
        openShown();
    }
    void click(QPoint p, Qt::KeyboardModifiers k = Qt::NoModifier)
    {
        press(p, Qt::LeftButton, k);
        release(p, Qt::LeftButton, k);
    }
    QAction *popAction(const char *name) const
    {
        return window->findChild<QMenu *>(QStringLiteral("menuPop"))->findChild<QAction *>(QString::fromLatin1(name));
    }
    // The canvas exactly as the blocks of the Design paint it, grid included.
    void expectCanvasShowsTheBlocks() const
    {
        const Design &d = session.ws.design;
        QImage want(canvas()->image().size(), QImage::Format_RGB32);
        WriteBlockPicture(want, d.XSize, d.YSize, d.DesignBlocks.data(), d.DesignBlocks.size(),
                          QColorOf(kGridColour).rgb());
        EXPECT_TRUE(canvas()->image() == want) << "the canvas differs from its blocks";
    }
    std::string row(int r) const
    {
        std::string s;
        for (int c = 0; c < session.ws.design.XSize; ++c) {
            const Block &b = block(c, r);
            s += b.kind == BLOCK_EMPTY ? "_" : b.glyph.toStdString();
        }
        return s;
    }
    void key(int k, Qt::KeyboardModifiers m) { QTest::keyClick(window, Qt::Key(k), m); }
};

TEST_F(UndoHistoryWindowTest, TheOptionTogglesAndIsKeptInTheSettings)
{
    openShown();
    QAction *toggle = action("menuUndoHistory");
    EXPECT_TRUE(toggle->isCheckable());
    EXPECT_FALSE(toggle->isChecked());
    // Off: the Edit menu and the pop-up are as they always were.
    EXPECT_FALSE(action("menuRedo")->isVisible());
    EXPECT_FALSE(popAction("menuPopRedo")->isVisible());
    EXPECT_EQ(toggle->text(), QStringLiteral("元に戻す履歴"));

    toggle->trigger();
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(action("menuRedo")->isVisible());
    EXPECT_TRUE(popAction("menuPopRedo")->isVisible());
    EXPECT_EQ(ReadSetting(session.paths.SettingsPath, settings::UndoHistoryMode), kUndoHistoryOn);
    EXPECT_EQ(action("menuRedo")->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));

    action("menuEnglish")->trigger();
    EXPECT_EQ(toggle->text(), QStringLiteral("Undo History"));
    EXPECT_EQ(action("menuRedo")->text(), QStringLiteral("Redo"));
    action("menuJapan")->trigger();
    EXPECT_EQ(action("menuRedo")->text(), QStringLiteral("やり直し"));

    toggle->trigger();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(action("menuRedo")->isVisible());
    EXPECT_EQ(ProfileRead(session.paths.SettingsPath, QStringLiteral("Undo"), QStringLiteral("History"),
                          QStringLiteral("missing"), 5),
              QString());

    // A window opened with the setting starts with the history.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    delete window;
    window = nullptr;
    WriteSetting(session.paths.SettingsPath, settings::UndoHistoryMode, kUndoHistoryOn);
    open();
    EXPECT_TRUE(action("menuUndoHistory")->isChecked());
    EXPECT_TRUE(session.modes.undoHistory());
}

TEST_F(UndoHistoryWindowTest, UndoAndRedoStepThroughEveryStrokeWithTheCanvasInStep)
{
    openWithHistory();
    setDesign(QStringLiteral("10"), QStringLiteral("5"));
    choose(QStringLiteral("A"), kRed);
    click({5, 5});
    choose(QStringLiteral("あ"), kBlue);
    drag({25, 25}, {75, 25}, Qt::ShiftModifier); // columns 2 to 7 of row 1
    choose(QStringLiteral("B"), kRed);
    click({95, 85});
    ASSERT_EQ(row(0), "A_________");
    ASSERT_EQ(row(1), "__ああああああ__");

    // Undo right after Set would have nothing to go to; three strokes are three steps.
    action("menuUndo")->trigger();
    EXPECT_EQ(block(9, 4), EmptyBlock());
    expectCanvasShowsTheBlocks();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(row(1), "__________");
    expectCanvasShowsTheBlocks();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(row(0), "__________");
    expectCanvasShowsTheBlocks();
    key(Qt::Key_Z, Qt::ControlModifier); // at the start: nothing more
    EXPECT_EQ(row(0), "__________");
    expectCanvasShowsTheBlocks();

    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(row(0), "A_________");
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(row(1), "__ああああああ__");
    expectCanvasShowsTheBlocks();
    EXPECT_EQ(blockPixel(3, 1), kBlue);

    // The keys work while a size box has the focus.
    child<QLineEdit>("txtX")->setFocus();
    QTest::keyClick(child<QLineEdit>("txtX"), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(block(9, 4).glyph, QStringLiteral("B"));
    expectCanvasShowsTheBlocks();
    QTest::keyClick(child<QLineEdit>("txtX"), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(block(9, 4).glyph, QStringLiteral("B")) << "no step ahead";
}

TEST_F(UndoHistoryWindowTest, ANewStrokeAfterUndoDropsRedoAndAnEmptyPressAddsNoStep)
{
    openWithHistory();
    setDesign(QStringLiteral("6"), QStringLiteral("2"));
    choose(QStringLiteral("A"), kRed);
    click({5, 5});
    click({15, 5});
    action("menuUndo")->trigger();
    EXPECT_EQ(row(0), "A_____");
    // A right click (the pop-up) and a click with no character change nothing.
    window->setPopupRunner([](QMenu &, const QPoint &) {});
    press({35, 5}, Qt::RightButton);
    session.setCurrentChar(QString(), kWhite);
    click({45, 5});
    action("menuRedo")->trigger();
    EXPECT_EQ(row(0), "AA____") << "the way forward was kept";

    action("menuUndo")->trigger();
    choose(QStringLiteral("C"), kBlue);
    click({55, 5});
    action("menuRedo")->trigger();
    EXPECT_EQ(row(0), "A____C") << "a new stroke after Undo drops the step ahead";
    action("menuUndo")->trigger();
    EXPECT_EQ(row(0), "A_____");
    action("menuUndo")->trigger();
    EXPECT_EQ(row(0), "______");
    expectCanvasShowsTheBlocks();
}

TEST_F(UndoHistoryWindowTest, ThePopupRedoFollowsUndoAndClearsTheHeldButton)
{
    openWithHistory();
    setDesign(QStringLiteral("6"), QStringLiteral("2"));
    choose(QStringLiteral("A"), kRed);
    click({5, 5});
    QStringList shown;
    const char *choice = "menuPopUndo";
    window->setPopupRunner([&](QMenu &menu, const QPoint &) {
        for (QAction *a : menu.actions())
            if (!a->isSeparator() && a->isVisible())
                shown << a->objectName();
        menu.findChild<QAction *>(QString::fromLatin1(choice))->trigger();
    });
    press({35, 5}, Qt::RightButton);
    EXPECT_EQ(row(0), "______");
    EXPECT_FALSE(mode.ButtonHeld);
    EXPECT_EQ(shown.mid(0, 3), (QStringList{"menuPopUndo", "menuPopRedo", "menuPopCopy"}));
    choice = "menuPopRedo";
    press({35, 5}, Qt::RightButton);
    EXPECT_EQ(row(0), "A_____");
    EXPECT_FALSE(mode.ButtonHeld);
    expectCanvasShowsTheBlocks();
}

TEST_F(UndoHistoryWindowTest, PasteAndEraseAreStepsOfTheirPress)
{
    openWithHistory();
    setDesign(QStringLiteral("8"), QStringLiteral("3"));
    choose(QStringLiteral("A"), kRed);
    click({5, 5});
    click({15, 5});
    action("menuCopy")->trigger();
    drag({2, 2}, {18, 18}); // copy columns 0 and 1 of row 0
    action("menuSeqPaste")->trigger();
    drag({5, 5}, {45, 45}); // the rectangle by (40, 40): columns 4, 5 of row 2
    drag({45, 45}, {65, 45});
    EXPECT_EQ(row(2), "____AAAA");
    action("menuSelAreaErase")->trigger();
    drag({2, 2}, {8, 8}); // block (0, 0)
    action("menuErase")->trigger(); // chosen from the menu: part of the selection's press
    EXPECT_EQ(row(0), "_A______");

    action("menuUndo")->trigger();
    EXPECT_EQ(row(0), "AA______");
    EXPECT_EQ(row(2), "____AAAA");
    action("menuUndo")->trigger();
    EXPECT_EQ(row(2), "____AA__") << "each drop of a sequential paste is a step";
    action("menuUndo")->trigger();
    EXPECT_EQ(row(2), "________");
    expectCanvasShowsTheBlocks();
    action("menuRedo")->trigger();
    action("menuRedo")->trigger();
    action("menuRedo")->trigger();
    EXPECT_EQ(row(0), "_A______");
    EXPECT_EQ(row(2), "____AAAA");
    expectCanvasShowsTheBlocks();
}

// Off, Undo is the one snapshot of the last press and goes back to the empty Design after
// Set; on, the history starts at the Design as Set, so Undo there does nothing.
TEST_F(UndoHistoryWindowTest, TheHistoryStartsAtTheDesignAsSet)
{
    openWithHistory();
    setDesign(QStringLiteral("4"), QStringLiteral("2"));
    choose(QStringLiteral("A"), kRed);
    click({5, 5});
    const QImage drawn = canvas()->image();
    setDesign(QStringLiteral("4"), QStringLiteral("2")); // Set is enabled only by Open: stays
    action("menuUndo")->trigger();
    action("menuUndo")->trigger();
    EXPECT_EQ(row(0), "____");
    expectCanvasShowsTheBlocks();
    EXPECT_NE(canvas()->image(), drawn);

    // Switching the history off mid-way: Undo goes back to this moment, not further.
    action("menuRedo")->trigger();
    action("menuUndoHistory")->trigger();
    action("menuUndo")->trigger();
    EXPECT_EQ(row(0), "A___");
    click({15, 5});
    action("menuUndo")->trigger();
    EXPECT_EQ(row(0), "A___");
}

} // namespace
} // namespace tess::testing
