// The Parts List, the parts group window and placing a part on the real design window.
#include "model/Cp932.h"
#include "storage/PartFile.h"
#include "storage/Paths.h"
#include "tests/support/LastMessage.h"
#include "tests/support/StubHooks.h"
#include "windows/common/FileList.h"
#include "windows/common/Messages.h"
#include "windows/common/OwnMessages.h"
#include "windows/common/Session.h"
#include "windows/design/Canvas.h"
#include "model/CanvasMode.h"
#include "windows/design/DesignWindow.h"
#include "windows/parts/Install.h"
#include "windows/parts/PartGroupWindow.h"
#include "windows/parts/PartPreview.h"
#include "windows/parts/PartsListWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tess {
namespace {

// Colours hold red in the low byte and blue in the third, so this one reads back from an image as
// QColor(255, 0, 0).
constexpr Colour kRed = 0x000000FF;
constexpr Colour kBlue = 0x00FF0000;

Block Half(const QString &g, Colour c) { return Block{BLOCK_HALF, g, c}; }

// Builds a part whose glyphs run a, b, c and so on, row by row, so a test can tell from a letter
// which cell it came from. A 3 by 2 part holds "abc" above "def", and its PartLastIndex is 5.
PartState MakePart(int w, int h, Colour colour)
{
    PartState p;
    p.PartWidth = qint16(w);
    p.PartHeight = qint16(h);
    // This is the index of the last block, not the count: a 1 by 1 part has 0, and -1 stands for
    // no part loaded.
    p.PartLastIndex = qint16(w * h - 1);
    for (int k = 0; k < w * h; ++k)
        p.PartBuffer.push_back(Half(QString(QChar(u'a' + k)), colour));
    return p;
}

// Sends one mouse event straight to the widget, with the position in the widget's own coordinates.
// sendEvent returns after the event has been handled, so the result can be checked at once.
void Mouse(QWidget *w, QEvent::Type type, Qt::MouseButton b, QPoint at)
{
    // Qt reports the changed button and the held buttons separately. A release holds nothing any
    // more, and a move has no changed button but still reports the one held, which is how a drag
    // is recognised.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), type == QEvent::MouseMove ? Qt::NoButton : b, held,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Gives each test its own temporary folder, session and scripted messages, with the parts windows
// installed on the session's hooks. The tests press the real widgets and then look at the files,
// the session and the messages shown.
class PartsWindows : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The session keeps plain pointers to messages and help, so both are declared before it and
    // are destroyed after it.
    ScriptedMessages messages;
    RecordingHelp help;
    Session session;
    CanvasMode mode;

    void SetUp() override
    {
        session.messages = &messages;
        session.help = &help;
        session.modes.LanguageMode = kEnglish;
        // Settings and parts both lie under the temporary folder, so nothing a test writes
        // outlives it.
        session.paths.SettingsPath = dir.filePath(QStringLiteral("TESSERAM.INI"));
        session.paths.PartsFolder = dir.filePath(kPartsFolderName);
        QDir().mkpath(session.paths.PartsFolder);
        InstallParts(session, mode);
    }
    // The windows go here, while the session and the mode they were built with still exist; both
    // are destroyed only after TearDown.
    void TearDown() override { session.registry.discardAll(); }

    QString partsPath(const QString &rel) const { return session.paths.PartsFolder + u'/' + rel; }
    // Writes the group index with the given names in the given slots. Slots not listed stay empty,
    // which lets a test leave gaps.
    void writeGroups(std::initializer_list<std::pair<int, QString>> entries)
    {
        GroupNames names;
        for (const auto &[slot, name] : entries)
            names[size_t(slot)] = name;
        // A failed ASSERT leaves this helper only, not the test that called it, and it compiles
        // only because the helper returns void.
        ASSERT_TRUE(WriteGroupNames(session.paths.GroupIndexFile(), names));
    }
    // The path is relative to the parts folder. A part inside a group needs that group's folder
    // first, so tests open the list, whose load makes the folders, before writing there.
    void writePart(const QString &rel, const PartState &part)
    {
        ASSERT_EQ(WritePartFile(partsPath(rel), part), PartFileError::None);
    }

    // Gives null while no such window is registered, which the tests also use to show that a
    // window was not loaded.
    PartsListWindow *list() const { return session.registry.find<PartsListWindow>(QString::fromLatin1(PartsListWindow::kName)); }
    PartGroupWindow *groups() const { return session.registry.find<PartGroupWindow>(QString::fromLatin1(PartGroupWindow::kName)); }
    // Goes through the hook as the program does, so a list that is already open is reused and may
    // keep its save layout.
    PartsListWindow *openList(bool fromMenu = false)
    {
        session.hooks.openPartsList(fromMenu);
        return list();
    }

    // Opens the design window and makes a design of x by y blocks by filling in the two size boxes
    // and pressing the button. Without the press the window exists but the design does not.
    DesignWindow *openDesign(int x, int y)
    {
        auto *w = session.registry.obtain<DesignWindow>(QString::fromLatin1(DesignWindow::kName),
                                                        [this] { return new DesignWindow(session, mode); });
        w->findChild<QLineEdit *>(QStringLiteral("txtX"))->setText(QString::number(x));
        w->findChild<QLineEdit *>(QStringLiteral("txtY"))->setText(QString::number(y));
        w->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(session.ws.design.XSize, x);
        return w;
    }
    // The preview is a child of the canvas, so its position is in canvas pixels. Null means that
    // no part has been shown yet.
    PartPreview *preview(DesignWindow *w) const
    {
        return w->canvasWidget()->findChild<PartPreview *>(QString::fromLatin1(PartPreview::kName));
    }
    // Loads a part of the first group by a double-click on its name in the file list.
    void load(const QString &name)
    {
        FileList *files = list()->File1;
        // Parts are usually written after the list has read the folder, so without this the name
        // would not be found.
        files->refresh();
        ASSERT_TRUE(files->selectName(name)) << name.toStdString();
        // The signal is emitted by hand, so the test does not depend on where the item is drawn.
        emit files->itemDoubleClicked(files->currentItem());
    }
    // Grabs the preview at (2, 2) and lets go with its top-left corner at (x, y).
    void dragTo(PartPreview *p, int x, int y)
    {
        const QPoint grab(2, 2);
        Mouse(p, QEvent::MouseButtonPress, Qt::LeftButton, grab);
        // Positions are relative to the preview, so the move is the grab point plus the distance
        // still to go. From (0, 0) to (60, 20) it is sent at (62, 22).
        Mouse(p, QEvent::MouseMove, Qt::LeftButton, grab + QPoint(x - p->x(), y - p->y()));
        // The preview has moved along with the pointer, so the pointer is over the same grab point
        // again.
        Mouse(p, QEvent::MouseButtonRelease, Qt::LeftButton, grab);
    }
    // Repeats the sequence Qt delivers for a real double-click, in which the second press arrives
    // as the double-click event. No move lies between, so the preview stays in place.
    void doubleClick(PartPreview *p)
    {
        Mouse(p, QEvent::MouseButtonPress, Qt::LeftButton, {2, 2});
        Mouse(p, QEvent::MouseButtonRelease, Qt::LeftButton, {2, 2});
        Mouse(p, QEvent::MouseButtonDblClick, Qt::LeftButton, {2, 2});
        Mouse(p, QEvent::MouseButtonRelease, Qt::LeftButton, {2, 2});
    }
};

TEST_F(PartsWindows, OffersNamedGroupsInKeyOrderAndChoosesTheFirst)
{
    // Slot 1 is left empty, and the box must close the gap: slot 2 becomes item 1.
    writeGroups({{0, QStringLiteral("花")}, {2, QStringLiteral("木")}});
    PartsListWindow *w = openList();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Combo1->count(), 2);
    EXPECT_EQ(w->Combo1->itemText(0), QStringLiteral("花"));
    EXPECT_EQ(w->Combo1->itemText(1), QStringLiteral("木"));
    EXPECT_EQ(session.paths.PartsGroupFolder, partsPath(QStringLiteral("花")));
    // The load made the folders of both names.
    EXPECT_TRUE(QFileInfo(partsPath(QStringLiteral("花"))).isDir());
    EXPECT_TRUE(QFileInfo(partsPath(QStringLiteral("木"))).isDir());
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_LT(w->Label5->geometry().right(), w->Combo1->x()); // the caption is not covered

    writePart(QStringLiteral("木/枝"), MakePart(1, 1, kRed));
    w->Combo1->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // tests emit it themselves.
    emit w->Combo1->activated(1);
    EXPECT_EQ(session.paths.PartsGroupFolder, partsPath(QStringLiteral("木")));
    EXPECT_EQ(w->File1->names(), QStringList{QStringLiteral("枝")});
    w->File1->selectName(QStringLiteral("枝"));
    // A single click only copies the name into the name box; loading takes a double-click or the
    // Open button.
    emit w->File1->itemClicked(w->File1->currentItem());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("枝"));
}

TEST_F(PartsWindows, AGroupWithoutItsFolderNeverShowsThePreviousGroupsParts)
{
    writeGroups({{0, QStringLiteral("A")}, {1, QStringLiteral("B")}, {2, QStringLiteral("C")}});
    PartsListWindow *w = openList();
    writePart(QStringLiteral("A/a"), MakePart(1, 1, kRed));
    // Stands for the user picking a group: the index first, then the signal the window reacts to.
    const auto choose = [w](int index) {
        w->Combo1->setCurrentIndex(index);
        emit w->Combo1->activated(index);
    };
    choose(0);
    ASSERT_EQ(w->File1->names(), QStringList{QStringLiteral("a")});

    // Removed on disk while the window was open: made again, as at the start.
    ASSERT_TRUE(QDir(partsPath(QStringLiteral("B"))).removeRecursively());
    // Group A's part was listed just before, so an empty list here shows that the choice really
    // moved to the new folder.
    choose(1);
    EXPECT_TRUE(QFileInfo(partsPath(QStringLiteral("B"))).isDir());
    EXPECT_EQ(session.paths.PartsGroupFolder, partsPath(QStringLiteral("B")));
    EXPECT_TRUE(w->File1->names().isEmpty());

    // A file stands where the folder should be: nothing can be shown, even after a refresh.
    choose(0);
    ASSERT_TRUE(QDir(partsPath(QStringLiteral("C"))).removeRecursively());
    // With the folder gone its name is free, so this writes a plain file at the very path the
    // group needs.
    writePart(QStringLiteral("C"), MakePart(1, 1, kRed));
    choose(2);
    EXPECT_TRUE(w->File1->names().isEmpty());
    // A refresh reads again whatever folder the list points at, so it would bring back A's part if
    // the list still pointed there.
    w->File1->refresh();
    EXPECT_TRUE(w->File1->names().isEmpty());
}

TEST_F(PartsWindows, OpenersSetCaptionsAndSaveModeSurvivesReopeningInOpenMode)
{
    session.modes.LanguageMode = kJapanese;
    PartsListWindow *w = openList(true);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("パーツリストを開く"));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("設 定(&P)"));
    const int normalHeight = w->height();
    const QPoint normalPos = w->pos();
    EXPECT_TRUE(w->Command7->isEnabled());

    // The open window is switched to saving and not replaced. It grows downwards to make room for
    // the save controls and keeps its position.
    session.hooks.openPartsListForSave();
    EXPECT_EQ(list(), w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("パーツリストの保存"));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("ｸﾞﾙｰﾌﾟ作成"));
    EXPECT_FALSE(w->Command7->isEnabled());
    EXPECT_FALSE(w->Label4->isHidden());
    const int saveHeight = w->height();
    EXPECT_GT(saveHeight, normalHeight);
    EXPECT_EQ(w->pos(), normalPos);
    EXPECT_GE(saveHeight, w->Command5->geometry().bottom());

    // Opening it again for loading resets the title alone; the height, the button caption and the
    // disabled Open button stay as saving left them.
    openList(false);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("パーツリストを開く"));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("ｸﾞﾙｰﾌﾟ作成"));
    EXPECT_EQ(w->height(), saveHeight);
    EXPECT_FALSE(w->Command7->isEnabled());

    // Closed and opened again: a fresh window.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    session.registry.discardAll();
    w = openList(false);
    EXPECT_EQ(w->height(), normalHeight);
    EXPECT_TRUE(w->Command7->isEnabled());

    // With this attribute off, closing the window does not delete it by itself. discardAll then
    // empties the registry, so the next opener has to build a new window.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    session.registry.discardAll();
    // A window that starts in save mode is taller, yet must land where the normal one does, so its
    // place cannot be worked out from the taller height.
    session.hooks.openPartsListForSave();
    EXPECT_EQ(list()->pos(), normalPos);
}

TEST_F(PartsWindows, HelpAndPlacementOfBothWindows)
{
    PartsListWindow *w = openList();
    const QSize screen = w->screen()->geometry().size();
    const QSize outer = w->frameGeometry().size();
    // The list is centred across the screen but sits two thirds down the free height: a 400 pixel
    // window on a 1000 pixel screen starts at 2 * 600 / 3 = 400.
    EXPECT_EQ(w->frameGeometry().topLeft(),
              QPoint((screen.width() - outer.width()) / 2, 2 * (screen.height() - outer.height()) / 3));
    w->Command3->click();
    EXPECT_EQ(help.context, help::Parts);
    EXPECT_EQ(help.owner, w);
    QApplication::setActiveWindow(w);
    // F1 must work while a control inside the window has the focus, here the group box. The count
    // goes from 1 to 2.
    QTest::keyClick(w->Combo1, Qt::Key_F1);
    EXPECT_EQ(help.count, 2);

    w->Command1->click();
    PartGroupWindow *g = groups();
    ASSERT_NE(g, nullptr);
    const QSize gOuter = g->frameGeometry().size();
    // Unlike the list, the group window is centred in both directions.
    EXPECT_EQ(g->frameGeometry().topLeft(),
              QPoint((screen.width() - gOuter.width()) / 2, (screen.height() - gOuter.height()) / 2));
    EXPECT_EQ(g->Text1[9]->maxLength(), 30);
    g->Command3->click();
    EXPECT_EQ(help.owner, g);
    EXPECT_EQ(help.context, help::Parts);
    EXPECT_EQ(help.count, 3);
}

// Up and Down move between the ten name boxes, stopping at the first and the last.
TEST_F(PartsWindows, UpAndDownMoveBetweenTheGroupBoxes)
{
    openList()->Command1->click();
    PartGroupWindow *g = groups();
    ASSERT_NE(g, nullptr);
    // QApplication::focusWidget() is null while none of the program's windows is active, so the
    // window is activated before focus is checked.
    QApplication::setActiveWindow(g);
    g->Text1[0]->setFocus();
    const struct {
        Qt::Key key;
        int box;
    } steps[] = {{Qt::Key_Up, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}};
    // Each key goes to the box that has the focus now, so the steps build on each other: 0, 0, 1,
    // 2, 1.
    for (const auto &step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(QApplication::focusWidget(), g->Text1[size_t(step.box)]) << step.box;
    }
    g->Text1[9]->setFocus();
    QTest::keyClick(g->Text1[9], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), g->Text1[9]);
}

TEST_F(PartsWindows, WithoutGroupsTheListIsEmptyAndSaveSendsToTheGroupWindow)
{
    // Files lying in the parts folder itself are not parts of any group.
    writePart(QStringLiteral("stray"), MakePart(1, 1, kRed));
    // A part is ready to be saved, so the refusal below can only come from the missing group.
    session.ws.part = MakePart(1, 1, kBlue);
    PartsListWindow *w = openList();
    EXPECT_EQ(w->Combo1->count(), 0);
    EXPECT_TRUE(w->File1->names().isEmpty());

    // Delete and Open with nothing selected do nothing and show no message.
    w->Command6->click();
    w->Command7->click();
    EXPECT_TRUE(messages.shown.empty());

    w->Text1->setText(QStringLiteral("p"));
    // Besides the message, this opens the group window, where the missing group can be made.
    w->Command5->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(LastMessage(messages).icon, MessageIcon::Information);
    EXPECT_EQ(LastMessage(messages).title, QStringLiteral("パーツの保存"));
    EXPECT_EQ(LastMessage(messages).text, QStringLiteral("パーツグループを作成してから保存してください"));
    EXPECT_NE(groups(), nullptr);
    EXPECT_EQ(QDir(session.paths.PartsFolder).entryList(QDir::Files), QStringList{QStringLiteral("stray")});
}

TEST_F(PartsWindows, SaveAsksBeforeOverwritingAndNoLeavesTheOldFile)
{
    writeGroups({{0, QStringLiteral("g")}});
    session.ws.part = MakePart(3, 2, kBlue);
    PartsListWindow *w = openList();
    QFile old(partsPath(QStringLiteral("g/p")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Three bytes that are no part file, so the size alone tells later whether the old file was
    // left in place.
    old.write("old");
    old.close();

    w->Text1->clear();
    w->Command5->click();
    EXPECT_EQ(LastMessage(messages).title, QStringLiteral("Save Parts List"));
    EXPECT_EQ(LastMessage(messages).text, QStringLiteral("ファイル名を入力してください"));

    w->Text1->setText(QStringLiteral("p"));
    // The scripted answer false stands for No, and true for Yes.
    messages.answers = {false};
    w->Command5->click();
    EXPECT_EQ(LastMessage(messages).icon, MessageIcon::Question);
    EXPECT_EQ(LastMessage(messages).title, QStringLiteral("ファイル保存"));
    EXPECT_EQ(LastMessage(messages).text, QStringLiteral("同名ファイルが存在します．上書き保存しますか"));
    EXPECT_EQ(QFileInfo(old.fileName()).size(), 3);

    messages.answers = {true};
    // Turned on only for the save that goes through, so the window is still there for the refusals
    // before it.
    session.modes.AutoCloseMode = kAutoCloseOn;
    w->Command5->click();
    PartState back;
    ASSERT_EQ(ReadPartFile(old.fileName(), back), PartFileError::None);
    EXPECT_EQ(back.PartBuffer, session.ws.part.PartBuffer);
    EXPECT_FALSE(w->isVisible()); // Auto Close
}

TEST_F(PartsWindows, SaveRefusesNamesThatLeaveTheFolderAndReportsAFailedWrite)
{
    writeGroups({{0, QStringLiteral("g")}});
    session.ws.part = MakePart(1, 1, kBlue);
    PartsListWindow *w = openList();
    // Joined to the group folder, "../p" would land in the parts folder itself, which is what the
    // check after the loop looks for.
    for (const QString &name : {QStringLiteral("../p"), QStringLiteral("..")}) {
        w->Text1->setText(name);
        w->Command5->click();
        EXPECT_EQ(LastMessage(messages).text, text::BadFileName) << name.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(partsPath(QStringLiteral("p"))));

    // The folder disappears after the list has chosen it, which makes the write fail although the
    // name is good. The window stays open, so the typed name is not lost.
    QDir(partsPath(QStringLiteral("g"))).removeRecursively();
    w->Text1->setText(QStringLiteral("p"));
    w->Command5->click();
    EXPECT_EQ(LastMessage(messages).icon, MessageIcon::Exclamation);
    EXPECT_EQ(LastMessage(messages).text, text::SaveFailed(QStringLiteral("p")));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(PartsWindows, DeleteAsksWithTheFileName)
{
    writeGroups({{0, QStringLiteral("g")}});
    PartsListWindow *w = openList();
    writePart(QStringLiteral("g/p"), MakePart(1, 1, kRed));
    w->File1->refresh();
    ASSERT_TRUE(w->File1->selectName(QStringLiteral("p")));
    // The answers are used in order: the first press is refused and keeps the file, the second
    // deletes it. The name is not selected again, so a No must also keep the selection.
    messages.answers = {false, true};
    w->Command6->click();
    EXPECT_EQ(LastMessage(messages).title, QStringLiteral("削除の確認"));
    EXPECT_EQ(LastMessage(messages).text, QStringLiteral("p　を削除します．よろしいですか？"));
    EXPECT_TRUE(QFileInfo::exists(partsPath(QStringLiteral("g/p"))));
    w->Command6->click();
    EXPECT_FALSE(QFileInfo::exists(partsPath(QStringLiteral("g/p"))));
    EXPECT_TRUE(w->File1->names().isEmpty());
}

TEST_F(PartsWindows, GroupSaveNeedsTheFirstName)
{
    OpenPartGroup(session);
    PartGroupWindow *g = groups();
    ASSERT_NE(g, nullptr);
    // Only the second box is filled. A name further down does not make up for an empty first box.
    g->Text1[1]->setText(QStringLiteral("b"));
    g->Command1->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(LastMessage(messages).title, QStringLiteral("ﾊﾟｰﾂﾘｽﾄｸﾞﾙｰﾌﾟのファイル保存"));
    EXPECT_EQ(LastMessage(messages).text, QStringLiteral("グループ名を入力してください"));
    EXPECT_FALSE(QFileInfo::exists(session.paths.GroupIndexFile()));
    EXPECT_TRUE(g->isVisible());
    // A save that goes through loads the list, so its absence shows that the refusal came before
    // that step.
    EXPECT_EQ(list(), nullptr);
}

TEST_F(PartsWindows, GroupNamesThatCannotBeFoldersAreRefusedAndNothingIsSaved)
{
    writePart(QStringLiteral("file"), MakePart(1, 1, kRed)); // a plain file in the parts folder
    // Each of these goes into the fifth box, below a good name in the first.
    const struct {
        QString name;
        QString message;
    } cases[] = {
        {QStringLiteral("../out"), text::BadFileName},
        {QStringLiteral(".."), text::BadFileName},
        // Nothing wrong with the characters: say what is in the way.
        {QStringLiteral("file"), QStringLiteral("パーツリストのフォルダに「file」という名前のファイルがあるため、グループ名に使えません")},
        {QStringLiteral("木😀"), cp932::UnencodableMessage({QStringLiteral("😀"), 1})},
    };
    for (const auto &c : cases) {
        OpenPartGroup(session);
        PartGroupWindow *g = groups();
        g->Text1[0]->setText(QStringLiteral("ok"));
        g->Text1[4]->setText(c.name);
        // Cleared before each save so that the count of one holds for this case alone.
        messages.clear();
        g->Command1->click();
        ASSERT_EQ(messages.shown.size(), 1u) << c.name.toStdString();
        EXPECT_EQ(LastMessage(messages).text, c.message) << c.name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(session.paths.GroupIndexFile()));
        // The good name comes first, yet its folder must not exist: the names are checked before
        // any folder is made, so a refused save leaves nothing half done.
        EXPECT_FALSE(QFileInfo::exists(partsPath(QStringLiteral("ok"))));
    }
    // Taken from the parts folder, "../out" would have ended up here.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("out"))));
}

TEST_F(PartsWindows, LongGroupNamesFromTheIndexAreShownAndSavedWhole)
{
    // 49 characters, 98 bytes: within what the index holds, beyond what a box takes by typing.
    const QString longName = QString(QStringLiteral("部品")).repeated(24) + QStringLiteral("X");
    // 24 repeats of two characters and one more make 49, well over the 30 that a box takes by
    // typing.
    ASSERT_EQ(longName.size(), 49);
    writeGroups({{0, QStringLiteral("g")}, {1, longName}});
    OpenPartGroup(session);
    // A QLineEdit cuts text set by the program to its maximum length as well, so the box must
    // allow more than 30 for this name.
    EXPECT_EQ(groups()->Text1[1]->text(), longName);
    // Saving without an edit must not shorten the name, neither in the index nor as a folder.
    groups()->Command1->click();
    EXPECT_EQ(ReadGroupNames(session.paths.GroupIndexFile())[1], longName);
    EXPECT_EQ(QDir(session.paths.PartsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("g"), longName}));

    // Typing: a new name stops at 30 characters; the long one cannot grow, but shrinks.
    OpenPartGroup(session);
    PartGroupWindow *g = groups();
    QTest::keyClicks(g->Text1[2], QString(35, u'n'));
    EXPECT_EQ(g->Text1[2]->text(), QString(30, u'n'));
    // Puts the cursor at the end without selecting, so the keys add to the name and do not replace
    // it.
    g->Text1[1]->end(false);
    QTest::keyClicks(g->Text1[1], QStringLiteral("yz"));
    EXPECT_EQ(g->Text1[1]->text(), longName);
    QTest::keyClick(g->Text1[1], Qt::Key_Backspace);
    QTest::keyClicks(g->Text1[1], QStringLiteral("yz"));
    // The limit follows the text down: after the Backspace 48 characters are left, and neither new
    // key gets in.
    EXPECT_EQ(g->Text1[1]->text(), longName.left(48));
}

TEST_F(PartsWindows, RenamingAGroupLeavesTheOldFolderAndOffersTheNewOne)
{
    writeGroups({{0, QStringLiteral("old")}});
    PartsListWindow *w = openList();
    writePart(QStringLiteral("old/p"), MakePart(1, 1, kRed));

    w->Command1->click();
    PartGroupWindow *g = groups();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Text1[0]->text(), QStringLiteral("old"));
    // The spaces around the name are removed before it is stored and used for the folder.
    g->Text1[0]->setText(QStringLiteral("  new  "));
    g->Text1[3]->setText(QStringLiteral("more"));
    g->Command1->click();

    EXPECT_EQ(ReadGroupNames(session.paths.GroupIndexFile())[0], QStringLiteral("new"));
    // A rename does not move anything on disk. The part stays in the old folder, which no group
    // names any more, and the new group starts empty.
    EXPECT_TRUE(QFileInfo::exists(partsPath(QStringLiteral("old/p"))));
    EXPECT_TRUE(QFileInfo(partsPath(QStringLiteral("new"))).isDir());
    EXPECT_TRUE(QFileInfo(partsPath(QStringLiteral("more"))).isDir());
    // The open list takes up the saved names at once. Slots 0 and 3 are filled, so it offers two
    // groups.
    ASSERT_EQ(w->Combo1->count(), 2);
    EXPECT_EQ(w->Combo1->itemText(0), QStringLiteral("new"));
    EXPECT_EQ(session.paths.PartsGroupFolder, partsPath(QStringLiteral("new")));
    EXPECT_TRUE(w->File1->names().isEmpty());
    EXPECT_FALSE(g->isVisible());
}

TEST_F(PartsWindows, NamesOfOnlySpacesLeaveNoGroupAndNoFilesOnOffer)
{
    writeGroups({{0, QStringLiteral("g")}});
    PartsListWindow *w = openList();
    writePart(QStringLiteral("g/p"), MakePart(1, 1, kRed));
    w->File1->refresh();
    // Makes sure the part was on offer before, or the empty list at the end would prove nothing.
    ASSERT_EQ(w->File1->names(), QStringList{QStringLiteral("p")});

    w->Command1->click();
    groups()->Text1[0]->setText(QStringLiteral("   ")); // not empty, but stored as no name
    groups()->Command1->click();
    EXPECT_EQ(ReadGroupNames(session.paths.GroupIndexFile())[0], QString());
    EXPECT_EQ(w->Combo1->count(), 0);
    // The old group's files are no longer on offer: Open and Delete could not reach them.
    EXPECT_TRUE(w->File1->names().isEmpty());
}

TEST_F(PartsWindows, GroupSaveLoadsTheListHiddenWhenItIsNotOpen)
{
    // The group window is opened on its own here, so no list exists until the save.
    OpenPartGroup(session);
    groups()->Text1[0]->setText(QStringLiteral("g"));
    groups()->Command1->click();
    PartsListWindow *w = list();
    ASSERT_NE(w, nullptr);
    // The list is loaded because that chooses the first group and sets PartsGroupFolder, but it is
    // not put in front of the user.
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->Combo1->count(), 1);
    EXPECT_EQ(session.paths.PartsGroupFolder, partsPath(QStringLiteral("g")));
}

TEST_F(PartsWindows, OpenWithoutADesignWindowSaysSoAndLoadsNothing)
{
    writeGroups({{0, QStringLiteral("g")}});
    PartsListWindow *w = openList();
    writePart(QStringLiteral("g/p"), MakePart(2, 2, kRed));
    w->File1->refresh();
    w->File1->selectName(QStringLiteral("p"));
    w->Command7->click();
    EXPECT_EQ(LastMessage(messages).text, text::NoDesignWindow);
    // The refusal must come before the session's part is touched; -1 means there still is none.
    EXPECT_EQ(session.ws.part.PartLastIndex, -1);
}

TEST_F(PartsWindows, OpenBeforeADesignExistsSaysSoAndShowsNothing)
{
    // A design window opened again after its Design was thrown away, not yet Set.
    auto *dw = session.registry.obtain<DesignWindow>(QString::fromLatin1(DesignWindow::kName),
                                                     [this] { return new DesignWindow(session, mode); });
    // The size was never set in this window, so there is a canvas but no design to place a part
    // on.
    ASSERT_FALSE(session.ws.design.exists());
    writeGroups({{0, QStringLiteral("g")}});
    PartsListWindow *w = openList();
    writePart(QStringLiteral("g/p"), MakePart(1, 1, kRed));
    load(QStringLiteral("p"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(LastMessage(messages).icon, MessageIcon::Exclamation);
    // The message carries the list's own title, as the list is the window the user was working in.
    EXPECT_EQ(LastMessage(messages).title, w->windowTitle());
    EXPECT_EQ(LastMessage(messages).text, text::NoDesign);
    EXPECT_EQ(preview(dw), nullptr);
    EXPECT_EQ(session.ws.part.PartLastIndex, -1);
}

// --- placement on the design window's canvas

class Placement : public PartsWindows {
protected:
    // Filled by SetUp. The window is held by the registry and goes with discardAll, so it is not
    // deleted here.
    DesignWindow *design = nullptr;
    // The base comes first because it sets the paths and hooks used below. The group is written
    // before openList, which reads the index and makes the folder "g" that the tests write to.
    void SetUp() override
    {
        PartsWindows::SetUp();
        StubUnwiredHooks(session.hooks);
        writeGroups({{0, QStringLiteral("g")}});
        // A block is 10 pixels wide and 20 high, and the valid columns run from 0 to 98.
        design = openDesign(99, 10);
        openList();
    }
    // Returns the image by value, so each call gives the canvas as it is at that moment.
    QImage canvasImage() const
    {
        return qobject_cast<CanvasWidget *>(design->canvasWidget())->image();
    }
};

TEST_F(Placement, PreviewShowsThePartWithABlackGrid)
{
    PartState part = MakePart(3, 2, kRed);
    // Blocks are stored row by row, so in a part 3 wide column 1 of row 1 is index 1 * 3 + 1 = 4.
    part.PartBuffer[4].colour = kBlue; // column 1, row 1
    writePart(QStringLiteral("g/p"), part);
    load(QStringLiteral("p"));
    PartPreview *p = preview(design);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isHidden());
    // Three columns of 10 and two rows of 20, plus one pixel each way for the closing grid line.
    EXPECT_EQ(p->size(), QSize(31, 41));
    EXPECT_EQ(p->parentWidget(), design->canvasWidget());
    const QImage &img = p->picture();
    // This point is the middle of the block at (0, 0), and the next one the middle of the block at
    // (1, 1), clear of the grid.
    EXPECT_EQ(img.pixelColor(5, 10), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(15, 30), QColor(0, 0, 255));
    // Grid lines lie where x is a multiple of 10 or y a multiple of 20; (30, 40) is the closing
    // corner.
    for (QPoint grid : {QPoint(0, 0), QPoint(10, 7), QPoint(30, 40), QPoint(4, 20)})
        EXPECT_EQ(img.pixelColor(grid), QColor(0, 0, 0)) << grid.x() << "," << grid.y();
    EXPECT_EQ(session.ws.part.PartWidth, 3);
}

TEST_F(Placement, BlocksOutsideTheDesignAreDropped)
{
    writePart(QStringLiteral("g/p"), MakePart(2, 2, kRed));
    // The corner is turned into a block by dividing by 10 and 20 and dropping the fraction towards
    // zero: 985 gives column 98, -15 gives -1, 37 gives 3, and 105 gives row 5.
    const struct {
        int x, y;           // preview's top-left corner in canvas pixels
        int firstCol, row;  // where part column 0 lands
        int written;        // blocks that arrive in the Design
    } cases[] = {
        {985, 105, 98, 5, 2}, // only column 98 is inside; nothing wraps to column 0
        {-15, 40, -1, 2, 2},  // column -1 is lost, part column 1 lands in column 0
        {37, 0, 3, 0, 4},
    };
    for (const auto &c : cases) {
        // Blocks placed by the previous case would be counted again without this.
        session.ws.design.DesignBlocks.assign(session.ws.design.DesignBlocks.size(), EmptyBlock());
        load(QStringLiteral("p"));
        PartPreview *p = preview(design);
        dragTo(p, c.x, c.y);
        EXPECT_EQ(p->pos(), QPoint(c.x, c.y));
        doubleClick(p);
        EXPECT_TRUE(p->isHidden());
        // Placing sends the preview back to the corner, unlike a cancel, which leaves its position
        // alone.
        EXPECT_EQ(p->pos(), QPoint(0, 0));
        int written = 0;
        for (const Block &b : session.ws.design.DesignBlocks)
            written += b.kind != BLOCK_EMPTY;
        EXPECT_EQ(written, c.written) << c.x;
        for (int j = 0; j < 2; ++j) {
            const int col = c.firstCol + j;
            // The same bounds as the design's: a dropped column has no cell to look at, and at()
            // must not be asked for one.
            if (col < 0 || col >= 99)
                continue;
            // A part two wide holds "ab" above "cd", so the letters show that each block kept its
            // own row and column even when its neighbour was dropped.
            EXPECT_EQ(session.ws.design.at(col, c.row).glyph, QString(QChar(u'a' + j))) << c.x;
            EXPECT_EQ(session.ws.design.at(col, c.row + 1).glyph, QString(QChar(u'c' + j))) << c.x;
        }
    }
}

TEST_F(Placement, PlacingPaintsTheCanvasClearsTheCharacterAndUndoGoesBack)
{
    session.setCurrentChar(QStringLiteral("X"), kBlue);
    // The part's second block lands on this one, so undo has to bring back an old block and not
    // just empty the cell.
    session.ws.design.at(1, 0) = Half(QStringLiteral("X"), kBlue);
    // A copy, not a reference, so it keeps the state before placing.
    const Design before = session.ws.design;
    writePart(QStringLiteral("g/p"), MakePart(2, 1, kRed));
    load(QStringLiteral("p"));
    PartPreview *p = preview(design);
    dragTo(p, 0, 0);
    doubleClick(p);
    // Placing a part also drops the character chosen for drawing.
    EXPECT_TRUE(session.ws.CurrentGlyph.isEmpty());
    EXPECT_EQ(session.ws.design.at(1, 0).glyph, QStringLiteral("b"));
    // This is the middle of column 1, where the part's "b" replaced the blue X. The next point, x
    // = 10, lies on the line between the two columns.
    EXPECT_EQ(canvasImage().pixelColor(15, 10), QColor(255, 0, 0));
    EXPECT_EQ(canvasImage().pixelColor(10, 10), QColor(0x80, 0x80, 0x80)); // grey grid over the copy

    design->findChild<QAction *>(QStringLiteral("menuUndo"))->trigger();
    EXPECT_EQ(session.ws.design.DesignBlocks, before.DesignBlocks);
    // The picture has to be repainted along with the blocks, or it would still show the part.
    EXPECT_NE(canvasImage().pixelColor(15, 10), QColor(255, 0, 0));
}

TEST_F(Placement, ASecondLoadReplacesTheVisiblePreview)
{
    writePart(QStringLiteral("g/small"), MakePart(1, 1, kRed));
    writePart(QStringLiteral("g/big"), MakePart(3, 2, kBlue));
    load(QStringLiteral("small"));
    PartPreview *p = preview(design);
    // This is block (5, 2), as 50 / 10 = 5 and 40 / 20 = 2.
    dragTo(p, 50, 40);
    load(QStringLiteral("big"));
    // The same widget takes the new part: its size and picture change, while its position stays.
    EXPECT_EQ(preview(design), p);
    EXPECT_EQ(design->canvasWidget()->findChildren<PartPreview *>().size(), 1);
    EXPECT_EQ(p->size(), QSize(31, 41));
    EXPECT_EQ(p->pos(), QPoint(50, 40));
    EXPECT_EQ(p->picture().pixelColor(25, 30), QColor(0, 0, 255));
    doubleClick(p);
    // The last block of the big part, column 2 and row 1, lands at (5 + 2, 2 + 1). A leftover 1 by
    // 1 part would have reached (5, 2) alone.
    EXPECT_EQ(session.ws.design.at(7, 3).colour, kBlue);
}

TEST_F(Placement, RightButtonCancelsAndTheNextLoadShowsThePreviewWhereItWas)
{
    writePart(QStringLiteral("g/p"), MakePart(2, 2, kRed));
    load(QStringLiteral("p"));
    PartPreview *p = preview(design);
    dragTo(p, 60, 20);
    // A right press hides the preview without writing a block, and the position is kept for the
    // next load.
    Mouse(p, QEvent::MouseButtonPress, Qt::RightButton, {3, 3});
    Mouse(p, QEvent::MouseButtonRelease, Qt::RightButton, {3, 3});
    EXPECT_TRUE(p->isHidden());
    for (const Block &b : session.ws.design.DesignBlocks)
        ASSERT_EQ(b.kind, BLOCK_EMPTY);
    load(QStringLiteral("p"));
    EXPECT_EQ(p->pos(), QPoint(60, 20));
}

TEST_F(Placement, APreviewLeftOutsideTheCanvasComesBackToItsCorner)
{
    writePart(QStringLiteral("g/p"), MakePart(2, 2, kRed));
    load(QStringLiteral("p"));
    PartPreview *p = preview(design);
    const QSize canvas = design->canvasWidget()->size();
    // Let go beyond the canvas: nothing of the preview can be seen or clicked any more.
    dragTo(p, canvas.width() + 40, 30);
    // The preview was neither placed nor cancelled, so this load finds it still shown but out of
    // reach and must bring it back.
    load(QStringLiteral("p"));
    EXPECT_EQ(p->pos(), QPoint(0, 0));
    // A preview that still shows a corner stays where it was left.
    dragTo(p, canvas.width() - 5, 30);
    load(QStringLiteral("p"));
    // Five pixels are still inside the canvas, which is enough to grab it, so it is not moved.
    EXPECT_EQ(p->pos(), QPoint(canvas.width() - 5, 30));
}

TEST_F(Placement, ARegisteredAreaIsSavedFromSaveMode)
{
    session.ws.design.at(2, 3) = Half(QStringLiteral("P"), kRed);
    // A full-width character takes two neighbouring blocks, both holding the same glyph, so the
    // area has to reach column 4 to take the whole character.
    session.ws.design.at(3, 3) = Block{BLOCK_FULL, QStringLiteral("あ"), kBlue};
    session.ws.design.at(4, 3) = Block{BLOCK_FULL, QStringLiteral("あ"), kBlue};
    // Starts the selection of an area for a part; the press and the release on the canvas then
    // mark its two ends.
    design->findChild<QAction *>(QStringLiteral("menuSelParts"))->trigger();
    QWidget *canvas = design->canvasWidget();
    // 25 / 10 gives column 2 and 65 / 20 gives row 3. Both ends lie in one row, so the part is 3
    // wide and 1 high.
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(25, 65)); // block (2, 3)
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(45, 65)); // block (4, 3)
    // SetUp has already opened the list, so this switches that window to saving with the marked
    // area as the part.
    design->findChild<QAction *>(QStringLiteral("menuPSave"))->trigger();

    PartsListWindow *w = list();
    EXPECT_FALSE(w->Command7->isEnabled());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("パーツリストの保存")); // the design window read Japanese
    w->Text1->setText(QStringLiteral("row"));
    w->Command5->click();
    PartState saved;
    ASSERT_EQ(ReadPartFile(partsPath(QStringLiteral("g/row")), saved), PartFileError::None);
    EXPECT_EQ(saved.PartWidth, 3);
    EXPECT_EQ(saved.PartHeight, 1);
    EXPECT_EQ(saved.PartBuffer[0], session.ws.design.at(2, 3));
    // Index 2 is the second half of the full-width character, which must be saved as its own
    // block.
    EXPECT_EQ(saved.PartBuffer[2], session.ws.design.at(4, 3));
    // The list shows the new file at once, without a refresh by the test.
    EXPECT_EQ(w->File1->names(), QStringList{QStringLiteral("row")});
}

} // namespace
} // namespace tess
