// The design file dialog frmFile and the File menu's open and save commands, with real
// files in a throw-away program folder.
#include "model/Cp932.h"
#include "storage/DesignFile.h"
#include "storage/FileAccess.h"
#include "storage/Paths.h"
#include "tests/support/LastMessage.h"
#include "tests/support/StubHooks.h"
#include "windows/common/FileList.h"
#include "windows/common/OwnMessages.h"
#include "windows/common/Session.h"
#include "windows/common/Twips.h"
#include "windows/common/Window.h"
#include "model/CanvasMode.h"
#include "windows/design/DesignFiles.h"
#include "windows/design/DesignWindow.h"
#include "windows/design/DesignFileDialog.h"
#include "windows/design/TextExchange.h"

#include <QClipboard>
#include <QGuiApplication>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace tess;

namespace {

// The dialog's caption doubles as the title of its message boxes, so the tests compare these two
// strings both with windowTitle() and with the title of a recorded message. Which one appears
// shows the mode the dialog was in.
const QString kOpenTitle = QStringLiteral("Design file を開く");
const QString kSaveTitle = QStringLiteral("Design file の保存");

// Either block of the full-width あ in red, and an empty block, as stored.
const QByteArray kRedA = QByteArray::fromHex("0000FFFF020082A0FF000000");
// Like kRedA this is twelve bytes, one stored block, so the expected content of a record file is
// built by joining: a 3 x 3 design without edits is kEmpty.repeated(9), or 108 bytes.
const QByteArray kEmpty = QByteArray::fromHex("000064000100" "20" "FFFFFF00" "00");

// Records the boxes like ScriptedMessages, and lets a test look at the program at the
// moment a box appears.
class ProbeMessages final : public Messages {
public:
    // Keeps the recorded boxes and the prepared answers; ask, warn and inform all pass through to
    // it. Tests reach it through the fixture's shown().
    ScriptedMessages script;
    // Runs inside warn, while the command that raised the box is still in progress. A test that
    // captures locals by reference must set it back to nullptr before those locals go out of
    // scope.
    std::function<void()> onWarn;

    bool ask(QWidget *p, const QString &title, const QString &text) override { return script.ask(p, title, text); }
    // The box is recorded before the probe runs, so a probe that looks at the script already finds
    // this warning in it. Questions and plain information do not trigger the probe.
    void warn(QWidget *p, const QString &title, const QString &text) override
    {
        script.warn(p, title, text);
        if (onWarn)
            onWarn();
    }
    void inform(QWidget *p, const QString &title, const QString &text) override { script.inform(p, title, text); }
};

// A file that cannot be opened reads as empty bytes, the same as an empty file. Where a test has
// to tell missing from empty it asks QFile::exists instead.
QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fatal assertion needs a function returning void, and it leaves only this helper: the calling
// test runs on after a failure. The bytes reach the disk when the QFile is destroyed on return.
void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// Builds the [Design] section in the exact key order and with the CRLF line ends that the byte
// comparisons rely on. MaxRecord is the index of the last block, not the count: 2 x 1 gives 1 and
// 3 x 3 gives 8. The table path is substituted last, so a percent sign in it cannot be taken for a
// placeholder. A null path gives an empty CharFile value.
QByteArray Info(int x, int y, const QString &charFile)
{
    return QStringLiteral("[Design]\r\nMaxRecord=%1\r\nXSize=%2\r\nYSize=%3\r\nCharFile=%4\r\n")
        .arg(x * y - 1)
        .arg(x)
        .arg(y)
        .arg(charFile)
        .toUtf8();
}

// Googletest builds a new fixture for each test, so the folder, session and window start fresh.
// SetUp connects the session to the recording messages and help and opens a design window; the
// helpers then drive that window and the file dialog as a user would, and the tests look at the
// files, the session and the recorded boxes.
class DesignFilesTest : public ::testing::Test {
protected:
    // Declared first and therefore destroyed last, so the folder is removed with its content after
    // the session and the windows that use it are gone.
    QTemporaryDir dir;
    Session session;
    ProbeMessages messages;
    RecordingHelp help;
    CanvasMode mode;
    // Turns null by itself when the window is deleted. Some tests discard the window and obtain
    // another, and one deletes it under an open dialog.
    QPointer<DesignWindow> window;
    // Counts calls of the loadCharTable hook; tableLoaded keeps the path of the latest one. No
    // table is really parsed in these tests, so the content written to table files does not matter
    // here.
    int tablesLoaded = 0;
    QString tableLoaded;
    int tableDialogShown = 0;

    // Holds the boxes seen so far and the answers for coming questions. Answers have to be in
    // place before the click that asks, because the click does not return until the command is
    // done.
    ScriptedMessages &shown() { return messages.script; }

    void SetUp() override
    {
        // Without a folder on disk nothing below can work, so this is fatal.
        ASSERT_TRUE(dir.isValid());
        session.messages = &messages;
        session.help = &help;
        SetProgramPaths(session.paths, dir.path(), dir.path());
        // The returned list is empty on success. The test files are written straight into these
        // folders, so they must exist before any test body runs.
        ASSERT_TRUE(CreateDataFolders(session.paths).isEmpty());
        session.hooks.loadCharTable = [this](const QString &path) {
            ++tablesLoaded;
            tableLoaded = path;
        };
        session.hooks.showCharTableDialog = [this] { ++tableDialogShown; };
        // Comes after the two hooks above are set, and the tests rely on those two still being the
        // counting ones afterwards.
        StubUnwiredHooks(session.hooks);
        // The window is created through the registry under its own name, because the registry is
        // what TearDown and several tests use to get rid of it.
        window = session.registry.obtain<DesignWindow>(QString::fromLatin1(DesignWindow::kName),
                                                       [this] { return new DesignWindow(session, mode); });
        window->show();
    }

    // Windows must go while what they were given is still alive. Members are destroyed in reverse
    // order, so mode and messages would be gone before the session that holds the registry.
    void TearDown() override { session.registry.discardAll(); }

    // A design is two files of the same name: the blocks in the design folder and the [Design]
    // section in the information folder. record() and info() give the two paths for one name.
    QString record(const QString &name) const { return JoinName(session.paths.DesignFolder, name); }
    QString info(const QString &name) const { return JoinName(session.paths.InformationFolder, name); }
    QString table(const QString &name) const { return JoinName(session.paths.CharacterFolder, name); }

    // The 2 x 1 design of a red あ, written as the bytes are laid down for it.
    void writeRedA(const QString &name, const QString &charFile)
    {
        // The information file says 2 x 1, so the record file below needs exactly two records.
        WriteAll(info(name), Info(2, 1, charFile));
        WriteAll(record(name), kRedA + kRedA);
    }

    // A missing item is recorded as a failure and null is returned; trigger() checks for null
    // before it uses the result.
    QAction *action(const char *name)
    {
        auto *a = window->findChild<QAction *>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    // Runs a menu item as the user can: only when it is enabled.
    void trigger(const char *name)
    {
        QAction *a = action(name);
        ASSERT_NE(a, nullptr);
        // Qt ignores trigger() on a disabled action without a word. The assertion turns that into
        // a failure that names the item.
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }

    // The dialog has a Command2 of its own, which saves. This one is looked up in the design
    // window and applies the sizes typed in txtX and txtY.
    QPushButton *setButton() { return window->findChild<QPushButton *>(QStringLiteral("Command2")); }

    // Makes an empty design of the given size by way of the window's boxes. Set is disabled once
    // it has been used, and a click on a disabled button does nothing, so a second call on the
    // same window needs the open command in between to enable it again. The final assertion
    // catches a click that had no effect on the width.
    void setDesign(int x, int y)
    {
        window->findChild<QLineEdit *>(QStringLiteral("txtX"))->setText(QString::number(x));
        window->findChild<QLineEdit *>(QStringLiteral("txtY"))->setText(QString::number(y));
        setButton()->click();
        ASSERT_EQ(session.ws.design.XSize, x);
    }

    // Looked up anew on each call, because closing the dialog deletes it and a later show creates
    // another. Null means that none is open.
    DesignFileDialog *dialog() const
    {
        return session.registry.find<DesignFileDialog>(QString::fromLatin1(DesignFileDialog::kName));
    }

    void showOpen()
    {
        // Calls the command directly, so it works whatever state the menu item is in. An open
        // dialog is switched to open mode rather than replaced, and the window's Set button
        // becomes enabled.
        OpenDesignFileCommand(session, *window);
        ASSERT_NE(dialog(), nullptr);
    }

    void showSave()
    {
        SaveDesignFileCommand(session, *window);
        ASSERT_NE(dialog(), nullptr);
    }

    void openByDialog(const QString &name)
    {
        showOpen();
        dialog()->File1->refresh(); // the files may have been written while it was open
        // Fails here if the name is not listed, instead of letting the click below report that
        // nothing is selected.
        ASSERT_TRUE(dialog()->File1->selectName(name)) << name.toStdString();
        dialog()->Command7->click();
    }

    // Goes through the dialog's own Save button, so the checks of name, table and existing file
    // all run. If the name exists a question comes up during the click, and its answer must have
    // been scripted before.
    void saveByDialog(const QString &name)
    {
        showSave();
        dialog()->Text1->setText(name);
        dialog()->Command2->click();
    }

    // Deferred deletion normally waits for the event loop, which the tests do not run by
    // themselves. This carries it out at once, so that dialog() and the QPointers show a closed
    // dialog as gone.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// --- the dialog itself

TEST_F(DesignFilesTest, ModesSetHeightButtonsAndJapaneseCaptions)
{
    session.modes.LanguageMode = kJapanese;
    showSave();
    DesignFileDialog *d = dialog();
    // Save mode is taller than open mode because it shows the name box: 3630 twips against 2835
    // below. At 15 twips to a pixel that would be 242 and 189 pixels.
    EXPECT_EQ(d->height(), session.twips.toPxY(3630));
    EXPECT_EQ(d->windowTitle(), kSaveTitle);
    EXPECT_FALSE(d->Command7->isEnabled());
    EXPECT_TRUE(d->Command2->isEnabled());
    EXPECT_TRUE(d->Command3->isEnabled());
    EXPECT_TRUE(d->Label1->isVisible());
    const std::pair<QPushButton *, const char *> captions[] = {
        {d->Command7, "開 く(&O)"}, {d->Command3, "削 除(&D)"}, {d->Command4, "ヘルプ(&H)"},
        {d->Command5, "閉じる(&C)"}, {d->Command2, "保 存(&S)"},
    };
    for (const auto &[button, caption] : captions) {
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
        EXPECT_EQ(button->font().family(), QStringLiteral("ＭＳ ゴシック"));
        EXPECT_FALSE(button->font().bold());
        EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 11.0);
    }

    // Shown for opening while still open: only the list, the typed name kept in the hidden box.
    d->Text1->setText(QStringLiteral("kept"));
    showOpen();
    // Must be the same object, since the checks below go on using d. It also proves that a change
    // of mode does not create a second dialog.
    ASSERT_EQ(dialog(), d);
    EXPECT_EQ(d->height(), session.twips.toPxY(2835));
    EXPECT_EQ(d->windowTitle(), kOpenTitle);
    EXPECT_TRUE(d->Command7->isEnabled());
    EXPECT_FALSE(d->Command2->isEnabled());
    EXPECT_TRUE(d->Command3->isEnabled());
    EXPECT_EQ(d->Text1->text(), QStringLiteral("kept"));
    // Open mode hides the name box by making the dialog shorter, not by moving or hiding the box:
    // the list ends above the lower edge, and Text1 begins at or below it.
    EXPECT_LT(d->File1->geometry().bottom(), d->height());
    EXPECT_GE(d->Text1->geometry().top(), d->height());
}

TEST_F(DesignFilesTest, EnglishChangesOnlyTheWindowCaption)
{
    session.modes.LanguageMode = kEnglish;
    showOpen();
    DesignFileDialog *d = dialog();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Open Design file"));
    EXPECT_EQ(d->Command7->text(), QStringLiteral("&Open"));
    EXPECT_EQ(d->Command5->text(), QStringLiteral("Close"));
    EXPECT_EQ(d->Command7->font().family(), QStringLiteral("Arial"));
    EXPECT_TRUE(d->Command7->font().bold());

    // Opened in Japanese, then shown again in English: the buttons stay Japanese.
    d->close();
    // Without this the closed dialog could still be waiting for its deletion, and the next show
    // must start with a new one for its buttons to be set up in Japanese.
    settle();
    session.modes.LanguageMode = kJapanese;
    showOpen();
    // The language changes while the dialog stays open. The caption is set on each show and
    // follows it, but the button texts date from the first show.
    session.modes.LanguageMode = kEnglish;
    showSave();
    EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("Save Design file"));
    EXPECT_EQ(dialog()->Command2->text(), QStringLiteral("保 存(&S)"));
}

TEST_F(DesignFilesTest, OneInstanceListsOnlyDesignFilesAndStartsAfreshAfterClosing)
{
    WriteAll(record(QStringLiteral("b")), kEmpty);
    WriteAll(record(QStringLiteral("a")), kEmpty);
    // The list comes from the design folder, so a name with an information file alone must not
    // turn up, nor must the subfolder made below.
    WriteAll(info(QStringLiteral("only-info")), Info(1, 1, QString()));
    QDir(session.paths.DesignFolder).mkdir(QStringLiteral("sub"));

    showSave();
    QPointer<DesignFileDialog> first = dialog();
    // The files were written as b, then a, so this also checks that the list is sorted.
    EXPECT_EQ(first->File1->names(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_FALSE(first->Check1->isChecked());
    const QSize screen = first->screen()->geometry().size();
    // The position is worked out from this fixed outer size and not from the current height, so
    // the dialog appears at the same place in both modes.
    const QSize designedOuter(session.twips.toPxX(7920), session.twips.toPxY(2880));
    EXPECT_EQ(first->pos(), CentredPosition(screen, designedOuter, 2));
    first->Text1->setText(QStringLiteral("typed"));

    showOpen();
    EXPECT_EQ(dialog(), first.data());
    first->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    // The key goes to the list and not to the dialog, because Escape has to work while a child has
    // the focus.
    QTest::keyClick(first->File1, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(first.isNull());

    showOpen();
    // The text typed above was kept across the change of mode, but it must not outlive the dialog
    // itself.
    EXPECT_TRUE(dialog()->Text1->text().isEmpty());
    EXPECT_FALSE(dialog()->Label1->isVisibleTo(dialog()));
}

TEST_F(DesignFilesTest, HelpButtonAndF1AskForDesignTopic)
{
    showOpen();
    DesignFileDialog *d = dialog();
    d->Command4->click();
    EXPECT_EQ(help.count, 1);
    EXPECT_EQ(help.owner, d);
    EXPECT_EQ(help.command, HelpCommand::Context);
    EXPECT_EQ(help.context, 3000);

    // Reset so that the check after F1 cannot be satisfied by the value left over from the button.
    help.context = -1;
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    QTest::keyClick(d->File1, Qt::Key_F1);
    EXPECT_EQ(help.count, 2);
    EXPECT_EQ(help.context, 3000);
}

TEST_F(DesignFilesTest, TopKeepsPlaceAndSize)
{
    showOpen();
    DesignFileDialog *d = dialog();
    const QRect before = d->geometry();
    // Switching the topmost state must not make the window jump or change size, hence the
    // comparison of the whole geometry.
    d->Check1->setChecked(true);
    EXPECT_TRUE(IsTopMost(d));
    EXPECT_EQ(d->geometry(), before);
    d->Check1->setChecked(false);
    EXPECT_FALSE(IsTopMost(d));
}

// --- opening

TEST_F(DesignFilesTest, OpenDesignFileEnablesSetEvenWhenNothingIsOpened)
{
    setDesign(3, 2);
    session.setCurrentChar(QStringLiteral("A"), 0x00FF0000);
    // Set has been used, so it is off here; only then does finding it enabled after the menu
    // command prove anything.
    ASSERT_FALSE(setButton()->isEnabled());
    trigger("menuOpenDesign");
    EXPECT_TRUE(setButton()->isEnabled());
    // Opening the dialog drops the current character but keeps the current colour, even if the
    // user then picks no file.
    EXPECT_TRUE(session.ws.CurrentGlyph.isEmpty());
    EXPECT_EQ(session.ws.CurrentColour, 0x00FF0000u);
    dialog()->Command5->click();
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(setButton()->isEnabled());
    EXPECT_EQ(session.ws.design.XSize, 3);
}

TEST_F(DesignFilesTest, OpenShowsTheDesignAndLoadsItsTable)
{
    WriteAll(table(QStringLiteral("Animals")), "[Char]\r\n1=A\r\n");
    writeRedA(QStringLiteral("A"), table(QStringLiteral("Animals")));
    // An empty design of another size, so that 2 x 1 afterwards must come from the file. It has no
    // edits, so no question is asked before it is replaced.
    setDesign(5, 5);

    openByDialog(QStringLiteral("A"));
    const Design &d = session.ws.design;
    ASSERT_EQ(d.XSize, 2);
    ASSERT_EQ(d.YSize, 1);
    for (const Block &b : d.DesignBlocks) {
        EXPECT_EQ(b.kind, BLOCK_FULL);
        EXPECT_EQ(b.glyph, QStringLiteral("あ"));
        // Colours hold red in the lowest byte: 0x000000FF here is the QColor(255, 0, 0) read from
        // the canvas below, and 0x00FF0000 in other tests is blue.
        EXPECT_EQ(b.colour, 0x000000FFu);
    }
    EXPECT_EQ(session.paths.DesignFilePath, record(QStringLiteral("A")));
    EXPECT_EQ(session.paths.DesignInfoPath, info(QStringLiteral("A")));
    EXPECT_EQ(session.paths.CharTablePath, table(QStringLiteral("Animals")));
    EXPECT_EQ(tablesLoaded, 1);
    EXPECT_EQ(tableLoaded, table(QStringLiteral("Animals")));
    EXPECT_TRUE(shown().shown.empty());
    EXPECT_FALSE(setButton()->isEnabled());
    EXPECT_TRUE(action("menuOverWrite")->isEnabled());
    EXPECT_EQ(window->findChild<QLineEdit *>(QStringLiteral("txtX"))->text(), QStringLiteral("2"));
    EXPECT_EQ(window->findChild<QLineEdit *>(QStringLiteral("txtY"))->text(), QStringLiteral("1"));
    // A block is 10 x 20 pixels at actual size, so (5, 10) is the middle of the first block and
    // clear of the grid lines.
    EXPECT_EQ(window->canvasWidget()->grab().toImage().pixelColor(5, 10), QColor(255, 0, 0));
    EXPECT_NE(dialog(), nullptr); // Auto Close is off
    // The open must leave no override cursor behind, on this path as well as on the refused ones
    // tested further down.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DesignFilesTest, MissingTableIsReportedAfterTheDesignIsShown)
{
    struct Case {
        const char *what;
        QString charFile;
    };
    // A table counts as missing in three ways: no path at all, a path to nothing, and a path that
    // exists but is a folder. The last shows that a test for mere existence is not enough.
    const Case cases[] = {
        {"no table named", QString()},
        {"table deleted", table(QStringLiteral("gone"))},
        {"a folder, not a table", session.paths.CharacterFolder},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        shown().clear();
        tablesLoaded = 0;
        writeRedA(QStringLiteral("A"), c.charFile);
        int xWhenShown = -1;
        // Reads the width at the moment the box appears: 2 means the new design is already in the
        // session before the user is told about the table.
        messages.onWarn = [&] { xWhenShown = session.ws.design.XSize; };
        openByDialog(QStringLiteral("A"));
        messages.onWarn = nullptr;
        ASSERT_EQ(shown().shown.size(), 1u);
        EXPECT_EQ(LastMessage(shown()).icon, MessageIcon::Exclamation);
        EXPECT_EQ(LastMessage(shown()).title, kOpenTitle);
        EXPECT_EQ(LastMessage(shown()).text, QStringLiteral("Character Table が見つかりませんでした"));
        EXPECT_EQ(xWhenShown, 2);
        EXPECT_EQ(tablesLoaded, 0);
        // The path from the file is taken over even though no table could be loaded from it, and
        // the design can still be saved to its place.
        EXPECT_EQ(session.paths.CharTablePath, c.charFile);
        EXPECT_TRUE(action("menuOverWrite")->isEnabled());
    }
}

TEST_F(DesignFilesTest, UndoRightAfterOpeningGivesTheEmptyDesign)
{
    writeRedA(QStringLiteral("A"), QString());
    setDesign(3, 3);
    // Written straight into the session, past the window, as if the user had drawn a block. It
    // differs from what was set, so it counts as unsaved work.
    session.ws.design.DesignBlocks[0] = Block{BLOCK_HALF, QStringLiteral("x"), 0x00FF0000};
    window->takeUndoSnapshot(); // a snapshot of the Design before, which Undo must not bring back
    shown().answers = {true};  // the block drawn is unsaved work: asked before it is replaced
    openByDialog(QStringLiteral("A"));
    trigger("menuUndo");
    // The size tells which design came back: the one before had 9 blocks and the opened one has 2.
    // Undo keeps the opened size and empties its blocks.
    ASSERT_EQ(session.ws.design.DesignBlocks.size(), 2u);
    for (const Block &b : session.ws.design.DesignBlocks)
        EXPECT_EQ(b, EmptyBlock());
    EXPECT_EQ(window->canvasWidget()->grab().toImage().pixelColor(5, 10), QColor(Qt::white));
}

TEST_F(DesignFilesTest, SaveDesignFileStaysDisabledAfterOpeningUnlessSetWasUsed)
{
    for (bool withSet : {false, true}) {
        SCOPED_TRACE(withSet ? "Set before" : "no Set");
        // Both rounds need a new window, because the menu items and the Set button keep their
        // state for as long as the window lives.
        session.registry.discardAll();
        window = session.registry.obtain<DesignWindow>(QString::fromLatin1(DesignWindow::kName),
                                                       [this] { return new DesignWindow(session, mode); });
        window->show();
        writeRedA(QStringLiteral("A"), QString());
        if (withSet)
            setDesign(4, 4);
        openByDialog(QStringLiteral("A"));
        // Saving under a name depends on Set having been used in this window, while saving over
        // depends on there being a path, which opening alone provides.
        EXPECT_EQ(action("menuSaveDesign")->isEnabled(), withSet);
        EXPECT_TRUE(action("menuOverWrite")->isEnabled());
    }
}

TEST_F(DesignFilesTest, OpenWithNothingSelectedAsksForAFile)
{
    writeRedA(QStringLiteral("A"), QString());
    showOpen();
    dialog()->Command7->click();
    ASSERT_EQ(shown().shown.size(), 1u);
    EXPECT_EQ(LastMessage(shown()).icon, MessageIcon::Exclamation);
    EXPECT_EQ(LastMessage(shown()).title, kOpenTitle);
    EXPECT_EQ(LastMessage(shown()).text, QStringLiteral("Design file を選択してください"));
    // The name box lies below the window's edge in open mode: the list takes the focus.
    EXPECT_FALSE(dialog()->rect().contains(dialog()->Text1->geometry()));
    EXPECT_EQ(dialog()->focusWidget(), dialog()->File1);
    EXPECT_FALSE(session.ws.design.exists());
}

TEST_F(DesignFilesTest, ClickedNameIsSavedOverAfterYes)
{
    // The old design has four blocks and the new one two, so the record file has to shrink from 48
    // to 24 bytes. Leftover bytes would fail the exact comparison below.
    WriteAll(record(QStringLiteral("A")), kEmpty.repeated(4));
    WriteAll(info(QStringLiteral("A")), "[Design]\r\nMaxRecord=3\r\nXSize=2\r\nYSize=2\r\nCharFile=old\r\n[Note]\r\nBy=me\r\n");
    setDesign(2, 1);
    session.ws.design.DesignBlocks[0] = Block{BLOCK_HALF, QStringLiteral("A"), 0x00FF0000};
    session.paths.CharTablePath = table(QStringLiteral("Animals"));
    showSave();
    FileList *list = dialog()->File1;
    // Item views receive their mouse events on the viewport, so that is where the click is sent.
    // The click puts the name into Text1, which is what Save uses.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(dialog()->Text1->text(), QStringLiteral("A"));

    shown().answers = {true};
    dialog()->Command2->click();
    ASSERT_EQ(shown().shown.size(), 1u);
    EXPECT_EQ(LastMessage(shown()).title, QStringLiteral("ファイル保存"));
    EXPECT_EQ(ReadAll(record(QStringLiteral("A"))), DesignRecord(session.ws.design.DesignBlocks[0]) + kEmpty);
    const QByteArray infoBytes = ReadAll(info(QStringLiteral("A")));
    // The known keys are replaced in place at the start of the file, including the old CharFile
    // value, and sections that the program does not use, like [Note], survive.
    EXPECT_TRUE(infoBytes.startsWith(Info(2, 1, table(QStringLiteral("Animals")))));
    EXPECT_TRUE(infoBytes.contains("[Note]\r\nBy=me\r\n"));
}

TEST_F(DesignFilesTest, DoubleClickOpensAndClosesInEitherMode)
{
    for (bool saveMode : {false, true}) {
        SCOPED_TRACE(saveMode ? "save mode" : "open mode");
        writeRedA(QStringLiteral("A"), QString());
        showOpen(); // enables Set again
        // Any width other than 2 will do, so that the check below can see the replacement.
        // showOpen had to come first, since the open in the first round leaves Set disabled.
        setDesign(6, 3);
        if (saveMode)
            showSave();
        FileList *list = dialog()->File1;
        QListWidgetItem *item = list->findItems(QStringLiteral("A"), Qt::MatchExactly).value(0);
        ASSERT_NE(item, nullptr);
        // A real double-click arrives as a click followed by the double-click event.
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        settle();
        EXPECT_EQ(session.ws.design.XSize, 2);
        EXPECT_EQ(session.paths.DesignFilePath, record(QStringLiteral("A")));
        // Auto Close is not set in this test, so it is the double-click itself that closes the
        // dialog, in save mode too.
        EXPECT_EQ(dialog(), nullptr);
    }
}

TEST_F(DesignFilesTest, AutoCloseClosesAfterOpenAndSaveButNotAfterAStop)
{
    writeRedA(QStringLiteral("A"), QString());
    for (bool autoClose : {false, true}) {
        SCOPED_TRACE(autoClose ? "Auto Close on" : "Auto Close off");
        // An empty setting stands for off here; the mode is on only when it equals kAutoCloseOn
        // exactly, as the lower-case value at the end shows.
        session.modes.AutoCloseMode = autoClose ? kAutoCloseOn : QString();
        openByDialog(QStringLiteral("A"));
        settle();
        EXPECT_EQ(dialog() == nullptr, autoClose) << "after Open";

        // A table is given so that the missing name is what stops the save. Without one the save
        // would stop earlier and ask for a table.
        session.paths.CharTablePath = table(QStringLiteral("t"));
        saveByDialog(QString()); // stopped: no name
        settle();
        EXPECT_NE(dialog(), nullptr) << "after a stopped Save";

        // The names B0 and B1 differ between the rounds, so neither save meets an existing file
        // and no overwrite question gets in the way.
        saveByDialog(QStringLiteral("B") + (autoClose ? u'1' : u'0'));
        settle();
        EXPECT_EQ(dialog() == nullptr, autoClose) << "after Save";
        if (dialog())
            dialog()->close();
        settle();
    }
    // Anything but exactly "YES" leaves the dialog open.
    session.modes.AutoCloseMode = QStringLiteral("yes");
    openByDialog(QStringLiteral("A"));
    settle();
    EXPECT_NE(dialog(), nullptr);
}

// --- saving

TEST_F(DesignFilesTest, SaveWithoutATableAsksForOneAndWritesNothing)
{
    setDesign(3, 3);
    session.paths.CharTablePath.clear();
    saveByDialog(QStringLiteral("N"));
    ASSERT_EQ(shown().shown.size(), 1u);
    EXPECT_EQ(LastMessage(shown()).icon, MessageIcon::Exclamation);
    EXPECT_EQ(LastMessage(shown()).title, kSaveTitle);
    EXPECT_EQ(LastMessage(shown()).text, QStringLiteral("Design に使用した Character Table を指定してください"));
    // After the message the user is taken straight to the table dialog, once.
    EXPECT_EQ(tableDialogShown, 1);
    EXPECT_TRUE(PlainFiles(session.paths.DesignFolder).isEmpty());
    EXPECT_TRUE(PlainFiles(session.paths.InformationFolder).isEmpty());
    // The stopped save must not leave a path behind, since a path is what Save OverWrite writes to
    // without asking.
    EXPECT_TRUE(session.paths.DesignFilePath.isEmpty());
}

TEST_F(DesignFilesTest, SaveWithAnEmptyNameAsksForOne)
{
    setDesign(3, 3);
    session.paths.CharTablePath = table(QStringLiteral("t"));
    saveByDialog(QString());
    ASSERT_EQ(shown().shown.size(), 1u);
    EXPECT_EQ(LastMessage(shown()).title, kSaveTitle);
    EXPECT_EQ(LastMessage(shown()).text, QStringLiteral("ファイル名を入力してください"));
    // In save mode the name box is in view and takes the focus. In open mode, where it lies below
    // the edge, the list gets it instead.
    EXPECT_EQ(dialog()->focusWidget(), dialog()->Text1);
    EXPECT_TRUE(PlainFiles(session.paths.DesignFolder).isEmpty());
}

TEST_F(DesignFilesTest, SaveBeforeAnyDesignWritesNothing)
{
    // In open mode the name box is out of view, but typing into it enables Save (Alt+S).
    session.paths.CharTablePath = table(QStringLiteral("t"));
    // An existing file under the same name, so that any write or any overwrite question would show
    // up in the checks.
    WriteAll(record(QStringLiteral("A")), kEmpty);
    showOpen();
    dialog()->Text1->setText(QStringLiteral("A"));
    ASSERT_TRUE(dialog()->Command2->isEnabled());
    // A question that was not expected would be answered Yes. The file staying as it was then
    // proves that nothing is written, rather than that a No prevented it.
    shown().answerWhenEmpty = true;
    dialog()->Command2->click();
    // Nothing to write, and the user is told so rather than left guessing.
    ASSERT_EQ(shown().shown.size(), 1u);
    EXPECT_EQ(LastMessage(shown()).icon, MessageIcon::Exclamation);
    EXPECT_EQ(LastMessage(shown()).title, kSaveTitle);
    EXPECT_EQ(LastMessage(shown()).text, text::NoDesign);
    EXPECT_EQ(ReadAll(record(QStringLiteral("A"))), kEmpty);
    EXPECT_FALSE(QFile::exists(info(QStringLiteral("A"))));
    EXPECT_TRUE(session.paths.DesignFilePath.isEmpty());
}

TEST_F(DesignFilesTest, SaveWritesBothFilesAndListsTheName)
{
    setDesign(3, 3);
    session.paths.CharTablePath = table(QStringLiteral("Animals"));
    // An information file without a record file does not count as an existing design, so there is
    // no question, but its foreign section has to be kept.
    WriteAll(info(QStringLiteral("E")), "[Other]\r\nKeep=1\r\n");
    saveByDialog(QStringLiteral("E")); // an information file alone asks nothing
    EXPECT_TRUE(shown().shown.empty());
    EXPECT_EQ(ReadAll(record(QStringLiteral("E"))), kEmpty.repeated(9));
    const QByteArray infoBytes = ReadAll(info(QStringLiteral("E")));
    EXPECT_TRUE(infoBytes.contains("[Other]\r\nKeep=1\r\n"));
    EXPECT_TRUE(infoBytes.contains(Info(3, 3, table(QStringLiteral("Animals")))));
    EXPECT_TRUE(dialog()->File1->names().contains(QStringLiteral("E")));
    EXPECT_TRUE(action("menuOverWrite")->isEnabled());
    EXPECT_EQ(session.paths.DesignFilePath, record(QStringLiteral("E")));
}

TEST_F(DesignFilesTest, SaveAnsweredNoWritesNothingButCtrlSThenWritesThatDesign)
{
    writeRedA(QStringLiteral("A"), QString());
    WriteAll(record(QStringLiteral("B")), kEmpty.repeated(4));
    WriteAll(info(QStringLiteral("B")), Info(2, 2, QString()));
    openByDialog(QStringLiteral("A"));
    shown().clear();
    // A named no table, and the dialog's save stops without one, so it is supplied before the
    // overwrite question can be reached.
    session.paths.CharTablePath = table(QStringLiteral("t"));
    session.ws.design.DesignBlocks[0] = Block{BLOCK_HALF, QStringLiteral("A"), 0x00FF0000};
    session.ws.design.DesignBlocks[1] = Block{BLOCK_HALF, QStringLiteral("B"), 0x00FF0000};

    shown().answers = {false};
    saveByDialog(QStringLiteral("B"));
    ASSERT_EQ(shown().shown.size(), 1u);
    EXPECT_EQ(LastMessage(shown()).icon, MessageIcon::Question);
    EXPECT_EQ(LastMessage(shown()).title, QStringLiteral("ファイル保存"));
    EXPECT_EQ(LastMessage(shown()).text, QStringLiteral("同名ファイルが存在します．上書き保存しますか"));
    EXPECT_EQ(ReadAll(record(QStringLiteral("B"))), kEmpty.repeated(4));
    // The chosen name becomes the current place even though the answer was No. Save OverWrite
    // below depends on this: it goes to B, and A keeps its old bytes.
    EXPECT_EQ(session.paths.DesignFilePath, record(QStringLiteral("B")));
    EXPECT_EQ(session.paths.DesignInfoPath, info(QStringLiteral("B")));

    trigger("menuOverWrite");
    EXPECT_EQ(shown().shown.size(), 1u); // no question this time
    EXPECT_EQ(ReadAll(record(QStringLiteral("B"))), DesignRecords(session.ws.design));
    EXPECT_TRUE(ReadAll(info(QStringLiteral("B"))).contains("XSize=2\r\nYSize=1\r\n"));
    EXPECT_EQ(ReadAll(record(QStringLiteral("A"))), kRedA + kRedA);
}

TEST_F(DesignFilesTest, SaveOverWriteWritesWhatWasLastOpenedOrSaved)
{
    writeRedA(QStringLiteral("A"), table(QStringLiteral("Animals")));
    openByDialog(QStringLiteral("A"));
    // The expected text is taken from the file itself, so the check covers the order of its keys
    // as well as their values.
    const QByteArray infoBefore = ReadAll(info(QStringLiteral("A")));

    // Without an edit the files come back byte for byte, the information file gaining only
    // the key that names its record file.
    trigger("menuOverWrite");
    EXPECT_EQ(ReadAll(record(QStringLiteral("A"))), kRedA + kRedA);
    // The key is appended at the end and nothing else changes. The value belongs to the bytes
    // kRedA + kRedA, and the same one is used further down for a record file that matches.
    EXPECT_EQ(ReadAll(info(QStringLiteral("A"))), infoBefore + "RecordCheck=24,62A3CB7F\r\n");

    session.ws.design.DesignBlocks[0] = Block{BLOCK_HALF, QStringLiteral("x"), 0x00FF0000};
    session.ws.design.DesignBlocks[1] = Block{BLOCK_HALF, QStringLiteral("y"), 0x00FF0000};
    trigger("menuOverWrite");
    EXPECT_EQ(ReadAll(record(QStringLiteral("A"))), DesignRecords(session.ws.design));

    // Kept to show later that saving as B moves the target: the next Ctrl+S changes B, and A stays
    // as it was at this point.
    const QByteArray aAfterFirstEdit = ReadAll(record(QStringLiteral("A")));
    saveByDialog(QStringLiteral("B"));
    session.ws.design.DesignBlocks[0] = Block{BLOCK_HALF, QStringLiteral("z"), 0x000000FF};
    trigger("menuOverWrite");
    EXPECT_EQ(ReadAll(record(QStringLiteral("B"))), DesignRecords(session.ws.design));
    EXPECT_EQ(ReadAll(record(QStringLiteral("A"))), aAfterFirstEdit);
}

TEST_F(DesignFilesTest, SaveOverWriteWithoutAPathDoesNothing)
{
    setDesign(3, 3);
    session.paths.CharTablePath = table(QStringLiteral("t"));
    // Called directly because the menu item is disabled while there is no path; trigger() would
    // fail on it. The command has to hold back by itself as well.
    SaveOverWriteCommand(session, *window);
    EXPECT_TRUE(shown().shown.empty());
    EXPECT_TRUE(PlainFiles(session.paths.DesignFolder).isEmpty());
    EXPECT_TRUE(PlainFiles(session.paths.InformationFolder).isEmpty());
    EXPECT_FALSE(action("menuOverWrite")->isEnabled());
}

TEST_F(DesignFilesTest, RefusedNamesChangeNoPathAndWriteNothing)
{
    writeRedA(QStringLiteral("A"), QString());
    openByDialog(QStringLiteral("A"));
    session.paths.CharTablePath = table(QStringLiteral("t"));
    shown().clear();
    // A name with a path in it could put a file outside the design folder. Comparing the top of
    // the program folder before and after would show such a stray file.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    struct Case {
        QString name;
        QString message;
    };
    const Case cases[] = {
        {QStringLiteral("../evil"), text::BadFileName},
        {QStringLiteral("a/b"), text::BadFileName},
        {QStringLiteral("."), text::BadFileName},
        {QStringLiteral(".."), text::BadFileName},
        {QStringLiteral("x\U0001F600"), QStringLiteral("「\U0001F600」は保存できない文字です (Shift_JIS にない文字)")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        shown().clear();
        saveByDialog(c.name);
        ASSERT_EQ(shown().shown.size(), 1u);
        EXPECT_EQ(LastMessage(shown()).icon, MessageIcon::Exclamation);
        EXPECT_EQ(LastMessage(shown()).title, kSaveTitle);
        EXPECT_EQ(LastMessage(shown()).text, c.message);
        // A refused name is checked before the paths are touched, unlike an overwrite answered No,
        // after which the paths already point to the new name.
        EXPECT_EQ(session.paths.DesignFilePath, record(QStringLiteral("A")));
        EXPECT_EQ(session.paths.DesignInfoPath, info(QStringLiteral("A")));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(PlainFiles(session.paths.DesignFolder), QStringList{QStringLiteral("A")});

    // A listed name that CP932 cannot write is not opened either.
    const QString odd = QStringLiteral("odd\U0001F600");
    // The file system accepts this name although CP932 cannot express it, so it can appear in the
    // list and has to be refused on opening.
    writeRedA(odd, QString());
    shown().clear();
    openByDialog(odd);
    ASSERT_EQ(shown().shown.size(), 1u);
    EXPECT_EQ(LastMessage(shown()).title, kOpenTitle);
    EXPECT_EQ(LastMessage(shown()).text, QStringLiteral("「\U0001F600」は保存できない文字です (Shift_JIS にない文字)"));
    EXPECT_EQ(session.paths.DesignFilePath, record(QStringLiteral("A")));
}

TEST_F(DesignFilesTest, BadDesignFileIsRefusedAndTheOpenDesignStays)
{
    WriteAll(table(QStringLiteral("Animals")), "[Char]\r\n1=A\r\n");
    writeRedA(QStringLiteral("A"), table(QStringLiteral("Animals")));
    openByDialog(QStringLiteral("A"));
    const std::vector<Block> blocks = session.ws.design.DesignBlocks;
    // A full copy, because opening can change three of the paths and a refused open must leave
    // them alone.
    const Paths pathsBefore = session.paths;

    struct Case {
        const char *what;
        QByteArray info; // empty: no information file
    };
    // Zero, negative, missing and too large sizes are refused alike, with 100 already too much for
    // the height. A missing information file is refused too, as there is no size to read the
    // records by.
    const Case cases[] = {
        {"information file missing", QByteArray()},
        {"XSize 0", "[Design]\r\nMaxRecord=0\r\nXSize=0\r\nYSize=1\r\nCharFile=\r\n"},
        {"YSize 100", "[Design]\r\nMaxRecord=0\r\nXSize=1\r\nYSize=100\r\nCharFile=\r\n"},
        {"XSize missing", "[Design]\r\nMaxRecord=0\r\nYSize=1\r\nCharFile=\r\n"},
        {"negative size", "[Design]\r\nMaxRecord=0\r\nXSize=-3\r\nYSize=2\r\nCharFile=\r\n"},
    };
    // With Auto Close on, a successful open would close the dialog. Its being there afterwards
    // shows that the refusal was not taken for a success.
    session.modes.AutoCloseMode = kAutoCloseOn;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The previous round left its information file behind. It is removed first, so that the
        // case without one really has none.
        QFile::remove(info(QStringLiteral("bad")));
        WriteAll(record(QStringLiteral("bad")), kEmpty);
        if (!c.info.isEmpty())
            WriteAll(info(QStringLiteral("bad")), c.info);
        shown().clear();
        tablesLoaded = 0;
        openByDialog(QStringLiteral("bad"));
        settle();
        ASSERT_EQ(shown().shown.size(), 1u);
        EXPECT_EQ(LastMessage(shown()).icon, MessageIcon::Exclamation);
        EXPECT_EQ(LastMessage(shown()).title, kOpenTitle);
        EXPECT_EQ(LastMessage(shown()).text, text::BadDesignFile);
        EXPECT_EQ(session.ws.design.XSize, 2);
        EXPECT_EQ(session.ws.design.YSize, 1);
        EXPECT_EQ(session.ws.design.DesignBlocks, blocks);
        EXPECT_EQ(session.paths.DesignFilePath, pathsBefore.DesignFilePath);
        EXPECT_EQ(session.paths.DesignInfoPath, pathsBefore.DesignInfoPath);
        EXPECT_EQ(session.paths.CharTablePath, pathsBefore.CharTablePath);
        EXPECT_EQ(tablesLoaded, 0);
        EXPECT_NE(dialog(), nullptr); // a refused open is not a successful one
        EXPECT_EQ(window->canvasWidget()->grab().toImage().pixelColor(5, 10), QColor(255, 0, 0));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(DesignFilesTest, FilesThatDoNotBelongTogetherAreShownWithAWarning)
{
    WriteAll(table(QStringLiteral("Animals")), "[Char]\r\n1=A\r\n");
    // A table that exists keeps the missing-table warning away, so a recorded box can be about the
    // two files alone.
    const QString charFile = table(QStringLiteral("Animals"));
    const QByteArray redA = kRedA + kRedA;
    // Stands for the new record file of a save that was interrupted before the file was put in its
    // place.
    const QString pending = JoinName(session.paths.DesignFolder, QStringLiteral(".A.tesseram-cut001.tmp"));
    struct Case {
        const char *what;
        QByteArray check;   // the key's value; empty: no key
        QByteArray pending; // empty: none
        bool warned;
    };
    // The key decides. Without it there is nothing to compare, and a matching record file is
    // silent. If the file in place does not match but a pending one does, opening puts the pending
    // one in place. If nothing matches, the design is still shown, with a warning.
    const Case cases[] = {
        {"a design without the key", {}, {}, false},
        {"the record file it was saved with", "24,62A3CB7F", {}, false},
        {"a save cut short, finished now", "24,62A3CB7F", redA, false},
        {"another record file", "24,00000000", {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray infoBytes = Info(2, 1, charFile);
        if (!c.check.isEmpty())
            infoBytes += "RecordCheck=" + c.check + "\r\n";
        WriteAll(info(QStringLiteral("A")), infoBytes);
        // In the interrupted case the record file holds two empty blocks and the pending file the
        // red ones, so finding redA in the record file afterwards proves that the pending one was
        // moved there.
        WriteAll(record(QStringLiteral("A")), c.pending.isEmpty() ? redA : kEmpty + kEmpty);
        if (!c.pending.isEmpty())
            WriteAll(pending, c.pending);
        shown().clear();
        int xWhenShown = -1;
        messages.onWarn = [&] { xWhenShown = session.ws.design.XSize; };
        openByDialog(QStringLiteral("A"));
        messages.onWarn = nullptr;
        EXPECT_EQ(session.ws.design.DesignBlocks[1].glyph, QStringLiteral("あ"));
        EXPECT_EQ(ReadAll(record(QStringLiteral("A"))), redA);
        EXPECT_FALSE(QFileInfo::exists(pending));
        if (!c.warned) {
            EXPECT_TRUE(shown().shown.empty());
            continue;
        }
        ASSERT_EQ(shown().shown.size(), 1u);
        EXPECT_EQ(LastMessage(shown()).icon, MessageIcon::Exclamation);
        // The title is the design window's and not the dialog's, unlike the other warnings raised
        // while opening.
        EXPECT_EQ(LastMessage(shown()).title, window->windowTitle());
        EXPECT_EQ(LastMessage(shown()).text, text::DesignFilesApart);
        EXPECT_EQ(xWhenShown, 2); // the Design is on the canvas already
    }
}

TEST_F(DesignFilesTest, FailedWritesAreReportedAndKeepTheOldFiles)
{
    setDesign(3, 3);
    session.modes.AutoCloseMode = kAutoCloseOn;

    // The record file's place is taken by a folder, so the final rename fails.
    QDir(session.paths.DesignFolder).mkdir(QStringLiteral("X"));
    // The record file cannot be put in place, so the information file must not be updated either;
    // otherwise the size on disk would describe blocks that were never written.
    const QByteArray oldInfo = "[Design]\r\nMaxRecord=0\r\nXSize=1\r\nYSize=1\r\nCharFile=old\r\n";
    WriteAll(info(QStringLiteral("X")), oldInfo);
    session.paths.CharTablePath = table(QStringLiteral("t"));
    saveByDialog(QStringLiteral("X"));
    ASSERT_EQ(shown().shown.size(), 1u);
    EXPECT_EQ(LastMessage(shown()).icon, MessageIcon::Exclamation);
    EXPECT_EQ(LastMessage(shown()).title, kSaveTitle);
    EXPECT_EQ(LastMessage(shown()).text, QStringLiteral("X を保存できませんでした"));
    EXPECT_EQ(ReadAll(info(QStringLiteral("X"))), oldInfo);
    settle();
    EXPECT_NE(dialog(), nullptr);

    // A table path that CP932 cannot store names the character; the old files stay.
    writeRedA(QStringLiteral("A"), QString());
    const QByteArray oldA = ReadAll(info(QStringLiteral("A")));
    // Here the name is fine and it is the table path, stored in the information file, that cannot
    // be encoded. The failure therefore comes after the overwrite question, and neither file may
    // have changed by then.
    session.paths.CharTablePath = table(QStringLiteral("t\U0001F600"));
    shown().clear();
    shown().answers = {true};
    saveByDialog(QStringLiteral("A"));
    ASSERT_EQ(shown().shown.size(), 2u); // the overwrite question, then the refusal
    EXPECT_EQ(LastMessage(shown()).text, QStringLiteral("「\U0001F600」は保存できない文字です (Shift_JIS にない文字)"));
    EXPECT_EQ(ReadAll(record(QStringLiteral("A"))), kRedA + kRedA);
    EXPECT_EQ(ReadAll(info(QStringLiteral("A"))), oldA);

    // Ctrl+S to the same place says so again instead of failing silently.
    shown().clear();
    trigger("menuOverWrite");
    ASSERT_EQ(shown().shown.size(), 1u);
    EXPECT_EQ(LastMessage(shown()).title, kSaveTitle);
}

// Another copy of the program holding the design while it saves it: both commands wait a
// while, then say so, and touch nothing.
TEST_F(DesignFilesTest, ADesignAnotherCopyIsSavingIsReportedAsBusy)
{
    writeRedA(QStringLiteral("A"), QString());
    const QByteArray oldInfo = ReadAll(info(QStringLiteral("A")));
    setDesign(3, 3);
    session.paths.CharTablePath = table(QStringLiteral("t"));
    // The waiting time is not part of the fixture and would carry over into later tests, so it is
    // remembered here and put back below. The short value keeps the two refused commands from
    // holding up the run.
    const int wait = NameLockWait();
    SetNameLockWait(20);
    {
        // Takes the lock on the record path as another running copy would. It is held until the
        // closing brace, and the save after the block depends on its release there.
        const NameLock other(record(QStringLiteral("A")), NameLock::Mode::Exclusive);
        ASSERT_TRUE(other.held());
        shown().answers = {true};
        saveByDialog(QStringLiteral("A"));
        ASSERT_EQ(shown().shown.size(), 2u); // the overwrite question, then the refusal
        EXPECT_EQ(LastMessage(shown()).title, kSaveTitle);
        EXPECT_EQ(LastMessage(shown()).icon, MessageIcon::Exclamation);
        EXPECT_EQ(LastMessage(shown()).text,
                  QStringLiteral("このデザインは別の Tesseram が保存中です．しばらくしてからもう一度保存してください"));
        EXPECT_EQ(ReadAll(info(QStringLiteral("A"))), oldInfo);
        EXPECT_EQ(ReadAll(record(QStringLiteral("A"))), kRedA + kRedA);

        shown().clear();
        openByDialog(QStringLiteral("A"));
        ASSERT_EQ(shown().shown.size(), 1u);
        EXPECT_EQ(LastMessage(shown()).text,
                  QStringLiteral("このデザインは別の Tesseram が保存中です．しばらくしてからもう一度開いてください"));
        // Still the 3 x 3 design made by Set; opening A would have given a width of 2.
        EXPECT_EQ(session.ws.design.XSize, 3); // the open Design stays
    }
    SetNameLockWait(wait);
    // Once the other copy is done, the same save goes through.
    shown().clear();
    shown().answers = {true};
    saveByDialog(QStringLiteral("A"));
    // The overwrite question is expected and allowed here; what must be absent is a warning.
    EXPECT_TRUE(std::none_of(shown().shown.begin(), shown().shown.end(),
                             [](const auto &m) { return m.icon == MessageIcon::Exclamation; }));
}

// --- deleting

TEST_F(DesignFilesTest, DeleteRemovesBothFilesAndLeavesTheOpenDesign)
{
    writeRedA(QStringLiteral("A"), QString());
    writeRedA(QStringLiteral("B"), QString());
    openByDialog(QStringLiteral("A"));
    shown().clear();
    DesignFileDialog *d = dialog();
    ASSERT_TRUE(d->File1->selectName(QStringLiteral("A")));
    // Selecting a name fills Text1 in open mode too, which is why the box has to be cleared once
    // that file is deleted, as checked below.
    ASSERT_EQ(d->Text1->text(), QStringLiteral("A"));

    shown().answers = {false};
    d->Command3->click();
    ASSERT_EQ(shown().shown.size(), 1u);
    EXPECT_EQ(LastMessage(shown()).icon, MessageIcon::Question);
    EXPECT_EQ(LastMessage(shown()).title, QStringLiteral("削除の確認"));
    EXPECT_EQ(LastMessage(shown()).text, QStringLiteral("A　を削除します．よろしいですか？"));
    EXPECT_TRUE(QFile::exists(record(QStringLiteral("A"))));

    shown().answers = {true};
    d->Command3->click();
    EXPECT_FALSE(QFile::exists(record(QStringLiteral("A"))));
    EXPECT_FALSE(QFile::exists(info(QStringLiteral("A"))));
    EXPECT_TRUE(QFile::exists(record(QStringLiteral("B"))));
    EXPECT_EQ(d->File1->names(), QStringList{QStringLiteral("B")});
    EXPECT_TRUE(d->Text1->text().isEmpty());
    EXPECT_EQ(dialog(), d);
    EXPECT_EQ(session.ws.design.XSize, 2);
    // Deleting the files does not touch the open design or its path, so the design can be written
    // again from memory, as the end of this test does.
    EXPECT_EQ(session.paths.DesignFilePath, record(QStringLiteral("A")));

    // Nothing selected: no question.
    shown().clear();
    d->File1->clearSelection();
    d->Command3->click();
    EXPECT_TRUE(shown().shown.empty());

    // A's information file named no table, so one is set before the design is written back.
    session.paths.CharTablePath = table(QStringLiteral("t"));
    trigger("menuOverWrite");
    EXPECT_EQ(ReadAll(record(QStringLiteral("A"))), kRedA + kRedA);
    EXPECT_TRUE(ReadAll(info(QStringLiteral("A"))).contains("XSize=2\r\nYSize=1\r\n"));
}

TEST_F(DesignFilesTest, DeleteOfANameWhoseRecordIsGoneDoesNothing)
{
    writeRedA(QStringLiteral("A"), QString());
    showOpen();
    ASSERT_TRUE(dialog()->File1->selectName(QStringLiteral("A")));
    // Removed behind the dialog's back, so the list still shows the name. Delete then asks nothing
    // and leaves the information file where it is.
    QFile::remove(record(QStringLiteral("A")));
    dialog()->Command3->click();
    EXPECT_TRUE(shown().shown.empty());
    EXPECT_TRUE(QFile::exists(info(QStringLiteral("A"))));
}

// --- the design window closed under the dialog

TEST_F(DesignFilesTest, OpenAndSaveDoNothingOnceTheDesignWindowIsGone)
{
    writeRedA(QStringLiteral("A"), QString());
    setDesign(3, 3);
    session.paths.CharTablePath = table(QStringLiteral("t"));
    showSave();
    QPointer<DesignFileDialog> d = dialog();
    // Deletes the window directly rather than through the registry. The dialog must survive this,
    // which the next line checks before d is used.
    delete window.data();
    ASSERT_NE(d, nullptr);
    const std::vector<Block> blocks = session.ws.design.DesignBlocks;

    d->Text1->setText(QStringLiteral("N"));
    d->Command2->click();
    ASSERT_EQ(shown().shown.size(), 1u);
    EXPECT_EQ(LastMessage(shown()).title, kSaveTitle);
    EXPECT_EQ(LastMessage(shown()).text, text::NoDesignWindow);
    EXPECT_FALSE(QFile::exists(record(QStringLiteral("N"))));
    EXPECT_TRUE(session.paths.DesignFilePath.isEmpty());

    shown().clear();
    ASSERT_TRUE(d->File1->selectName(QStringLiteral("A")));
    // Called directly because the dialog is in save mode, where the Open button is disabled, but a
    // double-click would still get here.
    d->openSelected(); // the double-click's way, whatever the mode

    ASSERT_EQ(shown().shown.size(), 1u);
    EXPECT_EQ(LastMessage(shown()).title, kOpenTitle);
    EXPECT_EQ(LastMessage(shown()).text, text::NoDesignWindow);
    EXPECT_EQ(session.ws.design.DesignBlocks, blocks);
    EXPECT_TRUE(session.paths.DesignFilePath.isEmpty());
}

} // namespace

// --- the question before unsaved work is replaced

// Every way of putting another Design in place of the open one, with the open one unchanged
// since Set, changed, or changed and saved, and the question answered Yes or No.
TEST_F(DesignFilesTest, UnsavedWorkIsAskedForBeforeAnythingReplacesIt)
{
    writeRedA(QStringLiteral("A"), QString());
    const QString picture = dir.filePath(QStringLiteral("picture.txt"));
    WriteAll(picture, "abcd\r\n");
    const QString designTitle = QStringLiteral("デザイン");
    // Emits the list's signal instead of sending mouse events. The list is refreshed first, and
    // the name must be selected because the signal carries the current item.
    const auto doubleClick = [this] {
        dialog()->File1->refresh();
        ASSERT_TRUE(dialog()->File1->selectName(QStringLiteral("A")));
        emit dialog()->File1->itemDoubleClicked(dialog()->File1->currentItem());
    };
    // Each entry knows the width its design ends up with: 2 for file A, 3 for the text xyz, 4 for
    // the line abcd in the picture file, and 6 for Set, which reads the sizes still in the boxes.
    const struct Way {
        const char *name;
        std::function<void()> replace;
        QString title; // of the window that asks
        int x;         // width of the Design that replaces the open one
        bool dialogStaysOnNo;
    } ways[] = {
        {"Open", [&] { openByDialog(QStringLiteral("A")); }, kOpenTitle, 2, true},
        {"double-click, open mode", [&] { showOpen(); doubleClick(); }, kOpenTitle, 2, true},
        {"double-click, save mode", [&] { showSave(); doubleClick(); }, kSaveTitle, 2, true},
        {"Paste Text as Design",
         [&] {
             QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
             trigger("menuPasteText");
         },
         designTitle, 3, false},
        {"Import Text as Design", [&] { trigger("menuImportText"); }, designTitle, 4, false},
        {"Set after Open Design file",
         [&] {
             // Showing the dialog is what enables Set again. It is closed at once, so Set itself
             // asks the question, under the design window's title.
             showOpen();
             dialog()->close();
             setButton()->click();
         },
         designTitle, 6, false},
    };
    enum class Before { Unchanged, Changed, Saved };
    // Six ways, three states and two answers make 36 rounds, and in the 12 where the design was
    // changed but not saved a question is expected.
    for (const Way &way : ways) {
        for (const Before before : {Before::Unchanged, Before::Changed, Before::Saved}) {
            for (const bool yes : {false, true}) {
                SCOPED_TRACE(::testing::Message() << way.name << ", " << int(before) << ", " << (yes ? "Yes" : "No"));
                // Each round needs its own window and no dialog left from the one before. settle()
                // carries out deletions still pending, so that nothing old is found by name.
                session.registry.discardAll();
                settle();
                window = session.registry.obtain<DesignWindow>(QString::fromLatin1(DesignWindow::kName),
                                                               [this] { return new DesignWindow(session, mode); });
                window->show();
                FileChoosers choosers;
                // Answers the import's file choice with the prepared text file, so no real file
                // dialog opens and blocks the test.
                choosers.open = [&](QWidget *, const QString &, const QString &, const QString &, int) { return picture; };
                window->setFileChoosers(choosers);
                setDesign(6, 2);
                const Block mine{BLOCK_HALF, QStringLiteral("m"), 0x00FF0000};
                if (before != Before::Unchanged)
                    session.ws.design.DesignBlocks[0] = mine;
                if (before == Before::Saved) {
                    session.paths.CharTablePath = table(QStringLiteral("t"));
                    // The name mine is saved in more than one round, so from the second such save
                    // on there is an overwrite question to answer.
                    shown().answers = {true}; // over the save of an earlier round
                    saveByDialog(QStringLiteral("mine"));
                    dialog()->close();
                }
                // Drops the boxes and answers that belong to the save, so that only what the
                // replacement itself asks is counted.
                shown().clear();
                shown().answers = {yes};
                way.replace();
                const bool asked = before == Before::Changed;
                std::vector<ScriptedMessages::Shown> questions;
                // Opening A also warns that no table was found, because its information file names
                // none. Only questions are counted, so that this warning does not disturb the
                // result.
                for (const auto &m : shown().shown)
                    if (m.icon == MessageIcon::Question)
                        questions.push_back(m);
                ASSERT_EQ(questions.size(), asked ? 1u : 0u);
                if (asked) {
                    EXPECT_EQ(questions[0].title, way.title);
                    EXPECT_EQ(questions[0].text, text::DiscardEdits);
                }
                if (asked && !yes) {
                    EXPECT_EQ(session.ws.design.XSize, 6);
                    EXPECT_EQ(session.ws.design.DesignBlocks[0], mine);
                    if (way.dialogStaysOnNo)
                        EXPECT_TRUE(dialog() && dialog()->isVisible()) << "the dialog stays for another choice";
                } else {
                    // Also reached with a scripted No when nothing was unsaved: no question came
                    // up, so the answer was not used and the design was replaced.
                    EXPECT_EQ(session.ws.design.XSize, way.x);
                }
            }
        }
    }
}
