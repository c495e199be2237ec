#pragma once
// picParts: a loaded part floating on the canvas until it is placed (double-click) or
// cancelled (right button). It is a child of the canvas, so it scrolls with it.
#include "model/Workspace.h"

#include <QImage>
#include <QWidget>

namespace tess {

class CanvasWidget;
class DesignWindow;
class Session;

class PartPreview : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *kName = "picParts";

    // The preview of this design window's canvas, made (hidden, at (0, 0)) when missing.
    static PartPreview *of(Session &session, DesignWindow &window);

    // Draws the part and shows it where the preview last stood.
    void showPart(const PartState &part);
    // Writes the part with the preview's top-left block as anchor and hides the preview.
    void place();

    const QImage &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;

private:
    PartPreview(Session &session, DesignWindow &window, QWidget *canvas);
    void cancel();
    void nameForScreenReader();
    CanvasWidget *canvas() const;
    // The top-left corner in the canvas's model pixels.
    QPoint modelPos() const;
    QSize viewSize() const;

    Session &s_;
    DesignWindow &window_;
    PartState part_; // the part drawn, so picture and placed blocks always agree
    QImage picture_;
    QPoint grab_;
    QPoint modelPos_; // where the preview stands, kept over a change of zoom
    bool dragging_ = false;
    bool ignoreRelease_ = false;
};

// Reads a part file into the session's part and shows it on the canvas. A file that cannot
// be read changes nothing and shows nothing.
bool LoadPart(Session &session, DesignWindow &window, const QString &path);

} // namespace tess
