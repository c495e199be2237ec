/*
 * Exercises the character table's file dialog: opening, saving, deleting and starting anew,
 * checked against real files in a temporary folder. One dialog serves both purposes, and the
 * opener that was used decides its caption and enabled buttons. Two things outlast a single action
 * and run through the tests: session.paths.CharTablePath, which loading the dialog empties and a
 * save or load sets, and the open table window, whose slots are what Save writes. Files are
 * written behind the dialog's back, so its list must be refreshed before an entry can be used.
 */
#include "PalettesFixture.h"

#include "model/Cp932.h"
#include "storage/CharTableFile.h"
#include "windows/common/FileList.h"
#include "windows/common/OwnMessages.h"
#include "windows/common/Window.h"

#include <QLabel>

namespace tess::testing {

namespace {
const QString kOverwrite = QStringLiteral("同名ファイルが存在します．上書き保存しますか");
}

// Adds the two steps the tests repeat: bringing the dialog up for saving and choosing an entry in
// its list.
class DialogTest : public PalettesTest {
protected:
    // Goes through the table's own Save button, so it opens the table if there is none. A dialog
    // that is already open is switched to saving and returned, not replaced.
    CharTableDialog *saveMode()
    {
        click(openCharTable()->Command1);
        return dialog();
    }
    // Returns nothing because a failing ASSERT leaves its function by a plain return. It leaves
    // only this helper, so the calling test goes on after a failure here.
    void selectFile(CharTableDialog *d, const QString &name)
    {
        // The file was usually written after the dialog read the folder, and without this the name
        // would not be in the list.
        d->File1->refresh();
        ASSERT_TRUE(d->File1->selectName(name));
    }
};

// The path is emptied when the dialog is loaded, not when it is shown: opening the table loads it
// hidden and clears "old", showing that same dialog keeps "kept", and loading a new one after a
// close clears the path again.
TEST_F(DialogTest, EachLoadEmptiesTheCurrentTablePathButAnOpenDialogKeepsIt)
{
    session.paths.CharTablePath = tablePath(QStringLiteral("old"));
    CharTableWindow *w = openCharTable(); // the menu prepares the dialog without showing it
    ASSERT_NE(w, nullptr);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_TRUE(session.paths.CharTablePath.isEmpty());

    session.paths.CharTablePath = tablePath(QStringLiteral("kept"));
    session.hooks.openCharTableDialogFromButton();
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(session.paths.CharTablePath, tablePath(QStringLiteral("kept")));
    // Unlike the palettes, the dialog does not stay above other windows.
    EXPECT_FALSE(IsTopMost(dialog()));

    dialog()->close();
    QApplication::processEvents();
    session.hooks.openCharTableDialogForSet();
    EXPECT_TRUE(session.paths.CharTablePath.isEmpty());
}

// Each opener sets caption and buttons anew on the same dialog, but the height only grows: once
// enlarged for saving, it stays so until the dialog is closed.
TEST_F(DialogTest, OpenersSetCaptionsAndButtonsAndSaveModeEnlargementStays)
{
    session.hooks.openCharTableDialogFromButton();
    CharTableDialog *d = dialog();
    // The height before any save, compared again with a new dialog at the end.
    const int normal = d->height();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("文字表"));
    EXPECT_FALSE(d->Command1->isEnabled()); // empty list
    EXPECT_FALSE(d->Command2->isEnabled());
    EXPECT_TRUE(d->Command3->isEnabled());
    EXPECT_EQ(d->Command1->text(), QStringLiteral("開く(&O)"));
    EXPECT_EQ(d->Command5->text(), QStringLiteral("閉じる(&C)"));
    // The name box exists all the time but lies outside the dialog's area; saving enlarges the
    // dialog to reach it.
    EXPECT_FALSE(d->Text1->geometry().intersects(d->rect()));

    saveMode();
    EXPECT_EQ(dialog(), d);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("文字表の保存"));
    EXPECT_FALSE(d->Command1->isEnabled());
    EXPECT_TRUE(d->Command2->isEnabled());
    EXPECT_TRUE(d->Label1->isVisibleTo(d));
    EXPECT_GT(d->height(), normal);
    EXPECT_GE(d->height(), d->Text1->geometry().bottom());
    const int enlarged = d->height();

    // Open is enabled only with something in the list, so a file is needed before the switch back
    // can show it enabled.
    writeFile(QStringLiteral("t"), "[Char]\r\n");
    d->File1->refresh();
    session.hooks.openCharTableDialogFromButton();
    EXPECT_EQ(d->height(), enlarged);
    EXPECT_FALSE(d->Command2->isEnabled());
    EXPECT_TRUE(d->Command1->isEnabled());
    session.hooks.openCharTableDialogForSet();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("文字表を開く"));
    EXPECT_EQ(d->height(), enlarged);
    // The design file dialog's opener changes nothing.
    saveMode();
    // This hook shows the dialog as it stands, so the caption and buttons for saving remain.
    session.hooks.showCharTableDialog();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("文字表の保存"));
    EXPECT_TRUE(d->Command2->isEnabled());

    d->close();
    QApplication::processEvents();
    english();
    session.hooks.openCharTableDialogForSet();
    EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("Open Character Table"));
    // The enlargement belonged to the closed dialog; a new one starts at the normal height, here
    // with English captions.
    EXPECT_EQ(dialog()->height(), normal);
    EXPECT_EQ(dialog()->Command1->text(), QStringLiteral("&Open"));
}

// A slot may hold more than the file gives back: 山川 is written whole, but loading keeps only 山.
TEST_F(DialogTest, TwoFullWidthCharactersAreSavedAndLoadBackAsTheFirst)
{
    CharTableWindow *w = openCharTable();
    registerInto(3, QStringLiteral("山川"));
    // A single space is written as an empty entry, so slot 5 comes back empty.
    w->setSlotChar(5, QStringLiteral(" "));
    writeFile(QStringLiteral("a"), "[Char]\r\n");
    CharTableDialog *d = saveMode();
    selectFile(d, QStringLiteral("a"));
    d->Text1->setText(QStringLiteral("風景"));
    click(d->Command2);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(session.paths.CharTablePath, tablePath(QStringLiteral("風景")));
    EXPECT_EQ(d->File1->names(), (QStringList{QStringLiteral("a"), QStringLiteral("風景")}));
    EXPECT_EQ(d->Text1->text(), QStringLiteral("風景")); // the refreshed list does not retype it
    const QByteArray bytes = readFile(QStringLiteral("風景"));
    // The line break in front matters: without it "3=" would also match inside the entry "13=".
    // The text must be there as CP932 bytes.
    EXPECT_TRUE(bytes.contains(QByteArray("\r\n3=") + cp932::EncodeLossy(QStringLiteral("山川")) + "\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n5=\r\n"));
    EXPECT_TRUE(d->isVisible()); // no Auto Close

    // Closing the palettes discards the slots, so what is read below can only come from the file.
    // The load then opens and shows the table by itself.
    session.hooks.closePalettes();
    session.paths.CharTablePath.clear();
    session.hooks.loadCharTable(tablePath(QStringLiteral("風景")));
    w = charTable();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(IsTopMost(w));
    EXPECT_EQ(w->slotChar(3), QStringLiteral("山"));
    EXPECT_TRUE(w->slotChar(5).isEmpty());
    // Slot 0 is not part of the file and has its usual space in a new table.
    EXPECT_EQ(w->slotChar(0), QStringLiteral(" "));
    EXPECT_EQ(session.paths.CharTablePath, tablePath(QStringLiteral("風景")));
}

// The path is set whether or not the user agrees to overwrite; only the file depends on the
// answer.
TEST_F(DialogTest, SaveAsksBeforeOverwritingAndADeclineWritesNothingButSetsThePath)
{
    writeFile(QStringLiteral("t1"), "[Char]\r\n1=A\r\n");
    CharTableWindow *w = openCharTable();
    w->setSlotChar(1, QStringLiteral("B"));
    CharTableDialog *d = saveMode();
    d->Text1->setText(QStringLiteral("t1"));
    messages.answers = {false};
    click(d->Command2);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("ファイル保存"));
    EXPECT_EQ(messages.shown[0].text, kOverwrite);
    // The table holds B by now, so an A in the file shows that nothing was written.
    EXPECT_EQ(readFile(QStringLiteral("t1")), QByteArray("[Char]\r\n1=A\r\n"));
    EXPECT_EQ(session.paths.CharTablePath, tablePath(QStringLiteral("t1")));

    session.modes.AutoCloseMode = QStringLiteral("YES");
    messages.answers = {true};
    // The name box still holds t1, so the same question comes up again, this time answered with
    // yes.
    click(d->Command2);
    // The list that is read starts at slot 1, as slot 0 is never stored: index 0 is the B from
    // slot 1.
    EXPECT_EQ(ReadCharTable(tablePath(QStringLiteral("t1")))[0], QStringLiteral("B"));
    QApplication::processEvents();
    EXPECT_EQ(dialog(), nullptr); // Auto Close
}

TEST_F(DialogTest, SaveOnceTheCharacterTableIsClosedWritesNothingAndSaysWhy)
{
    // The design window closed the palettes under the dialog: saving now would write
    // eighteen empty slots over the table the user meant to save.
    const QByteArray kept = "[Char]\r\n1=A\r\n2=B\r\n";
    writeFile(QStringLiteral("t1"), kept);
    CharTableDialog *d = saveMode();
    session.hooks.closePalettes();
    ASSERT_EQ(charTable(), nullptr);
    session.paths.CharTablePath = QStringLiteral("before");
    d->Text1->setText(QStringLiteral("t1"));
    // A yes is ready, so an overwrite question, if it came, would let the write through and show
    // up in the file. The one message expected is the warning instead.
    messages.answers = {true};
    click(d->Command2);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(messages.shown[0].title, d->windowTitle());
    EXPECT_EQ(messages.shown[0].text, text::NoCharTable);
    EXPECT_EQ(readFile(QStringLiteral("t1")), kept);
    EXPECT_EQ(session.paths.CharTablePath, QStringLiteral("before"));
    EXPECT_EQ(dialog(), d);
}

// An empty name is caught before anything changes: the focus goes to the name box, the path keeps
// its value and the folder stays empty.
TEST_F(DialogTest, SaveWithoutANameAsksForOne)
{
    CharTableDialog *d = saveMode();
    session.paths.CharTablePath = QStringLiteral("before");
    click(d->Command2);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Character Table のファイル保存"));
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("保存するファイル名を入力してください"));
    EXPECT_EQ(d->focusWidget(), d->Text1);
    EXPECT_EQ(session.paths.CharTablePath, QStringLiteral("before"));
    EXPECT_TRUE(PlainFiles(session.paths.CharacterFolder).isEmpty());
}

TEST_F(DialogTest, NamesThatLeaveTheFolderOrCp932CannotStoreAreRefusedBeforeThePathChanges)
{
    // The folder next door exists, so "../Other/t" could be written if the name got through; the
    // refusal must come from the check of the name.
    QDir().mkpath(tmp.filePath(QStringLiteral("Other")));
    struct Case {
        const char16_t *name;
        QString message;
    };
    const Case cases[] = {
        {u"../Other/t", text::BadFileName},
        {u"a/b", text::BadFileName},
        {u"..", text::BadFileName},
        {u".", text::BadFileName},
        {u"表😀", cp932::UnencodableMessage({QStringLiteral("😀"), 1})},
    };
    CharTableDialog *d = saveMode();
    for (const Case &c : cases) {
        messages.clear();
        // A marker put back for each name. A refused name leaves the path alone, unlike a declined
        // overwrite, which sets it.
        session.paths.CharTablePath = QStringLiteral("before");
        d->Text1->setText(QString::fromUtf16(c.name));
        click(d->Command2);
        ASSERT_EQ(messages.shown.size(), 1u) << QString::fromUtf16(c.name).toStdString();
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(messages.shown[0].title, d->windowTitle());
        EXPECT_EQ(messages.shown[0].text, c.message);
        EXPECT_EQ(session.paths.CharTablePath, QStringLiteral("before"));
    }
    // Both folders are looked at: the dialog's own and the one the first name points to.
    EXPECT_TRUE(PlainFiles(session.paths.CharacterFolder).isEmpty());
    EXPECT_TRUE(PlainFiles(tmp.filePath(QStringLiteral("Other"))).isEmpty());
}

TEST_F(DialogTest, AWriteThatFailsIsReported)
{
    // A folder of that name: no file to overwrite, so no question, and the write cannot.
    ASSERT_TRUE(QDir().mkpath(tablePath(QStringLiteral("busy"))));
    CharTableDialog *d = saveMode();
    // Auto Close is on, so the dialog staying open below is due to the failed write and not to the
    // setting.
    session.modes.AutoCloseMode = QStringLiteral("YES");
    d->Text1->setText(QStringLiteral("busy"));
    click(d->Command2);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(messages.shown[0].text, text::SaveFailed(QStringLiteral("busy")));
    QApplication::processEvents();
    EXPECT_NE(dialog(), nullptr); // left open to try another name
}

TEST_F(DialogTest, OpenLoadsTheSelectedTableAndDoubleClickAlwaysCloses)
{
    // The bytes 82 A0 are あ in CP932. Slots that the file does not mention need no entry.
    writeFile(QStringLiteral("a"), "[Char]\r\n2=\x82\xa0\r\n18=Z\r\n");
    session.hooks.openCharTableDialogFromButton();
    CharTableDialog *d = dialog();
    EXPECT_TRUE(d->Command1->isEnabled());
    // Without a selection Open does nothing, not even open a table window.
    click(d->Command1); // nothing selected
    EXPECT_EQ(charTable(), nullptr);

    selectFile(d, QStringLiteral("a"));
    EXPECT_EQ(d->Text1->text(), QStringLiteral("a")); // the list fills the name box
    click(d->Command1);
    ASSERT_NE(charTable(), nullptr);
    EXPECT_EQ(charTable()->slotChar(2), QStringLiteral("あ"));
    EXPECT_EQ(charTable()->slotChar(18), QStringLiteral("Z"));
    EXPECT_EQ(session.paths.CharTablePath, tablePath(QStringLiteral("a")));
    EXPECT_TRUE(d->isVisible());

    QListWidgetItem *item = d->File1->item(0);
    const QRect r = d->File1->visualItemRect(item);
    // Emptied so that the double-click has to load the file again to bring あ back.
    charTable()->setSlotChar(2, QString());
    doubleClick(d->File1->viewport(), r.center());
    EXPECT_EQ(charTable()->slotChar(2), QStringLiteral("あ"));
    QApplication::processEvents();
    // The single Open above left the dialog visible under the same settings; the double-click
    // closes it.
    EXPECT_EQ(dialog(), nullptr);
}

// A second click on a selected entry does not change the selection, so the name has to be copied
// on the click itself.
TEST_F(DialogTest, EveryClickOnAnEntryCopiesItsNameEvenWhenAlreadySelected)
{
    writeFile(QStringLiteral("a"), "[Char]\r\n");
    CharTableDialog *d = saveMode();
    d->File1->refresh();
    const QPoint at = d->File1->visualItemRect(d->File1->item(0)).center();
    QTest::mouseClick(d->File1->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(d->Text1->text(), QStringLiteral("a"));
    // Typed over, then the same entry clicked again: the box takes the entry's name back,
    // so Save writes the file that was clicked.
    d->Text1->setText(QStringLiteral("typed"));
    QTest::mouseClick(d->File1->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(d->Text1->text(), QStringLiteral("a"));
}

// Deleting touches the file and the list only. The open table keeps its characters, and the path
// goes on naming the deleted file.
TEST_F(DialogTest, DeleteAsksAndLeavesTheTableAndItsPathAlone)
{
    writeFile(QStringLiteral("t1"), "[Char]\r\n1=A\r\n");
    session.hooks.loadCharTable(tablePath(QStringLiteral("t1")));
    session.hooks.openCharTableDialogFromButton();
    CharTableDialog *d = dialog();
    // Set after the dialog is up, since loading a dialog empties the path.
    session.paths.CharTablePath = tablePath(QStringLiteral("t1"));
    // With no entry selected there is nothing to ask about, so no message appears.
    click(d->Command3); // nothing selected
    EXPECT_TRUE(messages.shown.empty());

    selectFile(d, QStringLiteral("t1"));
    messages.answers = {false};
    click(d->Command3);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("削除の確認"));
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("t1　を削除します．よろしいですか？"));
    EXPECT_TRUE(QFile::exists(tablePath(QStringLiteral("t1"))));

    messages.answers = {true};
    click(d->Command3);
    EXPECT_FALSE(QFile::exists(tablePath(QStringLiteral("t1"))));
    EXPECT_TRUE(d->File1->names().isEmpty());
    EXPECT_EQ(session.paths.CharTablePath, tablePath(QStringLiteral("t1")));
    EXPECT_EQ(charTable()->slotChar(1), QStringLiteral("A"));
}

// New replaces the whole table: slot 6 is empty, slot 0 is back to its space in place of x, and
// the registration window is gone. The path is left as it was.
TEST_F(DialogTest, EscapePressesNewWhichEmptiesTheSlotsAndClosesTheDialog)
{
    openCharTable();
    registerInto(6, QStringLiteral("木"));
    registerInto(0, QStringLiteral("x"));
    session.hooks.openCharTableDialogFromButton();
    session.paths.CharTablePath = QStringLiteral("kept");
    // The key goes to the file list, not to a button, so Escape works from wherever the focus is
    // in the dialog.
    key(dialog()->File1, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(registChar(), nullptr);
    CharTableWindow *fresh = charTable();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_TRUE(fresh->slotChar(6).isEmpty());
    EXPECT_EQ(fresh->slotChar(0), QStringLiteral(" "));
    EXPECT_EQ(session.paths.CharTablePath, QStringLiteral("kept"));
}

} // namespace tess::testing
