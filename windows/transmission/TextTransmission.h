#pragma once
// A pending text transmission: the label on the canvas, how it is to be written, and its
// drag. It outlives the text input window, since a label can stay pending after that closes.
#include <QObject>
#include <QPoint>
#include <QPointer>

class QLabel;

namespace tess {

class DesignWindow;
class Session;
struct CanvasMode;

enum class TransmitMode { None, Horizontal, Vertical };

class TextTransmission : public QObject {
    Q_OBJECT
public:
    TextTransmission(Session &session, CanvasMode &mode, QObject *parent = nullptr);

    TransmitMode transmitMode() const { return mode_; }
    void setTransmitMode(TransmitMode m) { mode_ = m; }

    // Puts the label for text (blockCount blocks) on the canvas and takes the undo snapshot.
    void start(DesignWindow &window, const QString &text, bool vertical, int blockCount);
    // Writes the current text of the input window where the label stands, then hides it.
    void drop();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Session &s_;
    CanvasMode &canvas_;
    TransmitMode mode_ = TransmitMode::None;
    // Held as a QObject: the filter also sees the label's last events while it is destroyed.
    QPointer<QObject> label_;
    QPoint grab_;
    bool dragging_ = false;
};

} // namespace tess
