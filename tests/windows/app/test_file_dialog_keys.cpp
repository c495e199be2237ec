// The keyboard in the four file dialogs (design files, character tables, text files, the
// Parts List), one table of cases for all of them, and the Tab order of these windows and of
// the parts group window. The windows are the real ones, wired as the program wires them.
#include "tests/support/RecordingHelp.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/windows/app/WiredSession.h"
#include "windows/common/FileList.h"
#include "windows/common/OwnMessages.h"
#include "windows/design/DesignFiles.h"
#include "windows/parts/PartGroupWindow.h"
#include "windows/viewer/TextFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tess {
namespace {

class FileDialogKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        session.messages = &messages;
        session.help = &help;
        ASSERT_NO_FATAL_FAILURE(WireSession(session, dir.path(), mode));
        const QString partsGroup = JoinName(session.paths.PartsFolder, QStringLiteral("g"));
        for (const QString &folder : {session.paths.DesignFolder, session.paths.CharacterFolder,
                                      session.paths.TextFolder, partsGroup})
            for (const char *name : {"a", "b", "c"}) {
                QFile f(JoinName(folder, QString::fromLatin1(name)));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            }
    }
    void TearDown() override { session.registry.discardAll(); }

    static void activate(QWidget *w)
    {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The controls that Tab should visit, in reading order: top to bottom, then left to right,
    // leaving out those that are disabled, hidden or outside the window's visible area.
    static QStringList readingOrder(QWidget *window)
    {
        QList<QWidget *> controls;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            const QRect at(w->mapTo(window, QPoint(0, 0)), w->size());
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window) &&
                window->rect().contains(at) && !w->focusProxy())
                controls << w;
        }
        std::sort(controls.begin(), controls.end(), [window](QWidget *a, QWidget *b) {
            const QPoint pa = a->mapTo(window, QPoint(0, 0)), pb = b->mapTo(window, QPoint(0, 0));
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        QStringList names;
        for (QWidget *w : controls)
            names << w->objectName();
        return names;
    }

    // Where Tab takes the focus, from the first control until it comes round again.
    static QStringList tabCycle(QWidget *window, const QString &first)
    {
        QStringList seen;
        auto *start = window->findChild<QWidget *>(first);
        if (!start)
            return seen;
        start->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 30; ++i) {
            QWidget *now = QApplication::focusWidget();
            if (!now || (i > 0 && now == start))
                break;
            seen << now->objectName();
            QTest::keyClick(now, Qt::Key_Tab);
        }
        return seen;
    }

    QTemporaryDir dir;
    ScriptedMessages messages;
    RecordingHelp help;
    Session session;
    CanvasMode mode;
};

struct DialogCase {
    const char *what;
    const char *name;   // the dialog's objectName
    const char *open;   // the Open button
    const char *save;   // the Save button
    const char *escape; // the button that Esc presses
    bool escapeCloses;
    const char *openModeFocus; // where the focus is after opening in open mode
    std::function<void(Session &)> openMode;
    std::function<void(Session &)> saveMode;
};

void PrintTo(const DialogCase &c, std::ostream *os) { *os << c.what; }

const DialogCase kDialogs[] = {
    {"design files", "frmFile", "Command7", "Command2", "Command5", true, "File1",
     [](Session &s) { OpenDesignFileCommand(s, ShownDesignWindow(s)); },
     [](Session &s) { SaveDesignFileCommand(s, ShownDesignWindow(s)); }},
    {"character tables", "frmCharSave", "Command1", "Command2", "Command6", true, "File1",
     [](Session &s) { s.hooks.openCharTableDialogFromButton(); },
     [](Session &s) {
         // The Character Table window's Save button opens save mode.
         s.hooks.openCharacterTable();
         s.registry.find(QStringLiteral("frmChar"))->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
     }},
    {"text files", "frmSaveText", "Command7", "Command5", "Command2", true, "File1",
     [](Session &s) { OpenForReading(s); }, [](Session &s) { OpenForSaving(s); }},
    // Choosing the first group at the load gives the focus to the list: in open mode the
    // name box lies below the window's edge.
    {"Parts List", "frmParts", "Command7", "Command5", "Command2", true, "File1",
     [](Session &s) { s.hooks.openPartsList(false); }, [](Session &s) { s.hooks.openPartsListForSave(); }},
};

class EachFileDialog : public FileDialogKeys, public ::testing::WithParamInterface<DialogCase> {
protected:
    QWidget *dialog() const { return session.registry.find(QString::fromLatin1(GetParam().name)); }
    template <class W> W *control(const char *name) const
    {
        QWidget *d = dialog();
        W *w = d ? d->findChild<W *>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(w, nullptr) << GetParam().what << ": " << name;
        return w;
    }
    FileList *list() const { return control<FileList>("File1"); }
    QLineEdit *nameBox() const { return control<QLineEdit>("Text1"); }
    QPushButton *button(const char *name) const { return control<QPushButton>(name); }

    QWidget *show(bool saving)
    {
        (saving ? GetParam().saveMode : GetParam().openMode)(session);
        QWidget *d = dialog();
        EXPECT_NE(d, nullptr) << GetParam().what;
        if (d)
            activate(d);
        return d;
    }
};

TEST_P(EachFileDialog, SaveModeTypesIntoTheNameBoxAndEnterPressesSave)
{
    ASSERT_NE(show(true), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), nameBox()) << GetParam().what;

    // Up and Down from the name box move through the list and take the name, as a click does.
    QTest::keyClick(nameBox(), Qt::Key_Down);
    EXPECT_EQ(list()->selectedName(), QStringLiteral("a"));
    EXPECT_EQ(nameBox()->text(), QStringLiteral("a"));
    QTest::keyClick(nameBox(), Qt::Key_Down);
    QTest::keyClick(nameBox(), Qt::Key_Down);
    QTest::keyClick(nameBox(), Qt::Key_Down); // stays on the last entry
    EXPECT_EQ(nameBox()->text(), QStringLiteral("c"));
    nameBox()->setText(QStringLiteral("typed"));
    QTest::keyClick(nameBox(), Qt::Key_Up);
    EXPECT_EQ(list()->selectedName(), QStringLiteral("b"));
    EXPECT_EQ(nameBox()->text(), QStringLiteral("b"));
    EXPECT_EQ(QApplication::focusWidget(), nameBox());

    // "b" exists: the overwrite question comes and is answered No, so nothing is written.
    QSignalSpy opened(button(GetParam().open), &QPushButton::clicked);
    QSignalSpy saved(button(GetParam().save), &QPushButton::clicked);
    QTest::keyClick(nameBox(), Qt::Key_Return);
    EXPECT_EQ(saved.count(), 1) << GetParam().what;
    QTest::keyClick(list(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(saved.count(), 2) << GetParam().what;
    EXPECT_EQ(opened.count(), 0) << GetParam().what;
    EXPECT_EQ(QFile(JoinName(list()->folder(), QStringLiteral("b"))).size(), 0);
}

TEST_P(EachFileDialog, OpenModeEnterOnTheListOrTheNameBoxPressesOpen)
{
    ASSERT_NE(show(false), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(GetParam().openModeFocus))
        << GetParam().what;

    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(list()->selectedName(), QStringLiteral("a")); // nothing was selected
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(list()->selectedName(), QStringLiteral("b"));
    EXPECT_EQ(nameBox()->text(), QStringLiteral("b"));

    QSignalSpy opened(button(GetParam().open), &QPushButton::clicked);
    QSignalSpy saved(button(GetParam().save), &QPushButton::clicked);
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(opened.count(), 1) << GetParam().what;
    // The name box lies outside the window in open mode and the program no longer puts the
    // focus there; should it get there all the same, Enter opens from there too.
    nameBox()->setFocus();
    QTest::keyClick(nameBox(), Qt::Key_Return);
    EXPECT_EQ(opened.count(), 2) << GetParam().what;
    EXPECT_EQ(saved.count(), 0) << GetParam().what;
}

TEST_P(EachFileDialog, EscPressesItsButton)
{
    ASSERT_NE(show(false), nullptr);
    QSignalSpy pressed(button(GetParam().escape), &QPushButton::clicked);
    QTest::keyClick(list(), Qt::Key_Escape);
    EXPECT_EQ(pressed.count(), 1) << GetParam().what;
    settle();
    EXPECT_EQ(dialog() == nullptr, GetParam().escapeCloses) << GetParam().what;

    // From the name box as well, in save mode.
    ASSERT_NE(show(true), nullptr);
    QSignalSpy again(button(GetParam().escape), &QPushButton::clicked);
    QTest::keyClick(nameBox(), Qt::Key_Escape);
    EXPECT_EQ(again.count(), 1) << GetParam().what;
}

TEST_P(EachFileDialog, EnterPressesTheButtonInFocus)
{
    ASSERT_NE(show(false), nullptr);
    QPushButton *b = button(GetParam().escape);
    QSignalSpy pressed(b, &QPushButton::clicked);
    b->setFocus(Qt::TabFocusReason);
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 1) << GetParam().what;
}

TEST_P(EachFileDialog, TabFollowsReadingOrderAndStaysInView)
{
    for (bool saving : {false, true}) {
        QWidget *d = show(saving);
        ASSERT_NE(d, nullptr);
        const QStringList expected = readingOrder(d);
        ASSERT_GE(expected.size(), 4) << GetParam().what;
        EXPECT_EQ(expected.contains(QStringLiteral("Text1")), saving || d->rect().contains(nameBox()->geometry()));
        EXPECT_EQ(tabCycle(d, expected.first()), expected) << GetParam().what << (saving ? ", save mode" : ", open mode");
    }
}

// Where the folder of a dialog's files is not known, Save says the file could not be saved
// and leaves the path globals as they were: a later Save over write must not go elsewhere.
TEST_P(EachFileDialog, SaveWithoutAKnownFolderSaysItFailedAndChangesNoPath)
{
    const std::pair<const char *, QString Paths::*> folders[] = {
        {"frmFile", &Paths::DesignFolder},
        {"frmCharSave", &Paths::CharacterFolder},
        {"frmSaveText", &Paths::TextFolder},
        {"frmParts", &Paths::PartsGroupFolder},
    };
    const auto folder = std::find_if(std::begin(folders), std::end(folders), [](const auto &f) {
        return qstrcmp(f.first, GetParam().name) == 0;
    });
    ASSERT_NE(folder, std::end(folders)) << GetParam().what;
    // What the dialogs' Saves need before they come to the name: a Design, a table, a viewer.
    DesignWindow &design = ShownDesignWindow(session);
    design.findChild<QLineEdit *>(QStringLiteral("txtX"))->setText(QStringLiteral("2"));
    design.findChild<QLineEdit *>(QStringLiteral("txtY"))->setText(QStringLiteral("2"));
    design.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    ASSERT_TRUE(session.ws.design.exists());
    session.hooks.showViewer();
    ASSERT_NE(show(true), nullptr);

    session.paths.CharTablePath = JoinName(session.paths.CharacterFolder, QStringLiteral("a"));
    session.paths.DesignFilePath = JoinName(session.paths.DesignFolder, QStringLiteral("a"));
    session.paths.DesignInfoPath = JoinName(session.paths.InformationFolder, QStringLiteral("a"));
    const Paths before = session.paths;
    session.paths.*(folder->second) = QString();
    nameBox()->setText(QStringLiteral("new"));
    messages.shown.clear();
    button(GetParam().save)->click();

    ASSERT_EQ(messages.shown.size(), 1u) << GetParam().what;
    EXPECT_EQ(messages.shown.back().icon, MessageIcon::Exclamation) << GetParam().what;
    EXPECT_EQ(messages.shown.back().text, text::SaveFailed(QStringLiteral("new"))) << GetParam().what;
    EXPECT_EQ(session.paths.CharTablePath, before.CharTablePath) << GetParam().what;
    EXPECT_EQ(session.paths.DesignFilePath, before.DesignFilePath) << GetParam().what;
    EXPECT_EQ(session.paths.DesignInfoPath, before.DesignInfoPath) << GetParam().what;
    EXPECT_TRUE(dialog()->isVisible()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(FileDialogs, EachFileDialog, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<DialogCase> &info) {
                             QString n = QString::fromLatin1(info.param.what);
                             n.remove(u' ');
                             return n.toStdString();
                         });

TEST_F(FileDialogKeys, PartsGroupWindowTabsInReadingOrderAndEscClosesIt)
{
    OpenPartGroup(session);
    QPointer<QWidget> g = session.registry.find(QString::fromLatin1(PartGroupWindow::kName));
    ASSERT_NE(g, nullptr);
    activate(g);
    QStringList expected;
    for (int i = 0; i < PartGroupWindow::kBoxes; ++i)
        expected << QStringLiteral("Text1_%1").arg(i);
    expected << QStringLiteral("Command1") << QStringLiteral("Command3") << QStringLiteral("Command4");
    EXPECT_EQ(readingOrder(g), expected);
    EXPECT_EQ(tabCycle(g, expected.first()), expected);

    g->findChild<QLineEdit *>(QStringLiteral("Text1_3"))->setText(QStringLiteral("unsaved"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(g.isNull());
    EXPECT_EQ(ReadGroupNames(session.paths.GroupIndexFile())[3], QString()); // closed without saving
}

} // namespace
} // namespace tess
