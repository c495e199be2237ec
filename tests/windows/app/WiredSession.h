#pragma once
// A session wired as the program wires it, over a fresh program folder, for the tests of
// windows that reach each other through the session's hooks.
#include "model/CanvasMode.h"
#include "storage/PartFile.h"
#include "storage/Paths.h"
#include "windows/common/Session.h"
#include "windows/design/DesignWindow.h"
#include "windows/design/Install.h"
#include "windows/palettes/Install.h"
#include "windows/parts/Install.h"
#include "windows/viewer/Install.h"

#include <QDir>

#include <gtest/gtest.h>

namespace tess {

// The data folders at folder, one parts group "g" with its folder, and every window's hooks.
inline void WireSession(Session &session, const QString &folder, CanvasMode &mode)
{
    SetProgramPaths(session.paths, folder, folder);
    ASSERT_TRUE(CreateDataFolders(session.paths).isEmpty());
    GroupNames groups;
    groups[0] = QStringLiteral("g");
    ASSERT_TRUE(WriteGroupNames(session.paths.GroupIndexFile(), groups));
    ASSERT_TRUE(QDir().mkpath(JoinName(session.paths.PartsFolder, QStringLiteral("g"))));
    InstallDesign(session, mode);
    InstallPalettes(session, mode);
    InstallParts(session, mode);
    InstallViewer(session);
}

inline DesignWindow &ShownDesignWindow(Session &s)
{
    s.hooks.showDesignWindow();
    return *FindDesignWindow(s);
}

} // namespace tess
