#pragma once
// Every window of the program, opened as the program opens it, in the language mode of the
// test's parameter (true: Japanese). For tests that look at all windows alike.
#include "app/Shell.h"
#include "app/StartWindow.h"
#include "model/CanvasMode.h"
#include "storage/Paths.h"
#include "storage/Settings.h"
#include "tests/support/RecordingHelp.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/windows/app/WiredSession.h"
#include "windows/common/HelpViewer.h"
#include "windows/common/Session.h"
#include "windows/design/DesignFiles.h"
#include "windows/design/DesignWindow.h"
#include "windows/design/EncodingDialog.h"
#include "windows/design/PictureDialog.h"
#include "windows/design/TextExchange.h"
#include "windows/palettes/CharTableWindow.h"
#include "windows/palettes/Palettes.h"
#include "windows/parts/PartGroupWindow.h"
#include "windows/parts/PartPreview.h"
#include "windows/transmission/Install.h"
#include "windows/viewer/ReplaceDialog.h"
#include "windows/viewer/TextFileDialog.h"
#include "windows/viewer/TextViewerWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tess {

class EveryWindow : public ::testing::TestWithParam<bool> {
protected:
    using Opener = std::pair<const char *, std::function<void()>>;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        session.messages = &messages;
        session.help = &help;
        WireSession(session, dir.path(), mode);
        InstallTransmission(session, mode);
        InstallShell(session, dir.path(), {});
        // The design window's load takes the language from the settings file.
        ASSERT_TRUE(WriteSetting(session.paths.SettingsPath, settings::LanguageMode, language()));
        session.modes.LanguageMode = language();
    }
    void TearDown() override { closeAll(); }

    QString language() const { return GetParam() ? kJapanese : kEnglish; }

    // Every window the program opened, and those the test made itself.
    void closeAll()
    {
        own.clear();
        session.registry.discardAll();
    }

    DesignWindow &designWindow() { return ShownDesignWindow(session); }

    // Each window in each of its faces: the one opener that shows it, and where a window looks
    // different in another mode or state, an opener for that too.
    std::vector<Opener> openers()
    {
        return {
            {"start window", [&] { ObtainStartWindow(session, dir.path(), {})->show(); }},
            {"version window", [&] { session.hooks.showVersion(); }},
            {"design window", [&] { designWindow(); }},
            {"design window (a Design set)",
             [&] {
                 DesignWindow &w = designWindow();
                 w.findChild<QLineEdit *>("txtX")->setText(QStringLiteral("8"));
                 w.findChild<QLineEdit *>("txtY")->setText(QStringLiteral("4"));
                 w.findChild<QPushButton *>("Command2")->click();
             }},
            {"design window (a part to place)", [&] { PartPreview::of(session, designWindow()); }},
            {"design files", [&] { OpenDesignFileCommand(session, designWindow()); }},
            {"design files (save)", [&] { SaveDesignFileCommand(session, designWindow()); }},
            {"picture import", [&] { showOwn(new PictureDialog(session, SmallPicture(), 40, [](const Design &d) { return BlockImage(d); }, nullptr)); }},
            {"text encoding",
             [&] { showOwn(new EncodingDialog(nullptr, QByteArray("\x82\xa0"), TextEncoding::Auto, GetParam(), &session)); }},
            {"character table", [&] { session.hooks.openCharacterTable(); }},
            {"regist character",
             [&] {
                 session.hooks.openCharacterTable();
                 session.registry.find<CharTableWindow>(QString::fromLatin1(names::CharTable))->beginRegistration(3, false);
             }},
            {"character tables", [&] { session.hooks.openCharTableDialogFromButton(); }},
            {"line table", [&] { session.hooks.openLineTable(); }},
            {"character map", [&] { session.hooks.openCharMap(); }},
            {"viewer", [&] { session.hooks.showViewer(); }},
            {"viewer (after Insert)",
             [&] {
                 // The status line names the typing mode: Insert switches it.
                 session.hooks.showViewer();
                 QWidget *box = FindViewer(session)->textBox();
                 box->setFocus();
                 QTest::keyClick(box, Qt::Key_Insert);
             }},
            {"text files", [&] { OpenForReading(session); }},
            {"text files (save)", [&] { OpenForSaving(session); }},
            {"find and replace",
             [&] {
                 session.hooks.showViewer();
                 ShowReplace(session);
             }},
            {"parts list", [&] { session.hooks.openPartsList(true); }},
            {"parts list (from the design window's button)", [&] { session.hooks.openPartsList(false); }},
            {"parts list (save)", [&] { session.hooks.openPartsListForSave(); }},
            {"parts group", [&] { OpenPartGroup(session); }},
            {"text input", [&] { session.hooks.openTextInput(true); }},
            {"help", [&] { showOwn(new HelpViewer(QStringLiteral(TESS_HELP_DOCUMENT), GetParam())); }},
        };
    }

    // Opens each window as openers() does and shows look every window then on the screen
    // (what: the opener), in the language mode of the test; closes them again after each.
    void forEachWindow(const std::function<void(const char *what, QWidget *window)> &look)
    {
        for (const auto &[what, open] : openers()) {
            open();
            // The design window's load takes the mode from the settings file, and every window
            // opened after it has it from there.
            ASSERT_EQ(session.modes.LanguageMode.toStdString(), language().toStdString()) << what;
            int windows = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && !qobject_cast<QMenu *>(w)) {
                    ++windows;
                    look(what, w);
                }
            EXPECT_GT(windows, 0) << what << " showed no window";
            closeAll();
        }
    }

    QTemporaryDir dir;
    ScriptedMessages messages;
    RecordingHelp help;
    Session session;
    CanvasMode mode;

private:
    static QImage SmallPicture()
    {
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        return picture;
    }
    void showOwn(QWidget *window)
    {
        own.emplace_back(window);
        window->show();
    }

    std::vector<std::unique_ptr<QWidget>> own;
};

} // namespace tess
