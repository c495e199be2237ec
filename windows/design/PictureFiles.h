#pragma once
// Pictures read for Import Picture as Design and for the tracing picture: the size caps,
// the refusal messages, and the decoded picture handed to the conversion.
#include "model/PictureDesign.h"

#include <QImage>
#include <QString>

class QMimeData;

namespace tess {

// Larger files are refused before they are read: a 12-megapixel photo is a few megabytes.
constexpr qint64 kLargestPictureFile = qint64(256) << 20;
// Larger pictures are refused before they are decoded: four bytes a pixel stays below the
// allocation limit of Qt's image readers (256 MB).
constexpr qint64 kLargestPicturePixels = qint64(60) * 1000 * 1000;

struct PictureRead {
    QImage image;  // null when refused
    QString error; // the message that says why (Japanese, as every message)
    bool ok() const { return !image.isNull(); }
};

// A picture file (PNG, JPEG, GIF, BMP, WebP, TIFF and whatever else Qt reads), judged by
// its content, not its name.
PictureRead ReadPictureFile(const QString &path);
// The same for bytes from elsewhere (a clipboard); name is what the messages call them.
PictureRead ReadPictureBytes(const QByteArray &bytes, const QString &name);
// A picture that came as an image (a clipboard's), checked against the same cap.
PictureRead TakePicture(const QImage &image);

// The file filter of the open dialog: every format Qt can read here.
QString PictureFileFilter(bool japanese);
// Whether a file is a picture Qt reads (by its content).
bool IsPictureFile(const QString &path);

// The crop of a picture in linear light, scaled down for the conversion.
LinearPicture WorkPicture(const QImage &image, const QRect &crop);

} // namespace tess
