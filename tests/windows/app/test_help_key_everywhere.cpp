// F1 in every window of the program asks for help, and what it asks for is a topic of the real
// help document in both languages. The windows are the real ones, opened as the program opens
// them; every window on the screen after each opener is pressed, so a window that comes with
// another is pressed too. Dialogs the program shows modally are pressed while they are up.
#include "EveryWindow.h"

#include "model/Design.h"
#include "storage/HelpDocument.h"
#include "storage/Recovery.h"
#include "windows/common/Messages.h"
#include "windows/design/DesignRecovery.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QTimer>

namespace tess {
namespace {

// The real document as a reader of each language finds its topics.
struct RealHelp {
    HelpIndex ja, en;
};

const RealHelp &realHelp()
{
    static const RealHelp help = [] {
        QFile f(QStringLiteral(TESS_HELP_DOCUMENT));
        const QString html = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        return RealHelp{HelpIndex(ParseHelpDocument(html), QStringLiteral("ja")),
                        HelpIndex(ParseHelpDocument(html), QStringLiteral("en"))};
    }();
    return help;
}

// Empty when what F1 asked for is a topic written in both languages, else why not.
std::string WhatIsWrong(HelpCommand command, int context)
{
    QString id;
    if (command == HelpCommand::Context)
        id = QString::number(context);
    else if (command == HelpCommand::Contents)
        id = kContentsTopic;
    else
        return "asked for help command " + std::to_string(int(command));
    for (const auto &[lang, index] : {std::pair{"ja", &realHelp().ja}, std::pair{"en", &realHelp().en}}) {
        const HelpTopic *t = index->topic(id);
        if (!t || t->lang != QLatin1String(lang))
            return "no topic " + id.toStdString() + " in " + lang;
    }
    return {};
}

class HelpKeyEverywhere : public EveryWindow {
protected:
    // Presses F1 in window where its focus is: it must ask, on the window's behalf, for a
    // topic of both languages.
    void pressF1(QWidget *window, const std::string &what)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << what;
        QWidget *target = window->focusWidget() ? window->focusWidget() : window;
        const int before = help.count;
        QTest::keyClick(target, Qt::Key_F1);
        ASSERT_EQ(help.count, before + 1) << what << ": F1 asked for nothing";
        EXPECT_EQ(help.owner ? help.owner->window() : nullptr, window) << what;
        EXPECT_EQ(WhatIsWrong(help.command, help.context), "") << what << ", context " << help.context;
    }

    // Runs what shows dialogs modally; F1 is pressed in each while it is up, then it is
    // cancelled. The names of the dialogs seen.
    QStringList whileModal(const std::function<void()> &run, const std::string &what)
    {
        QStringList seen;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog->property("pressed").toBool())
                return;
            dialog->setProperty("pressed", true);
            seen << dialog->objectName();
            pressF1(dialog, what + " / " + dialog->objectName().toStdString());
            dialog->reject();
        });
        poll.start(20);
        run();
        return seen;
    }
};

TEST_P(HelpKeyEverywhere, F1InEveryWindowAsksForATopicOfBothLanguages)
{
    forEachWindow([&](const char *what, QWidget *w) {
        const std::string where = std::string(what) + " / " + w->objectName().toStdString();
        if (auto *viewer = qobject_cast<HelpViewer *>(w)) {
            // The help viewer answers F1 itself, with its page on using help.
            const int before = help.count;
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << where;
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F1);
            EXPECT_EQ(help.count, before) << where;
            EXPECT_EQ(viewer->shows(), kUsingHelpTopic) << where;
            EXPECT_EQ(viewer->index().topic(kUsingHelpTopic)->lang, GetParam() ? "ja" : "en");
            return;
        }
        pressF1(w, where);
    });
}

TEST_P(HelpKeyEverywhere, F1InTheDialogsShownModallyAsksForTheirTopic)
{
    // The dialogs the program shows modally, shown as the program shows them, and the topic
    // each asks for.
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const auto command = [&](const char *item) {
        return [this, item] {
            QAction *a = designWindow().findChild<QAction *>(QString::fromLatin1(item));
            ASSERT_NE(a, nullptr) << item;
            ASSERT_TRUE(a->isEnabled()) << item;
            a->trigger();
        };
    };
    const struct {
        const char *window;
        std::function<void()> run;
        int context;
    } modal[] = {
        {"picture dialog",
         [&] {
             PictureDialog dialog(
                 session, picture, 8, [](const Design &d) { return BlockImage(d); }, nullptr);
             dialog.exec();
         },
         help::Picture},
        {"encoding choice",
         [&] {
             QtFileChoosers(session).encoding(nullptr, QByteArray("\x83\x65\x83\x58\x83\x67"), TextEncoding::Auto,
                                             GetParam());
         },
         help::Exchange},
        {"menuImportText", command("menuImportText"), help::Exchange},
        {"menuImportTextAs", command("menuImportTextAs"), help::Exchange},
        {"menuImportPicture", command("menuImportPicture"), help::Picture},
        {"menuTracing", command("menuTracing"), help::Picture},
        {"menuExportUtf8",
         [&] {
             CreateEmptyDesign(session.ws.design, 4, 2);
             designWindow().showOpenedDesign();
             command("menuExportUtf8")();
         },
         help::Exchange},
    };
    for (const auto &row : modal) {
        help.context = -1;
        EXPECT_EQ(whileModal(row.run, row.window).size(), 1) << row.window;
        EXPECT_EQ(help.context, row.context) << row.window;
        closeAll();
    }
}

// The recovery questions at start-up are windows of their own: F1 in each asks for the
// recovery topic, in Qt's own message boxes as the program shows them.
TEST_P(HelpKeyEverywhere, F1InTheRecoveryQuestionsAsksForTheirTopic)
{
    session.paths.RecoveryFolder = dir.filePath(QStringLiteral(".recovery"));
    {
        RecoveryCopy left(session.paths.RecoveryFolder);
        Design d;
        CreateEmptyDesign(d, 3, 2);
        RecoveryNote note;
        note.time = QDateTime::currentDateTimeUtc();
        ASSERT_TRUE(left.write(d, note));
    }
    QtMessages boxes;
    session.messages = &boxes;
    const int before = help.count;
    // Each question cancelled, so both come: restore, then discard.
    const QStringList seen = whileModal([&] { EXPECT_FALSE(OfferRecoveries(session, nullptr, [] {})); }, "recovery");
    EXPECT_EQ(seen.size(), 2);
    EXPECT_EQ(help.count, before + 2);
    EXPECT_EQ(help.context, help::Recovery);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HelpKeyEverywhere, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Japanese" : "English"; });

} // namespace
} // namespace tess
