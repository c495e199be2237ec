// The start window: its load, its two hand-drawn buttons and the exit question.
#include "app/PressLabel.h"
#include "app/Shell.h"
#include "app/StartWindow.h"
#include "tests/support/LastMessage.h"
#include "windows/common/Fonts.h"
#include "windows/common/Session.h"
#include "windows/viewer/Install.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tess {
namespace {

QByteArray ReadBytes(const QString &path)
{
    // A file that cannot be opened reads as empty. A comparison with expected bytes then fails,
    // while a check that some text is absent holds, as it should for a settings file that was
    // never written.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}


// Members are destroyed in reverse order, so messages and help, which session holds by pointer,
// outlive it, and the folder goes last.
class StartWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        session.messages = &messages;
        session.help = &help;
        // The hook only counts, so no design window opens and the start window can be watched
        // alone.
        session.hooks.showDesignWindow = [this] { ++designShown; };
        InstallShell(session, dir.path(), {});
        start = ObtainStartWindow(session, dir.path(), {});
        // Must be replaced before a test answers Yes, or the exit would take the test program with
        // it. It notes the help state at the moment of the call: exactly one request so far, and
        // that one Quit, is what proves the order.
        start->endProgram = [this] {
            ++ended;
            quitSentFirst = help.count == 1 && help.command == HelpCommand::Quit;
        };
        start->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(start));
    }
    void TearDown() override { session.registry.discardAll(); }

    QTemporaryDir dir;
    ScriptedMessages messages;
    RecordingHelp help;
    Session session;
    // Turns null when the window is deleted, which lets a test tell a hidden window from a
    // destroyed one.
    QPointer<StartWindow> start;
    int designShown = 0;
    int ended = 0;
    bool quitSentFirst = false;
};

TEST_F(StartWindowTest, LoadSetsPathsFoldersAndLayout)
{
    const Twips &t = session.twips;
    EXPECT_EQ(session.paths.ProgramFolder, dir.path());
    EXPECT_EQ(session.paths.SettingsPath, dir.path() + "/TESSERAM.INI");
    EXPECT_EQ(session.paths.HelpFilePath, dir.path() + "/TESSERAM.HLP");
    for (const QString &name : {QStringLiteral("ﾊﾟｰﾂﾘｽﾄ"), QStringLiteral("ﾃﾞｻﾞｲﾝ"), QStringLiteral("ﾃｷｽﾄ"),
                                QStringLiteral("Character"), QStringLiteral("Information")})
        EXPECT_TRUE(QFileInfo(dir.path() + u'/' + name).isDir()) << name.toStdString();
    EXPECT_EQ(session.paths.DesignFolder, dir.path() + QStringLiteral("/ﾃﾞｻﾞｲﾝ"));
    // A new Character folder gets tables to draw with at once; the load writes no setting but
    // the note that this data folder has had them.
    EXPECT_EQ(QDir(session.paths.CharacterFolder).entryList(QDir::Files), (QStringList{"図形", "罫線"}));
    // Compared byte for byte, CRLF included, so one more key written by the load fails here.
    EXPECT_EQ(ReadBytes(session.paths.SettingsPath), QByteArray("[Character]\r\nStarterTables=YES\r\n"));

    EXPECT_EQ(start->windowTitle(), "Tesseram");
    // Sizes are given in twips and converted by the session's scale. At 15 twips to a pixel, 5970
    // by 3870 would be 398 by 258 pixels.
    EXPECT_EQ(start->size(), QSize(t.toPxX(5970), t.toPxY(3870)));
    // Equal limits are what keep the user from resizing the window.
    EXPECT_EQ(start->minimumSize(), start->maximumSize());
    EXPECT_FALSE(start->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(start->Image1->geometry(), t.toPx(680, 2160, 1920, 1560));
    EXPECT_EQ(start->Label1->geometry(), t.toPx(4800, 3240, 990, 480));
    EXPECT_EQ(start->Label1->text(), "  Bye  ");
    EXPECT_TRUE(start->Label1->font().bold());
    EXPECT_TRUE(start->Label1->font().italic());
    EXPECT_EQ(start->Label1->font().family(), kTimes);
    EXPECT_FALSE(start->Image2->isVisible());
    // BitmapCursor is the shape Qt reports for a cursor made from a picture. The first use of the
    // picture replaces it with the plain arrow, which later tests look for.
    EXPECT_EQ(start->Image1->cursor().shape(), Qt::BitmapCursor);
    EXPECT_FALSE(start->Image1->pixmap().isNull());
}

// By its outer size, frame included, a third of the free height down.
TEST_F(StartWindowTest, IsPlacedAThirdDown)
{
    // The whole screen counts, not the area left free by a task bar. An outer size of 420 by 300
    // on a 1920 by 1080 screen gives x = (1920 - 420) / 2 = 750 and y = (1080 - 300) / 3 = 260.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QRect outer = start->frameGeometry();
    EXPECT_EQ(outer.topLeft(), QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 3));
}

TEST_F(StartWindowTest, ExistingNamesAreLeftAlone)
{
    session.registry.discardAll();
    QTemporaryDir other;
    // A plain file takes the name of one of the folders the load makes. The load must neither
    // replace it nor stop there: the Information folder is still expected.
    QFile plain(other.path() + QStringLiteral("/ﾃｷｽﾄ"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("keep");
    plain.close();
    // Constructing the window is enough to run the load; it is never shown.
    StartWindow w(session, other.path(), {});
    EXPECT_TRUE(QFileInfo(plain.fileName()).isFile());
    EXPECT_EQ(plain.size(), 4);
    EXPECT_TRUE(QFileInfo(other.path() + "/Information").isDir());
}

// Press on the control, release far outside it: the action still runs, with either button.
TEST_F(StartWindowTest, PictureOpensTheDesignWindowWhereverTheReleaseIs)
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        // The pass before has hidden the window, so it is shown again for the second button.
        start->show();
        PressLabel *image = start->Image1;
        const QPoint home = image->pos();
        const int shownBefore = designShown;
        QTest::mousePress(image, button, {}, QPoint(10, 10));
        // While pressed, the picture sits 20 twips right and down of its home, and the release
        // puts it back.
        EXPECT_EQ(image->pos(), home + QPoint(session.twips.toPxX(20), session.twips.toPxY(20)));
        EXPECT_EQ(designShown, shownBefore) << "nothing happens before the release";
        EXPECT_TRUE(start->isVisible());
        // The point is relative to the picture, so this is 300 pixels left of it and far below. An
        // ordinary button would treat such a release as a change of mind; this one acts.
        QTest::mouseRelease(image, button, {}, QPoint(-300, 500));
        EXPECT_EQ(image->pos(), home);
        EXPECT_FALSE(start->isVisible()) << "hidden, button " << button;
        EXPECT_EQ(image->cursor().shape(), Qt::ArrowCursor);
    }
    EXPECT_EQ(designShown, 2);
    EXPECT_TRUE(start) << "hiding is not closing";
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(StartWindowTest, DesignWindowClosingShowsTheStartWindowWithTheArrow)
{
    QTest::mouseClick(start->Image1, Qt::LeftButton);
    ASSERT_FALSE(start->isVisible());
    // The design window here is only a counter, so the test calls the hook that would bring the
    // start window back.
    session.hooks.showStartWindow();
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(session.registry.find(StartWindow::kName), start.data()) << "the same window, not a new one";
    EXPECT_EQ(start->Image1->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(StartWindowTest, WithoutADesignWindowTheStartWindowStays)
{
    // With nothing to open, hiding the start window would leave the user without a window.
    session.hooks.showDesignWindow = nullptr;
    QTest::mouseClick(start->Image1, Qt::LeftButton);
    EXPECT_TRUE(start->isVisible());
}

TEST_F(StartWindowTest, ASecondButtonDoesNotSinkTwice)
{
    PressLabel *image = start->Image1;
    const QPoint home = image->pos();
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(5, 5));
    // Built by hand to state exactly which buttons are down: both during the second press, and the
    // left one alone after the right is released. Only the release that leaves no button down may
    // lift the picture and run the action.
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), image->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                      Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(image, &right);
    QMouseEvent upRight(QEvent::MouseButtonRelease, QPointF(5, 5), image->mapToGlobal(QPointF(5, 5)),
                        Qt::RightButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(image, &upRight);
    EXPECT_EQ(designShown, 0) << "the left button is still held";
    EXPECT_NE(image->pos(), home);
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(image->pos(), home);
    EXPECT_EQ(designShown, 1);
}

TEST_F(StartWindowTest, F1OffersTheContents)
{
    QTest::keyClick(start, Qt::Key_F1);
    EXPECT_EQ(help.count, 1);
    EXPECT_EQ(help.command, HelpCommand::Contents);
    EXPECT_EQ(help.owner, start.data());
}

// The keyboard's way in and out: Enter and Space as the picture, Esc as "  Bye  ".
TEST_F(StartWindowTest, EnterOrSpaceStartsAndEscAsksTheExitQuestion)
{
    // Key_Return is the main key and Key_Enter the one on the number pad; Qt reports them
    // separately, so both are tried.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        start->show();
        const int before = designShown;
        QTest::keyClick(start, key);
        EXPECT_EQ(designShown, before + 1) << key;
        EXPECT_FALSE(start->isVisible()) << key;
        EXPECT_EQ(start->Image1->cursor().shape(), Qt::ArrowCursor);
    }
    start->show();
    QTest::keyClick(start, Qt::Key_Space, Qt::ControlModifier); // not a start
    // Still the three starts from the loop: Space with Ctrl added none.
    EXPECT_EQ(designShown, 3);
    EXPECT_TRUE(messages.shown.empty());

    // The scripted answers stand for the user's choice: false is No, true is Yes.
    messages.answers = {false};
    QTest::keyClick(start, Qt::Key_Escape);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Good bye!");
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("終了してもいいですか"));
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(ended, 0);
    messages.answers = {true};
    QTest::keyClick(start, Qt::Key_Escape);
    EXPECT_EQ(ended, 1);
}

TEST_F(StartWindowTest, ByeAsksAndNoKeepsEverything)
{
    messages.answers = {false};
    const QRect before = start->geometry();
    const QPoint home = start->Label1->pos();
    QTest::mousePress(start->Label1, Qt::RightButton, {}, QPoint(3, 3));
    QTest::mouseRelease(start->Label1, Qt::RightButton, {}, QPoint(200, -100));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(messages.shown[0].title, "Good bye!");
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("終了してもいいですか"));
    // A window given to deleteLater goes only when this event is delivered. Delivering it now
    // makes a wrongly scheduled deletion show as a null start below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(start->geometry(), before);
    EXPECT_EQ(start->Label1->pos(), home);
    EXPECT_EQ(ended, 0);
    // Help is told to quit only after a Yes, so a No must leave it without any request.
    EXPECT_EQ(help.count, 0);
}

TEST_F(StartWindowTest, YesSendsHelpQuitThenEnds)
{
    messages.answers = {true};
    QTest::mouseClick(start->Label1, Qt::LeftButton);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(quitSentFirst);
    EXPECT_EQ(help.owner, start.data());
}

TEST_F(StartWindowTest, TheCloseBoxAsksToo)
{
    // The answers are used up in order: the first close gets No and is refused, the second gets
    // Yes and goes through.
    messages.answers = {false, true};
    EXPECT_FALSE(start->close());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(start->close());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(messages.shown.size(), 2u);
}

// A window that stores something whenever it is closed or destroyed.
class StoresWhenClosed : public QWidget {
public:
    explicit StoresWhenClosed(QString path) : path_(std::move(path)) {}
    // Writes here too, so a window that is deleted without being closed also leaves its mark.
    ~StoresWhenClosed() override { store("destroyed"); }

protected:
    void closeEvent(QCloseEvent *e) override
    {
        store("closed");
        e->accept();
    }

private:
    void store(const char *what)
    {
        // Append creates the file if it is missing, so its mere existence shows that a closing
        // step ran.
        QFile f(path_);
        if (f.open(QIODevice::Append))
            f.write(what);
    }
    QString path_;
};

// Yes ends the real process: no window still open gets its closing steps.
TEST(StartWindowExit, YesEndsWithoutClosingOtherWindows)
{
    // In this style the child starts the test program afresh and runs this body from the top,
    // instead of going on from a copy of the parent's state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The death test runs this body again in a child; both must use the parent's folder.
    if (!qEnvironmentVariableIsSet("TESS_EXIT_TEST_DIR"))
        qputenv("TESS_EXIT_TEST_DIR", dir.path().toLocal8Bit());
    // The child inherits the variable, finds it set and keeps the parent's folder; its own
    // temporary folder goes unused.
    const QString folder = qEnvironmentVariable("TESS_EXIT_TEST_DIR");
    const QString marker = folder + "/other-window";

    {
        // The marker window does write when it is closed the ordinary way.
        StoresWhenClosed control(folder + "/control");
        // Without this check, a missing marker could just mean that the class never writes.
        control.show();
        control.close();
        ASSERT_TRUE(QFileInfo::exists(folder + "/control"));
    }

    // endProgram is left as the program sets it, so Yes must end the child with code 0. If close()
    // returns instead, the child exits with 3 and the test fails. The other window is on the heap,
    // so no scope end destroys it.
    EXPECT_EXIT(
        {
            ScriptedMessages messages;
            messages.answers = {true};
            RecordingHelp help;
            Session session;
            session.messages = &messages;
            session.help = &help;
            InstallViewer(session);
            StartWindow *start = ObtainStartWindow(session, folder, {});
            start->show();
            auto *other = new StoresWhenClosed(marker);
            other->show();
            session.call(&Hooks::showViewer);
            start->close();
            std::fprintf(stderr, "still running\n");
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
    // Unset so that a repeated run in the same process takes its own new folder, not this one,
    // which is deleted at the end.
    qunsetenv("TESS_EXIT_TEST_DIR");
    EXPECT_FALSE(QFileInfo::exists(marker));
    EXPECT_FALSE(ReadBytes(folder + "/TESSERAM.INI").contains("[WindowPosition]")) << "the viewer stored its settings";
    // Shows that the child really loaded a start window in this folder, so the absences above mean
    // something.
    EXPECT_TRUE(QFileInfo(folder + "/Character").isDir());
}

} // namespace
} // namespace tess

namespace tess {

// A copy that keeps its files in the user's folders says, over the start window, which of
// them cannot be made, and with no home at all that there is nowhere to keep them.
TEST(StartWindowFolders, FoldersThatCannotBeMadeAreNamedInAMessage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.path() + "/prefix/bin";
    // A bin folder beside share/tesseram gives the program folder the shape of a copy installed
    // under a prefix.
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(dir.path() + "/prefix/share/tesseram"));
    QFile plain(dir.path() + "/plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    struct Case {
        const char *what;
        UserFolders user;
        QString text;
    };
    const QString config = dir.path() + "/plain/tesseram"; // below a file: never a folder
    // In the first case only the settings folder is impossible and the message names it; in the
    // second neither folder is known.
    const Case cases[] = {
        {"an XDG folder that is a file", {config, dir.path() + "/data/tesseram"},
         QStringLiteral("次のフォルダを作成できませんでした．ここには保存できません\n") + config},
        {"no home", {QString(), QString()},
         QStringLiteral("HOME が設定されていないため，設定とデータを置くフォルダがありません．保存はできません")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Empty user folders come from the environment: one without a home.
        const QByteArray home = qgetenv("HOME"), xdgConfig = qgetenv("XDG_CONFIG_HOME"), xdgData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", "");
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
        ScriptedMessages messages;
        RecordingHelp help;
        Session session;
        session.messages = &messages;
        session.help = &help;
        InstallShell(session, bin, c.user);
        StartWindow *start = ObtainStartWindow(session, bin, c.user);
        start->show();
        // The message may come only once events are handled after show(), so this waits for it.
        // The environment is put back afterwards, not before, so that the load and the message
        // both see no home.
        QTRY_COMPARE(messages.shown.size(), size_t(1));
        qputenv("HOME", home);
        // qgetenv gives a null array for a variable that was not set, so such a variable stays
        // unset instead of coming back empty.
        if (!xdgConfig.isNull())
            qputenv("XDG_CONFIG_HOME", xdgConfig);
        if (!xdgData.isNull())
            qputenv("XDG_DATA_HOME", xdgData);
        EXPECT_EQ(messages.shown[0].title, "Tesseram");
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(messages.shown[0].text, c.text);
        if (c.user.data.isEmpty()) {
            // Without a home the paths stay empty, so that nothing points to a file at some
            // unintended place.
            EXPECT_TRUE(session.paths.SettingsPath.isEmpty());
            EXPECT_TRUE(session.paths.DesignFolder.isEmpty());
        } else {
            EXPECT_TRUE(QFileInfo(session.paths.DesignFolder).isDir()); // the data folders are still made
        }
        // The windows must go before session, help and messages, which end with this pass of the
        // loop.
        session.registry.discardAll();
    }
}

} // namespace tess
