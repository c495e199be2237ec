#pragma once
// A label that behaves as a push button drawn by hand: it sinks while a mouse button is
// held on it and acts on the release, wherever the pointer is by then.
#include <QLabel>

namespace tess {

class PressLabel : public QLabel {
    Q_OBJECT
public:
    // offset: how far the label sinks, in pixels across and down.
    explicit PressLabel(QPoint offset, QWidget *parent = nullptr) : QLabel(parent), offset_(offset) {}

    bool isSunk() const { return sunk_; }

signals:
    // Every button is up again and the label is back in its place.
    void released();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPoint offset_;
    bool sunk_ = false;
};

} // namespace tess
