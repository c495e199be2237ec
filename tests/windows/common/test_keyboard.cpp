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

} // namespace
} // namespace tess
