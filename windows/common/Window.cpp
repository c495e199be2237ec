#include "windows/common/Window.h"

#include "windows/common/Twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <optional>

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

void ShowRaised(QWidget *window)
{
    if (!window)
        return;
    if (window->isMinimized()) {
        BringForward(window);
        return;
    }
    window->show();
    window->raise();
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

QPoint PositionClearOf(const QRect &screen, const QRect &window, const QList<QRect> &obstacles)
{
    const auto clear = [&](const QRect &r) {
        return std::none_of(obstacles.begin(), obstacles.end(), [&](const QRect &o) { return o.intersects(r); });
    };
    if (clear(window))
        return window.topLeft();
    const auto clamped = [&](int v, int lo, int hi) { return hi < lo ? lo : std::clamp(v, lo, hi); };
    const int maxX = screen.right() + 1 - window.width(), maxY = screen.bottom() + 1 - window.height();
    std::optional<QPoint> best;
    const auto distance = [&](QPoint p) { return (p - window.topLeft()).manhattanLength(); };
    for (const QRect &o : obstacles) {
        const QPoint candidates[] = {
            {o.left() - window.width(), clamped(window.top(), screen.top(), maxY)},
            {o.right() + 1, clamped(window.top(), screen.top(), maxY)},
            {clamped(window.left(), screen.left(), maxX), o.top() - window.height()},
            {clamped(window.left(), screen.left(), maxX), o.bottom() + 1},
        };
        for (const QPoint &p : candidates) {
            const QRect r(p, window.size());
            if (screen.contains(r) && clear(r) && (!best || distance(p) < distance(*best)))
                best = p;
        }
    }
    return best.value_or(window.topLeft());
}

namespace {

// Marks a window that is kept above the palettes although it is not modal, and one that
// this rule made top-most (a dialog, not a palette: others need not keep clear of it).
constexpr const char *kKeepAbove = "tessKeepAbovePalettes";
constexpr const char *kLifted = "tessLiftedAbovePalettes";

class AbovePalettes : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWindowType()) {
            // The native window's Show comes once the widget has placed itself (in its own
            // show handler and its event filters) and before the window is mapped.
            QWidget *w = widgetOf(static_cast<QWindow *>(watched));
            if (w && (w->isModal() || w->property(kKeepAbove).toBool()))
                lift(w);
        } else if (event->type() == QEvent::Resize && watched->isWidgetType()) {
            // A dialog that grows for another mode while it is shown.
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && w->isVisible() && w->property(kKeepAbove).toBool())
                lift(w);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static QWidget *widgetOf(const QWindow *window)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->windowHandle() == window)
                return w;
        return nullptr;
    }
    static QList<QRect> palettesBesides(const QWidget *window)
    {
        QList<QRect> palettes;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != window && w->isVisible() && !w->isMinimized() && IsTopMost(w) && !w->property(kLifted).toBool())
                palettes << w->frameGeometry();
        return palettes;
    }
    static bool liftedBesides(const QWidget *window)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != window && w->isVisible() && w->property(kLifted).toBool())
                return true;
        return false;
    }
    static void lift(QWidget *window)
    {
        // A window top-most of its own accord is a palette itself.
        if (IsTopMost(window) && !window->property(kLifted).toBool())
            return;
        // Above a window lifted before it, too (the group window of a lifted Parts List),
        // though only the palettes are kept clear of.
        const QList<QRect> palettes = palettesBesides(window);
        if (palettes.isEmpty() && !liftedBesides(window))
            return;
        if (!IsTopMost(window)) {
            TopCheck(window, true);
            window->setProperty(kLifted, true);
        }
        if (palettes.isEmpty())
            return;
        QScreen *screen = window->screen();
        if (!screen)
            return;
        // The frame is not known before the first show: the client area stands in for it.
        const QRect outer = window->frameGeometry();
        const QPoint place = PositionClearOf(screen->availableGeometry(), outer, palettes);
        if (place != outer.topLeft())
            window->move(window->pos() + (place - outer.topLeft()));
    }
};

} // namespace

void InstallModalsAbovePalettes()
{
    static AbovePalettes *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new AbovePalettes(qApp);
    qApp->installEventFilter(filter);
}

void KeepAbovePalettes(QWidget *window)
{
    if (window)
        window->setProperty(kKeepAbove, true);
}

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

namespace {
void OrderTabs(QWidget *window)
{
    auto takesTab = [](const QWidget *w) { return (w->focusPolicy() & Qt::TabFocus) || w->focusProxy(); };
    struct Stop {
        QWidget *widget;
        QRect rect; // in the window's coordinates
    };
    std::vector<Stop> stops;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || w->window() != window || !takesTab(w))
            continue;
        bool inner = false;
        for (QWidget *up = w->parentWidget(); up && up != window && !inner; up = up->parentWidget())
            inner = takesTab(up);
        if (!inner)
            stops.push_back({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    }
    std::stable_sort(stops.begin(), stops.end(), [](const Stop &a, const Stop &b) { return a.rect.top() < b.rect.top(); });
    for (size_t first = 0; first < stops.size();) {
        size_t end = first + 1;
        while (end < stops.size() && stops[end].rect.center().y() <= stops[first].rect.bottom())
            ++end;
        std::stable_sort(stops.begin() + long(first), stops.begin() + long(end),
                         [](const Stop &a, const Stop &b) { return a.rect.left() < b.rect.left(); });
        first = end;
    }
    for (size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
}
} // namespace

void TabInReadingOrder(QWidget *window)
{
    if (!window)
        return;
    // A layout places the controls only when the window is first shown.
    if (window->layout())
        PlaceWhenFirstShown(window, [window] { OrderTabs(window); });
    else
        OrderTabs(window);
}

void CloseOnEscape(QWidget *window)
{
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(esc, &QShortcut::activated, window, &QWidget::close);
}

namespace {
// Item views repaint their whole viewport on every change of activation, whatever their
// colours: with the colours the same either way, there is nothing to repaint.
class SameLookOnActivation : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate;
    }
};
} // namespace

void PaintOnceWhenActivated(QWidget *window)
{
    QPalette p = window->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        p.setBrush(QPalette::Inactive, r, p.brush(QPalette::Active, r));
    }
    window->setPalette(p);
    auto *filter = new SameLookOnActivation(window);
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>())
        view->installEventFilter(filter);
}

} // namespace tess
