// F1: the focused control's own topic, else the window's.
#include "tests/support/LastMessage.h"
#include "windows/common/HelpKey.h"
#include "windows/common/Session.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace tess {
namespace {

TEST(HelpKey, FocusedControlsTopicElseTheWindows)
{
    Session session;
    RecordingHelp help;
    session.help = &help;
    QWidget window;
    auto *first = new QPushButton(&window);
    auto *second = new QPushButton(&window);
    auto *plain = new QLineEdit(&window);
    auto *gone = new QPushButton(&window);
    // "gone" is deleted right after it is registered. The installed key must cope with a control
    // that dies before its window does.
    InstallHelpKey(session, &window, 10, {{first, 11}, {second, 12}, {gone, 13}});
    delete gone;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // "plain" was given no topic of its own, so F1 there asks for the window's 10.
    const std::pair<QWidget *, int> cases[] = {{first, 11}, {second, 12}, {plain, 10}};
    for (const auto &[focus, context] : cases) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F1);
        EXPECT_EQ(help.context, context) << focus->metaObject()->className();
        EXPECT_EQ(help.command, HelpCommand::Context);
        EXPECT_EQ(help.owner, &window);
    }
    // One request for each of the three key presses: a control's own topic must not be followed by
    // the window's.
    EXPECT_EQ(help.count, 3);

    // Cleared after the key was installed, so the session's help has to be looked up at each
    // press, not kept from installation.
    session.help = nullptr; // no help viewer: F1 does nothing
    QTest::keyClick(plain, Qt::Key_F1);
    EXPECT_EQ(help.count, 3);
}

} // namespace
} // namespace tess
