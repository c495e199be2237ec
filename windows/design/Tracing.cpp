/*
 * Lays a chosen picture over the canvas's grid area at partial opacity. Changes of file,
 * visibility, opacity, crop or grid size go through apply(), which installs or removes the
 * canvas's paint callback. That callback, paint(), stretches the picture to the current zoom and
 * keeps the result. restore() only remembers settings, so the file is not read until the tracing
 * is shown.
 */
#include "windows/design/Tracing.h"

#include "windows/common/Session.h"
#include "windows/design/Canvas.h"
#include "windows/design/PictureFiles.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>

namespace tess {

namespace {
// Only a strictly nearer value replaces 50: 62.5 is as far from 75 as from 50, so 75 does not win.
int NearestOpacity(double percent)
{
    int best = 50;
    for (int o : Tracing::kOpacities) {
        if (std::abs(o - percent) < std::abs(best - percent))
            best = o;
    }
    return best;
}
} // namespace

Tracing::Tracing(Session &session, CanvasWidget *canvas) : s_(session), canvas_(canvas) {}

void Tracing::restore(const QString &file, const QString &opacity)
{
    file_ = file;
    opacity_ = NearestOpacity(opacity.trimmed().toDouble());
}

QString Tracing::choose(const QString &path)
{
    const PictureRead read = ReadPictureFile(path);
    if (!read.ok())
        return read.error;
    picture_ = read.image;
    file_ = QFileInfo(path).absoluteFilePath();
    WriteSetting(s_.paths.SettingsPath, settings::TracingFile, file_);
    shown_ = true;
    apply();
    return QString();
}

QString Tracing::setShown(bool shown)
{
    // The decoded picture survives hiding, so only the first showing after restore() reads the
    // file.
    if (shown && picture_.isNull()) {
        if (file_.isEmpty())
            return QStringLiteral("下絵の画像が選ばれていません");
        const PictureRead read = ReadPictureFile(file_);
        if (!read.ok()) {
            shown_ = false;
            apply();
            return read.error;
        }
        picture_ = read.image;
    }
    shown_ = shown;
    apply();
    return QString();
}

void Tracing::setOpacity(int percent)
{
    opacity_ = NearestOpacity(percent);
    WriteSetting(s_.paths.SettingsPath, settings::TracingOpacity, QString::number(opacity_));
    apply();
}

void Tracing::setImportCrop(const QString &path, const QRect &crop)
{
    // Made absolute as in choose(), since apply() compares the two paths as strings.
    importFile_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    importCrop_ = crop;
    apply();
}

void Tracing::setGrid(int xSize, int ySize)
{
    xSize_ = xSize;
    ySize_ = ySize;
    apply();
}

void Tracing::apply()
{
    if (!canvas_)
        return;
    if (!shown_ || picture_.isNull() || xSize_ <= 0 || ySize_ <= 0) {
        part_ = scaled_ = QImage();
        canvas_->underGrid = nullptr;
    } else {
        // The crop applies only when the tracing is the imported file itself, so that it lines up
        // with the Design made from it.
        const bool imported = !importFile_.isEmpty() && importFile_ == file_ && !importCrop_.isEmpty();
        part_ = imported ? picture_.copy(importCrop_) : picture_;
        // paint() compares sizes alone and would otherwise keep a stale picture of equal size.
        scaled_ = QImage();
        canvas_->underGrid = [this](QPainter &p, const QRect &view) { paint(p, view); };
    }
    canvas_->update();
}

void Tracing::paint(QPainter &p, const QRect &view)
{
    const int bw = canvas_->blockWidth();
    const QRect grid(0, 0, xSize_ * bw + 1, ySize_ * 2 * bw + 1);
    const QRect drawn = view.intersected(grid);
    if (drawn.isEmpty() || part_.isNull())
        return;
    // Scaled once per zoom, not at every paint.
    if (scaled_.size() != grid.size())
        scaled_ = part_.scaled(grid.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.save();
    p.setOpacity(opacity_ / 100.0);
    // One rectangle serves as target and source because scaled_ matches the grid pixel for pixel
    // from 0,0.
    p.drawImage(drawn, scaled_, drawn);
    p.restore();
}

} // namespace tess
