#pragma once
// For the start-up benchmark only: ends the program as soon as the window it watches has been
// painted once, after printing "first-paint", so that a run measures start-up and nothing
// else. The program and the bare window program it is compared with both use it; header only,
// so that the bare one links nothing of ours.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <cstdlib>

namespace tess {

class EndAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    std::printf("first-paint\n");
                    std::fflush(nullptr);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

} // namespace tess
