#pragma once
// A fresh session with its own settings file and text folder, scripted messages and a
// recording help viewer; every window opened by a test is thrown away afterwards.
#include "storage/Settings.h"
#include "tests/support/LastMessage.h"
#include "windows/common/Messages.h"
#include "windows/common/Session.h"
#include "windows/viewer/Install.h"
#include "windows/viewer/TextViewerWindow.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tess::testing {

class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        session.paths.SettingsPath = dir.filePath(QStringLiteral("TESSERAM.INI"));
        session.paths.TextFolder = dir.filePath(QStringLiteral("ﾃｷｽﾄ"));
        ASSERT_TRUE(QDir().mkpath(session.paths.TextFolder));
        session.messages = &messages;
        session.help = &help;
        session.modes.LanguageMode = kEnglish;
        InstallViewer(session);
    }

    void TearDown() override { session.registry.discardAll(); }

    TextViewerWindow *openViewer(const QString &text = QString())
    {
        session.call(&Hooks::setViewerText, text);
        return FindViewer(session);
    }

    static QPlainTextEdit *box(TextViewerWindow *viewer) { return viewer->findChild<QPlainTextEdit *>("Text1"); }

    static void select(QPlainTextEdit *box, int start, int length)
    {
        QTextCursor c = box->textCursor();
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        box->setTextCursor(c);
    }

    static bool activate(QWidget *w)
    {
        w->show();
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    }

    // Where CentreOnScreen puts a window whose client area is client, by its outer size.
    static QPoint centred(const QWidget *w, const QSize &client, int divisor)
    {
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const QSize outer = client + (w->frameGeometry().size() - w->size());
        return QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / divisor);
    }

    // Lets closed windows (WA_DeleteOnClose) go away.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir dir;
    Session session;
    ScriptedMessages messages;
    RecordingHelp help;
};

} // namespace tess::testing
