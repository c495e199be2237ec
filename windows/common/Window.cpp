#include "windows/common/Window.h"

#include "windows/common/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QWindow>

namespace tess {

void TopCheck(QWidget *window, bool ticked)
{
    if (!window)
        return;
    // setWindowFlag() on a visible widget would hide it and show it again (and activate it);
    // changing the flag on the native window keeps place, size and focus as they are.
    if (QWindow *handle = window->windowHandle()) {
        handle->setFlag(Qt::WindowStaysOnTopHint, ticked);
        // Keep the widget's own flags in step, so a later show() does not undo it.
        window->overrideWindowFlags(handle->flags());
    } else {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, ticked);
    }
}

bool IsTopMost(const QWidget *window) { return window && (window->windowFlags() & Qt::WindowStaysOnTopHint); }

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

void BringForward(QWidget *window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

namespace {
class FirstShow : public QObject {
public:
    FirstShow(QWidget *window, std::function<void()> place) : QObject(window), place_(std::move(place))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            const std::function<void()> place = std::move(place_);
            deleteLater();
            place();
        }
        return false;
    }

private:
    std::function<void()> place_;
};
} // namespace

void PlaceWhenFirstShown(QWidget *window, std::function<void()> place)
{
    new FirstShow(window, std::move(place));
}

void CentreAtLoad(QWidget *window, int divisor, const QSize &clientSize)
{
    CentreOnScreen(window, divisor, clientSize);
    PlaceWhenFirstShown(window, [window, divisor, clientSize] { CentreOnScreen(window, divisor, clientSize); });
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = MakeNamed<QPushButton>(parent, name, caption);
    b->setAutoDefault(false);
    return b;
}

QFrame *MakeLine(QWidget *parent, const char *name, const QColor &colour)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, colour);
    line->setPalette(p);
    return line;
}

} // namespace tess
