/*
 * Reads pictures from files or bytes, refuses those that are too large or unreadable, and prepares
 * accepted ones for conversion. A file goes through ReadPictureFile(), ReadPictureBytes() and
 * Decode() to TakePicture(), which also takes images that are already decoded. A refusal is a null
 * image with a message; success is an image with an empty message. WorkPicture() then turns image
 * and crop into the scaled-down form that the converter takes.
 */
#include "windows/design/PictureFiles.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace tess {

namespace {

QString CannotRead(const QString &name) { return QStringLiteral("%1 を開くことができませんでした").arg(name); }
QString NotAPicture(const QString &name)
{
    return QStringLiteral("%1 は読み込める画像ではありません．デザインを作成できませんでした").arg(name);
}
// The limit is written out in the text, so it has to change together with kLargestPicturePixels.
const QString kTooLarge = QStringLiteral("画像が大きすぎます (6000 万画素まで)．デザインを作成できませんでした");

PictureRead Refuse(const QString &why) { return PictureRead{QImage(), why}; }

PictureRead Decode(QImageReader &reader, const QString &name)
{
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true); // a photo stands as it was taken
    if (!reader.canRead())
        return Refuse(NotAPicture(name));
    // The size comes from the header, so an oversized picture is refused before its pixels are
    // decoded. Some formats report no size; TakePicture() checks those after reading. The qint64
    // matters: 50000 x 50000 is 2,500,000,000, beyond a 32-bit int.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kLargestPicturePixels)
        return Refuse(kTooLarge);
    QImage image = reader.read();
    if (image.isNull())
        return Refuse(reader.error() == QImageReader::InvalidDataError || reader.error() == QImageReader::UnsupportedFormatError
                          ? NotAPicture(name)
                          : CannotRead(name));
    return TakePicture(image);
}

} // namespace

PictureRead ReadPictureFile(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // Regular files only: a FIFO or a device would never end.
    if (!info.isFile())
        return Refuse(CannotRead(name));
    if (info.size() > kLargestPictureFile)
        return Refuse(kTooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refuse(CannotRead(name));
    // The file may have grown since its size was checked. One byte above the limit is enough to
    // tell a file that is too large from one of exactly the limit, without reading the rest.
    const QByteArray bytes = file.read(kLargestPictureFile + 1);
    if (file.error() != QFileDevice::NoError)
        return Refuse(CannotRead(name));
    if (bytes.size() > kLargestPictureFile)
        return Refuse(kTooLarge);
    return ReadPictureBytes(bytes, name);
}

PictureRead ReadPictureBytes(const QByteArray &bytes, const QString &name)
{
    if (bytes.size() > kLargestPictureFile)
        return Refuse(kTooLarge);
    QBuffer buffer;
    // The data must be set before open(), as QBuffer ignores setData() while open. The buffer is
    // declared before the reader so that it outlives it.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return Decode(reader, name);
}

PictureRead TakePicture(const QImage &image)
{
    // Decode() has already ruled out a null image, so the clipboard wording is meant for callers
    // that pass an image directly.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return Refuse(NotAPicture(QStringLiteral("クリップボードの内容")));
    if (qint64(image.width()) * image.height() > kLargestPicturePixels)
        return Refuse(kTooLarge);
    return PictureRead{image, QString()};
}

QString PictureFileFilter(bool japanese)
{
    QStringList patterns;
    for (const QByteArray &f : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(f);
    const QString all = japanese ? QStringLiteral("すべてのファイル (*)") : QStringLiteral("All files (*)");
    const QString pictures = japanese ? QStringLiteral("画像") : QStringLiteral("Pictures");
    // Gives for example "Pictures (*.bmp *.png);;All files (*)", where ;; separates the entries of
    // a Qt file dialog.
    return QStringLiteral("%1 (%2);;%3").arg(pictures, patterns.join(u' '), all);
}

bool IsPictureFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // Judged by content, not by extension. canRead() does not decode the whole picture, so reading
    // may still fail after a true result.
    return reader.canRead();
}

LinearPicture WorkPicture(const QImage &image, const QRect &crop)
{
    // Shares the pixels of image unless a conversion is needed. It must live as long as the view
    // below, which points straight into its memory.
    QImage pixels = image;
    const auto f = image.format();
    if (f != QImage::Format_ARGB32 && f != QImage::Format_RGB32 && f != QImage::Format_RGBA8888 &&
        f != QImage::Format_RGBX8888)
        pixels = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // The 32-bit RGB formats are whole words, 0xAARRGGBB, whose byte order depends on the machine;
    // the 8888 formats are bytes in the order R, G, B, A. The view has to say which one it holds,
    // or red and blue could change places.
    const bool words = pixels.format() == QImage::Format_ARGB32 || pixels.format() == QImage::Format_RGB32;
    // RGB32 and RGBX8888 carry 0xFF in their alpha place, so both read as opaque.
    const PixelView view{pixels.constBits(), pixels.width(), pixels.height(), pixels.bytesPerLine(),
                         words ? PixelView::Order::Argb32 : PixelView::Order::Rgba8888};
    return ScaleDownPicture(view, crop);
}

} // namespace tess
