/*
 * Drives a real DesignWindow through Qt events and widget lookups, while the session's messages,
 * help and hooks lead back to members of the fixture. SetUp wires the session first; a test then
 * calls open or openShown, and after that the input helpers, which need the window to exist.
 * Results can be read on two sides, the blocks held in session.ws.design and the pixels of the
 * canvas image, so a test can check that they agree. TearDown deletes the window while the session
 * and mode it was built on still exist.
 */
#pragma once
// A fresh session with a design window, scripted messages and recorded hooks.
#include "tests/support/LastMessage.h"
#include "tests/support/StubHooks.h"
#include "windows/common/Messages.h"
#include "windows/common/Session.h"
#include "windows/design/Canvas.h"
#include "model/CanvasMode.h"
#include "windows/design/DesignWindow.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace tess::testing {

class DesignWindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedMessages messages;
    RecordingHelp help;
    // Declared after messages and help, to which it gets pointers in SetUp, so it is destroyed
    // before them.
    Session session;
    CanvasMode mode;
    QStringList hookCalls;
    QStringList viewerTexts;
    DesignWindow *window = nullptr;

    // Sends a drag of the given files over the window and drops it; true when it was taken.
    bool drop(const QStringList &paths)
    {
        // Both events keep a bare pointer to the mime data, so it has to live until the second has
        // been handled.
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString &p : paths)
            urls << QUrl::fromLocalFile(p);
        mime.setUrls(urls);
        const QPoint at(window->width() / 2, window->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        // sendEvent returns after the handler has run, so the answer can be read at once; a
        // refused enter ends the drag with no drop, as in a real one.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &dropped);
        return dropped.isAccepted();
    }
    bool drop(const QString &path) { return drop(QStringList{path}); }

    void SetUp() override
    {
        session.messages = &messages;
        session.help = &help;
        session.paths.SettingsPath = dir.filePath(QStringLiteral("TESSERAM.INI"));
        session.hooks.setViewerText = [this](const QString &t) { viewerTexts << t; };
        session.hooks.openCharTableDialogForSet = [this] { hookCalls << QStringLiteral("openCharTableDialogForSet"); };
        session.hooks.showStartWindow = [this] { hookCalls << QStringLiteral("showStartWindow"); };
        session.hooks.closePalettes = [this] { hookCalls << QStringLiteral("closePalettes"); };
        session.hooks.openPartsListForSave = [this] { hookCalls << QStringLiteral("openPartsListForSave"); };
        session.hooks.openPartsList = [this](bool fromMenu) {
            hookCalls << QStringLiteral("openPartsList(%1)").arg(fromMenu ? "menu" : "button");
        };
        session.hooks.openTextInput = [this](bool top) {
            hookCalls << QStringLiteral("openTextInput(%1)").arg(top ? "top" : "normal");
        };
        StubUnwiredHooks(session.hooks); // a test wires what it looks at, before or after
    }

    void TearDown() override
    {
        if (window) {
            // Clearing the attribute leaves the delete below as the one place that frees the
            // window. A test whose window has already deleted itself must set the pointer to null
            // before this runs.
            window->setAttribute(Qt::WA_DeleteOnClose, false);
            delete window;
        }
    }

    void open()
    {
        // Call it once per test: the pointer is simply overwritten, and TearDown deletes the
        // window it holds last.
        window = new DesignWindow(session, mode);
    }

    void openShown()
    {
        open();
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    template <class T> T *child(const char *name) const
    {
        // Searches the whole tree below the window by object name and type. A miss records a
        // failure and still returns null, since the fatal ASSERT macros need a void function.
        T *c = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QAction *action(const char *name) const { return child<QAction>(name); }
    CanvasWidget *canvas() const { return child<CanvasWidget>("Picture1"); }
    QLabel *label(const char *name) const { return child<QLabel>(name); }

    // Types the sizes and presses Set.
    void setDesign(const QString &x, const QString &y)
    {
        child<QLineEdit>("txtX")->setText(x);
        child<QLineEdit>("txtY")->setText(y);
        child<QPushButton>("Command2")->click();
    }

    void choose(const QString &glyph, Colour colour) { session.setCurrentChar(glyph, colour); }

    // Colour of the canvas pixel inside block (c, r), away from the grid lines.
    Colour blockPixel(int c, int r) const { return ColourOf(canvas()->image().pixelColor(10 * c + 5, 20 * r + 10)); }
    const Block &block(int c, int r) const { return session.ws.design.at(c, r); }

    static QColor background(QWidget *w) { return w->palette().color(QPalette::Window); }
    static QColor foreground(QWidget *w) { return w->palette().color(QPalette::WindowText); }

    // Points are canvas pixels; at blocks of 10 x 20, {35, 47} is column 3, row 2.
    void press(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers k = Qt::NoModifier)
    {
        QTest::mousePress(canvas(), b, k, p);
    }
    void release(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers k = Qt::NoModifier)
    {
        QTest::mouseRelease(canvas(), b, k, p);
    }
    // QTest's move carries no keys; runs look at the keys during the move.
    void moveTo(QPoint p, Qt::MouseButtons held = Qt::LeftButton, Qt::KeyboardModifiers k = Qt::NoModifier)
    {
        // A move has no button that caused it, hence NoButton; the buttons still down go in the
        // next argument.
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(canvas()->mapToGlobal(p)), Qt::NoButton, held, k);
        QApplication::sendEvent(canvas(), &e);
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers k = Qt::NoModifier)
    {
        press(from, Qt::LeftButton, k);
        moveTo(to, Qt::LeftButton, k);
        release(to, Qt::LeftButton, k);
    }
};

} // namespace tess::testing
