// The program's wiring: every hook that a window may call is set by the real install steps.
#include "app/Shell.h"
#include "model/CanvasMode.h"
#include "tests/support/StubHooks.h"
#include "windows/common/Session.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tess {
namespace {

QStringList Unwired(Hooks &hooks)
{
    QStringList names;
    hooks.forEach([&names](const char *name, auto &hook) {
        if (!hook)
            names << QString::fromLatin1(name);
    });
    return names;
}

TEST(Wiring, TheInstallStepsWireEveryHook)
{
    QTemporaryDir dir;
    Session session;
    CanvasMode mode;
    ASSERT_EQ(Unwired(session.hooks).size(), 18); // forEach sees each hook
    InstallWindows(session, mode, dir.path(), {});
    const QStringList unwired = Unwired(session.hooks);
    EXPECT_TRUE(unwired.isEmpty()) << "unwired: " << unwired.join(QStringLiteral(", ")).toStdString();
    session.registry.discardAll();
}

TEST(Wiring, AnUnwiredHookIsAFaultInADebugBuild)
{
    Session session;
#ifndef QT_NO_DEBUG
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(session.call(&Hooks::openPartsList, true), "the hook openPartsList is not wired");
#else
    // A release build goes on: nothing is called and the result is the type's default.
    EXPECT_TRUE(session.call(&Hooks::paletteColours).lines.empty());
#endif
    QStringList calls;
    StubUnwiredHooks(session.hooks, &calls);
    session.call(&Hooks::openPartsList, true);
    EXPECT_EQ(calls, QStringList{QStringLiteral("openPartsList")});
}

} // namespace
} // namespace tess
