// The text file dialog: the bytes it writes and reads, its questions, its modes.
#include "ViewerFixture.h"

#include "windows/common/FileList.h"
#include "windows/common/OwnMessages.h"
#include "windows/viewer/TextFileDialog.h"
#include "storage/FileAccess.h"
#include "tests/storage/StorageTestSupport.h"

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tess::testing {
namespace {

// Checks the text file dialog with real files in the session's text folder. put() and bytes()
// touch the files directly, while saveAs() and openFromList() go through the dialog's list, name
// box and buttons, so each side can be compared with the other. Both modes share one dialog,
// registered under TextFileDialog::kName. A file is put in place before the dialog is opened so
// that its list can offer it, and messages.answers is filled before a click that raises a
// question.
class TextFileDialogTest : public ViewerTest {
protected:
    QString path(const QString &name) const { return session.paths.TextFolder + u'/' + name; }
    QByteArray bytes(const QString &name) const
    {
        QFile f(path(name));
        // A file that cannot be opened gives a marker text, so it cannot be mistaken for an
        // existing empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Every file of the text folder, hidden ones included.
    // Every file but the folder's lock file, which saves share.
    QStringList allFiles() const
    {
        // QDir::Files alone leaves out names starting with a dot. With Hidden added, a temporary
        // file left under such a name is seen as well.
        QStringList names = QDir(session.paths.TextFolder).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(kLockFileName);
        return names;
    }
    // ASSERT_TRUE can only be used in a function returning void. When it fails it ends put(), not
    // the calling test. The file is flushed and closed when f goes out of scope.
    void put(const QString &name, const QByteArray &content) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Saves the viewer's text under name through the dialog in Save mode.
    TextFileDialog *saveAs(const QString &name)
    {
        TextFileDialog *d = OpenForSaving(session);
        d->findChild<QLineEdit *>("Text1")->setText(name);
        // With Auto Close on, a successful save closes the dialog, so the returned pointer is of
        // use after settle() only if the save was stopped.
        QTest::mouseClick(d->findChild<QPushButton *>("Command5"), Qt::LeftButton);
        return d;
    }
    TextFileDialog *openFromList(const QString &name)
    {
        TextFileDialog *d = OpenForReading(session);
        // An EXPECT is used because the function returns a value, which rules out ASSERT. The name
        // has to be in the list already.
        EXPECT_TRUE(d->findChild<FileList *>("File1")->selectName(name));
        QTest::mouseClick(d->findChild<QPushButton *>("Command7"), Qt::LeftButton);
        return d;
    }
};

// Saving writes CP932 and adds one CR LF whatever the text ends with; reading takes nothing away.
// "abc" is stored as five bytes and comes back as "abc" plus a line end. In the third case あ takes
// the two bytes 82 A0 and the half-width ｱ the single byte B1.
TEST_F(TextFileDialogTest, SavedBytesAndReadingThemBack)
{
    struct Case {
        const char *text;
        QByteArray file;
    } cases[] = {
        {"abc", QByteArray("abc\r\n")},
        {"ab\r\n", QByteArray("ab\r\n\r\n")}, // a text ending with CR LF gets a second one
        {"あ\r\nｱ", QByteArray("\x82\xA0\r\n\xB1\r\n")},
    };
    int n = 0;
    for (const Case &c : cases) {
        // A fresh name in each round (t1, t2, t3) keeps the overwrite question away, so no box may
        // be shown.
        const QString name = QStringLiteral("t%1").arg(++n);
        const QString text = QString::fromUtf8(c.text);
        TextViewerWindow *v = openViewer(text);
        saveAs(name);
        EXPECT_EQ(bytes(name), c.file) << c.text;
        EXPECT_TRUE(messages.shown.empty());
        // Changes the viewer's text first, so that the comparison below can succeed only with text
        // that came from the file.
        v->setText(QStringLiteral("something else"));
        openFromList(name);
        // Every byte comes back, the final CR LF included: one more empty line.
        EXPECT_EQ(v->text(), text + QStringLiteral("\r\n")) << c.text;
    }
}

TEST_F(TextFileDialogTest, TextThatCp932CannotHoldIsRefused)
{
    openViewer(QStringLiteral("ok\r\nab😀\r\n"));
    saveAs(QStringLiteral("emoji"));
    EXPECT_TRUE(allFiles().isEmpty()); // no temporary file either
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
    // The character takes two UTF-16 units, yet the message has to quote it whole.
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("「😀」は保存できない文字です")));
    // Lines and characters are counted from 1: "ab😀" is the second line and the emoji its third
    // character.
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("2 行目 3 文字目")));
}

TEST_F(TextFileDialogTest, NamesThatCannotBeUsedAreRefusedBeforeWriting)
{
    openViewer(QStringLiteral("x"));
    struct Case {
        const char *name;
        QString message;
    } cases[] = {
        {"../escape", text::BadFileName},
        {"a/b", text::BadFileName},
        {".", text::BadFileName},
        {"..", text::BadFileName},
        {"名前😀", QStringLiteral("「😀」は保存できない文字です (Shift_JIS にない文字)")},
    };
    for (const Case &c : cases) {
        // Each round expects exactly one box, so the one from the name before has to go.
        messages.clear();
        saveAs(QString::fromUtf8(c.name));
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        // Names with a separator and the two dot names get the general message. The last name is
        // refused for a character the encoding lacks, and that character is named.
        EXPECT_EQ(messages.shown[0].text, c.message) << c.name;
    }
    // "../escape" would step out of the text folder, so the file is looked for outside it. The
    // folder itself must have stayed empty too.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("escape"))));
    EXPECT_TRUE(PlainFiles(session.paths.TextFolder).isEmpty());
}

TEST_F(TextFileDialogTest, EmptyNameAsksForOne)
{
    openViewer(QStringLiteral("x"));
    TextFileDialog *d = saveAs(QString());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Design のテキストファイル保存"));
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("保存するファイル名を入力してください"));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
    // QWidget::focusWidget() gives the dialog's own focus child, so this check does not need the
    // dialog to be the active window.
    EXPECT_EQ(d->focusWidget(), d->findChild<QLineEdit *>("Text1"));
}

TEST_F(TextFileDialogTest, AFailedWriteIsReported)
{
    openViewer(QStringLiteral("x"));
    // A folder under the chosen name makes the write fail whatever rights the user has. Exactly
    // one box follows, the failure message, with no overwrite question before it.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("taken"))));
    saveAs(QStringLiteral("taken"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, text::SaveFailed(QStringLiteral("taken")));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
}

TEST_F(TextFileDialogTest, OverwriteOnlyAfterYes)
{
    put(QStringLiteral("old"), "before");
    openViewer(QStringLiteral("after"));
    TextFileDialog *d = OpenForSaving(session);
    // Clicking a name in the list puts it into the name box.
    ASSERT_TRUE(d->findChild<FileList *>("File1")->selectName(QStringLiteral("old")));
    EXPECT_EQ(d->findChild<QLineEdit *>("Text1")->text(), QStringLiteral("old"));

    // The answer has to be waiting before the click, because the question is raised and answered
    // while the click is handled.
    messages.answers = {false};
    QTest::mouseClick(d->findChild<QPushButton *>("Command5"), Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("ファイル保存"));
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("同名ファイルが存在します．上書き保存しますか"));
    EXPECT_EQ(bytes(QStringLiteral("old")), QByteArray("before"));
    // After a "no" the folder holds just the old file, so no half-finished copy of the new text is
    // left beside it.
    EXPECT_EQ(allFiles(), QStringList{QStringLiteral("old")}); // the new text was not kept

    messages.answers = {true};
    QTest::mouseClick(d->findChild<QPushButton *>("Command5"), Qt::LeftButton);
    // The same dialog is asked again and this time writes: "after" plus the added CR LF.
    EXPECT_EQ(bytes(QStringLiteral("old")), QByteArray("after\r\n"));
}

// Every click copies the name, also a click on the name that is already selected.
TEST_F(TextFileDialogTest, ClickingTheSelectedNameAgainPutsItBackIntoTheNameBox)
{
    put(QStringLiteral("old"), "before");
    openViewer(QStringLiteral("after"));
    TextFileDialog *d = OpenForSaving(session);
    auto *list = d->findChild<FileList *>("File1");
    auto *name = d->findChild<QLineEdit *>("Text1");
    ASSERT_TRUE(list->selectName(QStringLiteral("old")));
    // The list still has "old" selected while the box says something else. The click below changes
    // no selection, so reacting to selection changes alone would leave "typed" standing.
    name->setText(QStringLiteral("typed"));
    const QRect item = list->visualItemRect(list->item(0));
    // An item view takes its mouse events on the viewport, and visualItemRect() is in viewport
    // coordinates. Item 0 is the only file in the folder.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(name->text(), QStringLiteral("old"));
}

TEST_F(TextFileDialogTest, SaveRefreshesTheListAndKeepsTheTypedName)
{
    put(QStringLiteral("a"), "1");
    openViewer(QStringLiteral("x"));
    TextFileDialog *d = OpenForSaving(session);
    auto *list = d->findChild<FileList *>("File1");
    ASSERT_TRUE(list->selectName(QStringLiteral("a")));
    d->findChild<QLineEdit *>("Text1")->setText(QStringLiteral("b"));
    QTest::mouseClick(d->findChild<QPushButton *>("Command5"), Qt::LeftButton);
    // The new file appears without reopening the dialog. The refresh must not copy a listed name
    // over the typed one, although "a" was selected before.
    EXPECT_EQ(list->names(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(d->findChild<QLineEdit *>("Text1")->text(), QStringLiteral("b"));
}

TEST_F(TextFileDialogTest, AutoCloseClosesOnlyAfterASuccessfulOperation)
{
    session.modes.AutoCloseMode = kAutoCloseOn;
    put(QStringLiteral("f"), "text");
    TextViewerWindow *v = openViewer(QStringLiteral("x"));

    messages.answers = {false}; // stopped at the overwrite question: stays open
    TextFileDialog *d = saveAs(QStringLiteral("f"));
    settle();
    // settle() gives a wrongly requested close the time to happen, so finding the dialog
    // afterwards means that it really stayed.
    EXPECT_EQ(session.registry.find(TextFileDialog::kName), d);

    messages.answers = {true};
    // The dialog from the refused attempt is reused, with the name still in its box.
    QTest::mouseClick(d->findChild<QPushButton *>("Command5"), Qt::LeftButton);
    settle();
    EXPECT_EQ(session.registry.find(TextFileDialog::kName), nullptr);

    openFromList(QStringLiteral("f"));
    settle();
    EXPECT_EQ(session.registry.find(TextFileDialog::kName), nullptr);
    EXPECT_EQ(v->text(), QStringLiteral("x\r\n")); // the file as the last save wrote it

    session.modes.AutoCloseMode = QStringLiteral("NO"); // only exactly YES closes
    openFromList(QStringLiteral("f"));
    settle();
    EXPECT_NE(session.registry.find(TextFileDialog::kName), nullptr);
}

TEST_F(TextFileDialogTest, AFileThatCannotBeReadKeepsTheViewersTextAndSaysSo)
{
    // Auto Close is on so that each failed read below also shows that a failure does not close the
    // dialog.
    session.modes.AutoCloseMode = kAutoCloseOn;
    put(QStringLiteral("empty"), "");
    TextViewerWindow *v = openViewer(QStringLiteral("unsaved work"));
    // What the listed file became after the list was filled.
    const struct {
        const char *what;
        // The path arrives already encoded for the file system, because mkfifo() and symlink()
        // take bytes and not a QString.
        std::function<void(const QByteArray &)> make;
    } cases[] = {
        {"gone", [](const QByteArray &) {}},
        {"a FIFO", [](const QByteArray &p) { ASSERT_EQ(::mkfifo(p.constData(), 0600), 0); }},
        {"a link to /dev/zero", [](const QByteArray &p) { ASSERT_EQ(::symlink("/dev/zero", p.constData()), 0); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        put(QStringLiteral("f"), "f");
        TextFileDialog *d = OpenForReading(session);
        ASSERT_TRUE(d->findChild<FileList *>("File1")->selectName(QStringLiteral("f")));
        // The name stays in the list after the file is gone, so the click below asks for something
        // that is no longer the file that was listed.
        ASSERT_TRUE(QFile::remove(path(QStringLiteral("f"))));
        // Opening a FIFO without a writer normally blocks, and /dev/zero never ends. The dialog
        // has to refuse both without waiting for data, or the test would hang here.
        c.make(QFile::encodeName(path(QStringLiteral("f"))));

        QTest::mouseClick(d->findChild<QPushButton *>("Command7"), Qt::LeftButton);
        settle();
        EXPECT_EQ(v->text(), QStringLiteral("unsaved work"));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("Open Text file"));
        EXPECT_EQ(messages.shown[0].text, QStringLiteral("f を読み込めませんでした"));
        EXPECT_EQ(session.registry.find(TextFileDialog::kName), d); // a stop: Auto Close leaves it open
        // Removes the FIFO or the link, so that the next put() creates a regular file and does not
        // write into what this round left. In the first case there is nothing to remove, so the
        // result is not checked.
        QFile::remove(path(QStringLiteral("f")));
    }

    // An empty file is read, not refused: it empties the viewer.
    messages.clear();
    // Zero bytes count as a successful read. The viewer ends up empty and no box is shown, unlike
    // in the failures above.
    openFromList(QStringLiteral("empty"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(v->text().isEmpty());
}

TEST_F(TextFileDialogTest, AFileWithoutReadRightsIsRefusedAlike)
{
    // Root can read a file whatever its permission bits say, so the refusal cannot be provoked
    // there.
    TESS_SKIP_FOR_ROOT();
    put(QStringLiteral("private"), "p");
    // With only the write bit left the name can still be listed, but opening the file for reading
    // fails.
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("private")), QFileDevice::WriteOwner));
    TextViewerWindow *v = openViewer(QStringLiteral("unsaved work"));
    openFromList(QStringLiteral("private"));
    EXPECT_EQ(v->text(), QStringLiteral("unsaved work"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("private を読み込めませんでした"));
}

TEST_F(TextFileDialogTest, DeleteAsksAndNeedsASelection)
{
    put(QStringLiteral("keep"), "k");
    put(QStringLiteral("gone"), "g");
    openViewer();
    TextFileDialog *d = OpenForReading(session);
    auto *list = d->findChild<FileList *>("File1");
    auto *del = d->findChild<QPushButton *>("Command6");

    // Without a selection there is nothing to name in the question, so not even a box is shown.
    QTest::mouseClick(del, Qt::LeftButton); // nothing selected
    EXPECT_TRUE(messages.shown.empty());

    ASSERT_TRUE(list->selectName(QStringLiteral("gone")));
    // After a "no" the file must still exist. The selection stays too, because the second click
    // below deletes the same file without choosing it again.
    messages.answers = {false};
    QTest::mouseClick(del, Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("削除の確認"));
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("gone　を削除します．よろしいですか？"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("gone"))));

    messages.answers = {true};
    QTest::mouseClick(del, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("gone"))));
    // The deleted name leaves the list at once, and the dialog stays open.
    EXPECT_EQ(list->names(), QStringList{QStringLiteral("keep")});
    EXPECT_NE(session.registry.find(TextFileDialog::kName), nullptr);

    // A file removed behind the dialog's back: nothing happens.
    ASSERT_TRUE(list->selectName(QStringLiteral("keep")));
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("keep"))));
    messages.clear();
    // The list still shows the name, but the file is gone, so neither the question nor an error
    // may appear.
    QTest::mouseClick(del, Qt::LeftButton);
    EXPECT_TRUE(messages.shown.empty());
}

// One dialog serves both modes and is switched while open. Each mode therefore has to set the
// title, height, label and buttons itself, or remains of the other mode would show.
TEST_F(TextFileDialogTest, EachModeSetsItsWholeState)
{
    openViewer();
    const Twips &t = session.twips;
    TextFileDialog *d = OpenForSaving(session);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Save Text file"));
    EXPECT_EQ(d->height(), t.toPxY(3390));
    EXPECT_TRUE(d->findChild<QLabel *>("Label1")->isVisible());
    EXPECT_FALSE(d->findChild<QPushButton *>("Command7")->isEnabled());
    EXPECT_TRUE(d->findChild<QPushButton *>("Command5")->isEnabled());
    EXPECT_FALSE(d->findChild<QCheckBox *>("Check1")->isChecked());
    // Remembered to show that switching modes changes the height but leaves the window where it
    // is.
    const QPoint placed = d->pos();

    EXPECT_EQ(OpenForReading(session), d);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Open Text file"));
    // At 96 dpi, with 15 twips to a pixel, the height goes from 226 pixels for saving to 182 for
    // opening.
    EXPECT_EQ(d->height(), t.toPxY(2730));
    EXPECT_EQ(d->width(), t.toPxX(7065));
    EXPECT_FALSE(d->findChild<QLabel *>("Label1")->isVisible());
    EXPECT_TRUE(d->findChild<QPushButton *>("Command7")->isEnabled());
    EXPECT_FALSE(d->findChild<QPushButton *>("Command5")->isEnabled());
    EXPECT_EQ(d->pos(), placed);
}

// Loaded for saving: centred by its outer size at the Open-mode height, then grown downward.
TEST_F(TextFileDialogTest, IsCentredForItsOpenModeHeight)
{
    openViewer();
    TextFileDialog *d = OpenForSaving(session);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    const Twips &t = session.twips;
    EXPECT_EQ(d->height(), t.toPxY(3390));
    // The expected corner is worked out from the height of 2730 twips, not from the 3390 the
    // dialog has now. Passing d->size() would give a different corner.
    EXPECT_EQ(d->frameGeometry().topLeft(), centred(d, QSize(t.toPxX(7065), t.toPxY(2730)), 2));
}

TEST_F(TextFileDialogTest, JapaneseCaptions)
{
    // The language is set before the dialog is opened, so that it loads with the Japanese
    // captions.
    session.modes.LanguageMode = kJapanese;
    openViewer();
    TextFileDialog *d = OpenForSaving(session);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("テキストファイルの保存"));
    const std::pair<const char *, const char *> buttons[] = {{"Command7", "開 く(&O)"},
                                                             {"Command6", "削 除(&D)"},
                                                             {"Command3", "ヘルプ(&H)"},
                                                             {"Command2", "閉じる(&C)"},
                                                             {"Command5", "保 存(&S)"}};
    for (const auto &[name, caption] : buttons)
        EXPECT_EQ(d->findChild<QPushButton *>(name)->text(), QString::fromUtf8(caption));
    OpenForReading(session);
    // A mode switch changes the title in the chosen language, too.
    EXPECT_EQ(d->windowTitle(), QStringLiteral("テキストファイルを開く"));
    // This label reads the same in Japanese mode; it is not among the translated captions.
    EXPECT_EQ(d->findChild<QLabel *>("Label1")->text(), QStringLiteral("Save Filename:"));
}

TEST_F(TextFileDialogTest, DoubleClickOpensOnlyInOpenMode)
{
    put(QStringLiteral("f"), "file");
    TextViewerWindow *v = openViewer(QStringLiteral("mine"));
    TextFileDialog *d = OpenForSaving(session);
    auto *list = d->findChild<FileList *>("File1");
    ASSERT_TRUE(list->selectName(QStringLiteral("f")));
    // The signal is emitted directly, so the test covers what the dialog does with a double click
    // and not how the list detects one.
    emit list->itemDoubleClicked(list->currentItem());
    EXPECT_EQ(v->text(), QStringLiteral("mine"));
    EXPECT_EQ(d->findChild<QLineEdit *>("Text1")->text(), QStringLiteral("f"));
    OpenForReading(session);
    // The current item has to survive the switch to Open mode, since it names the file. The text
    // comes back without a line end because put() wrote none.
    emit list->itemDoubleClicked(list->currentItem());
    EXPECT_EQ(v->text(), QStringLiteral("file"));
}

TEST_F(TextFileDialogTest, OpenAndSaveAfterTheViewerClosedSaySo)
{
    put(QStringLiteral("f"), "file");
    TextViewerWindow *v = openViewer(QStringLiteral("x"));
    TextFileDialog *d = OpenForSaving(session);
    // The dialog outlives the viewer here, and both of its commands have to notice that when they
    // are used, not when the dialog was opened.
    ASSERT_TRUE(v->close());
    settle();
    d->findChild<QLineEdit *>("Text1")->setText(QStringLiteral("new"));
    QTest::mouseClick(d->findChild<QPushButton *>("Command5"), Qt::LeftButton);
    OpenForReading(session);
    ASSERT_TRUE(d->findChild<FileList *>("File1")->selectName(QStringLiteral("f")));
    QTest::mouseClick(d->findChild<QPushButton *>("Command7"), Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 2u);
    for (const auto &m : messages.shown) {
        EXPECT_EQ(m.text, text::NoViewer);
        EXPECT_EQ(m.icon, MessageIcon::Exclamation);
    }
    // The save stops before touching the disk, and opening must not bring up a new viewer to hold
    // the text.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("new"))));
    EXPECT_EQ(FindViewer(session), nullptr);
}

TEST_F(TextFileDialogTest, HelpButtonAndHelpKey)
{
    TextFileDialog *d = OpenForReading(session);
    auto *helpButton = d->findChild<QPushButton *>("Command3");
    QTest::mouseClick(helpButton, Qt::LeftButton);
    EXPECT_EQ(help.context, 10000);
    EXPECT_EQ(help.owner, d);
    ASSERT_TRUE(activate(d));
    // F1 follows the focus: 34000 on the button, 10000 in the list. The window has to be active
    // first for the focus to take hold.
    helpButton->setFocus();
    QTest::keyClick(helpButton, Qt::Key_F1);
    EXPECT_EQ(help.context, 34000);
    d->findChild<FileList *>("File1")->setFocus();
    QTest::keyClick(d->findChild<FileList *>("File1"), Qt::Key_F1);
    EXPECT_EQ(help.context, 10000);
}

} // namespace
} // namespace tess::testing
