#pragma once
// The dialog of Import Picture as Design: the picture with a crop rectangle, the grid size,
// the characters to draw with, dithering, and a live preview with its measures.
#include "model/PictureDesign.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace tess {

class Session;

// The source picture, fitted into the widget, with the crop drawn over it; a drag marks a
// new crop (in the picture's own pixels).
class PictureCropView : public QWidget {
    Q_OBJECT
public:
    PictureCropView(const QImage &picture, QWidget *parent);
    QRect crop() const { return crop_; }
    void setCrop(const QRect &crop);
    // Widget position <-> picture pixel.
    QPoint toPicture(const QPoint &p) const;
    QPoint toWidget(const QPoint &p) const;

signals:
    void cropChanged();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QImage shown_;
    QSize pictureSize_;
    double scale_ = 1;
    QRect crop_;
    QPoint pressed_;
    bool dragging_ = false;
};

// How the preview shows blocks: the canvas's picture of them at a zoom, with or without
// their characters. The design window hands its own.
using BlockPainter = std::function<QImage(const Design &)>;

class PictureDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char *kName = "frmPicImport";

    // defaultColumns: the open Design's width, or 40 without one.
    PictureDialog(Session &session, const QImage &picture, int defaultColumns, const BlockPainter &painter,
                  QWidget *parent);
    ~PictureDialog() override;

    // The Design of the latest preview (what OK takes) and the crop it came from.
    const PictureResult &conversion() const { return result_; }
    QRect crop() const;
    // Runs a pending preview update at once (the dialog otherwise coalesces changes).
    void refreshNow();

private:
    void build();
    void caption();
    void schedule();
    void cropChanged();
    void widthChanged();
    void heightChanged();
    std::vector<PictureCandidate> candidates() const;
    void fillCandidateList();

    Session &s_;
    QImage picture_;
    BlockPainter painter_;
    ImportColours palettes_;
    std::unique_ptr<PictureConverter> converter_;
    PictureResult result_;
    bool pending_ = false;
    bool settingSize_ = false;

    PictureCropView *picSource = nullptr;
    QPushButton *cmdWhole = nullptr;
    QSpinBox *spnWidth = nullptr, *spnHeight = nullptr;
    QCheckBox *chkAspect = nullptr, *chkDither = nullptr, *chkLines = nullptr;
    QListWidget *lstChars = nullptr;
    QLabel *picPreview = nullptr, *lblMeasure = nullptr, *lblFallback = nullptr;
    QLabel *lblWidth = nullptr, *lblHeight = nullptr, *lblChars = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;
};

} // namespace tess
