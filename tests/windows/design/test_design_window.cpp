// The design window's frame: Set, the menus and both languages, View, Check, closing.
#include "DesignWindowFixture.h"

#include "tests/support/FocusChain.h"
#include "windows/common/AccessKeys.h"

#include "storage/ProfileFile.h"
#include "storage/Settings.h"
#include "windows/common/OwnMessages.h"
#include "windows/design/DesignTexts.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>

namespace tess::testing {
namespace {

using SetTest = DesignWindowTest;

// Set reads the boxes leniently: " 5" gives 5 and "7a" gives 7, so leading blanks and trailing
// letters are not errors. Five columns by seven rows make 35 blocks, and the undo copy gets the
// same size. A successful Set also turns its own button off.
TEST_F(SetTest, CreatesAnEmptyDesignAndEnablesTheTools)
{
    open();
    setDesign(QStringLiteral(" 5"), QStringLiteral("7a"));
    const Design &d = session.ws.design;
    ASSERT_EQ(d.XSize, 5);
    ASSERT_EQ(d.YSize, 7);
    EXPECT_EQ(d.DesignBlocks.size(), 35u);
    EXPECT_EQ(d.UndoBlocks.size(), 35u);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(hookCalls, QStringList{QStringLiteral("openCharTableDialogForSet")});

    EXPECT_FALSE(child<QPushButton>("Command2")->isEnabled());
    for (const char *b : {"Command1", "Command3", "Command4", "Command5", "Command6", "Command7"})
        EXPECT_TRUE(child<QPushButton>(b)->isEnabled()) << b;
    for (const char *a : {"menuCross", "menuPList", "menuSelParts", "menuSaveDesign"})
        EXPECT_TRUE(action(a)->isEnabled()) << a;
    // After Set only Save is offered: Overwrite stays off. A Design opened from outside gives the
    // opposite pair, see OpenedDesignEnablesOverwriteButNotSave.
    EXPECT_FALSE(action("menuOverWrite")->isEnabled());
    EXPECT_FALSE(action("menuPSave")->isEnabled());
    EXPECT_TRUE(child<QTimer>("Timer1")->isActive());

    // The canvas: grid plus a 70-twip margin, grey lines at the block edges, white inside.
    EXPECT_EQ(canvas()->size(), QSize(55, 145));
    // A block is 10 x 20 pixels (150 x 300 twips at 15 twips per pixel). The width is 5 * 150 + 70
    // = 820 twips, 54.67 or 55 pixels; the height is 7 * 300 + 70 = 2170 twips, 144.67 or 145
    // pixels. So x = 10 and y = 20 lie on the first inner lines, and (50, 140) is the far corner
    // of the grid.
    const QImage &img = canvas()->image();
    EXPECT_EQ(ColourOf(img.pixelColor(10, 7)), kGridColour);
    EXPECT_EQ(ColourOf(img.pixelColor(7, 20)), kGridColour);
    EXPECT_EQ(ColourOf(img.pixelColor(50, 140)), kGridColour);
    EXPECT_EQ(blockPixel(2, 3), kWhite);
    EXPECT_EQ(ColourOf(img.pixelColor(53, 7)), kWhite); // margin right of the grid
}

TEST_F(SetTest, EmptyBoxIsRefusedWithTheTwoLineMessage)
{
    // The window has to be shown here, because hasFocus() is true only for a widget in an active
    // window.
    openShown();
    // The focus starts in the other box, so finding it in txtX at the end proves that the refusal
    // moved it there.
    child<QLineEdit>("txtY")->setFocus();
    setDesign(QStringLiteral("5"), QString());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(messages.shown[0].title, QString());
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("X: [文字数]と Y: [行数]を指定してください\r\n数値を入力後，「Set」ボタンをクリックします"));
    EXPECT_TRUE(child<QLineEdit>("txtX")->hasFocus());
    EXPECT_TRUE(child<QPushButton>("Command2")->isEnabled());
    EXPECT_FALSE(session.ws.design.exists());
    EXPECT_TRUE(hookCalls.isEmpty());
}

// An unusable size takes a different path from an empty box: the message carries the window title
// and another text. One bad value is enough, whichever box it is in. "ab" holds no number, and
// "0.4" is not rounded up to 1.
TEST_F(SetTest, SizesOutsideTheRangeAreRefusedAndChangeNothing)
{
    open();
    setDesign(QStringLiteral("4"), QStringLiteral("3"));
    // The first Set has switched the button off, so it is enabled again before the next tries. The
    // hook list is emptied for the same reason: that Set has already asked for the character table
    // dialog.
    window->enableSet();
    hookCalls.clear();
    for (auto [x, y] : {std::pair{"0", "5"}, {"5", "-1"}, {"ab", "5"}, {"5", "0.4"}}) {
        // Cleared on each turn, so that a count of one means this pair alone was refused, and
        // refused once.
        messages.clear();
        setDesign(QString::fromLatin1(x), QString::fromLatin1(y));
        ASSERT_EQ(messages.shown.size(), 1u) << x << " " << y;
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(messages.shown[0].title, window->windowTitle());
        EXPECT_EQ(messages.shown[0].text, text::SizeOutOfRange);
        // The 4 x 3 Design of the first Set has to survive each refusal: the size is checked
        // before anything of the old Design is replaced.
        EXPECT_EQ(session.ws.design.XSize, 4);
        EXPECT_EQ(session.ws.design.YSize, 3);
        EXPECT_TRUE(child<QPushButton>("Command2")->isEnabled());
    }
    EXPECT_TRUE(hookCalls.isEmpty());
}

// The whole size can be entered without the mouse. The second character is what moves the focus:
// "12" goes on to txtY, "3" alone stays there, "34" goes on to the Set button, and Return there
// creates a 12 x 34 Design.
TEST_F(SetTest, TwoCharactersMoveTheFocusOn)
{
    openShown();
    auto *x = child<QLineEdit>("txtX");
    auto *y = child<QLineEdit>("txtY");
    x->setFocus();
    QTest::keyClicks(x, QStringLiteral("12"));
    EXPECT_TRUE(y->hasFocus());
    QTest::keyClicks(y, QStringLiteral("3"));
    EXPECT_TRUE(y->hasFocus());
    QTest::keyClicks(y, QStringLiteral("4"));
    EXPECT_TRUE(child<QPushButton>("Command2")->hasFocus());
    QTest::keyClick(child<QPushButton>("Command2"), Qt::Key_Return);
    EXPECT_EQ(session.ws.design.XSize, 12);
    EXPECT_EQ(session.ws.design.YSize, 34);
}

TEST_F(SetTest, WindowTakesTheLayoutOfTheDesign)
{
    open();
    setDesign(QStringLiteral("40"), QStringLiteral("20"));
    // Grid 6000 x 6000 twips plus 70: 405 pixels at 15 twips per pixel.
    EXPECT_EQ(child<QWidget>("Contena")->geometry(), QRect(4, 32, 405, 405));
    EXPECT_EQ(canvas()->size(), QSize(405, 405));
    // The bars sit directly against the container: the vertical one starts at 4 + 405 = 409, the
    // horizontal one at 32 + 405 = 437. Their thickness of 17 pixels is the 255 twips that also
    // appear in the sums below.
    EXPECT_EQ(window->verticalScroll()->geometry(), QRect(409, 32, 17, 405));
    EXPECT_EQ(window->horizontalScroll()->geometry(), QRect(4, 437, 405, 17));
    // The sum is 6925 twips, which is 461.67 pixels and rounds to 462.
    EXPECT_EQ(label("lblInfo")->y(), 462); // 480 + 6070 + 255 + 120 twips
    // 405 pixels fit on the 600-pixel-high test screen, so there is nothing to scroll.
    EXPECT_FALSE(window->verticalScroll()->isEnabled());
    // The client keeps the minimum width: 8600 + 255 twips less the frame.
    const double bw = session.twips.fromPxX(window->frameGeometry().width() - window->width());
    // The frame is measured instead of assumed, since its width depends on the platform. 8855 is
    // the sum 8600 + 255, and the comparison is made in pixels after the frame has been taken off
    // in twips.
    EXPECT_EQ(window->centralWidget()->width(), session.twips.toPxX(8855 - bw));
}

TEST_F(SetTest, LargeDesignEnablesTheScrollBarsWhichMoveTheCanvas)
{
    open();
    setDesign(QStringLiteral("99"), QStringLiteral("99"));
    auto *h = window->horizontalScroll();
    auto *v = window->verticalScroll();
    // The offscreen screen is 800 x 600: neither 995 nor 1985 pixels fit.
    ASSERT_TRUE(h->isEnabled());
    ASSERT_TRUE(v->isEnabled());
    // The bars count in twips, not pixels, and leave out the 70-twip margin: 99 * 150 = 14850
    // across and 99 * 300 = 29700 down. A page step of 300 is therefore one row of blocks.
    EXPECT_EQ(h->maximum(), 14850);
    EXPECT_EQ(v->maximum(), 29700);
    EXPECT_EQ(v->singleStep(), 50);
    EXPECT_EQ(v->pageStep(), 300);
    // 300 twips are 20 pixels: one row down, or two columns across. The canvas moves against the
    // bar, hence the negative positions.
    v->setValue(300);
    EXPECT_EQ(canvas()->y(), -20);
    h->setValue(300);
    EXPECT_EQ(canvas()->x(), -20);
    // A smaller Design later leaves the bars enabled.
    window->enableSet();
    // Two by two blocks would fit easily (370 x 670 twips), so the bar can only be on because the
    // earlier, larger Design switched it on.
    setDesign(QStringLiteral("2"), QStringLiteral("2"));
    EXPECT_TRUE(v->isEnabled());
}

using MenuTest = DesignWindowTest;

TEST_F(MenuTest, OpensWithTheOpeningStateAndMenuOrder)
{
    open();
    EXPECT_EQ(label("lblInfo")->text(), status::Opening);
    // The timer starts with a successful Set, not with the window.
    EXPECT_FALSE(child<QTimer>("Timer1")->isActive());
    EXPECT_FALSE(mode.SelectingArea);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("デザイン"));
    EXPECT_TRUE(action("menuJapan")->isChecked());
    // The language command ran at load and wrote the setting.
    EXPECT_EQ(ReadSetting(session.paths.SettingsPath, settings::LanguageMode), kJapanese);

    // The menu bar is flattened into one line: the name of each top menu, then its entries in
    // order, with "-" for a separator. A submenu appears by its menu's name only, so the two
    // languages below menuLang are not listed.
    QStringList order;
    for (QAction *top : window->menuBar()->actions()) {
        order << top->menu()->objectName();
        for (QAction *a : top->menu()->actions())
            order << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->menu()->objectName() : a->objectName());
    }
    EXPECT_EQ(order.join(u' '),
              QStringLiteral("menuFile menuOpenDesign menuSaveDesign menuOverWrite - menuTFV menuMoji - menuImportText menuImportTextAs "
                             "menuImportPicture menuExport - menuEnd "
                             "menuEdit menuUndo menuRedo - menuCopy menuPaste menuSeqPaste - menuSelAreaErase menuErase "
                             "- menuPasteText menuPasteTextInto menuCopyText "
                             "menuHyouji menuCross - menuVText - menuRealTime - menuZoomIn menuZoomOut menuActualSize menuFit "
                             "menuShowChars - menuMojihyou menuKeisenhyou menuInputText "
                             "- menuTracing menuShowTracing menuTracingOpacity "
                             "menuParts menuPList - menuSelParts menuPSave menuOption menuAC menuUndoHistory menuLang "
                             "menuHelp menuIndex menuKey menuUsing - menuVer"));
    // Redo is there only with the undo history, which is off: the Edit menu shows as before.
    EXPECT_FALSE(action("menuRedo")->isVisible());
    // These shortcuts are spot checks for one entry each of the File, Edit and View menus.
    EXPECT_EQ(action("menuOverWrite")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(action("menuSelAreaErase")->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(action("menuCross")->shortcut(), QKeySequence(Qt::Key_F12));
}

// A third of the free height down and centred across, by the outer size, frame included.
TEST_F(MenuTest, OpensAThirdDownByItsOuterSize)
{
    openShown();
    // The full screen geometry is used, not the area left free by a task bar. With a screen 600
    // high and an outer height of 300, the top edge would be at 100.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QRect outer = window->frameGeometry();
    // Without a known frame the outer and inner sizes would be equal, and the test could not tell
    // which of them the placement uses. So this stops the test first.
    ASSERT_GT(outer.height(), window->height()); // the frame is known once shown
    EXPECT_EQ(outer.topLeft(), QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 3));
}

TEST_F(MenuTest, EnglishSettingOpensInEnglish)
{
    // The setting has to be in the file before open(), because the language is read while the
    // window loads.
    ProfileWrite(session.paths.SettingsPath, QStringLiteral("Language"), QStringLiteral("Mode"), QStringLiteral("English"));
    open();
    EXPECT_EQ(session.modes.LanguageMode, kEnglish);
    EXPECT_EQ(child<QPushButton>("Command7")->text(), QStringLiteral("Ckec&k"));
    EXPECT_EQ(child<QPushButton>("Command2")->text(), QStringLiteral("&Set"));
    // Bold belongs to the English captions only; LanguageRoundTripRecaptionsEveryItem checks that
    // it goes away again in Japanese.
    EXPECT_TRUE(child<QPushButton>("Command7")->font().bold());
    EXPECT_TRUE(action("menuEnglish")->isChecked());
    EXPECT_FALSE(action("menuJapan")->isChecked());
    EXPECT_EQ(child<QMenu>("menuFile")->title(), QStringLiteral("&File"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Design"));
    // Messages and status texts stay Japanese.
    EXPECT_EQ(label("lblInfo")->text(), status::Opening);
}

// Menu ids, table entries and controls must match one to one. A new id needs one entry in either
// the bar table or the popup table, under the name MenuName gives it, and one control with that
// object name. An id left out counts 0, a duplicate counts 2, and both fail.
TEST_F(MenuTest, EveryMenuIdHasOneEntryAndOneControlOfItsName)
{
    open();
    std::vector<int> entries(kMenuIdCount, 0);
    for (const std::vector<MenuEntry> *table : {&MenuBarEntries(), &PopupEntries()})
        for (const MenuEntry &e : *table)
            if (e.kind != EntryKind::Separator) {
                // This must stop the test before the id is used as an index, because operator[] on
                // the vector does no range check.
                ASSERT_LT(int(e.id), kMenuIdCount) << e.name;
                ++entries[size_t(e.id)];
                EXPECT_STREQ(e.name, MenuName(e.id));
            }
    for (int i = 0; i < kMenuIdCount; ++i) {
        const MenuId id = MenuId(i);
        const QString name = QString::fromLatin1(MenuName(id));
        EXPECT_EQ(entries[size_t(i)], 1) << MenuName(id);
        EXPECT_EQ(EntryOf(id).id, id) << MenuName(id);
        // An id may stand for a command (QAction) or for a menu (QMenu), so both kinds are
        // searched and added up. A name used by one of each would also be caught, as 2.
        const qsizetype controls =
            window->findChildren<QAction *>(name).size() + window->findChildren<QMenu *>(name).size();
        EXPECT_EQ(controls, 1) << MenuName(id);
    }
}

// The check runs three times: after loading, after switching to English, and after switching back.
// The last run catches captions or fonts that change in one direction only.
TEST_F(MenuTest, LanguageRoundTripRecaptionsEveryItem)
{
    open();
    auto check = [&](bool japanese) {
        for (const MenuEntry &e : MenuBarEntries()) {
            if (e.kind == EntryKind::Separator)
                continue;
            const QString want = japanese ? e.ja : e.en;
            // Menus and submenus carry their caption as a QMenu title, the other entries as the
            // text of a QAction, so the entry kind decides which control is looked up.
            if (e.kind == EntryKind::Menu || e.kind == EntryKind::SubMenu)
                EXPECT_EQ(child<QMenu>(e.name)->title(), want) << e.name;
            else
                EXPECT_EQ(action(e.name)->text(), want) << e.name;
        }
        for (const ButtonCaption &b : ToolButtonCaptions())
            EXPECT_EQ(child<QPushButton>(b.name)->text(), japanese ? b.ja : b.en) << b.name;
        EXPECT_EQ(child<QPushButton>("Command1")->font().bold(), !japanese);
        EXPECT_EQ(action("menuJapan")->isChecked(), japanese);
        EXPECT_EQ(action("menuEnglish")->isChecked(), !japanese);
        // Each switch also has to reach the settings file, so that the next start opens in the
        // language chosen last.
        EXPECT_EQ(ReadSetting(session.paths.SettingsPath, settings::LanguageMode), japanese ? kJapanese : kEnglish);
    };
    check(true);
    action("menuEnglish")->trigger();
    check(false);
    // The check above compares the controls with the caption tables. These literals pin the
    // captions themselves, so that an accidental change in a table is noticed too.
    EXPECT_EQ(action("menuAC")->text(), QStringLiteral("Auto Close"));
    EXPECT_EQ(action("menuVer")->text(), QStringLiteral("&Version"));
    action("menuJapan")->trigger();
    check(true);
    EXPECT_EQ(action("menuAC")->text(), QStringLiteral("ﾌｧｲﾙ操作後閉じる"));
    EXPECT_EQ(action("menuVer")->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
}

TEST_F(MenuTest, AutoCloseKeyTogglesAndWritesEachTime)
{
    openShown();
    EXPECT_FALSE(action("menuAC")->isChecked());
    QTest::keyClick(window, Qt::Key_F9);
    EXPECT_TRUE(action("menuAC")->isChecked());
    EXPECT_EQ(session.modes.AutoCloseMode, kAutoCloseOn);
    EXPECT_EQ(ReadSetting(session.paths.SettingsPath, settings::AutoCloseMode), kAutoCloseOn);
    QTest::keyClick(window, Qt::Key_F9);
    EXPECT_FALSE(action("menuAC")->isChecked());
    // Off is stored as an empty string, not as a word such as NO. The read below passes "missing"
    // as its default, which tells an emptied value from a key that was not written at all.
    EXPECT_TRUE(session.modes.AutoCloseMode.isEmpty());
    // Written as an empty value, not left behind as YES.
    EXPECT_EQ(ProfileRead(session.paths.SettingsPath, QStringLiteral("AutoClose"), QStringLiteral("Mode"),
                          QStringLiteral("missing"), 5),
              QString());
}

// A line edit normally claims Ctrl+C and Ctrl+V for itself. Here they have to reach the menu even
// while a size box has the focus, where they start an area selection for copying and then turn it
// into one for pasting.
TEST_F(MenuTest, MenuKeysWinOverTheSizeBoxes)
{
    openShown();
    setDesign(QStringLiteral("4"), QStringLiteral("3"));
    auto *x = child<QLineEdit>("txtX");
    x->setFocus();
    QTest::keyClick(x, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(mode.SelectingArea);
    EXPECT_EQ(mode.AreaAction, area::Copy);
    QTest::keyClick(x, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(mode.AreaAction, area::Paste);
    // Unchanged text shows that the box did not also paste the clipboard.
    EXPECT_EQ(x->text(), QStringLiteral("4"));
    // Keys the menus do not use still edit the box.
    QTest::keyClick(x, Qt::Key_Backspace);
    EXPECT_EQ(x->text(), QString());
}

// Alt+letter opens the menu of that letter in both languages, also once the English View
// and Parts buttons (same letters) are enabled; a letter nothing takes never types.
TEST_F(MenuTest, AltLettersOpenTheirMenusAndNeverType)
{
    InstallAltLetterGuard();
    openShown();
    setDesign(QStringLiteral("4"), QStringLiteral("3"));
    // Set has just recorded a hook call. The wait further down succeeds only if nothing at all is
    // recorded until its time runs out, so the list must be empty before the first key.
    hookCalls.clear();
    auto *x = child<QLineEdit>("txtX");
    for (const char *language : {"menuJapan", "menuEnglish"}) {
        action(language)->trigger();
        const struct {
            Qt::Key key;
            const char *menu;
        } cases[] = {{Qt::Key_V, "menuHyouji"}, {Qt::Key_P, "menuParts"}, {Qt::Key_F, "menuFile"}};
        for (const auto &c : cases) {
            // Twice in a row: Qt hands an ambiguous key to each of its owners in turn.
            for (int twice = 0; twice < 2; ++twice) {
                SCOPED_TRACE(std::string(language) + " " + c.menu + " " + std::to_string(twice));
                // A disabled button does not compete for its access key. If View were off, the key
                // would have one owner and the test would pass without meeting the clash.
                ASSERT_TRUE(child<QPushButton>("Command5")->isEnabled());
                x->setFocus();
                QTest::keyClick(x, c.key, Qt::AltModifier);
                QMenu *menu = child<QMenu>(c.menu);
                EXPECT_TRUE(menu->isVisible());
                // An open popup takes the keyboard, so it is closed and the window made active
                // again before the next key is sent to the size box.
                menu->hide();
                window->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(window));
                EXPECT_EQ(x->text(), QStringLiteral("4"));
            }
        }
        // A button's access key clicks after a short delay (100 ms): none may come.
        EXPECT_FALSE(QTest::qWaitFor([&] { return !hookCalls.isEmpty() || !viewerTexts.isEmpty(); }, 400))
            << hookCalls.join(u' ').toStdString();
        // The buttons keep their captions.
        EXPECT_EQ(child<QPushButton>("Command5")->text(),
                  language == std::string("menuEnglish") ? QStringLiteral("&View") : QStringLiteral("表示"));
        // X and Z are letters that nothing takes here. They must be swallowed with and without
        // Shift, and the box still reads "4".
        x->setFocus();
        QTest::keyClick(x, Qt::Key_X, Qt::AltModifier);
        QTest::keyClick(x, Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier);
        EXPECT_EQ(x->text(), QStringLiteral("4"));
    }
    // Plain letters and AltGr still type.
    x->clear();
    QTest::keyClick(x, Qt::Key_7);
    // Windows reports AltGr as Ctrl+Alt, so this combination has to keep typing; otherwise
    // characters on the AltGr level of a keyboard could not be entered.
    QTest::keyClick(x, Qt::Key_8, Qt::AltModifier | Qt::ControlModifier);
    EXPECT_EQ(x->text(), QStringLiteral("78"));
}

TEST_F(MenuTest, TabRunsAlongTheToolRow)
{
    // The order follows the tool row, not the button numbers: Command2 comes straight after the
    // two size boxes, and Command5 is last.
    open();
    EXPECT_EQ(FocusChain(window, QStringLiteral("txtX")),
              (QStringList{"txtX", "txtY", "Command2", "Command1", "Command3", "Command4", "Command6", "Command7",
                           "Command5"}));
}

TEST_F(MenuTest, AutoCloseCheckFollowsTheSettingAtLoad)
{
    ProfileWrite(session.paths.SettingsPath, QStringLiteral("AutoClose"), QStringLiteral("Mode"), QStringLiteral("YES"));
    open();
    EXPECT_TRUE(action("menuAC")->isChecked());
    EXPECT_EQ(session.modes.AutoCloseMode, kAutoCloseOn);
}

TEST_F(MenuTest, CommandsReachTheirHooks)
{
    // The recorder keeps only the pointer to the name. That works because the names passed in are
    // string literals, which live as long as the program. The hooks are put in place before
    // open(), so the window has them from its start.
    auto record = [this](const char *name) { return [this, name] { hookCalls << QString::fromLatin1(name); }; };
    session.hooks.showViewer = record("showViewer");
    session.hooks.openCharMap = record("openCharMap");
    session.hooks.openCharacterTable = record("openCharacterTable");
    session.hooks.openCharTableDialogFromButton = record("openCharTableDialogFromButton");
    session.hooks.openLineTable = record("openLineTable");
    session.hooks.showVersion = record("showVersion");
    open();
    // click() does nothing on a disabled button, so a Design is set first to enable the tool row.
    setDesign(QStringLiteral("3"), QStringLiteral("3"));

    struct Case {
        const char *control;
        bool button;
        const char *hook;
    };
    // A button and a menu entry for similar work need not make the same call. Command3 and
    // menuKeisenhyou share one hook, but Command4 asks for "top" where menuInputText asks for
    // "normal", and Command6 and menuPList report where the request came from.
    const Case cases[] = {
        {"menuTFV", false, "showViewer"},
        {"menuMoji", false, "openCharMap"},
        {"menuMojihyou", false, "openCharacterTable"},
        {"Command1", true, "openCharTableDialogFromButton"},
        {"menuKeisenhyou", false, "openLineTable"},
        {"Command3", true, "openLineTable"},
        {"Command4", true, "openTextInput(top)"},
        {"menuInputText", false, "openTextInput(normal)"},
        {"Command6", true, "openPartsList(button)"},
        {"menuPList", false, "openPartsList(menu)"},
        {"menuVer", false, "showVersion"},
    };
    for (const Case &c : cases) {
        hookCalls.clear();
        if (c.button)
            child<QPushButton>(c.control)->click();
        else
            action(c.control)->trigger();
        // Comparing the whole list, not just looking for the name, also fails a command that fires
        // twice or sets off a second hook.
        EXPECT_EQ(hookCalls, QStringList{QString::fromLatin1(c.hook)}) << c.control;
    }

    action("menuIndex")->trigger();
    EXPECT_EQ(help.command, HelpCommand::Contents);
    action("menuKey")->trigger();
    EXPECT_EQ(help.command, HelpCommand::Keyword);
    action("menuUsing")->trigger();
    EXPECT_EQ(help.command, HelpCommand::HelpOnHelp);
    EXPECT_EQ(help.owner, window);
}

TEST_F(MenuTest, HelpKeyAsksForTheDesignTopic)
{
    openShown();
    QTest::keyClick(window, Qt::Key_F1);
    // The count makes sure that one key press asks for help once, even if both a menu and the
    // window could answer F1.
    EXPECT_EQ(help.count, 1);
    EXPECT_EQ(help.command, HelpCommand::Context);
    EXPECT_EQ(help.context, 3000);
}

TEST_F(MenuTest, OpenedDesignEnablesOverwriteButNotSave)
{
    open();
    // The Design is put straight into the session, as if it had just been read, and the window is
    // told afterwards. showOpenedDesign() then has to fill the size boxes, paint the blocks that
    // are already there and switch the tools on.
    CreateEmptyDesign(session.ws.design, 4, 2);
    // Colours hold blue in the high byte and red in the low one, so 0x00FF0000 is blue. The next
    // test shows the other end: 0x000000FF gives QColor(255, 0, 0).
    session.ws.design.at(1, 1) = Block{BLOCK_HALF, QStringLiteral("A"), 0x00FF0000};
    window->showOpenedDesign();
    window->enableOverwrite();
    EXPECT_FALSE(action("menuSaveDesign")->isEnabled());
    EXPECT_TRUE(action("menuOverWrite")->isEnabled());
    EXPECT_TRUE(action("menuSelParts")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("Command2")->isEnabled());
    EXPECT_EQ(child<QLineEdit>("txtX")->text(), QStringLiteral("4"));
    EXPECT_EQ(blockPixel(1, 1), 0x00FF0000u);
    EXPECT_EQ(blockPixel(0, 1), kWhite);
    // x = 10 is the line between the first two columns, and y = 30 lies halfway down the second
    // row. The same pixel is read again after Undo, when the grid has to be gone as well.
    EXPECT_EQ(ColourOf(canvas()->image().pixelColor(10, 30)), kGridColour);

    // Undo before any press: an empty Design on a blank canvas.
    action("menuUndo")->trigger();
    EXPECT_EQ(block(1, 1), EmptyBlock());
    EXPECT_EQ(blockPixel(1, 1), kWhite);
    EXPECT_EQ(ColourOf(canvas()->image().pixelColor(10, 30)), kWhite);
}

TEST_F(MenuTest, CharacterBoxFollowsTheCurrentCharacter)
{
    open();
    choose(QStringLiteral("あ"), 0x000000FF);
    EXPECT_EQ(label("Label2")->text(), QStringLiteral("あ"));
    EXPECT_EQ(background(label("Label1")), QColor(255, 0, 0));
    // Clearing empties the character and turns the colour field white, but the current colour
    // itself is kept. The white field therefore does not mean that white is the current colour.
    window->clearCharacterBox();
    EXPECT_TRUE(session.ws.CurrentGlyph.isEmpty());
    EXPECT_EQ(session.ws.CurrentColour, 0x000000FFu);
    EXPECT_EQ(label("Label2")->text(), QString());
    EXPECT_EQ(background(label("Label1")), QColor(Qt::white));
}

using CloseTest = DesignWindowTest;

TEST_F(CloseTest, NoKeepsTheDesignAndYesHandsBack)
{
    open();
    setDesign(QStringLiteral("3"), QStringLiteral("2"));
    hookCalls.clear();
    // The answers are scripted before the question comes up. With No, close() returns false, and
    // window, Design and hooks all stay as they were.
    messages.answers = {false};
    window->show();
    EXPECT_FALSE(window->close());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Design Window を閉じる"));
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("編集中の内容は全て破棄されます．よろしいですか？"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(session.ws.design.XSize, 3);
    EXPECT_TRUE(hookCalls.isEmpty());

    // The second try goes through the menu, so that End and the window's own close are both seen
    // to hand back to the start window and close the palettes.
    messages.answers = {true};
    action("menuEnd")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(hookCalls.contains(QStringLiteral("showStartWindow")));
    EXPECT_TRUE(hookCalls.contains(QStringLiteral("closePalettes")));
}

TEST_F(CloseTest, YesThrowsTheDesignAwaySoTheNextWindowStartsEmpty)
{
    open();
    setDesign(QStringLiteral("3"), QStringLiteral("2"));
    session.ws.design.at(0, 0) = Block{BLOCK_HALF, QStringLiteral("A"), 0x000000FF};
    // Width, height and buffer are set together, since a 1 x 1 area needs exactly one block.
    session.ws.area.AreaWidth = session.ws.area.AreaHeight = 1;
    session.ws.area.AreaBuffer.assign(1, Block{BLOCK_HALF, QStringLiteral("B"), 0x00FF0000});
    messages.answers = {true};
    window->show();
    EXPECT_TRUE(window->close());
    // The window is deleted here to show that the Design goes with it while the session stays. The
    // pointer is reset at once, so that nothing uses the dead window before open() makes the next
    // one.
    delete window;
    window = nullptr;

    open();
    action("menuVText")->trigger();
    ASSERT_EQ(viewerTexts.size(), 1);
    EXPECT_EQ(viewerTexts[0], QString()); // not the text of the discarded Design
    // Erase from the keyboard writes no stale block and paints nothing on the empty canvas.
    action("menuErase")->trigger();
    EXPECT_FALSE(session.ws.design.exists());
    EXPECT_EQ(blockPixel(0, 0), kWhite);
    // The copy buffer belongs to the program and outlives the window.
    EXPECT_EQ(session.ws.area.AreaBuffer.size(), 1u);
}

using ViewTest = DesignWindowTest;

TEST_F(ViewTest, ViewShowsTheTextOfAWholeDesign)
{
    open();
    setDesign(QStringLiteral("3"), QStringLiteral("2"));
    // A full-width character fills two neighbouring blocks, and both hold the same character, yet
    // it is written once. Row 0 gives the character and one blank for the third block, row 1 gives
    // three blanks, and each row ends in CR LF.
    session.ws.design.at(0, 0) = Block{BLOCK_FULL, QStringLiteral("あ"), 0};
    session.ws.design.at(1, 0) = Block{BLOCK_FULL, QStringLiteral("あ"), 0};
    child<QPushButton>("Command5")->click();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(viewerTexts, QStringList{QStringLiteral("あ \r\n   \r\n")});
}

TEST_F(ViewTest, ViewRefusesABrokenPairAndHidesTheMarkers)
{
    open();
    setDesign(QStringLiteral("20"), QStringLiteral("2"));
    // One full-width block without its other half is the broken pair.
    session.ws.design.at(8, 1) = Block{BLOCK_FULL, QStringLiteral("あ"), 0};
    child<QPushButton>("Command7")->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("矛盾する点があります．ブロックの状態をもう一度チェックしてください．"));
    auto *imgL = window->findChild<QLabel *>(QStringLiteral("imgL"));
    EXPECT_TRUE(imgL->isVisibleTo(window));
    // The block in column 8, row 1 spans x 80 to 90 and starts at y = 20. The marker is 3 pixels
    // past its right edge and 4 above its top: (93, 16).
    EXPECT_EQ(imgL->pos(), QPoint(93, 16));

    messages.clear();
    // View runs the check itself but only refuses: it sends the user to the Check command, hides
    // the marker left by the last check and shows no text.
    child<QPushButton>("Command5")->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("デザインのチェック"));
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("矛盾する点があります．「ﾁｪｯｸ(C)」を実行してください"));
    EXPECT_FALSE(imgL->isVisibleTo(window));
    EXPECT_TRUE(viewerTexts.isEmpty());

    // View Text does not check.
    action("menuVText")->trigger();
    // The broken pair is still in the Design, so one text here proves that this command goes ahead
    // regardless.
    EXPECT_EQ(viewerTexts.size(), 1);
}

TEST_F(ViewTest, CheckPlacesTheMarkerOnTheSideOfTheMidline)
{
    open();
    setDesign(QStringLiteral("20"), QStringLiteral("2"));
    // Of 20 columns, column 8 gets imgL (see the test above) and column 9 already gets imgR, so
    // the change of side falls between these two.
    session.ws.design.at(9, 0) = Block{BLOCK_FULL, QStringLiteral("あ"), 0};
    child<QPushButton>("Command7")->click();
    auto *imgR = window->findChild<QLabel *>(QStringLiteral("imgR"));
    // The window is not shown yet, so isVisible() would be false for any child. isVisibleTo()
    // tells whether the marker would appear with its window.
    EXPECT_TRUE(imgR->isVisibleTo(window));
    // The block starts at x = 90, y = 0. This marker stands on its left, 23 pixels before that
    // edge and 4 above the top: (67, -4).
    EXPECT_EQ(imgR->pos(), QPoint(67, -4));
    EXPECT_FALSE(window->findChild<QLabel *>(QStringLiteral("imgL"))->isVisibleTo(window));

    // A click on the marker hides it.
    window->show();
    QTest::mouseClick(imgR, Qt::LeftButton);
    EXPECT_FALSE(imgR->isVisibleTo(window));

    session.ws.design.at(9, 0) = EmptyBlock();
    messages.clear();
    child<QPushButton>("Command7")->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("ブロックに問題点はありませんでした"));
}

TEST_F(ViewTest, RealtimeModeOwnsTheStatusLine)
{
    open();
    setDesign(QStringLiteral("3"), QStringLiteral("2"));
    auto *timer = child<QTimer>("Timer1");
    action("menuRealTime")->trigger();
    EXPECT_TRUE(action("menuRealTime")->isChecked());
    // Once there is a Design, the timer and realtime mode exclude each other: turning the mode on
    // stops the timer, turning it off starts it again.
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(label("lblInfo")->text(), status::Realtime);
    EXPECT_TRUE(viewerTexts.isEmpty()); // switching builds no text
    action("menuRealTime")->trigger();
    EXPECT_FALSE(action("menuRealTime")->isChecked());
    EXPECT_TRUE(timer->isActive());
}

TEST(StatusHint, TextsFollowTheFixedPixelRanges)
{
    struct Case {
        int px, py;
        QString text;
    };
    // The samples at y = 8 and y = 25 still get a hint, those at 7 and 26 the general text. Within
    // that band, a point between two ranges gives an empty string instead: 285 is such a point,
    // 286 is inside the next range. Negative positions count as outside.
    const Case cases[] = {
        {10, 15, QStringLiteral("横連続Drawモードで，ﾌﾞﾛｯｸに矛盾がないときは水色，問題がある場合は赤を示します．")},
        {10, 26, status::General},
        {10, 7, status::General},
        {210, 15, QString()},
        {20, 15, QString()}, // bounds are exclusive
        {44, 8, QStringLiteral("一行の文字数(横方向のﾌﾞﾛｯｸの個数)を表示，あるいは入力します．")},
        {285, 15, QString()},
        {286, 15, QStringLiteral("Line Table(罫線表ｳｨﾝﾄﾞｳ)をｵｰﾌﾟﾝします．")},
        {504, 25, QStringLiteral("編集中のﾃﾞｻﾞｲﾝを実際のﾃｷｽﾄ形式で表示します．")},
        {-50, -50, status::General},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StatusHintText(c.px, c.py), c.text) << c.px << "," << c.py;
}

} // namespace
} // namespace tess::testing
