/*
 * Tests derive from this fixture to drive the palette windows through one shared session, whose
 * character folder lives in a temporary directory. Windows are not held here: each accessor looks
 * one up in the session's registry by object type and name, so a test opens a window first and
 * then fetches it. The input helpers send Qt test events to the widgets, and the file helpers work
 * in the same folder the session is pointed at.
 */
#pragma once
// A fresh session with the palettes installed, a scratch Character folder, scripted
// message boxes and recorded help requests.
#include "tests/support/LastMessage.h"
#include "windows/common/Session.h"
#include "model/CanvasMode.h"
#include "windows/palettes/CharTableDialog.h"
#include "windows/palettes/CharTableWindow.h"
#include "windows/palettes/ClickLabel.h"
#include "windows/palettes/Install.h"
#include "windows/palettes/Palettes.h"
#include "windows/palettes/RegistCharWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tess::testing {

class PalettesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(tmp.isValid());
        session.paths.CharacterFolder = tmp.filePath(QStringLiteral("Character"));
        ASSERT_TRUE(QDir().mkpath(session.paths.CharacterFolder));
        session.messages = &messages;
        session.help = &help;
        InstallPalettes(session, mode);
    }
    // Runs while every member still exists. Members are destroyed in reverse order, so help,
    // messages and mode are gone before the session that was given them.
    void TearDown() override { session.registry.discardAll(); }

    void english() { session.modes.LanguageMode = QStringLiteral("English"); }

    template <class W> W *window(const char *name) { return session.registry.find<W>(QString::fromLatin1(name)); }
    CharTableWindow *charTable() { return window<CharTableWindow>(names::CharTable); }
    RegistCharWindow *registChar() { return window<RegistCharWindow>(names::RegistChar); }
    CharTableDialog *dialog() { return window<CharTableDialog>(names::CharTableDialog); }

    CharTableWindow *openCharTable()
    {
        session.hooks.openCharacterTable();
        return charTable();
    }

    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }
    // A press and release, then the second press that the platform reports as a double-click.
    static void doubleClick(QWidget *w, QPoint at = {})
    {
        // QPoint(0, 0) counts as null, so passing the top-left corner explicitly also clicks the
        // centre.
        if (at.isNull())
            at = w->rect().center();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
    }
    // Keys reach a window's shortcuts only while it is the active window.
    static void key(QWidget *target, Qt::Key k)
    {
        QWidget *win = target->window();
        win->activateWindow();
        // On failure this returns from key() only; the calling test carries on without the
        // keystroke.
        ASSERT_TRUE(QTest::qWaitForWindowActive(win));
        if (target != win)
            target->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(target, k);
    }
    template <class W> static W *child(QWidget *parent, const QString &name)
    {
        W *w = parent->findChild<W *>(name);
        // Not fatal: a missing child is reported and null is still returned to the caller.
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    // Registers text into slot through a double-click on its swatch and OK.
    void registerInto(int slot, const QString &text)
    {
        // The character table must already be open, since the lookup is dereferenced unchecked.
        doubleClick(charTable()->Label1[size_t(slot)]);
        RegistCharWindow *in = registChar();
        ASSERT_NE(in, nullptr);
        in->Text1->setText(text);
        click(in->Command1);
    }

    QString tablePath(const QString &name) const { return JoinName(session.paths.CharacterFolder, name); }
    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(tablePath(name));
        // WriteOnly replaces earlier content, and the file is closed when f leaves scope.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readFile(const QString &name)
    {
        QFile f(tablePath(name));
        // A file that cannot be opened reads the same as an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir tmp;
    Session session;
    CanvasMode mode;
    ScriptedMessages messages;
    RecordingHelp help;
};

} // namespace tess::testing
