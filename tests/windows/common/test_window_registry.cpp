// One window per name; closing one lets the next opener make it afresh.
#include "windows/common/WindowRegistry.h"

#include <QCloseEvent>
#include <gtest/gtest.h>

namespace tess {
namespace {

class Refusing : public QWidget {
public:
    bool refuse = false;

protected:
    void closeEvent(QCloseEvent *e) override { refuse ? e->ignore() : e->accept(); }
};

TEST(WindowRegistry, CloseNowLetsAnOpenerRightAfterMakeAFreshWindow)
{
    WindowRegistry registry;
    const QString name = QStringLiteral("frmX");
    const auto make = []() -> QWidget * { return new Refusing; };
    QPointer<Refusing> first = static_cast<Refusing *>(registry.obtain<QWidget>(name, make));
    first->show();

    first->refuse = true;
    EXPECT_FALSE(registry.closeNow(name));
    EXPECT_EQ(registry.find(name), first.data()); // a refused close keeps the window

    first->refuse = false;
    EXPECT_TRUE(registry.closeNow(name));
    EXPECT_TRUE(first.isNull()); // gone now, not when the event loop next runs
    EXPECT_EQ(registry.find(name), nullptr);
    bool loaded = false;
    QWidget *second = registry.obtain<QWidget>(name, make, &loaded);
    EXPECT_TRUE(loaded);
    EXPECT_NE(second, nullptr);

    EXPECT_TRUE(registry.closeNow(QStringLiteral("frmNone"))); // nothing open: nothing to refuse
    registry.discardAll();
}

} // namespace
} // namespace tess
