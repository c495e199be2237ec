#pragma once
// A design window of the benchmarks: offscreen, shown, with a Design opened in it.
#include "model/CanvasMode.h"
#include "tests/support/ScriptedMessages.h"
#include "windows/common/Session.h"
#include "windows/design/Canvas.h"
#include "windows/design/DesignWindow.h"

#include <QApplication>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace tess {

struct OpenedDesignWindow {
    QTemporaryDir dir;
    ScriptedMessages messages;
    Session session;
    CanvasMode mode;
    std::unique_ptr<DesignWindow> window;
    CanvasWidget *canvas = nullptr;

    // fill writes the Design that the window then shows as an opened design file.
    explicit OpenedDesignWindow(const std::function<void(Design &)> &fill)
    {
        session.messages = &messages;
        session.paths.SettingsPath = dir.filePath(QStringLiteral("TESSERAM.INI"));
        fill(session.ws.design);
        window = std::make_unique<DesignWindow>(session, mode);
        window->showOpenedDesign();
        window->show();
        canvas = qobject_cast<CanvasWidget *>(window->canvasWidget());
        QApplication::processEvents();
    }
};

} // namespace tess
