#pragma once
// Counts the paint events that the widgets of a window receive, through an event filter
// on the application: a window that is painted twice when it opens shows as 2.
// An X server activates a window after its first paint, where the offscreen platform does
// so before it: ShowAsOnX (below) makes the activation come after the first paint there too.
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPaintEvent>
#include <QStringList>
#include <QDeadlineTimer>
#include <QWindow>
#include <QVector>
#include <QWidget>

namespace tess::testing {

class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    int of(const QWidget *w) const { return int(paints_.value(w).size()); }
    // The widgets of window (the window included) painted again after their first paint,
    // by class and name, "; " between them. A second paint that lies within `except` (the
    // control that takes the focus as the window becomes active, which shows it) does not
    // count, nor does that of the widgets under it.
    QString paintedAgain(const QWidget *window, const QWidget *except = nullptr) const
    {
        QStringList again;
        QList<QWidget *> all = window->findChildren<QWidget *>();
        all.prepend(const_cast<QWidget *>(window));
        const QRect focus = except ? QRect(except->mapTo(window, QPoint(0, 0)), except->size()) : QRect();
        for (const QWidget *w : all) {
            const QVector<QRect> rects = paints_.value(w);
            for (qsizetype i = 1; i < rects.size(); ++i) {
                const QRect r(w->mapTo(window, rects[i].topLeft()), rects[i].size());
                if (!focus.contains(r)) {
                    again << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
                    break;
                }
            }
        }
        return again.join(QStringLiteral("; "));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            paints_[static_cast<const QWidget *>(watched)] << static_cast<QPaintEvent *>(event)->rect();
        return false;
    }

private:
    QHash<const QWidget *, QVector<QRect>> paints_;
};

// Waits for window's first paint, then lets it become inactive and active again as an X
// server's window manager makes it, and waits for what that paints.
inline void ProcessEventsFor(int ms)
{
    const QDeadlineTimer until(ms);
    while (!until.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

inline bool ShowAsOnX(QWidget *window)
{
    const QDeadlineTimer limit(5000);
    while (!(window->windowHandle() && window->windowHandle()->isExposed()) && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (limit.hasExpired())
        return false;
    ProcessEventsFor(20);
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(window);
    ProcessEventsFor(50);
    return true;
}

} // namespace tess::testing
