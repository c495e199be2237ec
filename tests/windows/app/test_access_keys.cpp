// Access keys: within each window, in either language, no two visible and enabled controls or
// menu titles share one. The windows are the real ones, wired as the program wires them.
#include "model/CanvasMode.h"
#include "storage/Paths.h"
#include "storage/Settings.h"
#include "tests/support/RecordingHelp.h"
#include "tests/support/ScriptedMessages.h"
#include "windows/common/Session.h"
#include "windows/design/DesignFiles.h"
#include "windows/design/DesignWindow.h"
#include "windows/design/Install.h"
#include "windows/palettes/Install.h"
#include "windows/parts/Install.h"
#include "windows/transmission/Install.h"
#include "windows/viewer/Install.h"
#include "windows/viewer/ReplaceDialog.h"
#include "windows/viewer/TextFileDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tess {
namespace {

// "key: owner, owner" for each access key of window taken by more than one owner; keys
// counts every key found.
QStringList SharedKeys(QWidget *window, int &keys)
{
    QMap<QString, QStringList> owners;
    const auto add = [&](const QKeySequence &key, const QString &owner) {
        if (!key.isEmpty()) {
            owners[key.toString()] << owner;
            ++keys;
        }
    };
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(window) && b->isEnabled())
            add(b->shortcut(), b->objectName() + u'"' + b->text() + u'"');
    for (QLabel *l : window->findChildren<QLabel *>())
        if (l->buddy() && l->isVisibleTo(window) && l->buddy()->isEnabled())
            add(QKeySequence::mnemonic(l->text()), l->objectName() + u'"' + l->text() + u'"');
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        for (QAction *a : bar->actions())
            if (a->isVisible() && a->isEnabled())
                add(QKeySequence::mnemonic(a->text()), QStringLiteral("menu\"") + a->text() + u'"');
    QStringList shared;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it->size() > 1)
            shared << it.key() + QStringLiteral(": ") + it->join(QStringLiteral(", "));
    return shared;
}

class AccessKeys : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        session.messages = &messages;
        session.help = &help;
        session.modes.LanguageMode = GetParam() ? kJapanese : kEnglish;
        SetProgramPaths(session.paths, dir.path(), dir.path());
        ASSERT_TRUE(CreateDataFolders(session.paths).isEmpty());
        InstallDesign(session, mode);
        InstallPalettes(session, mode);
        InstallParts(session, mode);
        InstallTransmission(session, mode);
        InstallViewer(session);
    }
    void TearDown() override { session.registry.discardAll(); }

    DesignWindow &designWindow()
    {
        session.hooks.showDesignWindow();
        return *FindDesignWindow(session);
    }

    QTemporaryDir dir;
    ScriptedMessages messages;
    RecordingHelp help;
    Session session;
    CanvasMode mode;
};

TEST_P(AccessKeys, NoTwoControlsOfAWindowShareOne)
{
    const std::pair<const char *, std::function<void()>> openers[] = {
        {"design window", [&] { designWindow(); }},
        {"design files", [&] { OpenDesignFileCommand(session, designWindow()); }},
        {"design files (save)", [&] { SaveDesignFileCommand(session, designWindow()); }},
        {"character table", [&] { session.hooks.openCharacterTable(); }},
        {"character tables", [&] { session.hooks.openCharTableDialogFromButton(); }},
        {"line table", [&] { session.hooks.openLineTable(); }},
        {"character map", [&] { session.hooks.openCharMap(); }},
        {"viewer", [&] { session.hooks.showViewer(); }},
        {"text files", [&] { OpenForReading(session); }},
        {"text files (save)", [&] { OpenForSaving(session); }},
        {"find and replace", [&] { session.hooks.showViewer(); ShowReplace(session); }},
        {"parts list", [&] { session.hooks.openPartsList(true); }},
        {"parts list (save)", [&] { session.hooks.openPartsListForSave(); }},
        {"text input", [&] { session.hooks.openTextInput(true); }},
    };
    int keys = 0;
    for (const auto &[what, open] : openers) {
        open();
        int windows = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible()) {
                ++windows;
                const QStringList shared = SharedKeys(w, keys);
                EXPECT_TRUE(shared.isEmpty()) << what << ": " << w->objectName().toStdString() << "\n"
                                              << shared.join(u'\n').toStdString();
            }
        EXPECT_GT(windows, 0) << what << " showed no window";
        session.registry.discardAll();
    }
    // The windows were looked at with their keys (the design window's menus alone have many).
    EXPECT_GT(keys, 20);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AccessKeys, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Japanese" : "English"; });

} // namespace
} // namespace tess
