// Qt's message boxes and standard dialogs: their language, the focus after them, and their
// place beside the top-most palettes.
#include "windows/common/Messages.h"
#include "windows/common/QtDialogTranslations.h"
#include "windows/common/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace tess {
namespace {

// Runs look at the box that opens next, then closes it with its first button.
void WhenTheBoxOpens(const std::function<void(QMessageBox *)> &look)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, look] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        look(box);
        box->buttons().first()->click();
    });
    timer->start();
}

QStringList ButtonTexts(const QMessageBox *box)
{
    QStringList texts;
    for (const QAbstractButton *b : box->buttons())
        texts << b->text();
    texts.sort();
    return texts;
}

// The chooser's own buttons follow the language mode, and only while it is open.
TEST(QtDialogTranslationsTest, JapaneseOnlyAndOnlyWhileADialogLives)
{
    const auto save = [] { return QCoreApplication::translate("QFileDialog", "&Save"); };
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    ASSERT_EQ(save(), QStringLiteral("&Save"));
    {
        QtDialogTranslations english(false);
        EXPECT_FALSE(english.installed());
        EXPECT_EQ(save(), QStringLiteral("&Save"));
    }
    {
        QtDialogTranslations japanese(true);
        ASSERT_TRUE(japanese.installed());
        EXPECT_EQ(save(), QStringLiteral("保存(&S)"));
        EXPECT_EQ(cancel(), QStringLiteral("キャンセル"));
    }
    EXPECT_EQ(save(), QStringLiteral("&Save"));
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
}

TEST(QtMessagesTest, StandardButtonsFollowTheLanguageModeAsEachBoxOpens)
{
    bool japanese = true;
    QtMessages messages([&japanese] { return japanese; });
    QStringList seen;
    WhenTheBoxOpens([&](QMessageBox *box) { seen = ButtonTexts(box); });
    messages.ask(nullptr, QStringLiteral("t"), QStringLiteral("q"));
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[0].startsWith(QStringLiteral("いいえ"))) << seen.join(' ').toStdString();
    EXPECT_TRUE(seen[1].startsWith(QStringLiteral("はい"))) << seen.join(' ').toStdString();
    // Gone with the box: the rest of the program keeps its own captions.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));

    japanese = false;
    WhenTheBoxOpens([&](QMessageBox *box) { seen = ButtonTexts(box); });
    messages.ask(nullptr, QStringLiteral("t"), QStringLiteral("q"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("&No"), QStringLiteral("&Yes")}));

    japanese = true;
    WhenTheBoxOpens([&](QMessageBox *box) { seen = ButtonTexts(box); });
    messages.warn(nullptr, QStringLiteral("t"), QStringLiteral("w"));
    EXPECT_EQ(seen, QStringList{QStringLiteral("OK")});
}

// The desktop may activate another window as the box goes; the box's own window gets the
// activation back, with the focus on the control that had it, for every form of box.
TEST(QtMessagesTest, TheWindowThatShowedTheBoxIsActiveAgainWithItsFocus)
{
    QtMessages messages;
    QWidget dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *first = new QLineEdit(&dialog);
    auto *second = new QLineEdit(&dialog);
    layout->addWidget(first);
    layout->addWidget(second);
    QWidget elsewhere;
    elsewhere.setGeometry(400, 300, 100, 80);
    dialog.show();
    elsewhere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));

    const std::function<void()> boxes[] = {
        [&] { messages.ask(&dialog, QStringLiteral("t"), QStringLiteral("q")); },
        [&] { messages.warn(&dialog, QStringLiteral("t"), QStringLiteral("w")); },
        [&] { messages.inform(&dialog, QStringLiteral("t"), QStringLiteral("i")); },
    };
    for (const auto &showBox : boxes) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        second->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), second);
        WhenTheBoxOpens([&](QMessageBox *) { elsewhere.activateWindow(); });
        showBox();
        // Activation is the window system's to carry out: it comes after the box returns.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }, 2000));
        EXPECT_EQ(QApplication::focusWidget(), second);
    }
}

TEST(PositionClearOf, MovesBesideTheNearestPaletteOnlyWhenCovered)
{
    const QRect screen(0, 0, 1024, 768);
    const QRect palette(0, 0, 300, 768); // a column of palettes down the left edge
    struct Case {
        QRect window;
        QList<QRect> obstacles;
        QPoint expected;
    };
    const Case cases[] = {
        {{400, 200, 300, 200}, {palette}, {400, 200}},         // clear already: stays
        {{200, 200, 300, 200}, {palette}, {300, 200}},         // partly covered: just right of it
        {{200, 200, 300, 200}, {}, {200, 200}},                // nothing top-most
        {{100, 700, 300, 200}, {palette}, {300, 568}},         // beside it, and kept on screen
        {{800, 100, 200, 100}, {{700, 0, 324, 300}}, {800, 300}}, // below beats the left side
        {{50, 50, 900, 600}, {palette}, {50, 50}},             // no room anywhere: stays
        {{300, 200, 300, 200}, {palette, {600, 0, 424, 768}}, {300, 200}},
        {{250, 200, 300, 200}, {palette, {600, 0, 424, 768}}, {300, 200}}, // fits between two
    };
    for (const Case &c : cases)
        EXPECT_EQ(PositionClearOf(screen, c.window, c.obstacles), c.expected) << c.window.x() << "," << c.window.y();
}

TEST(ModalsAbovePalettes, AModalBoxShownOverATopMostPaletteIsTopMostAndClearOfIt)
{
    InstallModalsAbovePalettes();
    QtMessages messages;
    QWidget palette(nullptr, Qt::Tool);
    TopCheck(&palette, true);
    const QRect area = palette.screen()->availableGeometry();
    palette.setGeometry(area.center().x() - 80, area.top(), 160, area.height());
    palette.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&palette));

    bool topMost = false;
    QRect place;
    WhenTheBoxOpens([&](QMessageBox *box) {
        topMost = IsTopMost(box);
        place = box->frameGeometry();
    });
    messages.warn(nullptr, QStringLiteral("t"), QStringLiteral("a box centred on the screen"));
    EXPECT_TRUE(topMost);
    EXPECT_FALSE(place.intersects(palette.frameGeometry())) << place.x() << "," << place.y();

    // Without a top-most window on screen a box is left as it is.
    palette.hide();
    WhenTheBoxOpens([&](QMessageBox *box) { topMost = IsTopMost(box); });
    messages.warn(nullptr, QStringLiteral("t"), QStringLiteral("w"));
    EXPECT_FALSE(topMost);
}

} // namespace
} // namespace tess
