#pragma once
// The tracing picture: a picture shown over the canvas's blocks and under its grid, at the
// canvas's zoom, to draw over. It is painted on the screen only (the canvas's layer under the
// grid), never into the canvas's image: so never into the Design, the undo picture, a save or
// an export. Its file and opacity are settings; a new Design (Set, Open) hides it.
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

namespace tess {

class CanvasWidget;
class Session;

class Tracing {
public:
    static constexpr int kOpacities[] = {25, 50, 75};

    Tracing(Session &session, CanvasWidget *canvas);
    // The remembered file and opacity, as the settings file holds them.
    void restore(const QString &file, const QString &opacity);

    // Reads the picture and shows it; empty when it did, else the message that says why.
    QString choose(const QString &path);
    // Shows the chosen picture (reading the remembered file when none is loaded yet);
    // empty when it did, else the message that says why. Hiding always works.
    QString setShown(bool shown);
    bool shown() const { return shown_; }
    int opacity() const { return opacity_; }
    void setOpacity(int percent);
    QString file() const { return file_; }
    // The crop of the picture that the last import used: a tracing picture of that file is
    // stretched from that part, so it lies over the Design made from it.
    void setImportCrop(const QString &path, const QRect &crop);
    // The grid changed (Set, Open, import): xSize x ySize blocks.
    void setGrid(int xSize, int ySize);
    // Set or Open of another Design: hidden until shown again.
    void dropForNewDesign() { setShown(false); }

private:
    void apply();
    void paint(QPainter &p, const QRect &view);

    Session &s_;
    CanvasWidget *canvas_;
    QString file_;
    QImage picture_;
    QString importFile_;
    QRect importCrop_;
    bool shown_ = false;
    int opacity_ = 50;
    int xSize_ = 0, ySize_ = 0;
    QImage part_;   // the picture, or the part the import used
    QImage scaled_; // part_ at the size of the grid on the screen, made when that changes
};

} // namespace tess
