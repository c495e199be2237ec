// Keys every window shares: Tab in reading order, Esc that closes, Alt+letter that never types.
#include "windows/common/AccessKeys.h"
#include "windows/common/Window.h"
#include "tests/support/FocusChain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <gtest/gtest.h>

namespace tess {
namespace {

using testing::FocusChain;

template <class W> W *Put(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    auto *c = new W(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(x, y, w, h);
    return c;
}

TEST(TabInReadingOrder, RowsTopToBottomEachLeftToRight)
{
    QWidget window;
    // Made in an order of their own; a row's controls need not share their top edge.
    Put<QPushButton>(&window, "close", 300, 52, 60, 24);
    Put<QPlainTextEdit>(&window, "text", 10, 10, 350, 36);
    Put<QLabel>(&window, "label", 100, 56, 40, 16); // takes no focus
    Put<QLineEdit>(&window, "count", 150, 56, 40, 18);
    auto *combo = Put<QComboBox>(&window, "combo", 200, 54, 80, 20);
    combo->setEditable(true); // its line edit is part of it, not a stop of its own
    Put<QPushButton>(&window, "send", 10, 50, 80, 24);
    auto *inner = Put<QWidget>(&window, "panel", 10, 90, 350, 40);
    Put<QPushButton>(inner, "panelRight", 200, 5, 60, 24);
    Put<QPushButton>(inner, "panelLeft", 10, 5, 60, 24);
    TabInReadingOrder(&window);
    EXPECT_EQ(FocusChain(&window, QStringLiteral("text")), (QStringList{"text", "send", "count", "combo", "close", "panelLeft",
                                                    "panelRight"}));
}

TEST(CloseOnEscape, EscClosesTheWindow)
{
    QPointer<QWidget> window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto *edit = new QLineEdit(window);
    CloseOnEscape(window);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape);
    QTRY_VERIFY(window.isNull());
}

TEST(AltLetterGuard, AltLettersNeverTypeIntoATextBox)
{
    InstallAltLetterGuard();
    QWidget window;
    auto *line = new QLineEdit(&window);
    auto *box = new QPlainTextEdit(&window);
    box->move(0, 40);
    window.show();
    for (QWidget *w : {static_cast<QWidget *>(line), static_cast<QWidget *>(box)}) {
        QTest::keyClick(w, Qt::Key_A);
        QTest::keyClick(w, Qt::Key_B, Qt::AltModifier);
        QTest::keyClick(w, Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier);
        QTest::keyClick(w, Qt::Key_D, Qt::ControlModifier | Qt::AltModifier); // AltGr on some systems
    }
    EXPECT_EQ(line->text(), QStringLiteral("ad"));
    EXPECT_EQ(box->toPlainText(), QStringLiteral("ad"));
}

// A window whose Enter presses its default button from anywhere (as the design window's Set):
// a focused button is pressed instead, the default one still from any other control.
TEST(EnterPressesFocusedButton, TheFocusedButtonBeforeTheWindowsDefault)
{
    InstallEnterPressesFocusedButton();
    QWidget window;
    auto *edit = Put<QLineEdit>(&window, "edit", 10, 10, 100, 20);
    auto *byDefault = MakeButton(&window, "default", QStringLiteral("Set"));
    auto *other = MakeButton(&window, "other", QStringLiteral("Other"));
    QStringList pressed;
    for (QPushButton *b : {byDefault, other})
        QObject::connect(b, &QPushButton::clicked, [&pressed, b] { pressed << b->objectName(); });
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto *enter = new QShortcut(QKeySequence(key), &window);
        QObject::connect(enter, &QShortcut::activated, byDefault, &QPushButton::click);
    }
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    struct Case {
        QWidget *focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList expected;
    };
    const Case cases[] = {
        {other, Qt::Key_Return, Qt::NoModifier, {"other"}},
        {other, Qt::Key_Enter, Qt::KeypadModifier, {"other"}},
        {byDefault, Qt::Key_Return, Qt::NoModifier, {"default"}},
        {edit, Qt::Key_Return, Qt::NoModifier, {"default"}}, // no button focused: the window's own
        {other, Qt::Key_Space, Qt::NoModifier, {"other"}},   // Space as ever
        {other, Qt::Key_Return, Qt::ControlModifier, {}},     // not Enter alone: not ours
    };
    for (const Case &c : cases) {
        pressed.clear();
        c.focus->setFocus();
        ASSERT_TRUE(c.focus->hasFocus());
        QTest::keyClick(c.focus, c.key, c.modifiers);
        EXPECT_EQ(pressed, c.expected) << c.focus->objectName().toStdString() << " " << c.key;
    }
}

} // namespace
} // namespace tess
